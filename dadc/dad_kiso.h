// Foundation pre-generation: placement and levels of the footings,
// foundation columns, foundation beams and strip footings (kj_Kisoh), the
// offsets and three-segment centre lines of the linear foundations, the ends
// where they meet other foundations, and the derived data of the foundation
// walls (kj_inpwall).
//
// Foundation kinds (nType of kj_Kisoh): 0 foundation column, 1 foundation
// beam, 2 independent footing, 3 strip footing. Positions agree within 0.1.
#pragma once

#include "geometry/zx_types.h"

// ---- Placement and levels ------------------------------------------------------------------

// The pass: places every foundation (messages on with nKisoOpt not 0).
void dad_PreGenKisoZure(int nKisoOpt);
// The lowest level of nType 0 (footings and foundation columns) or 1 (strip
// footings): the fixed level of the job settings, else the lowest foundation-beam
// bottom less the job settings' depth, never above 0.
double dad_PreGenKisoSitaba(int nType);
// Independent footing k: nMode 0 placement at its column, 1 alignment to the
// foundation column at the same point (and the eccentric placement). 0.
int dad_PreGenKisoZure_Dokukiso(int nKisoOpt, int nMode, double fKisoMinZ, int k);
// The rotation (degrees), plan sizes X and Y and corners 0 to 2 of a
// foundation column or independent footing; -1 for another kind.
int dad_PreGenKisoZure_GetRect(int k, double* rot, double size[2], ZxPoint2d corner[3]);
// Foundation column k: its bottom from the footing below, its top from the
// steel column on it. 0.
int dad_PreGenKisoZure_Hashira(int nKisoOpt, double fKisoMinZ, int k);
// Strip footing k: offsets and centre line. 0.
int dad_PreGenKisoZure_Nuno(double fKisoMinZ, int k);
// Foundation beam k: offsets, face alignment and centre line. 0.
int dad_PreGenKisoZure_Hari(int k);

// ---- Offsets and centre lines of the linear foundations --------------------------------------

// The offsets fZure (start, end) of input beam inp; -1 when it runs against
// its display line, else 1.
int dad_PreGenKisoZure_Hari_GetHorzMove(int inp, double fZure[2]);
// Corrects fZure of foundation beam k for the face alignment at the
// foundation columns hashirap (-1 none) of its ends.
void dad_PreGenKisoHari_ZureSet(int k, int turatype[2], const int turahen[2], const int hashirap[2], double fZure[2]);
// The centre line fCntz and axes (u, v, w) of foundation beam k. A record
// without input beam or list entry is left with a zero centre line.
void dad_PreGenCenter_KisoHari(int k, const double fZure[2], ZxVector3d fBuzaiz[3]);
// The same for strip footing k standing on fKisoMinZ, with its base points.
void dad_PreGenCenter_KisoNuno(double fKisoMinZ, int k, const double fZure[2], ZxVector3d fBuzaiz[3]);

// ---- Ends of the linear foundations ------------------------------------------------------------

// The face of foundation column or footing nKiso that the line through pnt
// along uvec meets (nMode 1: the opposite side): its point, normal and the
// neighbour's centre. 1 found, else 0 (outputs as started).
int dad_PreGenKisoZure_KisoDCmen(int nMode, int nKiso, const ZxPoint3d& pnt, const ZxVector3d& uvec,
                                 ZxPoint3d* fZaiPnt, ZxVector3d* fZaiVec, ZxPoint3d* fZaiCntz);
// The face of foundation beam or strip footing nKiso (nType 1: its base slab)
// that the line meets; nToriPos 0 the end lies at an end of it, 1 inside;
// nMen 0 the near face, 1 the far face. 1 found, else 0.
int dad_PreGenKisoZure_KisoGNmen(int nType, int nToriPos, int nMen, int nKiso, const ZxPoint3d& pnt,
                                 const ZxVector3d& uvec, ZxPoint3d* fZaiPnt, ZxVector3d* fZaiVec,
                                 ZxPoint3d* fZaiCntz);
// The ends of every foundation beam against the members they meet.
void dad_PreGenKisoZure_HariTanbu();
// The ends of every strip footing and its base slab.
void dad_PreGenKisoZure_NunoTanbu(int nKisoOpt);

// ---- Foundation walls ---------------------------------------------------------------------------

void dad_PreGenKisoWall(int nKisoOpt);
void dad_PreGenKisoWallBottom(int nKisoOpt, int wall, double fKisoMinZ);
void dad_PreGenKisoWallZure(int wall);
void dad_PreGenKisoWallToriai(int wall);
void dad_PreGenKisoWallZure_getWallLine(int wall, ZxPoint3d line[2], ZxVector3d uvw[3]);

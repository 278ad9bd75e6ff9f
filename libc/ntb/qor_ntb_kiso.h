// Foundation, low-wall and slab helpers of the batch library: plan outlines of
// column foundations, independent footings, foundation beams and strip
// footings with their extra thicknesses, the increase and decrease areas of
// foundation beams, low-wall lines and outlines with their checks against the
// foundations, slab loops cut by foundations and low walls, and the pile and
// web-bar rules of the foundation schedules.
//
// Outlines are arrays of plan points (mm) closed by repeating the first
// point; a count includes the closing point, and a count of -1 means the
// outline could not be made. Every routine that fills an outline buffer
// expects room for qor_GetKisoRyoikiTan_callocSize points of the kind it
// names. Foundation kinds (`nType`): 0 column foundation, 1 foundation beam,
// 2 independent footing, 3 strip footing.
//
// Indices held in records (list entries, input records) are untrusted: they
// are read through the accessors below, and a missing record makes the
// outline fail (count -1) instead of reading past an array.
#pragma once

#include "geometry/zx_types.h"
#include "inc/qor_inp.h"
#include "inc/qor_template.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <source_location>
#include <vector>

// ---- Records by index -------------------------------------------------------------------

#define QOR_KISO_ACCESSOR(fn, array, memno)                                                            \
    inline auto* fn(long long i, const std::source_location& where = std::source_location::current()) \
    {                                                                                                  \
        return QorValidAt(array, ntb_inp_entry(memno), i, where);                                      \
    }
QOR_KISO_ACCESSOR(ntb_Kisoh, kj_Kisoh, KJ_KISOH_MEMNO)
QOR_KISO_ACCESSOR(ntb_KisoClist, kj_KisoClist, KJ_KISOCLIST_MEMNO)
QOR_KISO_ACCESSOR(ntb_KisoDlist, kj_KisoDlist, KJ_KISODLIST_MEMNO)
QOR_KISO_ACCESSOR(ntb_KisoGlist, kj_KisoGlist, KJ_KISOGLIST_MEMNO)
QOR_KISO_ACCESSOR(ntb_KisoNlist, kj_KisoNlist, KJ_KISONLIST_MEMNO)
QOR_KISO_ACCESSOR(ntb_inpKMasi, kj_inpKMasi, KJ_INPKMASI_MEMNO)
QOR_KISO_ACCESSOR(ntb_inphashira, kj_inphashira, KJ_INPHASHIRA_MEMNO)
QOR_KISO_ACCESSOR(ntb_inpwall, kj_inpwall, KJ_INPWALL_MEMNO)
QOR_KISO_ACCESSOR(ntb_walllist, kj_walllist, KJ_WALLLIST_MEMNO)
QOR_KISO_ACCESSOR(ntb_inpyuka, kj_inpyuka, KJ_INPYUKA_MEMNO)
QOR_KISO_ACCESSOR(ntb_slablist, kj_slablist, KJ_SLABLIST_MEMNO)
QOR_KISO_ACCESSOR(ntb_KisoSpec, kj_KisoSpec, KJ_KISOSPEC_MEMNO)
#undef QOR_KISO_ACCESSOR

// A point or vector of three doubles in a packed record, copied by value.
#define QOR_KISO_P3(a) (ZxPoint3d{(a)[0], (a)[1], (a)[2]})
#define QOR_KISO_P2(a) (ZxPoint2d{(a)[0], (a)[1]})

// The number of valid records of an input array (its management entry's
// count clamped to the records held).
int ntb_kiso_count(const QorArrayBase& array, int memno);

// The list entry of a foundation beam (kj_KisoGlist) or strip footing
// (kj_KisoNlist); null for another kind or a missing entry.
const T_kj_KisoGlist* ntb_kiso_beam_list(const T_kj_Kisoh& k);

// Loops of a polygon boolean, each closed.
using NtbLoops = std::vector<std::vector<ZxPoint2d>>;
// The loops of the union (mode 1) or intersection (mode 0) of two clockwise
// polygons (zxc501 with at most max_loops loops and max_pieces pieces).
// Returns zxc501's status.
int ntb_kiso_boolean(int mode, int na, const ZxPoint2d* a, int nb, const ZxPoint2d* b, int max_loops, double tol,
                     int max_pieces, NtbLoops& out);
// The loops of a minus b (zx_polygon_difference2d with at most max_loops
// loops). Returns its status: 0 done, -1 no change, -2 a vanished, 4 b inside
// a, 1 too many pieces, 2 cannot process, above 2 error.
int ntb_kiso_diff(int na, const ZxPoint2d* a, int nb, const ZxPoint2d* b, int max_loops, double tol, NtbLoops& out);

// ---- Foundation outlines and extra thickness ---------------------------------------------

// The point capacity of an outline buffer of foundation kind nType (0 to 3,
// or -1 for any kind): 32 for kinds 0 and 2; otherwise 32 + 4 m, m the most
// extra-thickness records of one member kind, plus 4 per foundation record
// for kind -1.
int qor_GetKisoRyoikiTan_callocSize(int nType);

// The extra-thickness records of member kind nBuzType (0 column foundation,
// 1 foundation beam, 2 strip footing) with selection number nSelIdx and input
// type nInpType (-1 any), in order, into idx. The first index, or -1 (also
// for selection number 0).
int qor_getKisoMasiIdx(int nBuzType, int nSelIdx, int nInpType, std::vector<int>& idx);

// The five thicknesses of the column foundation of column input nColm (-1
// none; zero without a match) and, on a match, the height added on top (the
// fifth). The matching kj_inpKMasi index, or -1.
int qor_getKisoCMasiAtu(int nColm, double atu[5], double* dAddTop);

// The angle a (radians) rounded to a multiple of 90 degrees (tolerance 0.01
// rad, no normalisation): swap 1 for +-90 and +-270, quadrant 1 to 3.
double qor_getMarumeKaku(double a, int* swap, int* quad);
double qor_getMarumeKaku_Flag(double a, int* swap);

// The extra-thickness loops of a column foundation outline.
struct QorKisoLoops {
    int cap = 0;     // in: room in starts and counts
    int count = 0;   // out: loops written
    int* starts = nullptr;
    int* counts = nullptr;
    ZxPoint2d* pts = nullptr;  // room for twice the kind's capacity
};

// The outline of column foundation nKiso with its extra thickness. mode 0 as
// stored; 1 the angle rounded; 2 rounded and the side thicknesses left out.
// Not a column foundation: *cnt untouched. dAddTop: the height added on top.
void qor_getKisoCArea(int nKiso, ZxPoint2d* pts, int* cnt, int mode, double* dAddTop);
// The same about the centre (cx, cy) turned by ang.
void qor_getKisoCArea_Pos(int nKiso, ZxPoint2d* pts, int* cnt, int mode, double cx, double cy, double ang,
                          double* dAddTop);
// The same with the outline without extra thickness (bare, bareCnt) and the
// extra-thickness loops (with minus without).
void qor_getKisoCArea_Calc(int nKiso, ZxPoint2d* pts, int* cnt, ZxPoint2d* bare, int* bareCnt, QorKisoLoops* loops,
                           int mode, double cx, double cy, double ang, double* dAddTop);

// The clockwise outline of independent footing nKiso with its corner cuts,
// turned by the angle of mode (1 rounded, -1 none, other as stored); count 0
// for another kind, -1 on failure.
void qor_getKisoDArea(int nKiso, ZxPoint2d* pts, int* cnt, int mode);

// The top adjustment of nKiso when kind is -1 or the record's top-adjustment
// kind, else 0.
double qor_getKisoGN_TopHosei(int nKiso, int kind);

// ---- Foundation beam and strip footing outlines -------------------------------------------

// One extra-thickness record of a foundation beam or strip footing.
struct KMasiGNInpRec {
    int nMasiIdx = 0;           // the kj_inpKMasi record
    int nInpType = 0;           // 0 whole length, otherwise a partial range
    ZxPoint2d range[2] = {};    // the range's start and end on the centre line
    double dLength = 0;         // length of the range
    double dAtu[4] = {};        // side face 0, side face 1, top, bottom
    int nCntKisoGNMasip[4] = {};  // point count of each side's polygon (5 or 0)
    ZxPoint2d poly[4][5] = {};  // the closed polygons of the four sides
    ZxPoint2d facePt[2] = {};   // reference points of the thickened faces
};

// Where a side face thickness of one record runs along the top or bottom
// thickness of another.
struct KMasiGNInpOverRec {
    int nSide = 0;      // side face (0, 1) of the first record
    int nRec = 0;       // the first record
    int nSide2 = 0;     // top or bottom (2, 3) of the second record
    int nRec2 = 0;      // the second record
    double dLength = 0;  // length of the common range
    double dAtu = 0;     // side-face thickness of the first record
    double dAtu2 = 0;    // top or bottom thickness of the second record
    int nCntKisoGNMasip_Over = 0;  // point count of the polygon
    ZxPoint2d poly[5] = {};
    ZxPoint2d facePt[2] = {};
};

// The clockwise rectangle of width w around the plan line line[0]-line[1],
// its ends on the planes through each end with normal vec[end]; 5 points or
// the count -1.
void qor_getAreaFromLineVecWidth(const ZxPoint3d line[2], const ZxVector3d vec[2], double w, ZxPoint2d* out,
                                 int* cnt);
// The outline of foundation beam or strip footing nKiso, widened by its side
// extra thickness with flag 1.
void qor_getKisoNGMotoArea(int flag, int nKiso, ZxPoint2d* pts, int* cnt);
void qor_getKisoNGMotoArea_Calc(int flag, int nKiso, ZxPoint2d* pts, int* cnt, std::vector<KMasiGNInpRec>& recs,
                                std::vector<KMasiGNInpOverRec>& over);
// The beam outline (flag 1) and the base outline of strip footing nKiso.
void qor_getKisoNGBaseMotoArea(int nKiso, ZxPoint2d* pts, int* cnt, ZxPoint2d* base, int* baseCnt);
// The beam outline (pts, cnt) widened by the extra thickness of nKiso.
void qor_getKisoNGMotoArea_MasiPart(int nKiso, const ZxPoint2d* pts, int cnt, ZxPoint2d* wide, int* wideCnt,
                                    std::vector<KMasiGNInpRec>& recs, std::vector<KMasiGNInpOverRec>& over);
// The side polygons of one extra-thickness record over the beam outline
// (5 points, clockwise) between the range reference points ref. Returns 0.
int qor_getKisoNGMotoArea_MasiPart_MakeLoop_One(int nInpType, const ZxPoint2d ref[2], double dStart, double dLength,
                                                const double atu[4], int cnt, const ZxPoint2d* pts, int polyCnt[4],
                                                ZxPoint2d poly[4][5], ZxPoint2d facePt[2], ZxPoint2d range[2]);
// The extra-thickness and overlap records of foundation nKiso.
void qor_getKisoGNMasi_Inp(int nKiso, std::vector<KMasiGNInpRec>& recs, std::vector<KMasiGNInpOverRec>& over);
// The member a foundation beam end at (x, y) attaches to (-1 none).
void qor_getKisoGToriIdx(int nKiso, int mode, double x, double y, int* tori);
// The outline of foundation beam nKiso with the members at its ends cut away.
void qor_getKisoGArea(int nKiso, ZxPoint2d* pts, int* cnt);
// The same with the overlap areas at the start and at the end (room for the
// beam's capacity each), their counts and the two attached members.
void qor_getKisoGArea_GetTanbuInfo(int nKiso, ZxPoint2d* pts, int* cnt, ZxPoint2d* over0, ZxPoint2d* over1,
                                   int* overCnt0, int* overCnt1, int* tori0, int* tori1);

// ---- Foundation beam increase and decrease areas ------------------------------------------

// The areas of one foundation beam. Area m: counts[m] points at pts +
// starts[m] (starts[m] = m x the beam's capacity), heights[m] (+ increase, -
// decrease), producers[m] (the footing or strip footing). Room for 2 x
// (foundation records) + 2 areas. *nArea -1 on failure.
struct QorZogenAreas {
    int* nArea = nullptr;
    int* starts = nullptr;
    int* counts = nullptr;
    ZxPoint2d* pts = nullptr;
    double* heights = nullptr;
    int* producers = nullptr;
};
void qor_getKisoGZogenArea(int mode, int nKiso, const QorZogenAreas& out);
void qor_getKisoGZogenArea_Calc(int mode, int nKiso, const QorZogenAreas& out, std::vector<KMasiGNInpRec>& recs,
                                std::vector<KMasiGNInpOverRec>& over);
// The height of the area that footing or strip footing nProd gives beam nBeam.
void qor_getKisoGZogenArea_Height(int mode, int nBeam, int nProd, double* h);
// The areas of beam nBeam produced by nProd (same layout as above, the copied
// areas at their own starts; *nArea their number). 0, or 1 when the areas
// could not be made.
int qor_getMashiuti(int nBeam, int nProd, const QorZogenAreas& out);

// ---- Low walls --------------------------------------------------------------------------

// Moves the 3D line sideways by dist (direction 2 the opposite side) and
// gives its axes u (along), v (sideways) and w (up).
void qor_getMoveLine(ZxPoint3d line[2], double dist, int dir, ZxVector3d uvw[3]);
// The pieces of wall nWall's definition line between its openings (at most 4).
void qor_getWallLine(int nWall, int* cnt, ZxSeg3d pieces[4]);
// The clockwise outline (5 points) of thickness thick around the plan line
// (x1, y1, x2, y2); count -1 on failure.
void qor_getWallArea(const double line[4], double thick, int* cnt, ZxPoint2d out[5]);
// Points apart of the outlines of qor_getWallArea_fuse.
constexpr int kWallAreaStride = 32;
// The outlines of wall nWall (mode 1 per piece between openings, else the
// whole definition line) with their ends on the end planes; outline i at
// out + i x kWallAreaStride, cnts[i] its points (-1 failed).
void qor_getWallArea_fuse(int nWall, int mode, int* nPiece, int cnts[4], ZxPoint2d* out);
// 0 no column foundation at the wall end; 1 one whose top lies above the
// wall bottom by more than 0.1 (*nKiso its index); 2 one otherwise.
int qor_ChkWallToriKisoC(int nWall, int end, int* nKiso);
// 0 when the wall's centre line lies on the outline of foundation nKiso, else 1.
int qor_ChkWallLineOnKisoG(int nWall, int nKiso);
// The foundation beams and strip footings under wall nWall: flag 1 those it
// runs along, then flag 0 those it only stands on.
void qor_ChkWallOnKisoGParallel(int nWall, std::vector<int>& idx, std::vector<int>& flags);

// ---- Slab areas ---------------------------------------------------------------------------

constexpr int kSlabLoopMax = 100;

// One floor record's slab loops, per part.
struct SlabBunData {
    int nCntSlabArea[2] = {};                   // loops per part
    int nCntSlabOneIdx[2][kSlabLoopMax] = {};   // their records in gm_SlabBunData_One
    int nCntKiri[2] = {};                       // cut-member loops per part
    int nKiriStart[2] = {-1, -1};               // first cut-member record per part (-1 none)
};
struct SlabBunData_One {
    int nCntSlabTan = 0;   // points
    int nStartTanIdx = 0;  // first point in gm_SlabAreaTan
    double rect[4] = {};   // x min, y min, x max, y max
};
struct SlabKiriData_One {
    int nCntKiriArea = 0;      // points
    int nStartKiriTanIdx = 0;  // first point in gm_SlabKiriAreaTan
};
extern std::vector<SlabBunData> gm_SlabBunData;
extern std::vector<SlabBunData_One> gm_SlabBunData_One;
extern std::vector<SlabKiriData_One> gm_SlabKiriData_One;
extern std::vector<ZxPoint2d> gm_SlabAreaTan;
extern std::vector<ZxPoint2d> gm_SlabKiriAreaTan;

// The loops of one floor part. Loop i at loops + i x cap (cap =
// qor_GetKisoRyoikiTan_callocSize(-1)), room for kSlabLoopMax loops; rect[i]
// its extent. With collect 1 the cut-member loops (kiri + i x cap, room for
// the caller's nKiri on entry) and their count.
struct QorSlabLoops {
    int* nLoop = nullptr;
    int* counts = nullptr;
    ZxPoint2d* loops = nullptr;
    double (*rect)[4] = nullptr;
    int* nKiri = nullptr;  // in: room; out: count
    int* kiriCounts = nullptr;
    ZxPoint2d* kiri = nullptr;
};
// Fills the stores for every floor record and part; errflag 1 writes a
// warning entry when the loop limit is hit.
void qor_getSlabArea_Make(int errflag);
// Copies the stored loops of a floor part (flag 1: also its cut-member loops). 0.
int qor_getSlabArea_Get(int nYuka, int part, int flag, const QorSlabLoops& out);
// Frees the point stores.
void qor_getSlabArea_Free();
// The loops of one floor part: 0 done, -1 error, 2 the loop limit was reached.
int qor_getSlabArea(int nYuka, int part, int errflag, int collect, const QorSlabLoops& out);
// Cuts slab loop s by one member when their heights overlap (slab: top,
// bottom; member: upper, lower). Loop i at loops + i x cap.
int qor_getSlabArea_Cut(int cap, const double slab[2], const double mem[2], int s, int* nLoop, int* counts,
                        ZxPoint2d* loops, int nm, const ZxPoint2d* mpts, int* overlap);
// Slab loop s minus the member outline: 0 no change, 1 changed, 2 too many
// pieces, 3 a loop vanished, -1 error, -2 loop limit.
int qor_getSlabArea_Kiri(int cap, int* nLoop, int* counts, ZxPoint2d* loops, int s, int nm, const ZxPoint2d* mpts);

// ---- Piles and web bars -----------------------------------------------------------------

// Pile rows for a pile count and a pattern choice; 0 not provided.
int qor_kiso_GetPRetu(int pcnt, int choice);
// The pile positions of a pile group (at most 9) about its centre and the
// footing size; their number, 0 for no piles, -1 when the rows cannot be filled.
int qor_kiso_GetPPos(int pcnt, int ccnt, int pata, double heri, double kank, double size[2], ZxPoint2d pos[9]);
// The web bars of a foundation beam (flag 0) or strip footing list entry at
// position nLcr: count, diameter code and pitch. 0, or -1 for a missing entry.
int qor_getKisoHaraKin(int flag, int nListp, int nLcr, int* nHon, int* nKei, double* dPitch);

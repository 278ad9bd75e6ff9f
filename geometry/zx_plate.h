// Thick plates cut where other thick plates pass through them. A plate is a
// closed planar outline in space (its mid-plane), a thickness and the unit
// normal of its plane; its top face is the outline moved by half the
// thickness along the normal, its bottom face against it. Where a cutting
// plate's two faces cross a face plane of the cut plate they bound a slot;
// the slot is removed from each face, the remaining face regions are paired
// across the plate and overlapped, and the overlap moved to the mid-plane is
// the new outline. The 2D work happens in a local frame of the cut plate
// (geo_polygon_boolean_2d).
// Conventions: geometry/zx_types.h. tol_a is the parallel tolerance of tests
// and local axes, tol_b the tolerance of on-segment sums, of the polygon
// combination and of centroids.
#pragma once

#include "geometry/zx_types.h"

// Most points of one outline (the fixed blocks of the region lists).
inline constexpr int kZxPlateMax = 64;
// Most regions one face gives: the loops of one combination.
inline constexpr int kZxPlateFaceRegions = 2;
// Most regions zx_plate_slot_regions3d gives (top and bottom faces).
inline constexpr int kZxPlateSlotRegions = 2 * kZxPlateFaceRegions;
// Pieces per outline for the face-minus-slot and the overlap combinations.
inline constexpr int kZxPlateSlotPieces = 128;
inline constexpr int kZxPlateOverlapPieces = 64;

// Face flags of the face-region lists.
inline constexpr int kZxPlateTopFace = 0;
inline constexpr int kZxPlateBottomFace = 1;

// One block of outline points.
using ZxPlatePoints = ZxPoint3d[kZxPlateMax];

// The regions of the plate (n, t, normal, pts) left after the m plates
// (counts, thicks, normals, ptss) are cut out of it, each with thickness t,
// the normal of its face region and its points in the mid-plane. nres = 1 and
// region 0 = the input outline to start with; with no plate cutting it,
// region 0 is the outline as its two faces give it, in clockwise order about
// the normal. Only the first plate that cuts the outline starts the cutting,
// which then goes through all m plates. The four result blocks hold room
// regions each. Returns 1 when n < 1, when n > kZxPlateMax (nres 0), or when
// the working list finds no memory (the regions made so far stay); 2 when the
// cut makes more regions than room (the first room regions stay, nres =
// room) or room < 1 (nres 0, nothing written); else 0.
int zx_cut_plate_by_plates3d(int n, double t, const ZxVector3d& normal, const ZxPoint3d* pts, int m,
                             const int* counts, const double* thicks, const ZxVector3d* normals,
                             const ZxPlatePoints* ptss, double tol_a, double tol_b, int room,
                             int* nres, int* res_counts, double* res_thicks,
                             ZxVector3d* res_normals, ZxPlatePoints* res_pts);

// The regions of the top and the bottom face of plate P that lie outside
// plate Q's cross-section, top regions first (face 0, key = their index),
// then bottom regions (face 1, key = the index of the top region with the
// nearest centroid, -1 when none lies within 999.9f), each with thickness
// tp, P's normal and its points clockwise about it; the blocks need room for
// kZxPlateSlotRegions. found = 1 when regions were made; when the slot does
// not meet a face nothing is made (return 0, found 0). Returns 1 when nq < 2,
// an outline has more than kZxPlateMax points, Q's faces do not cross a
// face plane of P at two distinct points, or a combination fails; else 0.
int zx_plate_slot_regions3d(int nq, double tq, const ZxVector3d& normal_q, const ZxPoint3d* pts_q,
                            int np, double tp, const ZxVector3d& normal_p, const ZxPoint3d* pts_p,
                            double tol_a, double tol_b, int* count, int* counts, int* keys,
                            int* faces, double* thicks, ZxVector3d* normals, ZxPlatePoints* ptss,
                            int* found);

// The overlap of a top-face region a and its bottom-face partner b, moved by
// t/2 against normal_a into the mid-plane and put clockwise about normal_a:
// count points in pts_out (room for kZxPlateMax), normal_out = normal_a.
// Returns 1 (count 0) when the two are not partners (counts or keys differ,
// or the face flags are not one 0 and one 1) or the overlap fails; else 0.
int zx_plate_face_overlap3d(int na, int key_a, int face_a, const ZxVector3d& normal_a,
                            const ZxPoint3d* pts_a, int nb, int key_b, int face_b,
                            const ZxVector3d& normal_b, const ZxPoint3d* pts_b, double t,
                            double tol_a, double tol_b, int* count, ZxVector3d* normal_out,
                            ZxPoint3d* pts_out);

// The face outline f minus the slot outline s, in the frame (origin, m):
// count loops (0 to kZxPlateFaceRegions) with their point counts, normal_f,
// points clockwise about normal_f and area centroids. found = 1 when the
// slot meets the face. Returns 1 when an outline has more than kZxPlateMax
// points or a combination reports an error, else 0. The inputs are not
// changed.
int zx_face_minus_slot3d(int ns, const ZxVector3d& normal_s, const ZxPoint3d* pts_s, int nf,
                         const ZxVector3d& normal_f, const ZxPoint3d* pts_f,
                         const ZxPoint3d& origin, const ZxMatrix3& m, const void* unused,
                         double tol, int* count, int* counts, ZxPoint3d* centroids,
                         ZxVector3d* normals, ZxPlatePoints* ptss, int* found);

// The overlap of two planar polygons (each put clockwise about its normal)
// as one outline in 3D, in the frame (origin, m): the intersection at tol,
// retried at 0.01, 0.1 and 1.0 while it gives no loop; when none gives one
// and the union at tol gives none either, pts_a itself. count points in out
// (room for kZxPlateMax). Returns 1 (count 0) when an outline has more than
// kZxPlateMax points, a combination reports an error, or the result is not
// one loop; else 0.
int zx_polygon_overlap3d(int na, const ZxVector3d& normal_a, const ZxPoint3d* pts_a, int nb,
                         const ZxVector3d& normal_b, const ZxPoint3d* pts_b, double tol,
                         const ZxPoint3d& origin, const ZxMatrix3& m, int* count, ZxPoint3d* out);

// out[i] = pts[i] + (side == 1 ? t/2 : -t/2) normal (normal a unit vector).
// out may be pts.
void zx_offset_points3d(int n, double t, const ZxVector3d& normal, const ZxPoint3d* pts, int side,
                        ZxPoint3d* out);

// origin = point; m = the columns x, y, normal with x, y from
// zx_perp_axes3d_tol (normal, tol). The first argument is not read.
void zx_frame_from_normal3d(const void* unused, const ZxVector3d& normal, const ZxPoint3d& point,
                            double tol, ZxPoint3d* origin, ZxMatrix3* m);

// The crossing of the segment ab with the plane through plane_pts[0 .. 2]:
// 1 when the segment is parallel to the plane (tol_par >= |unit(ab) . n|) or
// has no length; else 0 with out = the crossing of its line and found = 1
// when that lies on the segment (zx_point_on_seg3d_sum, tol_on). found
// starts as 0. The first argument is not read.
int zx_seg_plane3p_intersect3d(const void* unused, const ZxPoint3d* plane_pts, const ZxPoint3d& a,
                               const ZxPoint3d& b, double tol_par, double tol_on, ZxPoint3d* out,
                               int* found);

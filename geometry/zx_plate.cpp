// Thick plates cut where other thick plates pass through them.

#include "geometry/zx_plate.h"

#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

#include "geometry/geo_polygon_boolean.h"
#include "geometry/zx_line3d.h"
#include "geometry/zx_pointlist.h"
#include "geometry/zx_polygon.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"

namespace {

// Tolerances tried, in order, when the overlap at the caller's finds no loop.
constexpr double kRetryTols[] = {0.01, 0.1, 1.0};
// Bottom regions are paired with top regions whose centroids lie nearer
// than this.
constexpr double kPairSearchStart = static_cast<double>(999.9f);

constexpr int kTopSide = 1;
constexpr int kBottomSide = 0;

bool fits(int n)
{
    return n >= 0 && n <= kZxPlateMax;
}

// geo_polygon_boolean_2d with room for the face regions and one block of
// points.
struct Combined {
    int loops = 0;
    int starts[kZxPlateFaceRegions] = {};
    int counts[kZxPlateFaceRegions] = {};
    ZxPoint2d pts[kZxPlateMax] = {};
    int status = 0;
};

void combine(int mode, int na, const ZxPoint2d* a, int nb, const ZxPoint2d* b, double tol,
             int max_pieces, Combined* r)
{
    r->loops = kZxPlateFaceRegions;
    geo_polygon_boolean_2d(mode, na, a, nb, b, &r->loops, r->starts, r->counts, r->pts, kZxPlateMax,
                           tol, max_pieces, &r->status);
}

// The first two distinct crossings of the edges of the closed outline (n
// points) with the plane through plane_pts[0 .. 2].
int face_crossings(int n, const ZxPoint3d* pts, const ZxPoint3d* plane_pts, double tol_a,
                   double tol_b, ZxPoint3d x[2])
{
    int got = 0;
    for (int k = 0; k + 1 < n && got < 2; ++k) {
        ZxPoint3d p{};
        int found = 0;
        zx_seg_plane3p_intersect3d(nullptr, plane_pts, pts[k], pts[k + 1], tol_a, tol_b, &p, &found);
        if (found == 0) continue;
        // An edge ending on the plane and the next one starting there meet
        // it at the same point: one crossing.
        double d = 0.0;
        if (got == 1 && zx_dist3d(p, x[0], &d) <= tol_b) continue;
        x[got++] = p;
    }
    return got;
}

struct FaceRegions {
    int count = 0;
    int counts[kZxPlateFaceRegions] = {};
    ZxPoint3d centroids[kZxPlateFaceRegions] = {};
    ZxVector3d normals[kZxPlateFaceRegions] = {};
    ZxPlatePoints pts[kZxPlateFaceRegions] = {};
    int found = 0;
};

// The regions of one face of P outside Q's slot in that face's plane: 1 when
// Q does not cross the plane twice or the combination fails, else 0.
int face_regions(int nq, const ZxPoint3d* q_top, const ZxPoint3d* q_bottom, int np,
                 const ZxVector3d& normal_p, const ZxPoint3d* face, const ZxPoint3d& origin,
                 const ZxMatrix3& m, double tol_a, double tol_b, FaceRegions* r)
{
    ZxPoint3d t[2], b[2];
    if (face_crossings(nq, q_top, face, tol_a, tol_b, t) < 2) return 1;
    if (face_crossings(nq, q_bottom, face, tol_a, tol_b, b) < 2) return 1;
    ZxPoint3d slot[5] = {b[1], t[1], t[0], b[0], b[1]};
    zx_orient_polygon3d_cw(5, normal_p, slot);
    return zx_face_minus_slot3d(5, normal_p, slot, np, normal_p, face, origin, m, nullptr, tol_b,
                                &r->count, r->counts, r->centroids, r->normals, r->pts, &r->found);
}

struct Region {
    int count = 0;
    ZxVector3d normal{};
    ZxPlatePoints pts = {};
};

void copy_points(int n, const ZxPoint3d* src, ZxPoint3d* dst)
{
    for (int i = 0; i < n; ++i) dst[i] = src[i];
}

}  // namespace

int zx_seg_plane3p_intersect3d(const void*, const ZxPoint3d* plane_pts, const ZxPoint3d& a,
                               const ZxPoint3d& b, double tol_par, double tol_on, ZxPoint3d* out,
                               int* found)
{
    *found = 0;
    ZxVector3d u1{}, u2{}, n{};
    zx_sub3d(plane_pts[0], plane_pts[1], &u1);
    zx_sub3d(plane_pts[1], plane_pts[2], &u2);
    zx_normalize3d_xyz(&u1.x, &u1.y, &u1.z);
    zx_normalize3d_xyz(&u2.x, &u2.y, &u2.z);
    zx_cross3d(u1, u2, &n);
    zx_normalize3d_xyz(&n.x, &n.y, &n.z);
    ZxVector3d d{};
    zx_sub3d(a, b, &d);
    zx_normalize3d_xyz(&d.x, &d.y, &d.z);
    double dn = 0.0;
    zx_dot3d_xyz(d.x, d.y, d.z, n.x, n.y, n.z, &dn);
    // A segment or a plane without a direction counts as parallel.
    if (tol_par >= std::fabs(dn) || (d.x == 0 && d.y == 0 && d.z == 0)) return 1;
    zxe030a(plane_pts[0], n, a, d, tol_par, out);
    zx_point_on_seg3d_sum(*out, a, b, tol_on, found);
    return 0;
}

void zx_offset_points3d(int n, double t, const ZxVector3d& normal, const ZxPoint3d* pts, int side,
                        ZxPoint3d* out)
{
    const double h = side == kTopSide ? t / 2.0 : -t / 2.0;
    for (int i = 0; i < n; ++i) {
        out[i] = {pts[i].x + h * normal.x, pts[i].y + h * normal.y, pts[i].z + h * normal.z};
    }
}

void zx_frame_from_normal3d(const void*, const ZxVector3d& normal, const ZxPoint3d& point,
                            double tol, ZxPoint3d* origin, ZxMatrix3* m)
{
    *origin = point;
    ZxVector3d x{}, y{};
    zx_perp_axes3d_tol(normal, tol, &x, &y);
    zx_matrix_from_axes3d(x, y, normal, m);
}

int zx_polygon_overlap3d(int na, const ZxVector3d& normal_a, const ZxPoint3d* pts_a, int nb,
                         const ZxVector3d& normal_b, const ZxPoint3d* pts_b, double tol,
                         const ZxPoint3d& origin, const ZxMatrix3& m, int* count, ZxPoint3d* out)
{
    *count = 0;
    if (!fits(na) || !fits(nb)) return 1;
    ZxPoint3d work[kZxPlateMax];
    ZxPoint2d a[kZxPlateMax], b[kZxPlateMax];
    zx_orient_polygon3d(na, normal_a, pts_a, work);
    zx_points_to_local2d(na, work, origin, m, a);
    zx_orient_polygon3d(nb, normal_b, pts_b, work);
    zx_points_to_local2d(nb, work, origin, m, b);

    Combined r;
    combine(0, na, a, nb, b, tol, kZxPlateOverlapPieces, &r);
    for (double retry : kRetryTols) {
        if (r.status != 0) return 1;
        if (r.loops != 0) break;
        combine(0, na, a, nb, b, retry, kZxPlateOverlapPieces, &r);
    }
    if (r.status != 0) return 1;
    if (r.loops == 1) {
        const ZxPoint2d* lp = r.pts + r.starts[0];
        for (int i = 0; i < r.counts[0]; ++i) {
            zx_local_to_global3d({lp[i].x, lp[i].y, 0.0}, origin, m, &out[i]);
        }
        *count = r.counts[0];
        return 0;
    }
    if (r.loops == 0) {
        combine(1, na, a, nb, b, tol, kZxPlateOverlapPieces, &r);
        if (r.status == 0 && r.loops == 0) {
            copy_points(na, pts_a, out);
            *count = na;
            return 0;
        }
    }
    return 1;
}

int zx_face_minus_slot3d(int ns, const ZxVector3d& normal_s, const ZxPoint3d* pts_s, int nf,
                         const ZxVector3d& normal_f, const ZxPoint3d* pts_f,
                         const ZxPoint3d& origin, const ZxMatrix3& m, const void*, double tol,
                         int* count, int* counts, ZxPoint3d* centroids, ZxVector3d* normals,
                         ZxPlatePoints* ptss, int* found)
{
    *found = 0;
    *count = 0;
    if (!fits(ns) || !fits(nf)) return 1;
    ZxPoint3d work[kZxPlateMax];
    ZxPoint2d s[kZxPlateMax], f[kZxPlateMax];
    copy_points(ns, pts_s, work);
    zx_orient_polygon3d_cw(ns, normal_s, work);
    for (int i = 0; i < ns; ++i) {
        ZxPoint3d l{};
        zxd010(work[i], origin, m, &l);
        s[i] = {l.x, l.y};
    }
    copy_points(nf, pts_f, work);
    zx_orient_polygon3d_cw(nf, normal_f, work);
    for (int i = 0; i < nf; ++i) {
        ZxPoint3d l{};
        zxd010(work[i], origin, m, &l);
        f[i] = {l.x, l.y};
    }

    Combined r;
    combine(0, ns, s, nf, f, tol, kZxPlateSlotPieces, &r);
    if (r.status != 0) return 1;
    if (r.loops == 0) return 0;

    *found = 1;
    // The slot turned counter-clockwise stands for the region outside it.
    double area = 0.0;
    int orient = 0;
    zx_polygon_area2d(ns, s, &area, &orient);
    if (orient == kZxClockwise) zx_reverse_points2d(ns, s);
    combine(0, ns, s, nf, f, tol, kZxPlateSlotPieces, &r);
    if (r.status != 0) return 1;

    for (int i = 0; i < r.loops; ++i) {
        const ZxPoint2d* lp = r.pts + r.starts[i];
        counts[i] = r.counts[i];
        normals[i] = normal_f;
        for (int k = 0; k < r.counts[i]; ++k) {
            zx_local_to_global3d({lp[k].x, lp[k].y, 0.0}, origin, m, &ptss[i][k]);
        }
        zx_orient_polygon3d_cw(r.counts[i], normal_f, ptss[i]);
        zx_polygon_centroid3d(r.counts[i], normal_f, ptss[i], tol, &centroids[i]);
    }
    *count = r.loops;
    return 0;
}

int zx_plate_slot_regions3d(int nq, double tq, const ZxVector3d& normal_q, const ZxPoint3d* pts_q,
                            int np, double tp, const ZxVector3d& normal_p, const ZxPoint3d* pts_p,
                            double tol_a, double tol_b, int* count, int* counts, int* keys,
                            int* faces, double* thicks, ZxVector3d* normals, ZxPlatePoints* ptss,
                            int* found)
{
    *count = 0;
    *found = 0;
    if (!fits(nq) || !fits(np)) return 1;
    ZxPoint3d q[kZxPlateMax], p[kZxPlateMax];
    zx_orient_polygon3d(nq, normal_q, pts_q, q);
    zx_orient_polygon3d(np, normal_p, pts_p, p);
    ZxPoint3d q_top[kZxPlateMax], q_bottom[kZxPlateMax], p_top[kZxPlateMax],
        p_bottom[kZxPlateMax];
    zx_offset_points3d(nq, tq, normal_q, q, kTopSide, q_top);
    zx_offset_points3d(nq, tq, normal_q, q, kBottomSide, q_bottom);
    zx_offset_points3d(np, tp, normal_p, p, kTopSide, p_top);
    zx_offset_points3d(np, tp, normal_p, p, kBottomSide, p_bottom);
    // P's face planes need three points.
    if (nq < 2 || np < 3) return 1;

    // Each face is worked in a frame on its own plane, so that its regions
    // come back in that plane.
    ZxPoint3d origin{};
    ZxMatrix3 m{};
    FaceRegions top, bottom;
    zx_frame_from_normal3d(nullptr, normal_p, p_top[0], tol_a, &origin, &m);
    if (face_regions(nq, q_top, q_bottom, np, normal_p, p_top, origin, m, tol_a, tol_b, &top) != 0) {
        return 1;
    }
    if (top.found == 0) return 0;
    zx_frame_from_normal3d(nullptr, normal_p, p_bottom[0], tol_a, &origin, &m);
    if (face_regions(nq, q_top, q_bottom, np, normal_p, p_bottom, origin, m, tol_a, tol_b,
                     &bottom) != 0) {
        return 1;
    }
    if (bottom.found == 0) return 0;

    int k = 0;
    for (int i = 0; i < top.count; ++i, ++k) {
        counts[k] = top.counts[i];
        keys[k] = i;
        faces[k] = kZxPlateTopFace;
        thicks[k] = tp;
        normals[k] = top.normals[i];
        copy_points(top.counts[i], top.pts[i], ptss[k]);
    }
    for (int i = 0; i < bottom.count; ++i, ++k) {
        double best = kPairSearchStart;
        int key = -1;
        for (int j = 0; j < top.count; ++j) {
            double d = 0.0;
            zx_dist3d(bottom.centroids[i], top.centroids[j], &d);
            if (d < best) {
                best = d;
                key = j;
            }
        }
        counts[k] = bottom.counts[i];
        keys[k] = key;
        faces[k] = kZxPlateBottomFace;
        thicks[k] = tp;
        normals[k] = bottom.normals[i];
        copy_points(bottom.counts[i], bottom.pts[i], ptss[k]);
    }
    *count = k;
    *found = 1;
    return 0;
}

int zx_plate_face_overlap3d(int na, int key_a, int face_a, const ZxVector3d& normal_a,
                            const ZxPoint3d* pts_a, int nb, int key_b, int face_b,
                            const ZxVector3d& normal_b, const ZxPoint3d* pts_b, double t,
                            double tol_a, double tol_b, int* count, ZxVector3d* normal_out,
                            ZxPoint3d* pts_out)
{
    *count = 0;
    *normal_out = normal_a;
    if (na != nb || key_a != key_b) return 1;
    if (!fits(na) || na < 1) return 1;
    ZxPoint3d a[kZxPlateMax], b[kZxPlateMax];
    zx_orient_polygon3d(na, normal_a, pts_a, a);
    zx_orient_polygon3d(nb, normal_b, pts_b, b);
    const bool partners = (face_a == kZxPlateBottomFace && face_b == kZxPlateTopFace) ||
                          (face_a == kZxPlateTopFace && face_b == kZxPlateBottomFace);
    if (!partners) return 1;

    ZxVector3d x{}, y{};
    zx_perp_axes3d_tol(normal_a, tol_a, &x, &y);
    ZxMatrix3 m{};
    zx_matrix_from_axes3d(x, y, normal_a, &m);
    ZxPoint3d overlap[kZxPlateMax];
    int n = 0;
    if (zx_polygon_overlap3d(na, normal_a, a, nb, normal_b, b, tol_b, a[0], m, &n, overlap) != 0) {
        return 1;
    }
    zx_orient_polygon3d_cw(n, normal_a, overlap);
    for (int i = 0; i < n; ++i) zx_move_point3d(overlap[i], normal_a, 0, -t / 2.0, &pts_out[i]);
    *count = n;
    return 0;
}

int zx_cut_plate_by_plates3d(int n, double t, const ZxVector3d& normal, const ZxPoint3d* pts, int m,
                             const int* counts, const double* thicks, const ZxVector3d* normals,
                             const ZxPlatePoints* ptss, double tol_a, double tol_b, int room,
                             int* nres, int* res_counts, double* res_thicks,
                             ZxVector3d* res_normals, ZxPlatePoints* res_pts)
{
    if (n > kZxPlateMax) {
        *nres = 0;
        return 1;
    }
    if (room < 1) {
        *nres = 0;
        return 2;
    }
    *nres = 1;
    res_counts[0] = n;
    res_thicks[0] = t;
    res_normals[0] = normal;
    if (n < 1) return 1;
    copy_points(n, pts, res_pts[0]);
    if (m <= 0) return 0;

    ZxPoint3d top[kZxPlateMax], bottom[kZxPlateMax];
    zx_offset_points3d(n, t, normal, pts, kTopSide, top);
    zx_offset_points3d(n, t, normal, pts, kBottomSide, bottom);
    Region mid;
    if (zx_plate_face_overlap3d(n, 0, kZxPlateTopFace, normal, top, n, 0, kZxPlateBottomFace, normal,
                                bottom, t, tol_a, tol_b, &mid.count, &mid.normal, mid.pts) != 0 ||
        mid.count == 0) {
        return 0;
    }
    res_counts[0] = mid.count;
    res_normals[0] = mid.normal;
    copy_points(mid.count, mid.pts, res_pts[0]);

    auto slot_regions = [&](int j, const Region& r, int* cnt, int* cts, int* keys, int* faces,
                            double* ths, ZxVector3d* nrms, ZxPlatePoints* ps) {
        int found = 0;
        zx_plate_slot_regions3d(counts[j], thicks[j], normals[j], ptss[j], r.count, t, r.normal,
                                r.pts, tol_a, tol_b, cnt, cts, keys, faces, ths, nrms, ps, &found);
        return found == 1;
    };

    Region input;
    input.count = n;
    input.normal = normal;
    copy_points(n, pts, input.pts);

    int cnt = 0;
    int cts[kZxPlateSlotRegions], keys[kZxPlateSlotRegions], faces[kZxPlateSlotRegions];
    double ths[kZxPlateSlotRegions];
    ZxVector3d nrms[kZxPlateSlotRegions];
    ZxPlatePoints ps[kZxPlateSlotRegions];
    for (int i = 0; i < m; ++i) {
        if (!slot_regions(i, input, &cnt, cts, keys, faces, ths, nrms, ps)) continue;

        std::vector<Region> work;
        try {
            work.reserve(static_cast<std::size_t>(kZxPlateSlotRegions) * 4);
            work.push_back(input);
        } catch (const std::bad_alloc&) {
            return 1;
        }
        int k = 1;
        for (int j = 0; j < m; ++j) {
            const std::size_t regions_now = work.size();
            for (std::size_t r = 0; r < regions_now; ++r) {
                if (!slot_regions(j, work[r], &cnt, cts, keys, faces, ths, nrms, ps)) continue;
                bool first_piece = true;
                for (int a = 0; a < cnt; ++a) {
                    Region piece;
                    bool made = false;
                    for (int b = a + 1; b < cnt && !made; ++b) {
                        made = zx_plate_face_overlap3d(cts[a], keys[a], faces[a], nrms[a], ps[a],
                                                       cts[b], keys[b], faces[b], nrms[b], ps[b], t,
                                                       tol_a, tol_b, &piece.count, &piece.normal,
                                                       piece.pts) == 0 &&
                               piece.count > 0;
                    }
                    if (!made) continue;
                    int at = static_cast<int>(r);
                    if (first_piece) {
                        work[r] = piece;
                        first_piece = false;
                    } else {
                        if (k >= room) {
                            *nres = k;
                            return 2;
                        }
                        try {
                            work.push_back(piece);
                        } catch (const std::bad_alloc&) {
                            *nres = k;
                            return 1;
                        }
                        at = k++;
                    }
                    res_counts[at] = piece.count;
                    res_thicks[at] = t;
                    res_normals[at] = piece.normal;
                    copy_points(piece.count, piece.pts, res_pts[at]);
                }
            }
        }
        *nres = k;
        return 0;
    }
    return 0;
}

// Lines, segments and planes in space.

#include "geometry/zx_line3d.h"

#include <algorithm>
#include <cmath>

#include "geometry/zx_line2d.h"
#include "geometry/zx_print.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"

namespace {

// |u1.u2| inside this band: the two directions count as collinear.
constexpr double kCollinearLow = 0.999999;
constexpr double kCollinearHigh = 1.000001;
// Unit directions whose components all differ by less than this are the same.
constexpr double kSameDirectionTol = 0.0001;
// Angle (radians) within which two segments count as parallel for overlap.
constexpr double kOverlapAngleTol = 0.001;
// A line rising less than this has no point at a given height.
constexpr double kLevelTol = 1e-6;
// Plan tolerance of the height lookup zxe033.
constexpr double kPlanTol = 0.0001;
// A segment shorter than this has no crossing with a plane.
constexpr double kShortSegment = 1e-4;
// |d.n| below this: the segment runs parallel to the plane.
constexpr double kParallelPlaneTol = 1e-6;
constexpr double kPi = 3.141592653589793;

ZxPoint3d sub(const ZxPoint3d& a, const ZxPoint3d& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double dot(const ZxVector3d& u, const ZxVector3d& v)
{
    return u.x * v.x + u.y * v.y + u.z * v.z;
}

double length(const ZxVector3d& v)
{
    return std::sqrt(dot(v, v));
}

// v scaled to length 1; a zero vector stays zero.
ZxVector3d unit_or_zero(ZxVector3d v)
{
    zx_normalize3d_xyz(&v.x, &v.y, &v.z);
    return v;
}

int point_on_seg(const ZxPoint3d& p, const ZxPoint3d& a, const ZxPoint3d& b, double tol)
{
    int code = 0;
    zx_point_on_seg3d(p.x, p.y, p.z, a.x, a.y, a.z, b.x, b.y, b.z, tol, &code);
    return code;
}

}  // namespace

int zx_polyline_normal3d(int n, const ZxPoint3d* pts, double tol, int sign, char axis,
                         ZxVector3d* normal, int* flipped)
{
    *flipped = 0;
    if (n <= 1) return 1;
    const ZxPoint3d p0 = pts[0];
    int first = -1;
    ZxVector3d u1{};
    for (int j = 1; j < n; ++j) {
        const ZxVector3d d0 = sub(pts[j], p0);
        if (!(length(d0) > tol)) continue;
        if (first < 0) {
            first = j;
            u1 = d0;
            zx_normalize3d(&u1);
            continue;
        }
        if (!(length(sub(pts[j], pts[first])) > tol)) continue;
        ZxVector3d u2 = d0;
        zx_normalize3d(&u2);
        const double c = std::fabs(dot(u1, u2));
        if (kCollinearLow <= c && c <= kCollinearHigh) continue;

        ZxVector3d nv{};
        zx_cross3d(u2, u1, &nv);
        zx_normalize3d(&nv);
        double component = 0.0;
        switch (axis) {
        case 'x': component = nv.x; break;
        case 'y': component = nv.y; break;
        case 'z': component = nv.z; break;
        default: return 2;
        }
        if (sign != 1 && sign != -1) return 3;
        if ((sign == 1 && component < 0.0) || (sign == -1 && component > 0.0)) {
            nv = {-nv.x, -nv.y, -nv.z};
        }
        *normal = nv;
        return 0;
    }
    return 1;
}

void zx_point_on_seg3d(double px, double py, double pz, double x1, double y1, double z1,
                       double x2, double y2, double z2, double tol, int* code)
{
    *code = 0;
    const ZxPoint3d p{px, py, pz}, a{x1, y1, z1}, b{x2, y2, z2};
    const double len = length(sub(b, a));
    if (len < tol) {
        *code = -1;
        return;
    }
    const double da = length(sub(p, a));
    const double db = length(sub(p, b));
    if (da < tol || db < tol) {
        *code = 1;
        return;
    }
    auto same_direction = [](const ZxVector3d& u, const ZxVector3d& v) {
        return std::fabs(u.x - v.x) < kSameDirectionTol && std::fabs(u.y - v.y) < kSameDirectionTol &&
               std::fabs(u.z - v.z) < kSameDirectionTol;
    };
    ZxVector3d u = sub(b, a), v = sub(p, a);
    zx_normalize3d(&u);
    zx_normalize3d(&v);
    if (same_direction(u, v)) {
        *code = len > da ? 2 : 3;
        return;
    }
    u = sub(a, b);
    v = sub(p, b);
    zx_normalize3d(&u);
    zx_normalize3d(&v);
    if (same_direction(u, v)) *code = len > db ? 2 : 3;
}

void zx_point_on_seg3d_sum(const ZxPoint3d& p, const ZxPoint3d& a, const ZxPoint3d& b, double tol,
                           int* flag)
{
    const double len = length(sub(b, a));
    const double sum = length(sub(p, a)) + length(sub(p, b));
    *flag = sum >= len - tol && sum <= len + tol ? 1 : 0;
}

void zx_seg_intersect3d(int mode, const ZxSeg3d& seg1, const ZxSeg3d& seg2, double tol,
                        ZxPoint3d* out, int* status)
{
    const ZxPoint3d p1 = seg1.p1, p2 = seg1.p2, q1 = seg2.p1, q2 = seg2.p2;
    *status = 0;
    *out = {0.0, 0.0, 0.0};

    const ZxVector3d d1 = sub(p2, p1);
    const ZxVector3d d2 = sub(q2, q1);
    if (length(d1) < tol || length(d2) < tol) {
        *status = -1;
        return;
    }
    double angle = 0.0;
    zx_angle3d_xyz(d1.x, d1.y, d1.z, d2.x, d2.y, d2.z, &angle);
    if (angle < tol || angle > kPi - tol) {
        *status = -2;
        return;
    }

    // End contacts: an end of one segment on the other.
    const ZxPoint3d* ends[4] = {&p1, &p2, &q1, &q2};
    const ZxSeg3d* others[4] = {&seg2, &seg2, &seg1, &seg1};
    bool contact = false;
    for (int i = 0; i < 4; ++i) {
        const int code = point_on_seg(*ends[i], others[i]->p1, others[i]->p2, tol);
        if (code == 1 || code == 2 || (code == 3 && mode == 1)) {
            *out = *ends[i];
            *status = 10;
            contact = true;
        } else if (code == 3) {
            *status = 1;
            return;
        }
    }

    // Coplanarity; a zero normal (a contact on the other's line) fails it.
    const ZxVector3d a1 = sub(q1, p1);
    ZxVector3d na{}, nb{};
    zx_cross3d(a1, sub(q2, p1), &na);
    zx_cross3d(a1, d1, &nb);
    na = unit_or_zero(na);
    nb = unit_or_zero(nb);
    if (1.0 - std::fabs(dot(na, nb)) > tol) {
        *status = contact ? 0 : -3;
        return;
    }

    // Both segments in the plane's own frame at P1, then the plan routine.
    ZxVector3d fx = d1;
    zx_normalize3d(&fx);
    ZxVector3d fy{};
    zx_cross3d(na, fx, &fy);
    zx_normalize3d(&fy);
    ZxMatrix3 m{};
    zx_matrix_from_axes3d(fx, fy, na, &m);
    ZxPoint3d l1{}, l2{}, l3{}, l4{};
    zxd010(p1, p1, m, &l1);
    zxd010(p2, p1, m, &l2);
    zxd010(q1, p1, m, &l3);
    zxd010(q2, p1, m, &l4);
    double x = 0.0, y = 0.0;
    int st = 0;
    zx_seg_intersect2d(mode, l1.x, l1.y, l2.x, l2.y, l3.x, l3.y, l4.x, l4.y, tol, &x, &y, &st);
    if (st != 0) {
        *status = 1;
        return;
    }
    zx_local_to_global3d({x, y, 0.0}, p1, m, out);
    *status = 0;
}

void zx_seg_overlap3d(double x1, double y1, double z1, double x2, double y2, double z2,
                      double x3, double y3, double z3, double x4, double y4, double z4,
                      double tol, int* code, int* status)
{
    *code = 0;
    *status = 0;
    const ZxPoint3d p1{x1, y1, z1}, p2{x2, y2, z2}, p3{x3, y3, z3}, p4{x4, y4, z4};
    const ZxVector3d d1 = sub(p2, p1);
    const ZxVector3d d2 = sub(p4, p3);
    if (length(d1) < tol || length(d2) < tol) {
        *status = 1;
        return;
    }
    double angle = 0.0;
    zx_angle3d_xyz(d1.x, d1.y, d1.z, d2.x, d2.y, d2.z, &angle);
    if (!(angle <= kOverlapAngleTol || angle >= kPi - kOverlapAngleTol)) {
        *status = 2;
        return;
    }

    const int k1 = point_on_seg(p1, p3, p4, tol);
    const int k2 = point_on_seg(p2, p3, p4, tol);
    auto pair = [k1, k2](int a, int b) { return (k1 == a && k2 == b) || (k1 == b && k2 == a); };
    if (k1 == 0 || k2 == 0) {
        *code = 0;
    } else if (k1 == 1 && k2 == 1) {
        *code = 5;
    } else if (pair(1, 3)) {
        const int m3 = point_on_seg(p3, p1, p2, tol);
        const int m4 = point_on_seg(p4, p1, p2, tol);
        *code = m3 != 2 && m4 != 2 ? 2 : 4;
    } else if (k1 == 3 && k2 == 3) {
        const int m3 = point_on_seg(p3, p1, p2, tol);
        const int m4 = point_on_seg(p4, p1, p2, tol);
        if (m3 != 0 && m4 != 0) {
            *code = m3 == 2 && m4 == 2 ? 4 : 1;
        } else {
            *code = 0;
        }
    } else if (pair(2, 3)) {
        *code = 3;
    } else if (pair(1, 2) || (k1 == 2 && k2 == 2)) {
        *code = 4;
    } else {
        *code = 0;
    }
}

void zx_seg_overlap3d_pt(const ZxPoint3d& p1, const ZxPoint3d& p2, const ZxPoint3d& p3,
                         const ZxPoint3d& p4, double tol, int* code, int* status)
{
    zx_seg_overlap3d(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, p3.x, p3.y, p3.z, p4.x, p4.y, p4.z, tol,
                     code, status);
}

void zx_perp_foot3d(const ZxPoint3d& p, const ZxPoint3d& q, const ZxVector3d& u, ZxPoint3d* foot,
                    double* dist)
{
    const double s = dot(sub(p, q), u);
    const ZxPoint3d f{q.x + s * u.x, q.y + s * u.y, q.z + s * u.z};
    *dist = length(sub(f, p));
    *foot = f;
}

void zx_point_line_dist3d(const ZxPoint3d& p, const ZxPoint3d& q, const ZxVector3d& u,
                          double* dist)
{
    ZxPoint3d foot{};
    zx_perp_foot3d(p, q, u, &foot, dist);
}

void zx_line_plane_point3d(const ZxPoint3d& o, const ZxVector3d& n, const ZxPoint3d& p,
                           const ZxVector3d& d, ZxPoint3d* out)
{
    double b = 0.0;
    zx_plane_distance3d(p, o, n, &b);
    const double a = dot(d, n);
    const double t = b / a;
    const ZxPoint3d r{p.x - t * d.x, p.y - t * d.y, p.z - t * d.z};
    *out = r;
}

int zxe030a(const ZxPoint3d& o, const ZxVector3d& n, const ZxPoint3d& p, const ZxVector3d& d,
            double tol, ZxPoint3d* out)
{
    if (std::fabs(dot(d, n)) < tol) return 1;
    zx_line_plane_point3d(o, n, p, d, out);
    return 0;
}

int zx_project_points_to_plane3d(const ZxPoint3d& o, const ZxVector3d& n, int count,
                                 const ZxPoint3d* src, const ZxVector3d& d, ZxPoint3d* out)
{
    if (count < 0 || count > kZxProjectMaxPoints) return 1;
    // A private copy, so that out may be src or overlap it.
    ZxPoint3d work[kZxProjectMaxPoints];
    std::copy(src, src + count, work);
    const ZxPoint3d plane_o = o;
    const ZxVector3d plane_n = n;
    const ZxVector3d dir = d;
    for (int i = 0; i < count; ++i) zx_line_plane_point3d(plane_o, plane_n, work[i], dir, &out[i]);
    return 0;
}

int zx_plane_plane_intersect3d(const ZxPoint3d& oa, const ZxVector3d& na, const ZxPoint3d& ob,
                               const ZxVector3d& nb, double tol, ZxPoint3d* point, ZxVector3d* dir)
{
    if (zx_is_parallel3d(na, nb, tol)) return 1;
    ZxVector3d line_dir{};
    zx_cross3d(na, nb, &line_dir);
    zx_normalize3d(&line_dir);
    // Across the line inside plane b, to where it meets plane a.
    ZxVector3d w{};
    zx_cross3d(nb, line_dir, &w);
    zx_normalize3d(&w);
    ZxPoint3d p{};
    zx_line_plane_point3d(oa, na, ob, w, &p);
    *point = p;
    *dir = line_dir;
    return 0;
}

void zx_seg_plane_intersect3d(const ZxPoint3d& o, const ZxVector3d& n, const ZxPoint3d& a,
                              const ZxPoint3d& b, ZxPoint3d* out, int* status)
{
    const ZxPoint3d pa = a, pb = b;
    double len = 0.0;
    zx_dist3d(pa, pb, &len);
    if (len < kShortSegment) {
        *status = 2;
        return;
    }
    ZxVector3d u{};
    zx_sub3d(pa, pb, &u);
    zx_normalize3d(&u);
    ZxPoint3d x{};
    if (zxe030a(o, n, pa, u, kParallelPlaneTol, &x) == 1) {
        *status = 1;
        return;
    }
    *out = x;
    double da = 0.0, db = 0.0;
    zx_dist3d(x, pa, &da);
    zx_dist3d(x, pb, &db);
    *status = da > len || db > len ? 1 : 0;
}

void zxe032(const ZxPoint3d& p1, const ZxPoint3d& p2, double z, ZxPoint3d* out)
{
    if (std::fabs(p2.z - p1.z) < kLevelTol) {
        zx_detail::print_line("zxe032 : 与平面は（ｘ,ｙ）平面と平行である \n");
        *out = {0.0, 0.0, 0.0};
        return;
    }
    const double f = (z - p1.z) / (p2.z - p1.z);
    const ZxPoint3d r{p1.x + (p2.x - p1.x) * f, p1.y + (p2.y - p1.y) * f, z};
    *out = r;
}

void zxe033(const ZxPoint3d& p1, const ZxPoint3d& p2, ZxPoint3d* pt, int* status)
{
    const ZxPoint3d a = p1, b = p2;
    *status = 0;
    pt->z = 0.0;
    if (std::fabs(b.x - a.x) < kPlanTol && std::fabs(b.y - a.y) < kPlanTol) {
        zx_detail::print_line("zxe033 : 与えられた始終点は同一点である \n");
        *status = 2;
        return;
    }
    if (pt->x < std::min(a.x, b.x) - kPlanTol || pt->x > std::max(a.x, b.x) + kPlanTol ||
        pt->y < std::min(a.y, b.y) - kPlanTol || pt->y > std::max(a.y, b.y) + kPlanTol) {
        *status = 1;
        return;
    }
    if (std::fabs(b.x - a.x) > kPlanTol) {
        pt->z = a.z + (b.z - a.z) * (pt->x - a.x) / (b.x - a.x);
    } else {
        pt->z = a.z + (b.z - a.z) * (pt->y - a.y) / (b.y - a.y);
    }
}

void zx_splice_offset_points3d(const void* /*unused1*/, const void* /*unused2*/, int flag,
                               const ZxSeg3d& axis, const ZxVector3d& dir,
                               const ZxSpliceSize& size_a, const ZxSpliceSize& size_b,
                               const std::int16_t sel[5], const double table[3][2],
                               ZxPoint3d pts_a[2], ZxPoint3d pts_b[2], double val_a[2],
                               double val_b[2], double val_c[2])
{
    ZxPoint3d mid{};
    zx_midpoint3d(axis.p1, axis.p2, &mid);
    const ZxVector3d u = dir;
    auto at = [&mid, &u](double k, ZxPoint3d* out) { zx_move_point3d(mid, u, 1, k, out); };
    const double wa = size_a.w, ta = size_a.t, wb = size_b.w, tb = size_b.t;

    val_a[0] = val_a[1] = 0.0;
    val_b[0] = val_b[1] = 0.0;
    if (flag == 0) {
        if (sel[0] == 0 || sel[0] == 1) {
            const double w = sel[0] == 0 ? wa : wb;
            at(w / 2.0, &pts_a[0]);
            at(-w / 2.0, &pts_a[1]);
            val_a[0] = table[0][0];
        }
        if (sel[2] == 0 || sel[2] == 1) {
            const ZxSpliceSize& s = sel[2] == 0 ? size_a : size_b;
            at(s.w / 2.0 - s.t, &pts_b[0]);
            at(-(s.w / 2.0 - s.t), &pts_b[1]);
            val_b[0] = table[1][0];
        }
        val_a[1] = val_a[0];
        val_b[1] = val_b[0];
    } else {
        if (sel[1] == 0 || sel[1] == 1) {
            at(sel[1] == 0 ? wb / 2.0 - wa : -wb / 2.0, &pts_a[1]);
            val_a[1] = table[0][1];
        }
        if (sel[2] == 0 || sel[2] == 1) {
            at(sel[2] == 0 ? wb / 2.0 - ta : wb / 2.0 - tb, &pts_b[0]);
            val_b[0] = table[1][0];
        }
        if (sel[3] == 0 || sel[3] == 1) {
            at(sel[3] == 0 ? wb / 2.0 - wa + ta : tb - wb / 2.0, &pts_b[1]);
            val_b[1] = table[1][1];
        }
    }
    if (sel[4] == 0) {
        val_c[0] = val_c[1] = table[2][0];
    } else if (sel[4] == 1) {
        val_c[0] = val_c[1] = table[2][1];
    } else {
        val_c[0] = val_c[1] = 0.0;
    }
}

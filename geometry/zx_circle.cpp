// Circles and arcs in the plane and in space.

#include "geometry/zx_circle.h"

#include <cmath>

#include "geometry/zx_line2d.h"
#include "geometry/zx_line3d.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"

namespace {

// An arc with a smaller radius has no angular range.
constexpr double kMinArcRadius = 0.001;
// Second tolerance of the line-circle cut in zx_plane_circle_intersect3d.
constexpr double kPlaneCircleParTol = 1e-6;
constexpr double kPi = 3.141592653589793;

ZxVector3d dir_cosines(const ZxPoint3d& a, const ZxPoint3d& b)
{
    ZxVector3d u{};
    zx_direction_cosines3d(a.x, a.y, a.z, b.x, b.y, b.z, &u.x, &u.y, &u.z);
    return u;
}

double angle_between(const ZxVector3d& u, const ZxVector3d& v)
{
    double a = 0.0;
    zx_angle3d_xyz(u.x, u.y, u.z, v.x, v.y, v.z, &a);
    return a;
}

double dot3(const ZxVector3d& u, const ZxVector3d& v)
{
    return u.x * v.x + u.y * v.y + u.z * v.z;
}

// The angle from u to v counter-clockwise about the unit axis w, 0 .. 2 pi
// (u and v perpendicular to w).
double turn_about(const ZxVector3d& u, const ZxVector3d& v, const ZxVector3d& w)
{
    ZxVector3d c{};
    zx_cross3d(u, v, &c);
    double a = std::atan2(dot3(c, w), dot3(u, v));
    if (a < 0.0) a += 2.0 * kPi;
    return a;
}

}  // namespace

void zxe005(const ZxPoint3d& p1, const ZxPoint3d& p2, const ZxPoint3d& p3, double tol,
            ZxPoint3d* centre, double* radius, int* status)
{
    *radius = 0.0;
    *centre = {0.0, 0.0, 0.0};
    *status = 1;
    double d = 0.0;
    if (zx_dist3d_xyz(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, &d) <= tol) return;
    if (zx_dist3d_xyz(p2.x, p2.y, p2.z, p3.x, p3.y, p3.z, &d) <= tol) return;
    if (zx_dist3d_xyz(p1.x, p1.y, p1.z, p3.x, p3.y, p3.z, &d) <= tol) return;

    const ZxVector3d u = dir_cosines(p1, p2);
    const ZxVector3d v = dir_cosines(p2, p3);
    const ZxVector3d w = dir_cosines(p1, p3);

    *status = 2;
    zx_point_line_dist3d(p2, p1, w, &d);
    if (d <= tol) return;

    *status = 0;
    ZxPoint3d m1{}, m2{};
    zx_midpoint3d(p1, p2, &m1);
    zx_midpoint3d(p2, p3, &m2);
    ZxVector3d n{}, b{};
    zx_cross3d(w, u, &n);
    zx_cross3d(v, n, &b);
    zx_normalize3d(&b);
    ZxPoint3d ctr{};
    zx_line_plane_point3d(m1, u, m2, b, &ctr);
    *centre = ctr;
    zx_dist3d(ctr, p1, radius);
}

namespace {

// The common part of zx_circle_line_intersect2d and zxa602; offset_form
// selects how the two crossings are stepped off the foot.
int circle_line(const ZxPoint2d& q, const ZxVector2d& u, double r, const ZxPoint2d& c, double tol,
                bool offset_form, ZxPoint2d out[2])
{
    ZxPoint2d f{};
    double h = 0.0;
    zx_perp_foot2d(c, q, u, &f, &h);
    if (h - tol > r) return 0;
    if (h > r || h + tol > r) {
        out[0] = f;
        return 1;
    }
    const double s = std::sqrt(r * r - h * h);
    if (tol > 2.0 * s) {
        out[0] = f;
        return 1;
    }
    if (offset_form) {
        zx_offset_point2d(f.x, f.y, u.x, u.y, 0, s, 0.0, &out[0].x, &out[0].y);
        zx_offset_point2d(f.x, f.y, u.x, u.y, 0, -s, 0.0, &out[1].x, &out[1].y);
    } else {
        zx_move_point2d(f, u, 1, s, 0.0, &out[0]);
        zx_move_point2d(f, u, 1, -s, 0.0, &out[1]);
    }
    return 2;
}

}  // namespace

int zx_circle_line_intersect2d(const ZxPoint2d& q, const ZxVector2d& u, double r,
                               const ZxPoint2d& c, double tol, ZxPoint2d out[2])
{
    return circle_line(q, u, r, c, tol, false, out);
}

int zxa602(const ZxPoint2d& p1, const ZxPoint2d& p2, double r, const ZxPoint2d& c, double tol,
           ZxPoint2d out[2])
{
    double d = 0.0;
    int flag = 0;
    zx_dist2d_tol(p1.x, p1.y, p2.x, p2.y, tol, &d, &flag);
    if (flag == 1) return -1;
    ZxVector2d u{};
    zxa104(p1.x, p1.y, p2.x, p2.y, &u.x, &u.y);
    return circle_line(p1, u, r, c, tol, true, out);
}

int zx_arc_line_intersect2d(const ZxPoint2d& p1, const ZxPoint2d& p2, double r, double start,
                            double end, const ZxPoint2d& c, double tol, ZxPoint2d out[2])
{
    const int k = zxa602(p1, p2, r, c, tol, out);
    if (k == 0 || k == -1) return k;
    if (k == 1) {
        const int code = zx_point_in_arc2d(r, start, end, c, out[0], tol);
        return code;
    }
    const ZxPoint2d found[2] = {out[0], out[1]};
    int kept = 0;
    for (int i = 0; i < 2; ++i) {
        const int code = zx_point_in_arc2d(r, start, end, c, found[i], tol);
        if (code == -1) return -1;
        if (code >= kZxArcInside) out[kept++] = found[i];
    }
    return kept == 0 ? 0 : 1 + kept;
}

int zx_point_in_arc2d(double r, double start, double end, const ZxPoint2d& c, const ZxPoint2d& p,
                      double tol)
{
    if (r < kMinArcRadius) return -1;
    double d = 0.0;
    int flag = 0;
    ZxPoint2d s{}, e{};
    geo_polar_point_2d(r, c, start, &s);
    zx_dist2d_tol(p.x, p.y, s.x, s.y, tol, &d, &flag);
    if (flag == 1) return kZxArcAtStart;
    geo_polar_point_2d(r, c, end, &e);
    zx_dist2d_tol(p.x, p.y, e.x, e.y, tol, &d, &flag);
    if (flag == 1) return kZxArcAtEnd;

    ZxVector2d us{}, ue{};
    zxa104(c.x, c.y, s.x, s.y, &us.x, &us.y);
    zxa104(c.x, c.y, e.x, e.y, &ue.x, &ue.y);
    int s1 = 0, s2 = 0;
    zx_line_side2d(p, c, us, tol, &s1);
    zx_line_side2d(p, c, ue, tol, &s2);
    if (us.x * ue.y - us.y * ue.x > 0.0) {
        // Less than half a turn: between the two radii.
        return s1 >= 0 && s2 <= 0 ? kZxArcInside : kZxArcOutside;
    }
    return s1 > 0 || s2 < 0 ? kZxArcInside : kZxArcOutside;
}

int zx_circle_tangent_points2d(const ZxPoint2d& p, double r, const ZxPoint2d& c, double tol,
                               ZxPoint2d pts[2], ZxVector2d dirs[2])
{
    double h = 0.0;
    zx_point_dist2d(p, c, &h);
    if (h <= r - tol) return -1;
    if (h <= r + tol) {
        ZxVector2d u{};
        zx_unit_vector2d(c, p, &u);
        pts[0] = p;
        dirs[0] = {-u.y, u.x};
        return 1;
    }
    ZxVector2d u{};
    zx_unit_vector2d(p, c, &u);
    const double e = std::sqrt(h * h - r * r);
    const double alpha = std::acos(e / h);
    zx_turn_vector2d(u, alpha, &dirs[0]);
    zx_turn_vector2d(u, -alpha, &dirs[1]);
    for (int i = 0; i < 2; ++i) pts[i] = {p.x + e * dirs[i].x, p.y + e * dirs[i].y};
    return 0;
}

int zx_circle_centre_2pts2d(const ZxPoint2d& p1, const ZxPoint2d& p2, double r, int side,
                            double tol, ZxPoint2d* out)
{
    double d = 0.0;
    int flag = 0;
    zx_dist2d_tol(p1.x, p1.y, p2.x, p2.y, tol, &d, &flag);
    if (flag == 1) return 1;
    if (tol > std::fabs(r)) return 2;
    ZxVector2d u{};
    zxa104(p1.x, p1.y, p2.x, p2.y, &u.x, &u.y);
    const double g = zx_point_dist2d(p1, p2, &d) / 2.0;
    if (g - tol > r) return 3;
    const double hgt = r < g ? 0.0 : std::sqrt(r * r - g * g);
    zx_offset_point2d(p1.x, p1.y, u.x, u.y, 1, g, side * hgt, &out->x, &out->y);
    return 0;
}

int zx_fillet2d(const ZxPoint2d& q1, const ZxVector2d& u1, const ZxPoint2d& q2,
                const ZxVector2d& u2, double r, double tol, ZxPoint2d* t1, ZxPoint2d* t2,
                ZxPoint2d* c)
{
    ZxPoint2d x{};
    int parallel = 0;
    zx_line_intersect_pd2d(q1, u1, q2, u2, tol, &x, &parallel);
    if (parallel == 1) return 1;
    double theta = 0.0;
    zx_signed_angle2d(u1, u2, &theta);
    const double t = r * std::tan(std::fabs(theta) / 2.0);
    zx_move_point2d(x, u2, 1, t, theta >= 0.0 ? r : -r, c);
    zx_move_point2d(x, u2, 1, t, 0.0, t2);
    zx_move_point2d(x, u1, 1, -t, 0.0, t1);
    return 0;
}

int zx_line_circle_intersect3d(const ZxPoint3d& q, const ZxVector3d& d, double r,
                               const ZxPoint3d& c, const ZxVector3d& n, double tol, double tol_par,
                               ZxPoint3d pts[2], ZxVector3d dirs[2])
{
    if (tol_par > std::fabs(1.0 - std::fabs(dot3(d, n)))) return 0;

    ZxVector3d ax{}, ay{};
    zx_perp_axes3d_tol(n, tol_par, &ax, &ay);
    ZxMatrix3 m{};
    zx_matrix_from_axes3d(ax, ay, n, &m);

    ZxPoint3d ql{};
    ZxVector3d dl{};
    zxd010(q, c, m, &ql);
    zx_vector_to_local3d(d, m, &dl);
    ZxVector2d e{dl.x, dl.y};
    zx_normalize2d(&e);

    ZxPoint3d hit{};
    if (zxe030a(c, n, q, d, tol_par, &hit) == 1) hit = q;
    ZxPoint3d hl{};
    zxd010(hit, c, m, &hl);

    ZxPoint2d p2[2]{};
    const int k = zx_circle_line_intersect2d({ql.x, ql.y}, e, r, {0.0, 0.0}, tol, p2);
    const double f = dl.x * e.x + dl.y * e.y;
    for (int i = 0; i < k; ++i) {
        const double t = (p2[i].x - hl.x) * e.x + (p2[i].y - hl.y) * e.y;
        zx_move_point3d(hit, d, 1, t / f, &pts[i]);
        ZxVector3d radial{p2[i].x, p2[i].y, 0.0};
        zx_normalize3d_xyz(&radial.x, &radial.y, &radial.z);
        zx_vector_to_global3d(radial, m, &dirs[i]);
        zx_normalize3d_xyz(&dirs[i].x, &dirs[i].y, &dirs[i].z);
    }
    return k;
}

int zx_line_circle_far_point3d(const ZxPoint3d& q, const ZxVector3d& d, double r,
                               const ZxPoint3d& c, const ZxVector3d& n, double tol, double tol_par,
                               ZxPoint3d* pt, ZxVector3d* dir)
{
    ZxPoint3d pts[2]{};
    ZxVector3d dirs[2]{};
    const int k = zx_line_circle_intersect3d(q, d, r, c, n, tol, tol_par, pts, dirs);
    int pick = 0;
    if (k == 2) {
        const ZxVector3d a{pts[0].x - q.x, pts[0].y - q.y, pts[0].z - q.z};
        const ZxVector3d b{pts[1].x - q.x, pts[1].y - q.y, pts[1].z - q.z};
        if (dot3(b, d) > dot3(a, d)) pick = 1;
    }
    if (k == 1 || k == 2) {
        *pt = pts[pick];
        *dir = dirs[pick];
    } else {
        *pt = q;
        *dir = d;
    }
    return k;
}

int zx_plane_circle_intersect3d(const ZxPoint3d& a, const void* /*unused*/, const ZxPoint3d& b,
                                const ZxPoint3d& c, double r, const ZxPoint3d& o,
                                const ZxVector3d& n, double tol, ZxPoint3d out[2])
{
    ZxVector3d ua{a.x - c.x, a.y - c.y, a.z - c.z};
    ZxVector3d ub{b.x - c.x, b.y - c.y, b.z - c.z};
    zx_normalize3d(&ua);
    zx_normalize3d(&ub);
    ZxVector3d cn{};
    zx_cross3d(ua, ub, &cn);
    zx_normalize3d(&cn);

    ZxPoint3d lp{};
    ZxVector3d ld{};
    if (zx_plane_plane_intersect3d(o, n, a, cn, tol, &lp, &ld) == 1) return 1;
    ZxVector3d dirs[2]{};
    const int k = zx_line_circle_intersect3d(lp, ld, r, c, cn, tol, kPlaneCircleParTol, out, dirs);
    return k == 2 ? 0 : 1;
}

int zx_cylinder_plane_ellipse3d(const ZxPoint3d& p, const ZxVector3d& a, double r,
                                const ZxPoint3d& q, const ZxVector3d& b, double tol,
                                ZxPoint3d* centre, ZxVector3d axes[3], double semi[2])
{
    if (zx_is_parallel3d(a, b, tol)) return 1;
    axes[2] = a;
    zx_cross3d(a, b, &axes[1]);
    zx_normalize3d(&axes[1]);
    zx_cross3d(axes[1], a, &axes[0]);
    zx_normalize3d(&axes[0]);
    ZxVector3d e{};
    zx_cross3d(axes[1], b, &e);
    zx_normalize3d(&e);
    zx_line_plane_point3d(p, a, q, b, centre);
    semi[0] = r / std::fabs(dot3(axes[0], e));
    semi[1] = r / std::fabs(dot3(axes[1], axes[1]));
    return 0;
}

void zx_divide_arc3d(const ZxPoint3d& p0, const ZxPoint3d& pm, const ZxPoint3d& p1, int n,
                     const ZxPoint3d& c, double r, double tol, ZxPoint3d* pts, int* status)
{
    *status = 1;
    double d = 0.0;
    if (zx_dist3d_xyz(p0.x, p0.y, p0.z, p1.x, p1.y, p1.z, &d) <= tol) return;
    *status = 2;
    if (n <= 0) return;
    *status = 0;

    const ZxVector3d u0 = dir_cosines(c, p0);
    const ZxVector3d u1 = dir_cosines(c, p1);
    const ZxVector3d um = dir_cosines(c, pm);
    double alpha = angle_between(u0, um) + angle_between(um, u1);

    // The plane's normal from the two ends, or from the start and the middle
    // when the ends lie on one diameter (or together).
    ZxVector3d w{};
    if (std::fabs(dot3(u0, u1)) > 1.0 - tol) {
        zx_cross3d(u0, um, &w);
    } else {
        zx_cross3d(u0, u1, &w);
    }
    zx_normalize3d(&w);

    // Turn the way that passes the middle point. Counter-clockwise about w
    // the middle must come before the end; otherwise the arc is the other
    // way round, the long way when it spans more than half a turn.
    const double to_mid = turn_about(u0, um, w);
    const double to_end = turn_about(u0, u1, w);
    if (to_mid > to_end) {
        w = {-w.x, -w.y, -w.z};
        alpha = 2.0 * kPi - to_end;
    }

    const double step = alpha / n;
    const double sn = std::sin(step);
    const double cs = std::cos(step);
    ZxVector3d v = u0;
    for (int k = 1; k <= n - 1; ++k) {
        ZxVector3d t{};
        zx_rotate_axis3d(v, w, sn, cs, &t);
        zx_normalize3d(&t);
        v = t;
        zx_move_point3d(c, v, 0, r, &pts[k]);
    }
    pts[0] = p0;
    pts[n] = p1;
}

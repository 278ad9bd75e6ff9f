// Rotations, local frames and 3x3 matrix transforms.

#include "geometry/zx_transform.h"

#include <cmath>

#include "geometry/zx_vector.h"

namespace {

// Degrees to radians as the rotation routines write it.
constexpr double kRadPerDeg = 0.017453292519943295;

}  // namespace

void zx_rotate_point2d(const ZxPoint2d& p, const ZxPoint2d& c, double angle, ZxPoint2d* out)
{
    double x = 0.0, y = 0.0;
    zx_rotate_point2d_cs(c.x, c.y, p.x, p.y, std::cos(angle), std::sin(angle), &x, &y);
    *out = {x, y};
}

void zx_rotate_point2d_cs(double cx, double cy, double x, double y, double cos_a, double sin_a,
                          double* xo, double* yo)
{
    const double dx = x - cx;
    const double dy = y - cy;
    const double rx = dx * cos_a - dy * sin_a + cx;
    const double ry = dx * sin_a + dy * cos_a + cy;
    *xo = rx;
    *yo = ry;
}

void zx_rotate_vector2d(double x, double y, double angle, double* xo, double* yo)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double rx = x * c - y * s;
    const double ry = x * s + y * c;
    *xo = rx;
    *yo = ry;
}

void zx_rotate_point2d_deg(double cx, double cy, double px, double py, double angle, double tol,
                           double* xo, double* yo, int* flag)
{
    double dist = 0.0;
    zx_dist2d_tol(cx, cy, px, py, tol, &dist, flag);
    auto near = [angle, tol](double value) { return std::fabs(angle - value) <= tol; };
    double rx = px, ry = py;
    if (*flag == 1 || near(0.0)) {
        // unchanged
    } else if (near(90.0)) {
        rx = cx + cy - py;
        ry = cy - cx + px;
    } else if (near(180.0) || near(-180.0)) {
        rx = 2.0 * cx - px;
        ry = 2.0 * cy - py;
    } else if (near(-90.0)) {
        rx = cx - cy + py;
        ry = cx + cy - px;
    } else {
        const double a = angle * kRadPerDeg;
        rx = (px - cx) * std::cos(a) - (py - cy) * std::sin(a) + cx;
        ry = (px - cx) * std::sin(a) + (py - cy) * std::cos(a) + cy;
    }
    *xo = rx;
    *yo = ry;
}

void zx_to_frame2d(double x0, double y0, double cos_a, double sin_a, double x, double y,
                   double* u, double* v)
{
    const double dx = x - x0;
    const double dy = y - y0;
    *u = dx * cos_a + dy * sin_a;
    *v = dy * cos_a - dx * sin_a;
}

void zx_local_to_global2d(const ZxPoint2d& o, const ZxPoint2d& p, const ZxVector2d& a,
                          ZxPoint2d* out)
{
    const ZxPoint2d r{o.x + p.x * a.x - p.y * a.y, o.y + p.x * a.y + p.y * a.x};
    *out = r;
}

void zx_rotate_axis3d(const ZxVector3d& v, const ZxVector3d& axis, double sin_a, double cos_a,
                      ZxVector3d* out)
{
    const double x = axis.x, y = axis.y, z = axis.z;
    const double s = sin_a, c = cos_a, t = 1.0 - cos_a;
    const double r0 = c + x * x * t, r1 = x * y * t - z * s, r2 = x * z * t + y * s;
    const double r3 = x * y * t + z * s, r4 = c + y * y * t, r5 = y * z * t - x * s;
    const double r6 = x * z * t - y * s, r7 = y * z * t + x * s, r8 = c + z * z * t;
    const ZxVector3d r{r0 * v.x + r1 * v.y + r2 * v.z, r3 * v.x + r4 * v.y + r5 * v.z,
                       r6 * v.x + r7 * v.y + r8 * v.z};
    *out = r;
}

void zx_matrix_from_axes3d(const ZxVector3d& ax, const ZxVector3d& ay, const ZxVector3d& az,
                           ZxMatrix3* m)
{
    const ZxMatrix3 r{{ax.x, ay.x, az.x, ax.y, ay.y, az.y, ax.z, ay.z, az.z}};
    *m = r;
}

void zx_transpose3x3(const ZxMatrix3& m, ZxMatrix3* out)
{
    const ZxMatrix3 r{{m.m[0], m.m[3], m.m[6], m.m[1], m.m[4], m.m[7], m.m[2], m.m[5], m.m[8]}};
    *out = r;
}

void zxd010(const ZxPoint3d& p, const ZxPoint3d& o, const ZxMatrix3& m, ZxPoint3d* out)
{
    const double dx = p.x - o.x;
    const double dy = p.y - o.y;
    const double dz = p.z - o.z;
    const ZxPoint3d r{dx * m.m[0] + dy * m.m[3] + dz * m.m[6],
                      dx * m.m[1] + dy * m.m[4] + dz * m.m[7],
                      dx * m.m[2] + dy * m.m[5] + dz * m.m[8]};
    *out = r;
}

void zx_vector_to_local3d(const ZxVector3d& v, const ZxMatrix3& m, ZxVector3d* out)
{
    zxd010(v, {0.0, 0.0, 0.0}, m, out);
}

void zx_local_to_global3d(const ZxPoint3d& l, const ZxPoint3d& o, const ZxMatrix3& m,
                          ZxPoint3d* out)
{
    const ZxPoint3d r{m.m[0] * l.x + m.m[1] * l.y + m.m[2] * l.z + o.x,
                      m.m[3] * l.x + m.m[4] * l.y + m.m[5] * l.z + o.y,
                      m.m[6] * l.x + m.m[7] * l.y + m.m[8] * l.z + o.z};
    *out = r;
}

void zx_vector_to_global3d(const ZxVector3d& v, const ZxMatrix3& m, ZxVector3d* out)
{
    zx_local_to_global3d(v, {0.0, 0.0, 0.0}, m, out);
}

void zx_vector_to_axes3d(const ZxVector3d& ax, const ZxVector3d& ay, const ZxVector3d& az,
                         const ZxVector3d& v, ZxVector3d* out)
{
    ZxMatrix3 m{};
    zx_matrix_from_axes3d(ax, ay, az, &m);
    zxd010(v, {0.0, 0.0, 0.0}, m, out);
}

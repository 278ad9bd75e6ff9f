// Vectors, points, distances and angles in the plane and in space.

#include "geometry/zx_vector.h"

#include <cmath>

namespace {

// A raw 2D cross product below this counts as a clockwise turn in
// zx_signed_angle2d; zx_signed_angle2d_xy uses the finer threshold.
constexpr double kSignedAngleCrossTol = 1e-5;
constexpr double kSignedAngleXyCrossTol = 1e-6;
// Components of a direction within this of the vertical count as vertical.
constexpr double kVerticalTol = 0.001;
// Cap of the parallel test of zx_perp_axes3d_tol, held in single precision.
constexpr double kPerpAxesTolCap = static_cast<double>(1e-5f);
// | |v|^2 - 1 | above this: not a unit vector.
constexpr double kUnitLengthTol = 0.001;
// pi as the angle routines write it.
constexpr double kPi = 3.141592653589793;

}  // namespace

// ---------------------------------------------------------------- 2D ------

void zx_sub2d(const ZxPoint2d& p, const ZxPoint2d& q, ZxPoint2d* out)
{
    const ZxPoint2d r{q.x - p.x, q.y - p.y};
    *out = r;
}

void zx_midpoint2d(const ZxPoint2d& p, const ZxPoint2d& q, ZxPoint2d* out)
{
    const ZxPoint2d r{(p.x + q.x) / 2.0, (p.y + q.y) / 2.0};
    *out = r;
}

void zx_midpoint2d_xy(double x1, double y1, double x2, double y2, double* xm, double* ym)
{
    *xm = (x1 + x2) / 2.0;
    *ym = (y1 + y2) / 2.0;
}

void zx_negated2d(const ZxVector2d& v, ZxVector2d* out)
{
    const ZxVector2d r{-v.x, -v.y};
    *out = r;
}

void zx_normalize2d(ZxVector2d* v)
{
    zx_normalize2d_xy(&v->x, &v->y);
}

void zx_normalize2d_xy(double* x, double* y)
{
    const double len = std::sqrt(*x * *x + *y * *y);
    if (len == 0.0) {
        *x = 0.0;
        *y = 0.0;
        return;
    }
    *x /= len;
    *y /= len;
}

void zxa104(double x1, double y1, double x2, double y2, double* ux, double* uy)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    *ux = dx / len;
    *uy = dy / len;
}

double zx_direction2d(const ZxPoint2d& p, const ZxPoint2d& q, ZxVector2d* out)
{
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    out->x = dx / len;
    out->y = dy / len;
    return len;
}

double zx_dist2d(const ZxPoint2d& p, const ZxPoint2d& q, double* out)
{
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    *out = std::sqrt(dx * dx + dy * dy);
    return *out;
}

void zx_direction_code2d(double x1, double y1, double x2, double y2, double tol,
                         double* ux, double* uy, int* code)
{
    // Column part (0 / 3 east / 6 west) plus row part (0 / 1 north / 2 south)
    // to the eight-way code.
    static constexpr int kCodeTable[9] = {0, 3, 7, 1, 2, 8, 5, 4, 6};
    double dx = x2 - x1;
    double dy = y2 - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len < tol) {
        *code = 0;
        *ux = 0.0;
        *uy = 0.0;
        return;
    }
    int column = 0;
    if (std::fabs(dx) < tol) {
        column = 0;
    } else if (dx > 0.0) {
        column = 3;
    } else {
        column = 6;
    }
    int row = 0;
    if (std::fabs(dy) < tol) {
        row = 0;
    } else if (dy > 0.0) {
        row = 1;
    } else {
        row = 2;
    }
    *code = kCodeTable[column + row];
    dx /= len;
    dy /= len;
    *ux = dx;
    *uy = dy;
}

void zx_axis_direction2d(int code, ZxVector2d* out)
{
    switch (code) {
    case 2:
        *out = {0.0, 1.0};
        break;
    case 3:
    case -1:
        *out = {-1.0, 0.0};
        break;
    case 4:
    case -2:
        *out = {0.0, -1.0};
        break;
    default:
        *out = {1.0, 0.0};
        break;
    }
}

int zx_same_vector2d(const ZxVector2d& u, const ZxVector2d& v, double tol)
{
    return zx_same_vector2d_xy(u.x, u.y, v.x, v.y, tol);
}

int zx_same_vector2d_xy(double ux, double uy, double vx, double vy, double tol)
{
    const double lu = std::sqrt(ux * ux + uy * uy);
    const double lv = std::sqrt(vx * vx + vy * vy);
    if (std::fabs(lu - lv) > tol) return 0;
    if (std::fabs(ux - vx) <= tol && std::fabs(uy - vy) <= tol) return 1;
    if (std::fabs(ux + vx) <= tol && std::fabs(uy + vy) <= tol) return 2;
    return 0;
}

int zx_is_parallel2d(const ZxVector2d& u, const ZxVector2d& v, double tol)
{
    return zx_is_parallel2d_xy(u.x, u.y, v.x, v.y, tol);
}

int zx_is_parallel2d_xy(double ux, double uy, double vx, double vy, double tol)
{
    const double dot = ux * vx + uy * vy;
    return std::fabs(1.0 - std::fabs(dot)) < tol ? 1 : 0;
}

void zx_dot_seg2d(double x1, double y1, double x2, double y2,
                  double x3, double y3, double x4, double y4, double* out)
{
    *out = (x2 - x1) * (x4 - x3) + (y2 - y1) * (y4 - y3);
}

void zx_cross_seg2d(double x1, double y1, double x2, double y2,
                    double x3, double y3, double x4, double y4, double* out)
{
    *out = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

void zx_dist2d_tol(double x1, double y1, double x2, double y2, double tol,
                   double* dist, int* flag)
{
    const double dx = std::fabs(x1 - x2);
    const double dy = std::fabs(y1 - y2);
    *flag = 0;
    double d = 0.0;
    if (dx <= tol) {
        d = dy;
    } else if (dy <= tol) {
        d = dx;
    } else {
        d = std::sqrt(dx * dx + dy * dy);
    }
    *dist = d;
    if (d <= tol) *flag = 1;
}

double zx_signed_dist2d(const ZxPoint2d& p, const ZxPoint2d& q, const ZxVector2d& dir, double* out)
{
    return zx_signed_dist2d_xy(p.x, p.y, q.x, q.y, dir, out);
}

double zx_signed_dist2d_xy(double x1, double y1, double x2, double y2, const ZxVector2d& dir,
                           double* out)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double d = std::sqrt(dx * dx + dy * dy);
    if (d != 0.0 && (dx / d) * dir.x + (dy / d) * dir.y < 0.0) d = -d;
    *out = d;
    return d;
}

double zx_signed_angle2d(const ZxVector2d& u, const ZxVector2d& v, double* out)
{
    const double a = std::sqrt(u.x * u.x + u.y * u.y);
    const double d = std::sqrt(v.x * v.x + v.y * v.y);
    double angle = 0.0;
    if (a != 0.0 && d != 0.0) {
        const double c = (u.x * v.x + u.y * v.y) / a / d;
        if (c > 1.0) {
            angle = 0.0;
        } else if (c < -1.0) {
            angle = kPi;
        } else {
            angle = std::acos(c);
        }
    } else {
        angle = std::acos(0.0);
    }
    if (u.x * v.y - v.x * u.y < -kSignedAngleCrossTol) angle = -angle;
    *out = angle;
    return angle;
}

void zx_signed_angle2d_xy(double ux, double uy, double vx, double vy, double* out)
{
    const double c = (ux * vx + uy * vy) / std::sqrt(ux * ux + uy * uy) / std::sqrt(vx * vx + vy * vy);
    double angle = 0.0;
    if (c > 1.0) {
        angle = 0.0;
    } else if (c < -1.0) {
        angle = kPi;
    } else {
        angle = std::acos(c);
    }
    if (ux * vy - uy * vx < -kSignedAngleXyCrossTol) angle = -angle;
    *out = angle;
}

void zxa206(double x1, double y1, double x2, double y2, double x3, double y3, double tol,
            double* deg_signed, double* deg_360, int* status)
{
    auto same = [tol](double ax, double ay, double bx, double by) {
        return std::fabs(ax - bx) < tol && std::fabs(ay - by) < tol;
    };
    if (same(x2, y2, x3, y3) || same(x1, y1, x3, y3) || same(x1, y1, x2, y2)) {
        *status = 1;
        *deg_signed = 0.0;
        *deg_360 = 0.0;
        return;
    }
    *status = 0;

    const double ax = x2 - x1, ay = y2 - y1;   // P2 - P1
    const double bx = x3 - x1, by = y3 - y1;   // P3 - P1
    const double cx = x3 - x2, cy = y3 - y2;   // P3 - P2
    const double cross = ax * by - ay * bx;
    const double len12 = std::sqrt(ax * ax + ay * ay);
    const double len13 = std::sqrt(bx * bx + by * by);
    const double len23 = std::sqrt(cx * cx + cy * cy);

    bool collinear = std::fabs(cross / len13) < tol;
    if (!collinear) {
        double c = (len12 * len12 + len23 * len23 - len13 * len13) / (2.0 * len12 * len23);
        if (c > 1.0) c = 1.0;
        if (c < -1.0) c = -1.0;
        const double a = std::acos(c) * 180.0 / kPi;
        const double s = -cross / len12;
        if (std::fabs(s) < tol) {
            collinear = true;
        } else if (s < 0.0) {
            // Left turn: the right-hand angle is the reflex one.
            *deg_signed = -a;
            *deg_360 = 360.0 - a;
            return;
        } else {
            *deg_signed = a;
            *deg_360 = a;
            return;
        }
    }
    const double back = ax * cx + ay * cy;
    const double deg = back < 0.0 ? 0.0 : 180.0;
    *deg_signed = deg;
    *deg_360 = deg;
}

void zx_cross2d(const ZxVector2d& u, const ZxVector2d& v, double* out)
{
    *out = u.x * v.y - u.y * v.x;
}

void zx_dot2d_xy(double ux, double uy, double vx, double vy, double* out)
{
    *out = ux * vx + uy * vy;
}

void zx_cos_angle2d(double x1, double y1, double x2, double y2,
                    double x3, double y3, double x4, double y4, double* out)
{
    double ux = 0.0, uy = 0.0, vx = 0.0, vy = 0.0;
    zxa104(x1, y1, x2, y2, &ux, &uy);
    zxa104(x3, y3, x4, y4, &vx, &vy);
    *out = ux * vx + uy * vy;
}

void zx_offset_point2d(double x, double y, double dx, double dy, int is_unit,
                       double along, double across, double* xo, double* yo)
{
    if (is_unit == 0) {
        const double len = std::sqrt(dx * dx + dy * dy);
        dx /= len;
        dy /= len;
    }
    const double rx = x + along * dx - across * dy;
    const double ry = y + along * dy + across * dx;
    *xo = rx;
    *yo = ry;
}

void zx_offset_point2d_b(double x, double y, double dx, double dy, int is_unit,
                         double along, double across, double* xo, double* yo)
{
    zx_offset_point2d(x, y, dx, dy, is_unit, along, across, xo, yo);
}

// ---------------------------------------------------------------- 3D ------

void zx_sub3d(const ZxPoint3d& p, const ZxPoint3d& q, ZxVector3d* out)
{
    const ZxVector3d r{q.x - p.x, q.y - p.y, q.z - p.z};
    *out = r;
}

void zx_sub3d_xyz(double x1, double y1, double z1, double x2, double y2, double z2,
                  double* dx, double* dy, double* dz)
{
    *dx = x2 - x1;
    *dy = y2 - y1;
    *dz = z2 - z1;
}

void zx_midpoint3d(const ZxPoint3d& p, const ZxPoint3d& q, ZxPoint3d* out)
{
    const ZxPoint3d r{(p.x + q.x) / 2.0, (p.y + q.y) / 2.0, (p.z + q.z) / 2.0};
    *out = r;
}

double zx_dot3d_xyz(double ux, double uy, double uz, double vx, double vy, double vz, double* out)
{
    *out = ux * vx + uy * vy + uz * vz;
    return *out;
}

void zx_cross3d(const ZxVector3d& u, const ZxVector3d& v, ZxVector3d* out)
{
    const ZxVector3d r{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    *out = r;
}

void zx_cross3d_xyz(double ux, double uy, double uz, double vx, double vy, double vz,
                    double* x, double* y, double* z)
{
    const ZxVector3d r{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
    *x = r.x;
    *y = r.y;
    *z = r.z;
}

double zx_normalize3d(ZxVector3d* v)
{
    const double len = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
    v->x /= len;
    v->y /= len;
    v->z /= len;
    return len;
}

void zx_normalize3d_xyz(double* x, double* y, double* z)
{
    const double len = std::sqrt(*x * *x + *y * *y + *z * *z);
    if (len == 0.0) {
        *x = 0.0;
        *y = 0.0;
        *z = 0.0;
        return;
    }
    *x /= len;
    *y /= len;
    *z /= len;
}

ZxPoint3d* zx_move_point3d(const ZxPoint3d& base, const ZxVector3d& dir, int is_unit,
                           double dist, ZxPoint3d* out)
{
    ZxVector3d u = dir;
    if (is_unit == 0) zx_normalize3d(&u);
    const ZxPoint3d r{base.x + dist * u.x, base.y + dist * u.y, base.z + dist * u.z};
    *out = r;
    return out;
}

double zx_dist3d(const ZxPoint3d& p, const ZxPoint3d& q, double* out)
{
    return zx_dist3d_xyz(p.x, p.y, p.z, q.x, q.y, q.z, out);
}

double zx_dist3d_xyz(double x1, double y1, double z1, double x2, double y2, double z2,
                     double* out)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double dz = z2 - z1;
    *out = std::sqrt(dx * dx + dy * dy + dz * dz);
    return *out;
}

int zx_dist3d_tol(double x1, double y1, double z1, double x2, double y2, double z2,
                  double tol, double* dist, int* flag)
{
    const double d = zx_dist3d_xyz(x1, y1, z1, x2, y2, z2, dist);
    *flag = d <= tol ? 1 : 0;
    return 0;
}

int zx_signed_dist3d(const ZxPoint3d& p, const ZxPoint3d& q, const ZxVector3d& dir, double* out)
{
    return zx_signed_dist3d_xyz(p.x, p.y, p.z, q.x, q.y, q.z, dir, out);
}

int zx_signed_dist3d_xyz(double x1, double y1, double z1, double x2, double y2, double z2,
                         const ZxVector3d& dir, double* out)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double dz = z2 - z1;
    double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d != 0.0 && (dx / d) * dir.x + (dy / d) * dir.y + (dz / d) * dir.z < 0.0) d = -d;
    *out = d;
    return 0;
}

void zx_direction_cosines3d(double x1, double y1, double z1, double x2, double y2, double z2,
                            double* l, double* m, double* n)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double dz = z2 - z1;
    const double len = std::sqrt(dx * dx + dy * dy + dz * dz);
    *l = dx / len;
    *m = dy / len;
    *n = dz / len;
}

double zx_plane_distance3d(const ZxPoint3d& p, const ZxPoint3d& o, const ZxVector3d& n, double* out)
{
    *out = n.x * (p.x - o.x) + n.y * (p.y - o.y) + n.z * (p.z - o.z);
    return *out;
}

void zx_angle3d(const ZxVector3d& u, const ZxVector3d& v, double* out)
{
    zx_angle3d_xyz(u.x, u.y, u.z, v.x, v.y, v.z, out);
}

void zx_angle3d_xyz(double ux, double uy, double uz, double vx, double vy, double vz, double* out)
{
    const double lu = std::sqrt(ux * ux + uy * uy + uz * uz);
    const double lv = std::sqrt(vx * vx + vy * vy + vz * vz);
    double c = (ux * vx + uy * vy + uz * vz) / (lu * lv);
    if (c > 1.0) c = 1.0;
    if (c < -1.0) c = -1.0;
    *out = std::acos(c);
}

int zx_is_parallel3d(const ZxVector3d& u, const ZxVector3d& v, double tol)
{
    const double dot = u.x * v.x + u.y * v.y + u.z * v.z;
    return std::fabs(1.0 - std::fabs(dot)) < tol ? 1 : 0;
}

namespace {
// The axes across a non-vertical direction d: x = unit(z x d), y = unit(d x x).
// The outputs may alias d.
void axes_across(const ZxVector3d& d, ZxVector3d* x, ZxVector3d* y)
{
    const ZxVector3d d_copy = d;
    ZxVector3d ax{};
    zx_cross3d({0.0, 0.0, 1.0}, d_copy, &ax);
    zx_normalize3d(&ax);
    ZxVector3d ay{};
    zx_cross3d(d_copy, ax, &ay);
    zx_normalize3d(&ay);
    *x = ax;
    *y = ay;
}
}  // namespace

void zx_perp_axes3d(const ZxVector3d& d, ZxVector3d* a1, ZxVector3d* a2)
{
    if (std::fabs(d.x) <= kVerticalTol && std::fabs(d.y) <= kVerticalTol &&
        std::fabs(std::fabs(d.z) - 1.0) <= kVerticalTol) {
        *a1 = {d.z > 0.0 ? 1.0 : -1.0, 0.0, 0.0};
        *a2 = {0.0, 1.0, 0.0};
        return;
    }
    axes_across(d, a1, a2);
}

void zx_perp_axes3d_tol(const ZxVector3d& d, double tol, ZxVector3d* x, ZxVector3d* y)
{
    const double t = tol < kPerpAxesTolCap ? tol : kPerpAxesTolCap;
    if (zx_is_parallel3d({0.0, 0.0, 1.0}, d, t)) {
        *x = {1.0, 0.0, 0.0};
        *y = {0.0, 1.0, 0.0};
        return;
    }
    axes_across(d, x, y);
}

int zx_perp_in_plane3d(const ZxVector3d& u, const ZxVector3d& v, double tol, ZxVector3d* out)
{
    if (zx_is_parallel3d(u, v, tol)) {
        *out = {0.0, 0.0, 0.0};
        return 1;
    }
    ZxVector3d w{};
    zx_cross3d(u, v, &w);
    ZxVector3d r{};
    zx_cross3d(w, u, &r);
    zx_normalize3d(&r);
    if (r.x * v.x + r.y * v.y + r.z * v.z < 0.0) r = {-r.x, -r.y, -r.z};
    *out = r;
    return 0;
}

int zx_slope_per10_3d(const ZxVector3d& v, double* out)
{
    const double len2 = v.x * v.x + v.y * v.y + v.z * v.z;
    if (std::fabs(len2 - 1.0) > kUnitLengthTol) return 1;
    double angle = 0.0;
    zx_angle3d_xyz(0.0, 0.0, 1.0, v.x, v.y, v.z, &angle);
    *out = 10.0 * std::tan(angle);
    return 0;
}

bool zx_value_valid(double value, double bound)
{
    if (std::isnan(value)) return false;
    if (bound > 0.0 && std::fabs(value) > bound) return false;
    return true;
}

bool zx_vector_valid3d(const ZxVector3d& v, double bound)
{
    return zx_value_valid(v.x, bound) && zx_value_valid(v.y, bound) && zx_value_valid(v.z, bound);
}

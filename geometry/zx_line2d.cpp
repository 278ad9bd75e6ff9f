// Lines and segments in the plan.

#include "geometry/zx_line2d.h"

#include <algorithm>
#include <cmath>

#include "geometry/zx_vector.h"
#include "platform/numeric.h"

namespace {

// The determinant tests of the segment intersection never use a tolerance
// coarser than this.
constexpr double kDetTolCap = 0.0001;
// zx_line_equation2d_b gives no line for points closer than this.
constexpr double kShortLine = 0.1;
// Length of the perpendicular bisectors built by zx_arc_from_3points2d; long
// enough to act as lines for any drawing extent.
constexpr double kBisectorLength = 100000.0;
// Point tolerance of zx_arc_from_3points2d.
constexpr double kArcTol = 0.0001;
// A clipped segment shorter than this is no segment.
constexpr double kClipMinLength = qor::kTolBatch;

// Outcode bits.
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kBelow = 4;
constexpr int kAbove = 8;

// Position along a segment of a foot at s from its start, the segment L long:
// 2 strictly inside with more than tol to spare, 1 within tol of an end, 0.
int position_along(double s, double len, double tol)
{
    if (s > tol && len - tol > s) return 2;
    if (std::fabs(s) <= tol || std::fabs(s - len) <= tol) return 1;
    return 0;
}

// The same for a coordinate v against the range of a and b.
int position_in_range(double v, double a, double b, double tol)
{
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    if (v > lo + tol && hi - tol > v) return 2;
    if (std::fabs(v - lo) <= tol || std::fabs(v - hi) <= tol) return 1;
    return 0;
}

// The segment intersection; variant_b selects the exact-length line equation
// and zx_point_seg_foot2d.
void seg_intersect(bool variant_b, int mode, double x1, double y1, double x2, double y2,
                   double x3, double y3, double x4, double y4, double tol,
                   double* x, double* y, int* status)
{
    const double det_tol = std::min(tol, kDetTolCap);
    *x = x3;
    *y = y3;

    if (mode == kZxSegments) {
        if (std::min(x3, x4) > std::max(x1, x2) + tol || std::min(x1, x2) > std::max(x3, x4) + tol ||
            std::min(y3, y4) > std::max(y1, y2) + tol || std::min(y1, y2) > std::max(y3, y4) + tol) {
            *status = 1;
            return;
        }
    }

    // Axis-parallel pairs take their coordinates directly.
    const bool v1 = std::fabs(x1 - x2) <= tol;
    const bool h1 = std::fabs(y1 - y2) <= tol;
    const bool v2 = std::fabs(x3 - x4) <= tol;
    const bool h2 = std::fabs(y3 - y4) <= tol;
    if ((h1 || v1) && (h2 || v2)) {
        if ((h1 && h2) || (v1 && v2)) {
            *status = 1;
            return;
        }
        if (h1) *y = y1;
        if (v1) *x = x1;
        *status = 0;
        return;
    }

    double a1 = 0.0, b1 = 0.0, c1 = 0.0, a2 = 0.0, b2 = 0.0, c2 = 0.0;
    if (variant_b) {
        zx_line_equation2d_b(x1, y1, x2, y2, tol, &a1, &b1, &c1);
        zx_line_equation2d_b(x3, y3, x4, y4, tol, &a2, &b2, &c2);
    } else {
        // A segment with no line equation keeps (0, 0, 0), which the
        // determinant test below rejects.
        int st = 0;
        zx_line_equation2d(x1, y1, x2, y2, tol, &a1, &b1, &c1, &st);
        zx_line_equation2d(x3, y3, x4, y4, tol, &a2, &b2, &c2, &st);
    }
    const double dx1 = x2 - x1, dy1 = y2 - y1;
    const double dx2 = x4 - x3, dy2 = y4 - y3;
    const double d = dx1 * dy2 - dy1 * dx2;
    if (std::fabs(a1 * b2 - a2 * b1) < det_tol || std::fabs(d) < det_tol) {
        *status = 1;
        return;
    }

    const double w = y1 * x2 - x1 * y2;
    const double bb = y3 * x4 - x3 * y4;
    const double px = (w * dx2 - bb * dx1) / d;
    const double py = (w * dy2 - bb * dy1) / d;
    *x = px;
    *y = py;

    if (mode == kZxLines) {
        *status = 0;
        return;
    }

    auto on_segment = [&](double ax, double ay, double bx, double by) {
        double dist = 0.0, fx = 0.0, fy = 0.0;
        int degenerate = 0, position = 0;
        if (variant_b) {
            zx_point_seg_foot2d(ax, ay, bx, by, px, py, tol, &dist, &fx, &fy, &degenerate, &position);
        } else {
            zx_project_on_seg2d(ax, ay, bx, by, px, py, tol, &dist, &fx, &fy, &degenerate, &position);
        }
        return degenerate == 0 && position != 0 && dist <= tol;
    };
    *status = on_segment(x1, y1, x2, y2) && on_segment(x3, y3, x4, y4) ? 0 : 1;
}

}  // namespace

// ------------------------------------------------------------ lines -------

void zx_line_equation2d(double x1, double y1, double x2, double y2, double tol,
                        double* a, double* b, double* c, int* status)
{
    double len = 0.0;
    int flag = 0;
    zx_dist2d_tol(x1, y1, x2, y2, tol, &len, &flag);
    if (flag == 1) {
        *status = 1;
        return;
    }
    double ra = (y1 - y2) / len;
    double rb = (x2 - x1) / len;
    double rc = (y1 * x2 - x1 * y2) / len;
    if (rc < 0.0) {
        ra = -ra;
        rb = -rb;
        rc = -rc;
    }
    *a = ra;
    *b = rb;
    *c = rc;
    *status = 0;
}

void zx_line_equation2d_b(double x1, double y1, double x2, double y2, double /*tol*/,
                          double* a, double* b, double* c)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len < kShortLine) return;
    double ra = (y1 - y2) / len;
    double rb = (x2 - x1) / len;
    double rc = (y1 * x2 - x1 * y2) / len;
    if (rc < 0.0) {
        ra = -ra;
        rb = -rb;
        rc = -rc;
    }
    *a = ra;
    *b = rb;
    *c = rc;
}

void zx_seg_intersect2d(int mode, double x1, double y1, double x2, double y2,
                        double x3, double y3, double x4, double y4, double tol,
                        double* x, double* y, int* status)
{
    seg_intersect(false, mode, x1, y1, x2, y2, x3, y3, x4, y4, tol, x, y, status);
}

void zx_seg_intersect2d_b(int mode, double x1, double y1, double x2, double y2,
                          double x3, double y3, double x4, double y4, double tol,
                          double* x, double* y, int* status)
{
    seg_intersect(true, mode, x1, y1, x2, y2, x3, y3, x4, y4, tol, x, y, status);
}

void zx_line_intersect_pd2d(const ZxPoint2d& p1, const ZxVector2d& u1, const ZxPoint2d& p2,
                            const ZxVector2d& u2, double tol, ZxPoint2d* out, int* parallel)
{
    if (zx_is_parallel2d(u1, u2, tol)) {
        *out = p1;
        *parallel = 1;
        return;
    }
    const double cross = u1.x * u2.y - u1.y * u2.x;
    const double t = ((p2.x - p1.x) * u2.y - (p2.y - p1.y) * u2.x) / cross;
    const ZxPoint2d r{p1.x + t * u1.x, p1.y + t * u1.y};
    *out = r;
    *parallel = 0;
}

int zx_line_intersect2d(const ZxPoint2d& p1, const ZxPoint2d& p2, const ZxPoint2d& q1,
                        const ZxPoint2d& q2, double tol, ZxPoint2d* out)
{
    ZxVector2d u1{}, u2{};
    zxa104(p1.x, p1.y, p2.x, p2.y, &u1.x, &u1.y);
    zxa104(q1.x, q1.y, q2.x, q2.y, &u2.x, &u2.y);
    int parallel = 0;
    zx_line_intersect_pd2d(p1, u1, q1, u2, tol, out, &parallel);
    return parallel;
}

void zx_perp_foot2d(const ZxPoint2d& p, const ZxPoint2d& q, const ZxVector2d& u,
                    ZxPoint2d* foot, double* dist)
{
    double fx = 0.0, fy = 0.0;
    zx_perp_foot2d_xy(p.x, p.y, q.x, q.y, u.x, u.y, &fx, &fy, dist);
    *foot = {fx, fy};
}

void zx_perp_foot2d_xy(double px, double py, double qx, double qy, double ux, double uy,
                       double* fx, double* fy, double* dist)
{
    const double s = (px - qx) * ux + (py - qy) * uy;
    const double rx = qx + s * ux;
    const double ry = qy + s * uy;
    const double dx = px - rx;
    const double dy = py - ry;
    *fx = rx;
    *fy = ry;
    *dist = std::sqrt(dx * dx + dy * dy);
}

// ------------------------------------------------------- side tests -------

void zx_line_side2d(const ZxPoint2d& p, const ZxPoint2d& q, const ZxVector2d& u, double tol,
                    int* side)
{
    zx_point_side2d(p.x, p.y, q.x, q.y, u.x, u.y, tol, side);
}

void zx_point_side2d(double px, double py, double qx, double qy, double ux, double uy,
                     double tol, int* side)
{
    *side = 0;
    double fx = 0.0, fy = 0.0, dist = 0.0;
    zx_perp_foot2d_xy(px, py, qx, qy, ux, uy, &fx, &fy, &dist);
    if (tol > dist) return;
    const double c = (py - qy) * ux - (px - qx) * uy;
    *side = c > 0.0 ? 1 : -1;
}

void zxa302(double x1, double y1, double x2, double y2, double px, double py, double tol,
            int* side, int* on_line)
{
    *side = 0;
    *on_line = 1;
    double len = 0.0;
    int flag = 0;
    zx_dist2d_tol(x1, y1, x2, y2, tol, &len, &flag);
    if (flag == 1) {
        *on_line = 2;
        return;
    }
    int s = 0;   // 1 left, 2 right
    if (std::fabs(x1 - x2) <= tol) {
        if (px < x1 - tol) s = 1;
        else if (px > x1 + tol) s = 2;
        if (y2 <= y1 && s != 0) s = 3 - s;
    } else if (std::fabs(y1 - y2) <= tol) {
        if (py > y1 + tol) s = 1;
        else if (py < y1 - tol) s = 2;
        if (x2 <= x1 && s != 0) s = 3 - s;
    } else {
        const double ux = (x2 - x1) / len;
        const double uy = (y2 - y1) / len;
        const double cross = ux * (py - y1) - uy * (px - x1);
        if (cross > tol) s = 1;
        else if (cross < -tol) s = 2;
    }
    if (s != 0) {
        *side = s;
        *on_line = 0;
    }
}

int zxa311(const ZxPoint2d& p1, const ZxPoint2d& p2, const ZxPoint2d& p, double tol)
{
    return zxa311_xy(p1.x, p1.y, p2.x, p2.y, p.x, p.y, tol);
}

int zxa311_xy(double x1, double y1, double x2, double y2, double px, double py, double tol)
{
    double d = 0.0;
    int flag = 0;
    zx_dist2d_tol(x1, y1, x2, y2, tol, &d, &flag);
    if (flag == 1) return -1;
    zx_dist2d_tol(px, py, x1, y1, tol, &d, &flag);
    if (flag == 1) return 3;
    zx_dist2d_tol(px, py, x2, y2, tol, &d, &flag);
    if (flag == 1) return 4;
    const double ex = x2 - x1, ey = y2 - y1;
    const double s = ex * (px - x1) + ey * (py - y1);
    const double t = ex * (px - x2) + ey * (py - y2);
    if (s * t < 0.0) return 2;
    if (s < 0.0) return 0;
    return 1;
}

// --------------------------------------------------- position on segment --

void zx_point_on_seg2d(double px, double py, double x1, double y1, double x2, double y2,
                       double tol, int* code)
{
    *code = 0;
    double len = 0.0;
    int flag = 0;
    zx_dist2d_tol(x1, y1, x2, y2, tol, &len, &flag);
    if (flag == 1) {
        *code = -1;
        return;
    }
    if (std::fabs(x2 - x1) <= tol) {
        if (std::fabs(px - x1) > tol) return;
        *code = position_in_range(py, y1, y2, tol);
    } else if (std::fabs(y2 - y1) > tol) {
        const double ux = (x2 - x1) / len;
        const double uy = (y2 - y1) / len;
        if (std::fabs(ux * (py - y1) - uy * (px - x1)) > tol) return;
        const double s = (px - x1) * ux + (py - y1) * uy;
        *code = position_along(s, len, tol);
    } else {
        if (std::fabs(py - y1) > tol) return;
        *code = position_in_range(px, x1, x2, tol);
    }
}

void zx_project_on_seg2d(double ax, double ay, double bx, double by, double px, double py,
                         double tol, double* dist, double* fx, double* fy, int* degenerate,
                         int* position)
{
    *position = 0;
    double len = 0.0;
    int flag = 0;
    zx_dist2d_tol(ax, ay, bx, by, tol, &len, &flag);
    *degenerate = flag;
    if (flag == 1) {
        *fx = 0.0;
        *fy = 0.0;
        return;
    }
    const bool x_apart = std::fabs(bx - ax) > tol;
    const bool y_apart = std::fabs(by - ay) > tol;
    if (x_apart && y_apart) {
        const double ux = (bx - ax) / len;
        const double uy = (by - ay) / len;
        const double s = (px - ax) * ux + (py - ay) * uy;
        *dist = std::fabs(ux * (py - ay) - uy * (px - ax));
        *fx = ax + s * ux;
        *fy = ay + s * uy;
        *position = position_along(s, len, tol);
    } else if (x_apart) {
        *dist = std::fabs(py - ay);
        *fx = px;
        *fy = ay;
        *position = position_in_range(px, ax, bx, tol);
    } else {
        *dist = std::fabs(px - ax);
        *fx = ax;
        *fy = py;
        *position = position_in_range(py, ay, by, tol);
    }
}

void zx_point_seg_foot2d(double x1, double y1, double x2, double y2, double px, double py,
                         double tol, double* dist, double* fx, double* fy, int* degenerate,
                         int* position)
{
    *position = 0;
    *degenerate = 0;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len < tol) {
        *degenerate = 1;
        *fx = 0.0;
        *fy = 0.0;
        return;
    }
    if (std::fabs(dx) <= tol) {
        *dist = std::fabs(px - x1);
        *fx = x1;
        *fy = py;
        *position = position_in_range(py, y1, y2, tol);
    } else if (std::fabs(dy) <= tol) {
        *dist = std::fabs(py - y1);
        *fx = px;
        *fy = y1;
        *position = position_in_range(px, x1, x2, tol);
    } else {
        const double c = dx / len;
        const double s = dy / len;
        const double s0 = c * (px - x1) + s * (py - y1);
        *dist = std::fabs(c * (py - y1) - s * (px - x1));
        *fx = x1 + s0 * c;
        *fy = y1 + s0 * s;
        *position = position_along(s0, len, tol);
    }
}

// ---------------------------------------------------- segment relations ---

void zx_seg_overlap2d(double x1, double y1, double x2, double y2,
                      double x3, double y3, double x4, double y4, double tol, int mode,
                      int* code, double* xs, double* ys, double* xe, double* ye, int* status)
{
    auto short_seg = [tol](double ax, double ay, double bx, double by) {
        return std::fabs(ax - bx) <= tol && std::fabs(ay - by) <= tol;
    };
    if (short_seg(x1, y1, x2, y2) || short_seg(x3, y3, x4, y4)) {
        *status = 1;
        return;
    }

    // A->B runs the way P1->P2 does.
    double ax = x4, ay = y4, bx = x3, by = y3;
    if ((std::fabs(x1 - x2) > tol && (x3 - x4) * (x1 - x2) > 0.0) ||
        (std::fabs(y1 - y2) > tol && (y3 - y4) * (y1 - y2) > 0.0)) {
        ax = x3;
        ay = y3;
        bx = x4;
        by = y4;
    }

    double dist_a = 0.0, dist_b = 0.0, d = 0.0, fx = 0.0, fy = 0.0;
    int degenerate = 0, k_a = 0, k_b = 0, k1 = 0, k2 = 0;
    zx_project_on_seg2d(x1, y1, x2, y2, ax, ay, tol, &dist_a, &fx, &fy, &degenerate, &k_a);
    zx_project_on_seg2d(x1, y1, x2, y2, bx, by, tol, &dist_b, &fx, &fy, &degenerate, &k_b);
    if (dist_a > tol || dist_b > tol) {
        *code = 1;
        *xs = x1;
        *ys = y1;
        *xe = x2;
        *ye = y2;
        *status = 0;
        return;
    }
    zx_project_on_seg2d(ax, ay, bx, by, x1, y1, tol, &d, &fx, &fy, &degenerate, &k1);
    zx_project_on_seg2d(ax, ay, bx, by, x2, y2, tol, &d, &fx, &fy, &degenerate, &k2);

    *status = 0;
    if (k1 == 0 && k2 == 0 && k_a == 0 && k_b == 0) {
        *code = 2;
        return;
    }
    double sx = x1, sy = y1, ex = x2, ey = y2;
    const bool take_a = mode == 0 ? k1 == 0 : k1 != 0;
    const bool take_b = mode == 0 ? k2 == 0 : k2 != 0;
    if (take_a) {
        sx = ax;
        sy = ay;
    }
    if (take_b) {
        ex = bx;
        ey = by;
    }
    *xs = sx;
    *ys = sy;
    *xe = ex;
    *ye = ey;
    const bool touch = (k1 == 0 && k2 == 1 && k_a == 1 && k_b == 0) ||
                       (k1 == 1 && k2 == 0 && k_a == 0 && k_b == 1);
    *code = touch ? 3 : 0;
}

void zx_seg_subtract2d(double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4, double tol,
                       ZxSeg2d* pieces, int* count, int* code)
{
    int ov_code = 0, ov_status = 0;
    double xs = 0.0, ys = 0.0, xe = 0.0, ye = 0.0;
    zx_seg_overlap2d(x1, y1, x2, y2, x3, y3, x4, y4, tol, 0, &ov_code, &xs, &ys, &xe, &ye,
                     &ov_status);
    const ZxSeg2d whole{{x1, y1}, {x2, y2}};
    if (ov_status == 1 || ov_code == 2 || ov_code == 3) {
        *code = 1;
        pieces[0] = whole;
        *count = 1;
        return;
    }
    if (ov_code == 1) {
        *code = 2;
        pieces[0] = whole;
        *count = 1;
        return;
    }
    *code = 0;
    int n = 0;
    if (std::fabs(x1 - xs) > tol || std::fabs(y1 - ys) > tol) pieces[n++] = {{x1, y1}, {xs, ys}};
    if (std::fabs(xe - x2) > tol || std::fabs(ye - y2) > tol) pieces[n++] = {{xe, ye}, {x2, y2}};
    *count = n;
}

// ---------------------------------------------------- constructions -------

void zx_offset_seg2d(double x1, double y1, double x2, double y2, double dist, double tol,
                     double* x1o, double* y1o, double* x2o, double* y2o, int* status)
{
    double len = 0.0;
    int flag = 0;
    zx_dist2d_tol(x1, y1, x2, y2, tol, &len, &flag);
    double ox1 = x1, oy1 = y1, ox2 = x2, oy2 = y2;
    *status = 0;
    if (flag == 1) {
        *status = 1;
    } else if (std::fabs(x1 - x2) <= tol) {
        const double x = y1 < y2 ? x1 + dist : x1 - dist;
        ox1 = x;
        ox2 = x;
    } else if (std::fabs(y1 - y2) > tol) {
        const double mx = dist * (y2 - y1) / len;
        const double my = dist * -(x2 - x1) / len;
        ox1 = x1 + mx;
        oy1 = y1 + my;
        ox2 = x2 + mx;
        oy2 = y2 + my;
    } else {
        const double y = x1 < x2 ? y1 - dist : y1 + dist;
        oy1 = y;
        oy2 = y;
    }
    *x1o = ox1;
    *y1o = oy1;
    *x2o = ox2;
    *y2o = oy2;
}

void zx_trim_seg2d(int type, double dist, double x1, double y1, double x2, double y2, double tol,
                   double* x1o, double* y1o, double* x2o, double* y2o, int* status)
{
    double ox1 = x1, oy1 = y1, ox2 = x2, oy2 = y2;
    const double m = type == 0 ? 2.0 * std::fabs(dist) : 0.0;
    const bool move_start = type == 0 || type == 1;
    const bool move_end = type == 0 || type == 2;
    const double adx = std::fabs(x2 - x1);
    const double ady = std::fabs(y2 - y1);
    *status = 0;

    auto collapse = [&] {
        const double mx = (x1 + x2) / 2.0;
        const double my = (y1 + y2) / 2.0;
        ox1 = mx;
        oy1 = my;
        ox2 = mx;
        oy2 = my;
        *status = 2;
    };

    if (adx < tol && ady < tol) {
        *status = 1;
    } else if (adx >= tol && ady >= tol) {
        const double len = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
        if (dist >= 0.0 && m > len) {
            collapse();
        } else {
            const double ex = (x2 - x1) / len;
            const double ey = (y2 - y1) / len;
            if (move_start) {
                ox1 = x1 + dist * ex;
                oy1 = y1 + dist * ey;
            }
            if (move_end) {
                ox2 = x2 - dist * ex;
                oy2 = y2 - dist * ey;
            }
        }
    } else if (dist >= 0.0 && adx < m && ady < m) {
        collapse();
    } else {
        const double step = dist >= 0.0 ? std::fabs(dist) : -std::fabs(dist);
        if (adx >= ady) {
            const double s = x2 >= x1 ? step : -step;
            if (move_start) ox1 = x1 + s;
            if (move_end) ox2 = x2 - s;
        } else {
            const double s = y2 >= y1 ? step : -step;
            if (move_start) oy1 = y1 + s;
            if (move_end) oy2 = y2 - s;
        }
    }
    *x1o = ox1;
    *y1o = oy1;
    *x2o = ox2;
    *y2o = oy2;
}

int zx_extend_line_to_box2d(double x1, double y1, double x2, double y2,
                            double xmin, double ymin, double xmax, double ymax, double tol,
                            double* x1o, double* y1o, double* x2o, double* y2o)
{
    double ox1 = x1, oy1 = y1, ox2 = x2, oy2 = y2;
    int result = 0;
    const bool ascending = x2 + y2 > x1 + y1;
    if (std::fabs(y1 - y2) <= tol) {
        ox1 = ascending ? xmin : xmax;
        ox2 = ascending ? xmax : xmin;
        result = 1;
    } else if (std::fabs(x1 - x2) <= tol) {
        oy1 = ascending ? ymin : ymax;
        oy2 = ascending ? ymax : ymin;
    } else {
        const double f = x1 - x2;
        const double g = y1 - y2;
        // Behind P1: towards the side P1 lies on from P2.
        double bx = x1 > x2 ? xmax : xmin;
        double by = y1 > y2 ? ymax : ymin;
        double t = std::min(std::fabs((bx - x1) / f), std::fabs((by - y1) / g));
        ox1 = x1 + t * f;
        oy1 = y1 + t * g;
        // Beyond P2.
        bx = x1 > x2 ? xmin : xmax;
        by = y1 > y2 ? ymin : ymax;
        t = std::min(std::fabs((bx - x2) / f), std::fabs((by - y2) / g));
        ox2 = x2 - t * f;
        oy2 = y2 - t * g;
    }
    *x1o = ox1;
    *y1o = oy1;
    *x2o = ox2;
    *y2o = oy2;
    return result;
}

void zx_rect_from_corners2d(const ZxPoint2d& p1, const ZxPoint2d& p2, double tol, ZxPoint2d* out,
                            int* status)
{
    const ZxPoint2d a = p1;
    const ZxPoint2d b = p2;
    for (int i = 0; i < 5; ++i) out[i] = {0.0, 0.0};
    *status = 0;
    if (!(std::fabs(a.x - b.x) > tol && std::fabs(a.y - b.y) > tol)) {
        *status = 1;
        return;
    }
    ZxPoint2d c1{a.x, b.y};
    ZxPoint2d c2{b.x, a.y};
    if (!((a.y - b.y) / (a.x - b.x) > 0.0)) {
        c1 = {b.x, a.y};
        c2 = {a.x, b.y};
    }
    out[0] = a;
    out[1] = c1;
    out[2] = b;
    out[3] = c2;
    out[4] = a;
}

int zx_arc_from_3points2d(const ZxPoint2d& p, const ZxPoint2d& q, const ZxPoint2d& r,
                          ZxPoint2d* centre, ZxPoint2d* start, ZxPoint2d* end)
{
    double d = 0.0;
    int flag_p = 0, flag_q = 0;
    zx_dist2d_tol(r.x, r.y, p.x, p.y, kArcTol, &d, &flag_p);
    zx_dist2d_tol(r.x, r.y, q.x, q.y, kArcTol, &d, &flag_q);
    if (flag_p == 1 || flag_q == 1) return -1;

    // Perpendicular bisectors of the chords p-r and r-q.
    auto bisector = [](const ZxPoint2d& a, const ZxPoint2d& b, ZxSeg2d* out) {
        double mx = 0.0, my = 0.0, ux = 0.0, uy = 0.0, ex = 0.0, ey = 0.0;
        zx_midpoint2d_xy(a.x, a.y, b.x, b.y, &mx, &my);
        zxa104(a.x, a.y, b.x, b.y, &ux, &uy);
        zx_offset_point2d_b(mx, my, ux, uy, 1, 0.0, kBisectorLength, &ex, &ey);
        *out = {{mx, my}, {ex, ey}};
    };
    ZxSeg2d b1{}, b2{};
    bisector(p, r, &b1);
    bisector(r, q, &b2);
    double cx = 0.0, cy = 0.0;
    int status = 0;
    zx_seg_intersect2d_b(kZxLines, b1.p1.x, b1.p1.y, b1.p2.x, b1.p2.y, b2.p1.x, b2.p1.y, b2.p2.x,
                         b2.p2.y, kArcTol, &cx, &cy, &status);
    if (status == 1) return -1;

    const ZxPoint2d pp = p;
    const ZxPoint2d qq = q;
    ZxVector2d u{};
    zxa104(pp.x, pp.y, qq.x, qq.y, &u.x, &u.y);
    int side = 0;
    zx_line_side2d(r, pp, u, kArcTol, &side);
    *centre = {cx, cy};
    if (side == 1) {
        *start = qq;
        *end = pp;
        return 1;
    }
    *start = pp;
    *end = qq;
    return 0;
}

// ------------------------------------------------------------ clipping ----

int zx_outcode2d(double xmin, double ymin, double xmax, double ymax, double x, double y)
{
    int code = 0;
    if (x < xmin) code |= kLeft;
    else if (x > xmax) code |= kRight;
    if (y < ymin) code |= kBelow;
    else if (y > ymax) code |= kAbove;
    return code;
}

bool zx_clip_to_rect2d(double xmin, double ymin, double xmax, double ymax, ZxPoint2d* a, ZxPoint2d* b)
{
    int c1 = zx_outcode2d(xmin, ymin, xmax, ymax, a->x, a->y);
    int c2 = zx_outcode2d(xmin, ymin, xmax, ymax, b->x, b->y);
    while ((c1 & c2) == 0) {
        if (c1 == c2) return true;  // both inside
        if (c1 == 0) {
            std::swap(*a, *b);
            std::swap(c1, c2);
        }
        ZxPoint2d& cur = *a;
        const ZxPoint2d& other = *b;
        if (c1 & kLeft) {
            cur.y += (other.y - cur.y) * (xmin - cur.x) / (other.x - cur.x);
            cur.x = xmin;
        } else if (c1 & kRight) {
            cur.y += (other.y - cur.y) * (xmax - cur.x) / (other.x - cur.x);
            cur.x = xmax;
        } else if (c1 & kBelow) {
            cur.x += (other.x - cur.x) * (ymin - cur.y) / (other.y - cur.y);
            cur.y = ymin;
        } else {
            cur.x += (other.x - cur.x) * (ymax - cur.y) / (other.y - cur.y);
            cur.y = ymax;
        }
        c1 = zx_outcode2d(xmin, ymin, xmax, ymax, cur.x, cur.y);
    }
    return false;
}

int zx_clip_seg_rect2d_tol(double xmin, double ymin, double xmax, double ymax,
                           const ZxPoint2d& p, const ZxPoint2d& q, ZxPoint2d* po, ZxPoint2d* qo)
{
    const ZxPoint2d p_in = p;
    const ZxPoint2d q_in = q;
    ZxPoint2d a = p_in;
    ZxPoint2d b = q_in;
    const bool inside = zx_clip_to_rect2d(xmin, ymin, xmax, ymax, &a, &b);
    double d = 0.0;
    int flag = 0;
    if (inside) zx_dist2d_tol(a.x, a.y, b.x, b.y, kClipMinLength, &d, &flag);
    if (!inside || flag == 1) {
        *po = p_in;
        *qo = q_in;
        return 1;
    }
    *po = a;
    *qo = b;
    return 0;
}

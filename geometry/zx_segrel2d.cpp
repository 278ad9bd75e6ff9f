// Relations of two plane segments.

#include "geometry/zx_segrel2d.h"

#include <algorithm>
#include <cmath>

#include "geometry/zx_line2d.h"
#include "geometry/zx_vector.h"

namespace {

// The slope test of zxa509 never uses a tolerance coarser than this (held in
// single precision, as the callers' data were).
constexpr double kSlopeTolCap = static_cast<double>(1e-4f);
// Slope that stands for a vertical line.
constexpr double kVerticalSlope = 10000.0;
// Parallel test of zxa510 on unit directions (single precision).
constexpr double kParallelTol = static_cast<double>(1e-6f);

bool degenerate(double x1, double y1, double x2, double y2, double tol)
{
    double d = 0.0;
    int flag = 0;
    zx_dist2d_tol(x1, y1, x2, y2, tol, &d, &flag);
    return flag == 1;
}

}  // namespace

void zxa509(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
            double tol, double* x, double* y, int* icr, int* ier)
{
    *ier = 0;
    *icr = 0;
    *x = 0.0;
    *y = 0.0;
    const double slope_tol = std::min(tol, kSlopeTolCap);
    if (degenerate(x1, y1, x2, y2, tol) || degenerate(x3, y3, x4, y4, tol)) {
        *ier = 1;
        return;
    }
    const double m1 = std::fabs(x2 - x1) >= tol ? (y2 - y1) / (x2 - x1) : kVerticalSlope;
    const double m2 = std::fabs(x4 - x3) >= tol ? (y4 - y3) / (x4 - x3) : kVerticalSlope;
    if (std::fabs(m1 - m2) <= slope_tol) {
        *icr = kZxCrossParallel;
        return;
    }
    int st = 0;
    zx_seg_intersect2d(kZxSegments, x1, y1, x2, y2, x3, y3, x4, y4, tol, x, y, &st);
    if (st == 1) {
        zx_seg_intersect2d(kZxLines, x1, y1, x2, y2, x3, y3, x4, y4, tol, x, y, &st);
        *icr = kZxCrossOnLines;
        *ier = 0;
        return;
    }
    int code = 0;
    zx_point_on_seg2d(*x, *y, x1, y1, x2, y2, tol, &code);
    if (code != 1) zx_point_on_seg2d(*x, *y, x3, y3, x4, y4, tol, &code);
    *icr = code == 1 ? kZxCrossAtEnd : kZxCrossInside;
}

void zxa510(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
            double tol, double* x, double* y, int* icr, int* ier)
{
    *ier = 0;
    *icr = kZxOverlapApart;
    if (degenerate(x1, y1, x2, y2, tol) || degenerate(x3, y3, x4, y4, tol)) {
        *ier = 1;
        return;
    }
    double len1 = 0.0;
    int flag = 0;
    zx_dist2d_tol(x1, y1, x2, y2, tol, &len1, &flag);

    double u1x = 0, u1y = 0, u2x = 0, u2y = 0;
    zxa104(x1, y1, x2, y2, &u1x, &u1y);
    zxa104(x3, y3, x4, y4, &u2x, &u2y);
    if (!zx_is_parallel2d_xy(u1x, u1y, u2x, u2y, kParallelTol)) {
        *ier = 2;
        return;
    }

    double d1 = 0, d2 = 0, d3 = 0, d4 = 0;
    ZxPoint2d f1{}, f2{}, f3{}, f4{};
    int dg = 0, pos = 0;
    zx_project_on_seg2d(x1, y1, x2, y2, x3, y3, tol, &d3, &f3.x, &f3.y, &dg, &pos);
    zx_project_on_seg2d(x1, y1, x2, y2, x4, y4, tol, &d4, &f4.x, &f4.y, &dg, &pos);
    zx_project_on_seg2d(x3, y3, x4, y4, x1, y1, tol, &d1, &f1.x, &f1.y, &dg, &pos);
    zx_project_on_seg2d(x3, y3, x4, y4, x2, y2, tol, &d2, &f2.x, &f2.y, &dg, &pos);
    // Parallel and apart: nothing more is written.
    if (d1 > tol && d2 > tol && d3 > tol && d4 > tol) return;

    ZxPoint2d p1{x1, y1}, p2{x2, y2}, q1{x3, y3}, q2{x4, y4};
    if (d1 > d2) {
        q1 = f3;
        q2 = f4;
    } else {
        p1 = f1;
        p2 = f2;
    }

    const double ux = (p2.x - p1.x) / len1;
    const double uy = (p2.y - p1.y) / len1;
    const double s3 = (q1.x - p1.x) * ux + (q1.y - p1.y) * uy;
    const double s4 = (q2.x - p1.x) * ux + (q2.y - p1.y) * uy;
    const double c = (q1.y - p1.y) * ux - (q1.x - p1.x) * uy;
    const double smin = std::min(s3, s4);
    const double smax = std::max(s3, s4);

    int code = kZxOverlapPartial;
    ZxPoint2d touch{0.0, 0.0};
    if (std::fabs(c) > tol) {
        code = kZxOverlapApart;
    } else if (smax < -tol || smin > len1 + tol) {
        code = kZxOverlapDisjoint;
    } else if (std::fabs(smax) <= tol) {
        code = kZxOverlapTouch;
        touch = p1;
    } else if (std::fabs(smin - len1) <= tol) {
        code = kZxOverlapTouch;
        touch = p2;
    } else if (std::fabs(smin) <= tol && std::fabs(smax - len1) <= tol) {
        code = kZxOverlapSame;
    } else if ((smin >= -tol && smax <= len1 + tol) || (smin <= tol && smax >= len1 - tol)) {
        code = kZxOverlapContains;
    }
    *icr = code;
    *x = touch.x;
    *y = touch.y;
}

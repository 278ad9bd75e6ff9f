// Small plane helpers shared by the circle, polygon and outline routines.

#include "geometry/zx_point2d.h"

#include <cmath>
#include <cstring>
#include <utility>

int zx_unit_vector2d(const ZxPoint2d& p, const ZxPoint2d& q, ZxVector2d* out)
{
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    *out = {dx / len, dy / len};
    return 0;
}

double zx_point_dist2d(const ZxPoint2d& p, const ZxPoint2d& q, double* out)
{
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    *out = std::sqrt(dx * dx + dy * dy);
    return *out;
}

void zx_turn_vector2d(const ZxVector2d& v, double angle, ZxVector2d* out)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const ZxVector2d r{v.x * c - v.y * s, v.x * s + v.y * c};
    *out = r;
}

ZxPoint2d* zx_move_point2d(const ZxPoint2d& p, const ZxVector2d& dir, int is_unit, double along,
                           double left, ZxPoint2d* out)
{
    double ux = dir.x;
    double uy = dir.y;
    if (is_unit == 0) {
        const double len = std::sqrt(ux * ux + uy * uy);
        ux /= len;
        uy /= len;
    }
    const ZxPoint2d r{p.x + along * ux - left * uy, p.y + along * uy + left * ux};
    *out = r;
    return out;
}

double geo_polar_point_2d(double dist, const ZxPoint2d& base, double angle, ZxPoint2d* out)
{
    const ZxPoint2d r{base.x + dist * std::cos(angle), base.y + dist * std::sin(angle)};
    *out = r;
    return r.y;
}

void geo_points_3d_to_2d(int n, const ZxPoint3d* pts3d, ZxPoint2d* pts2d)
{
    for (int i = 0; i < n; ++i) pts2d[i] = {pts3d[i].x, pts3d[i].y};
}

void zx_sort_points2d(int n, int descending, const ZxPoint2d* src, ZxPoint2d* dst, double tol)
{
    if (n <= 0) return;
    if (dst != src) std::memmove(dst, src, static_cast<size_t>(n) * sizeof(ZxPoint2d));
    auto out_of_order = [descending](double a, double b) { return descending == 0 ? a > b : a < b; };
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            bool swap = false;
            if (std::fabs(dst[i].x - dst[j].x) >= tol) {
                swap = out_of_order(dst[i].x, dst[j].x);
            } else if (std::fabs(dst[i].y - dst[j].y) >= tol) {
                swap = out_of_order(dst[i].y, dst[j].y);
            }
            if (swap) std::swap(dst[i], dst[j]);
        }
    }
}

void zx_polygon_centroid2d(int n, const ZxPoint2d* pts, double* cx, double* cy)
{
    *cx = 0.0;
    *cy = 0.0;
    if (n < 3) return;
    const ZxPoint2d c = pts[n - 1];
    double s = 0.0, sx = 0.0, sy = 0.0;
    for (int k = 1; k <= n - 2; ++k) {
        const ZxPoint2d& a = pts[k - 1];
        const ZxPoint2d& b = pts[k];
        const double w = (a.x - c.x) * (b.y - c.y) - (a.y - c.y) * (b.x - c.x);
        s += w;
        sx += (a.x + b.x) * w;
        sy += (a.y + b.y) * w;
    }
    if (s == 0.0) return;
    *cx = (sx / s + c.x) / 3.0;
    *cy = (sy / s + c.y) / 3.0;
}

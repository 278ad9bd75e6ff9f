// Ear clipping of outlines without holes.

#include "geometry/zx_triangulate.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace {

// The smallest doubled area of a triangle cut off as an ear.
constexpr double kMinEarArea = static_cast<double>(1e-10f);

double cross(const ZxTriPoint& a, const ZxTriPoint& b, const ZxTriPoint& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

double zx_polygon_signed_area_xy(const std::vector<ZxTriPoint>& points)
{
    const std::size_t n = points.size();
    double s = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const ZxTriPoint& p = points[i == 0 ? n - 1 : i - 1];
        const ZxTriPoint& q = points[i];
        s += p.x * q.y - q.x * p.y;
    }
    return 0.5 * s;
}

bool zx_point_in_triangle2d(double ax, double ay, double bx, double by, double cx, double cy,
                            double px, double py)
{
    const double c1 = (cx - bx) * (py - by) - (cy - by) * (px - bx);
    const double c2 = (ax - cx) * (py - cy) - (ay - cy) * (px - cx);
    const double c3 = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    return c1 >= 0.0 && c2 >= 0.0 && c3 >= 0.0;
}

bool zx_is_ear2d(const std::vector<ZxTriPoint>& outline, int u, int v, int w, int nv,
                 const std::vector<int>& idx)
{
    const ZxTriPoint& a = outline[static_cast<std::size_t>(idx[static_cast<std::size_t>(u)])];
    const ZxTriPoint& b = outline[static_cast<std::size_t>(idx[static_cast<std::size_t>(v)])];
    const ZxTriPoint& c = outline[static_cast<std::size_t>(idx[static_cast<std::size_t>(w)])];
    if (cross(a, b, c) < kMinEarArea) return false;
    for (int p = 0; p < nv; ++p) {
        if (p == u || p == v || p == w) continue;
        const ZxTriPoint& q = outline[static_cast<std::size_t>(idx[static_cast<std::size_t>(p)])];
        if (zx_point_in_triangle2d(a.x, a.y, b.x, b.y, c.x, c.y, q.x, q.y)) return false;
    }
    return true;
}

bool zx_triangulate_ears2d(const std::vector<ZxTriPoint>& outline,
                           std::vector<ZxTriPoint>* triangles)
{
    triangles->clear();
    const int n = static_cast<int>(outline.size());
    if (n < 3) return false;

    // Walk the corners counter-clockwise whatever the outline's orientation.
    const bool reversed = zx_polygon_signed_area_xy(outline) <= 0.0;
    std::vector<int> idx;
    try {
        idx.resize(static_cast<std::size_t>(n));
        triangles->reserve(3 * static_cast<std::size_t>(n - 2));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int i = 0; i < n; ++i) idx[static_cast<std::size_t>(i)] = reversed ? n - 1 - i : i;

    int nv = n;
    int budget = 2 * nv;
    int v = nv - 1;
    while (nv > 2) {
        // No ear within two full turns: the outline crosses itself or is
        // degenerate.
        if (budget <= 0) return false;
        int u = v;
        if (u >= nv) u = 0;
        v = u + 1;
        if (v >= nv) v = 0;
        int w = v + 1;
        if (w >= nv) w = 0;
        if (zx_is_ear2d(outline, u, v, w, nv, idx)) {
            for (int k : {u, v, w}) {
                triangles->push_back(
                    outline[static_cast<std::size_t>(idx[static_cast<std::size_t>(k)])]);
            }
            idx.erase(idx.begin() + v);
            --nv;
            budget = 2 * nv;
        } else {
            --budget;
        }
    }

    // The triangles run counter-clockwise; a clockwise outline wants them
    // reversed (the whole list reversed turns every triangle).
    double sum = 0.0;
    for (std::size_t t = 0; t + 2 < triangles->size(); t += 3) {
        sum += cross((*triangles)[t], (*triangles)[t + 1], (*triangles)[t + 2]);
    }
    if (reversed == (sum > 0.0)) std::reverse(triangles->begin(), triangles->end());
    return true;
}

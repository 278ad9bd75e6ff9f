// Union and intersection of two plan outlines.

#include "geometry/geo_polygon_boolean.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

#include "geometry/zx_combine_detail.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_simplify.h"
#include "geometry/zx_vector.h"
#include "platform/numeric.h"

namespace {

// Outlines whose points agree within this are the same outline; vertices this
// close to the other outline's edges are moved onto them; a loop whose ends
// agree within this is closed exactly.
constexpr double kSameTol = qor::kTolBatch;
// Tolerance of the foot search when snapping.
constexpr double kFootTol = 0.001;

bool within(const ZxPoint2d& p, const ZxPoint2d& q, double tol)
{
    double d = 0.0;
    int flag = 0;
    zx_dist2d_tol(p.x, p.y, q.x, q.y, tol, &d, &flag);
    return flag == 1;
}

// Rounds a coordinate to the precision of its distance from the common
// corner, as the work copies and the results are.
double rounded(double v, double corner)
{
    return (v - corner) + corner;
}

// Moves every point of p that lies within kSameTol of an edge of q onto the
// first such edge.
void snap_onto(std::vector<ZxPoint2d>& p, const std::vector<ZxPoint2d>& q)
{
    for (ZxPoint2d& v : p) {
        for (std::size_t k = 1; k < q.size(); ++k) {
            double dist = 0.0, fx = 0.0, fy = 0.0;
            int degenerate = 0, position = 0;
            zx_project_on_seg2d(q[k - 1].x, q[k - 1].y, q[k].x, q[k].y, v.x, v.y, kFootTol, &dist,
                                &fx, &fy, &degenerate, &position);
            if (degenerate == 0 && position >= 1 && dist <= kSameTol) {
                v = {fx, fy};
                break;
            }
        }
    }
}

}  // namespace

void geo_polygon_boolean_2d(int mode, int na, const ZxPoint2d* a, int nb, const ZxPoint2d* b,
                            int* loops, int* starts, int* counts, ZxPoint2d* out, int max_points,
                            double tol, int max_pieces, int* status)
{
    const int cap = *loops;
    *loops = 0;
    if (na == nb && na > 0) {
        bool same = true;
        for (int i = 0; i < na && same; ++i) same = within(a[i], b[i], kSameTol);
        if (same) {
            if (cap < 1) {
                *status = 1;
                return;
            }
            if (na > max_points) {
                *status = 2;
                return;
            }
            std::copy(a, a + na, out);
            starts[0] = 0;
            counts[0] = na;
            *loops = 1;
            *status = 0;
            return;
        }
    }

    std::vector<ZxPoint2d> wa, wb, clean;
    std::vector<int> codes;
    try {
        wa.assign(a, a + std::max(na, 0));
        wb.assign(b, b + std::max(nb, 0));
        clean.resize(static_cast<std::size_t>(std::max(max_points, 0)));
        codes.resize(static_cast<std::size_t>(std::max(max_points, 0)));
    } catch (const std::bad_alloc&) {
        *status = 3;
        return;
    }
    double e = 0.0, f = 0.0;
    bool first = true;
    for (const auto* w : {&wa, &wb}) {
        for (const ZxPoint2d& p : *w) {
            if (first || p.x < e) e = p.x;
            if (first || p.y < f) f = p.y;
            first = false;
        }
    }
    for (auto* w : {&wa, &wb}) {
        for (ZxPoint2d& p : *w) p = {rounded(p.x, e), rounded(p.y, f)};
    }
    snap_onto(wb, wa);
    snap_onto(wa, wb);

    *loops = cap;
    const bool traced =
        zx_detail::combine_polygons(mode, na, wa.data(), nb, wb.data(), loops, starts, counts, out,
                                    max_points, tol, max_pieces, false, status);
    // Outlines apart are copied as they are.
    if (!traced) return;

    // Finish the loops: round, close exactly, clean; drop what cleaning
    // leaves without an area.
    int kept = 0, w = 0;
    for (int l = 0; l < *loops; ++l) {
        ZxPoint2d* lp = out + starts[l];
        const int n = counts[l];
        for (int i = 0; i < n; ++i) lp[i] = {rounded(lp[i].x, e), rounded(lp[i].y, f)};
        if (within(lp[0], lp[n - 1], kSameTol)) lp[0] = lp[n - 1];
        int m = 0;
        zx_simplify_polygon2d(n, lp, kZxSimplifyAll, tol, codes.data(), &m, clean.data());
        if (m < 4) continue;
        std::copy(clean.begin(), clean.begin() + m, out + w);
        starts[kept] = w;
        counts[kept] = m;
        ++kept;
        w += m;
    }
    *loops = kept;
}

// Cutting by polygons.

#include "geometry/zx_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <utility>
#include <vector>

#include "geometry/zx_line2d.h"
#include "geometry/zx_line3d.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_pointlist.h"
#include "geometry/zx_polygon.h"
#include "geometry/zx_print.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"
#include "platform/numeric.h"

namespace {

// Crossings of the segment with the polygon's edges are found with this,
// whatever the caller's tolerance.
constexpr double kCrossTol = qor::kTolBatch;
// Parallel tolerance of the planes and of the local axes of zxe053.
constexpr double kCutPlaneTol = static_cast<double>(1e-5f);
// Half length of the segment that stands for the cutting line in zxe053.
constexpr double kCutLineHalf = 1000000.0;

}  // namespace

void zxc402(int box_test, int n, const ZxPoint2d* pts, double x1, double y1, double x2, double y2,
            double tol, int* mode, int* count, ZxSeg2d* pieces, int* codes, int* status)
{
    const int cap = *count;
    *count = 0;

    std::vector<ZxPoint2d> list;
    try {
        list.reserve(static_cast<size_t>(std::max(n + 1, 2)));
    } catch (const std::bad_alloc&) {
        *status = 3;
        return;
    }

    double area = 0.0;
    int orient = 0;
    zx_polygon_area2d(n, pts, &area, &orient);
    if (*mode == kZxOrientUnknown) {
        *mode = orient + 1;
    } else if (*mode != orient + 1) {
        *status = 2;
        return;
    }
    const int pip_mode = *mode;  // 1 clockwise, 2 counter-clockwise

    if (box_test != 0 && n > 0) {
        double xmax = 0, xmin = 0, ymax = 0, ymin = 0;
        int i0 = 0, i1 = 0, i2 = 0, i3 = 0;
        zx_points_extent2d(n, pts, &xmax, &xmin, &ymax, &ymin, &i0, &i1, &i2, &i3);
        if (xmin > std::max(x1, x2) + tol || xmax < std::min(x1, x2) - tol ||
            ymax < std::min(y1, y2) - tol || ymin > std::max(y1, y2) + tol) {
            if (cap < 1) {
                *status = 1;
                return;
            }
            pieces[0] = {{x1, y1}, {x2, y2}};
            codes[0] = *mode == kZxOrientCw ? kZxPieceLeft : kZxPieceRight;
            *count = 1;
            *status = 0;
            return;
        }
    }

    for (int i = 0; i <= n - 2; ++i) {
        double x = 0.0, y = 0.0;
        int st = 0;
        zx_seg_intersect2d(kZxSegments, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, x1, y1, x2,
                           y2, kCrossTol, &x, &y, &st);
        if (st == 0) list.push_back({x, y});
    }
    const bool crossed = !list.empty();
    list.push_back({x1, y1});
    list.push_back({x2, y2});
    const int m = static_cast<int>(list.size());

    if (crossed) {
        if (std::fabs(y1 - y2) <= std::fabs(x1 - x2)) {
            zx_sort_points2d(m, x1 > x2 ? 1 : 0, list.data(), list.data(), tol);
        } else {
            for (auto& p : list) std::swap(p.x, p.y);
            zx_sort_points2d(m, y1 > y2 ? 1 : 0, list.data(), list.data(), tol);
            for (auto& p : list) std::swap(p.x, p.y);
        }
    }

    int found = 0;
    *status = 0;
    for (int i = 0; i + 1 < m; ++i) {
        const ZxPoint2d& a = list[static_cast<size_t>(i)];
        const ZxPoint2d& b = list[static_cast<size_t>(i) + 1];
        if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol) continue;
        if (found >= cap) {
            *status = 1;
            break;
        }
        pieces[found++] = {a, b};
    }

    for (int i = 0; i < found; ++i) {
        ZxPoint2d mid{};
        zx_midpoint2d(pieces[i].p1, pieces[i].p2, &mid);
        int r = 0;
        zx_point_in_polygon2d(pip_mode, n, pts, mid.x, mid.y, tol, &r);
        codes[i] = r == kZxPipLeft ? kZxPieceLeft : r == kZxPipRight ? kZxPieceRight : kZxPieceOnEdge;
    }
    *count = found;
}

int zxe053(int pc, const ZxPoint3d* pts, const ZxPoint3d& o, const ZxVector3d& n, double tol,
           int* count, ZxSeg3d* segs)
{
    *count = 0;
    if (pc > kZxCutPolygonMax) {
        char line[64];
        std::snprintf(line, sizeof line, "zxe053 pc MAX OVER 200(pc=%d)\n", pc);
        zx_detail::print_line(line);
        return 1;
    }
    if (pc < 3) return 1;

    const ZxPoint3d& p0 = pts[0];
    const ZxVector3d a{pts[1].x - p0.x, pts[1].y - p0.y, pts[1].z - p0.z};
    const ZxVector3d b{pts[2].x - p0.x, pts[2].y - p0.y, pts[2].z - p0.z};
    ZxVector3d m{};
    zx_cross3d(a, b, &m);
    zx_normalize3d(&m);

    ZxPoint3d lp{};
    ZxVector3d ld{};
    if (zx_plane_plane_intersect3d(p0, m, o, n, kCutPlaneTol, &lp, &ld) == 1) return 1;
    const ZxPoint3d ends[2] = {
        {lp.x - kCutLineHalf * ld.x, lp.y - kCutLineHalf * ld.y, lp.z - kCutLineHalf * ld.z},
        {lp.x + kCutLineHalf * ld.x, lp.y + kCutLineHalf * ld.y, lp.z + kCutLineHalf * ld.z},
    };

    ZxVector3d ax{}, ay{};
    zx_perp_axes3d_tol(m, kCutPlaneTol, &ax, &ay);
    ZxMatrix3 frame{};
    zx_matrix_from_axes3d(ax, ay, m, &frame);
    ZxPoint2d poly[kZxCutPolygonMax];
    ZxPoint2d seg[2];
    zx_points_to_local2d(pc, pts, p0, frame, poly);
    zx_points_to_local2d(2, ends, p0, frame, seg);

    zxc219(pc, poly, kZxClockwise, poly);
    int mode = kZxOrientCw;
    int cnt = kZxCutSegmentsMax;
    ZxSeg2d pieces[kZxCutSegmentsMax];
    int codes[kZxCutSegmentsMax];
    int st = 0;
    zxc402(1, pc, poly, seg[0].x, seg[0].y, seg[1].x, seg[1].y, tol, &mode, &cnt, pieces, codes, &st);
    if (st != 0) return 1;

    int k = 0;
    for (int i = 0; i < cnt; ++i) {
        if (codes[i] != kZxPieceRight && codes[i] != kZxPieceOnEdge) continue;
        zx_local_to_global3d({pieces[i].p1.x, pieces[i].p1.y, 0.0}, p0, frame, &segs[k].p1);
        zx_local_to_global3d({pieces[i].p2.x, pieces[i].p2.y, 0.0}, p0, frame, &segs[k].p2);
        ++k;
    }
    *count = k;
    return 0;
}

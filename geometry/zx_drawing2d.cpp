// Plane routines of the drawing code.

#include "geometry/zx_drawing2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "geometry/zx_circle.h"
#include "geometry/zx_clip.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_outline.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_pointlist.h"
#include "geometry/zx_polygon.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"
#include "platform/numeric.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Start values of the searches for the smallest and the largest value.
constexpr double kNearestStart = 999999.0;
constexpr double kExtremeStart = 999999.875;
// Start corners of the arc's bounding box.
constexpr double kBoxStart = 1e8;
// Tolerance of the angles by which zx_sort_points_by_angle2d sorts.
constexpr double kSortAngleTol = static_cast<double>(0.01f);
// Hatch lines: length of the line before it is stretched, tolerance of the
// stretch and of the cut by the polygon.
constexpr double kHatchLineLength = 1000.0;
constexpr double kHatchStretchTol = 1e-6;
constexpr double kHatchCutTol = 0.0001;
// The split by a line: length of the line before it is stretched, tolerance
// of the stretch, of the chords and of the split.
constexpr double kSplitLineLength = 1000.0;
constexpr double kSplitTol = 1.0;
// How far inside the circle the middle of an arc on a polygon edge is tried.
constexpr double kArcInsideSteps = 10.0;
// Limits of the upright reading direction (pi/2 + 1e-6 and -pi/2 + 1e-6).
constexpr double kReadingUpper = 1.5707973267948965;
constexpr double kReadingLower = -1.5707953267948966;

ZxVector2d unit_or_zero(double x, double y)
{
    ZxVector2d v{x, y};
    zx_normalize2d(&v);
    return v;
}

double cross(const ZxVector2d& u, const ZxVector2d& v)
{
    return u.x * v.y - u.y * v.x;
}

// The ellipse polyline of n points, or an empty list when there is no memory.
std::vector<ZxPoint2d> ellipse_points(int n, const ZxPoint2d& centre, double a, double b,
                                      const ZxVector2d& rotation)
{
    std::vector<ZxPoint2d> pts;
    if (n < 1) return pts;
    try {
        pts.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        return pts;
    }
    zx_ellipse_polyline2d(n, centre, a, b, rotation, pts.data());
    return pts;
}

// The crossing of the line (q, u) with the edge s -> e: false when the edge
// has no length, the lines are parallel within tol_par or the crossing lies
// off the edge (zxa311 with tol below 2).
bool edge_crossing(const ZxPoint2d& s, const ZxPoint2d& e, const ZxPoint2d& q, const ZxVector2d& u,
                   bool line_first, double tol, double tol_par, ZxPoint2d* x)
{
    const ZxVector2d d = unit_or_zero(e.x - s.x, e.y - s.y);
    if (d.x == 0.0 && d.y == 0.0) return false;
    int parallel = 0;
    if (line_first) {
        zx_line_intersect_pd2d(q, u, s, d, tol_par, x, &parallel);
    } else {
        zx_line_intersect_pd2d(s, d, q, u, tol_par, x, &parallel);
    }
    if (parallel != 0) return false;
    return zxa311(s, e, *x, tol) >= 2;
}

double dist(const ZxPoint2d& p, const ZxPoint2d& q)
{
    double d = 0.0;
    return zx_point_dist2d(p, q, &d);
}

// zx_point_in_polygon2d for a clockwise polygon: 2 inside, 1 outside, else
// on the boundary.
int where(int n, const ZxPoint2d* pts, const ZxPoint2d& p, double tol)
{
    int r = 0;
    zx_point_in_polygon2d(1, n, pts, p.x, p.y, tol, &r);
    return r;
}

}  // namespace

// ------------------------------------------------------------- clipping --

int zx_clip_seg_rect2d(double xmin, double ymin, double xmax, double ymax, double tol,
                       const ZxPoint2d& p1, const ZxPoint2d& p2, ZxPoint2d* out1, ZxPoint2d* out2)
{
    const ZxPoint2d in1 = p1, in2 = p2;
    ZxPoint2d cur = in1, other = in2;
    if (!zx_clip_to_rect2d(xmin, ymin, xmax, ymax, &cur, &other)) {
        *out1 = in1;
        *out2 = in2;
        return 1;
    }
    double d = 0.0;
    int flag = 0;
    zx_dist2d_tol(cur.x, cur.y, other.x, other.y, tol, &d, &flag);
    if (d > tol) {
        *out1 = cur;
        *out2 = other;
        return 0;
    }
    *out1 = in1;
    *out2 = in2;
    return 1;
}

// ------------------------------------------------------------- ellipses --

int zx_ellipse_point2d(double cx, double cy, double a, double b, double t, double* x, double* y)
{
    if (std::fabs(a) < kZxEllipseMinAxis && std::fabs(b) < kZxEllipseMinAxis) return -1;
    *x = cx + a * std::cos(t);
    *y = cy + b * std::sin(t);
    return 0;
}

void zx_ellipse_polyline2d(int n, const ZxPoint2d& centre, double a, double b,
                           const ZxVector2d& rotation, ZxPoint2d* out)
{
    if (n < 1) return;
    if (std::fabs(a) < kZxEllipseMinAxis && std::fabs(b) < kZxEllipseMinAxis) {
        for (int i = 0; i < n; ++i) out[i] = centre;
        return;
    }
    const double step = n > 1 ? 2.0 * kPi / (n - 1) : 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = i * step;
        const double ex = a * std::cos(t);
        const double ey = b * std::sin(t);
        out[i] = {centre.x + rotation.x * ex - rotation.y * ey,
                  centre.y + rotation.y * ex + rotation.x * ey};
    }
    out[n - 1] = out[0];
}

int zx_line_ellipse_intersect2d(const ZxPoint2d& q, const ZxVector2d& u, int n,
                                const ZxPoint2d& centre, double a, double b,
                                const ZxVector2d& rotation, double tol, double tol_par,
                                ZxPoint2d out[2])
{
    const std::vector<ZxPoint2d> pts = ellipse_points(n, centre, a, b, rotation);
    int found = 0;
    double d0 = 0.0;
    for (std::size_t i = 0; i + 1 < pts.size() && found < 2; ++i) {
        ZxPoint2d x{};
        if (!edge_crossing(pts[i], pts[i + 1], q, u, false, tol, tol_par, &x)) continue;
        const double d = dist(x, q);
        if (found == 0) {
            d0 = d;
        } else if (std::fabs(d - d0) <= tol) {
            continue;
        }
        out[found++] = x;
    }
    return found;
}

int zx_line_ellipse_nearest2d(const ZxPoint2d& q, const ZxVector2d& u, int n,
                              const ZxPoint2d& centre, double a, double b,
                              const ZxVector2d& rotation, double tol, double tol_par,
                              ZxPoint2d* out)
{
    const std::vector<ZxPoint2d> pts = ellipse_points(n, centre, a, b, rotation);
    double best = kNearestStart;
    int found = 0;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        ZxPoint2d x{};
        if (!edge_crossing(pts[i], pts[i + 1], q, u, false, tol, tol_par, &x)) continue;
        const double d = dist(x, q);
        if (d < best) {
            best = d;
            *out = x;
            found = 1;
        }
    }
    return found;
}

int zx_ellipse_arc_segments2d(int n, const ZxPoint2d& centre, double a, double b,
                              const ZxVector2d& rotation, const ZxPoint2d& s, const ZxPoint2d& e,
                              double tol, int* count, ZxPoint2d* out)
{
    *count = 0;
    if (dist(s, e) < tol) {
        out[0] = s;
        out[1] = e;
        *count = 2;
        return 1;
    }
    const std::vector<ZxPoint2d> pts = ellipse_points(n, centre, a, b, rotation);
    const ZxVector2d us = unit_or_zero(s.x - centre.x, s.y - centre.y);
    const ZxVector2d ue = unit_or_zero(e.x - centre.x, e.y - centre.y);
    auto in_range = [&](const ZxPoint2d& q) {
        const ZxVector2d w = unit_or_zero(q.x - centre.x, q.y - centre.y);
        return cross(us, w) >= 0.0 && cross(w, ue) >= 0.0;
    };
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const bool in0 = in_range(pts[i]);
        const bool in1 = in_range(pts[i + 1]);
        if (!in0 && !in1) continue;
        out[(*count)++] = in0 ? pts[i] : s;
        out[(*count)++] = in1 ? pts[i + 1] : e;
    }
    if (*count == 0) {
        out[0] = s;
        out[1] = e;
        *count = 2;
    }
    return 0;
}

// ----------------------------------------------------------------- arcs --

void zx_arc_extent2d(const ZxPoint2d& centre, const ZxPoint2d& s, const ZxPoint2d& e, double tol,
                     ZxPoint2d* min, ZxPoint2d* max)
{
    const double r = dist(centre, s);
    double start = 0.0, end = 0.0;
    zx_signed_angle2d({1.0, 0.0}, {s.x - centre.x, s.y - centre.y}, &start);
    zx_signed_angle2d({1.0, 0.0}, {e.x - centre.x, e.y - centre.y}, &end);
    *min = {kBoxStart, kBoxStart};
    *max = {-kBoxStart, -kBoxStart};
    auto add = [&](const ZxPoint2d& p) {
        if (p.x < min->x - tol) min->x = p.x;
        if (p.y < min->y - tol) min->y = p.y;
        if (p.x > max->x + tol) max->x = p.x;
        if (p.y > max->y + tol) max->y = p.y;
    };
    add(s);
    add(e);
    const ZxPoint2d extremes[4] = {{centre.x + r, centre.y},
                                   {centre.x - r, centre.y},
                                   {centre.x, centre.y + r},
                                   {centre.x, centre.y - r}};
    for (const ZxPoint2d& p : extremes) {
        if (zx_point_in_arc2d(r, start, end, centre, p, tol) == kZxArcInside) add(p);
    }
}

int zx_sort_points_by_angle2d(const ZxPoint2d& centre, const ZxPoint2d& reference, int n,
                              ZxPoint2d* pts)
{
    if (n > kZxSortByAngleMax) return 1;
    double angle[kZxSortByAngleMax];
    for (int i = 0; i < n; ++i) {
        double deg_signed = 0.0, deg_360 = 0.0;
        int st = 0;
        zxa206(reference.x, reference.y, centre.x, centre.y, pts[i].x, pts[i].y, kSortAngleTol,
               &deg_signed, &deg_360, &st);
        angle[i] = deg_360 * kPi / 180.0;
    }
    for (int i = 0; i + 1 < n; ++i) {
        for (int k = i + 1; k < n; ++k) {
            if (angle[k] < angle[i]) {
                std::swap(angle[k], angle[i]);
                std::swap(pts[k], pts[i]);
            }
        }
    }
    return 0;
}

void zx_station_cross_points2d(double x1, double y1, double x2, double y2, double along, double w,
                               double tol, double* lx, double* ly, double* rx, double* ry,
                               double* sx, double* sy, int* coincident)
{
    double d = 0.0;
    zx_dist2d_tol(x1, y1, x2, y2, tol, &d, coincident);
    if (*coincident == 1) {
        *lx = *ly = *rx = *ry = *sx = *sy = 0.0;
        return;
    }
    if (std::fabs(x2 - x1) <= tol) {
        const bool up = y1 <= y2;
        *sx = x1;
        *sy = up ? y1 + along : y1 - along;
        *lx = up ? *sx - w : *sx + w;
        *rx = up ? *sx + w : *sx - w;
        *ly = *ry = *sy;
    } else if (std::fabs(y2 - y1) > tol) {
        const ZxVector2d u = unit_or_zero(x2 - x1, y2 - y1);
        *sx = x1 + along * u.x;
        *sy = y1 + along * u.y;
        *lx = *sx - w * u.y;
        *ly = *sy + w * u.x;
        *rx = *sx + w * u.y;
        *ry = *sy - w * u.x;
    } else {
        const bool right = x1 <= x2;
        *sx = right ? x1 + along : x1 - along;
        *sy = y1;
        *ly = right ? *sy + w : *sy - w;
        *ry = right ? *sy - w : *sy + w;
        *lx = *rx = *sx;
    }
}

int zx_circle_circle_intersect2d(double r1, const ZxPoint2d& c1, double r2, const ZxPoint2d& c2,
                                 double tol, ZxPoint2d out[2])
{
    double d = 0.0;
    int same = 0;
    zx_dist2d_tol(c1.x, c1.y, c2.x, c2.y, tol, &d, &same);
    if (same == 1) return -1;
    if (d > r1 + r2 || r2 >= d + r1 || r1 >= d + r2) return 0;
    const ZxVector2d u = unit_or_zero(c2.x - c1.x, c2.y - c1.y);
    const ZxVector2d base{r1 * u.x, r1 * u.y};
    if (std::fabs(d - (r1 + r2)) <= tol) {
        out[0] = {c1.x + base.x, c1.y + base.y};
        return 1;
    }
    const double c = std::clamp((d * d + r1 * r1 - r2 * r2) / (2.0 * r1 * d), -1.0, 1.0);
    const double alpha = std::acos(c);
    ZxVector2d t{};
    zx_turn_vector2d(base, alpha, &t);
    out[0] = {c1.x + t.x, c1.y + t.y};
    zx_turn_vector2d(base, -alpha, &t);
    out[1] = {c1.x + t.x, c1.y + t.y};
    return 2;
}

int zx_line_arc_intersect2d(const ZxPoint2d& p1, const ZxPoint2d& p2, double radius, double start,
                            double end, const ZxPoint2d& centre, double tol, ZxPoint2d out[2])
{
    ZxPoint2d x[2] = {};
    const int r = zxa602(p1, p2, radius, centre, tol, x);
    if (r == -1 || r == 0) return r;
    if (r == 2) {
        ZxPoint2d kept[2] = {};
        int k = 0;
        for (int i = 0; i < 2; ++i) {
            const int code = zx_point_in_arc2d(radius, start, end, centre, x[i], tol);
            if (code == -1) return -1;
            if (code == kZxArcInside) kept[k++] = x[i];
        }
        for (int i = 0; i < k; ++i) out[i] = kept[i];
        return k > 0 ? k + 1 : 0;
    }
    const int code = zx_point_in_arc2d(radius, start, end, centre, x[0], tol);
    if (code == -1) return -1;
    if (code == kZxArcInside) {
        out[0] = x[0];
        return 1;
    }
    return 0;
}

int zx_arc_polygon_relation2d(int n, const ZxPoint2d* pts, double radius, double start, double end,
                              const ZxPoint2d& centre, double tol)
{
    ZxPoint2d square[5];
    zx_rect_polygon2d({centre.x - radius, centre.y - radius},
                      {centre.x + radius, centre.y + radius}, square);
    if (zx_extents_overlap2d(n, pts, 5, square, tol) == 0) return kZxArcApart;

    bool all_within = true;
    for (int i = 0; i + 1 < n && all_within; ++i) all_within = dist(pts[i], centre) <= radius + tol;
    if (all_within) return kZxArcApart;

    for (int i = 0; i + 1 < n; ++i) {
        ZxPoint2d x[2] = {};
        const int r = zx_line_arc_intersect2d(pts[i], pts[i + 1], radius, start, end, centre, tol, x);
        if ((r >= 2 && zxa311(pts[i], pts[i + 1], x[0], tol) == 2) ||
            (r == 3 && zxa311(pts[i], pts[i + 1], x[1], tol) == 2)) {
            return kZxArcCrossesEdge;
        }
    }

    for (double angle : {start, end}) {
        ZxPoint2d p{};
        geo_polar_point_2d(radius, centre, angle, &p);
        const int w = where(n, pts, p, tol);
        if (w == kZxPipRight) return kZxArcInPolygon;
        if (w == kZxPipLeft) return kZxArcApart;
    }

    double m = (start + end) / 2.0;
    if (std::cos(start) * std::sin(m) - std::sin(start) * std::cos(m) < 0.0) m += kPi;
    ZxPoint2d p{};
    geo_polar_point_2d(radius, centre, m, &p);
    const int w = where(n, pts, p, tol);
    if (w == kZxPipRight) return kZxArcInPolygon;
    if (w == kZxPipLeft) return kZxArcApart;
    geo_polar_point_2d(radius - kArcInsideSteps * tol, centre, m, &p);
    return where(n, pts, p, tol) == kZxPipLeft ? kZxArcApart : kZxArcInPolygon;
}

void zx_line_polyline_extreme2d(int n, const ZxPoint2d* pts, const ZxPoint2d& q,
                                const ZxVector2d& u, bool last, double tol_par, double tol,
                                ZxPoint2d* out, int* index)
{
    *index = -1;
    double best = last ? -kExtremeStart : kExtremeStart;
    for (int i = 0; i + 1 < n; ++i) {
        ZxPoint2d x{};
        if (!edge_crossing(pts[i], pts[i + 1], q, u, true, tol, tol_par, &x)) continue;
        const double h = (x.x - q.x) * u.x + (x.y - q.y) * u.y;
        if (last ? h > best : h < best) {
            best = h;
            *out = x;
            *index = i;
        }
    }
}

// -------------------------------------------------------------- hatching --

void zx_hatch_range2d(int n, const ZxPoint2d* pts, const ZxPoint2d& origin, const ZxVector2d& dir,
                      double pitch, int* first, int* last)
{
    if (n < 1) {
        *first = 0;
        *last = -1;
        return;
    }
    double vmin = 0.0, vmax = 0.0;
    for (int i = 0; i < n; ++i) {
        double u = 0.0, v = 0.0;
        zx_to_frame2d(origin.x, origin.y, dir.x, dir.y, pts[i].x, pts[i].y, &u, &v);
        if (i == 0 || v < vmin) vmin = v;
        if (i == 0 || v > vmax) vmax = v;
    }
    // In double, so that the step beyond never overflows an int.
    double f = std::trunc(vmin / pitch);
    if (vmin < 0.0) f -= 1.0;
    double l = std::trunc(vmax / pitch);
    if (vmax > 0.0) l += 1.0;
    *first = qor::to_int32(f);
    *last = qor::to_int32(l);
}

void zx_hatch_lines2d(int n, const ZxPoint2d* pts, const ZxPoint2d& origin, const ZxVector2d& dir,
                      double pitch, int* count, ZxPoint2d* starts, ZxPoint2d* ends)
{
    const int cap = *count;
    *count = 0;
    // A zero or undefined pitch would put every line on the first one.
    if (!(pitch > 0.0) || !std::isfinite(pitch)) return;
    int first = 0, last = 0;
    zx_hatch_range2d(n, pts, origin, dir, pitch, &first, &last);
    for (std::int64_t i = first; i <= last; ++i) {
        ZxPoint2d a{}, b{};
        zx_offset_point2d(origin.x, origin.y, dir.x, dir.y, 1, 0.0, static_cast<double>(i) * pitch,
                          &a.x, &a.y);
        zx_offset_point2d(a.x, a.y, dir.x, dir.y, 1, kHatchLineLength, 0.0, &b.x, &b.y);
        ZxSeg2d line{};
        zx_extend_line_to_extent2d(a.x, a.y, b.x, b.y, &line.p1.x, &line.p1.y, &line.p2.x,
                                   &line.p2.y, 0, kHatchStretchTol);
        ZxSeg2d pieces[kZxHatchMaxPieces];
        int codes[kZxHatchMaxPieces];
        int mode = kZxOrientCw, got = kZxHatchMaxPieces, st = 0;
        zxc402(0, n, pts, line.p1.x, line.p1.y, line.p2.x, line.p2.y, kHatchCutTol, &mode, &got,
               pieces, codes, &st);
        if (st != 0) continue;
        for (int k = 0; k < got; ++k) {
            if (codes[k] != kZxPieceRight) continue;
            if (*count >= cap) return;
            starts[*count] = pieces[k].p1;
            ends[*count] = pieces[k].p2;
            ++*count;
        }
    }
}

// ------------------------------------------------------------- splitting --

void zx_split_polygon_by_line2d(const ZxPoint2d& point, const ZxVector2d& dir, int n,
                                const ZxPoint2d* pts, int cap, ZxPoint2d* buf, int* pieces,
                                int* starts, int* lengths, ZxPoint2d* out, int* error)
{
    *pieces = 0;
    *error = 0;
    const ZxVector2d u = unit_or_zero(dir.x, dir.y);
    ZxSeg2d line{};
    if (n < 0) {
        const double len = buf[0].x;
        n = -n;
        line = {{point.x - len * u.x, point.y - len * u.y}, {point.x + len * u.x, point.y + len * u.y}};
    } else {
        zx_extend_line_to_extent2d(point.x, point.y, point.x + kSplitLineLength * u.x,
                                   point.y + kSplitLineLength * u.y, &line.p1.x, &line.p1.y,
                                   &line.p2.x, &line.p2.y, 0, kSplitTol);
    }
    if (n < 3) return;
    std::vector<ZxSeg2d> chords;
    try {
        chords.resize(static_cast<std::size_t>(n - 2));
    } catch (const std::bad_alloc&) {
        *error = kZxSplitNoMemory;
        return;
    }
    int n_out = 0, nchords = 0, nfree = 0, free_idx = 0;
    zx_polygon_add_chords2d(kZxChordsInsert, n, pts, 1, &line, kSplitTol, buf, &n_out, &nchords,
                            chords.data(), &nfree, &free_idx);
    if (nchords == 0) return;
    int regions = nchords + 1;
    int st = 0;
    zx_split_polygon_by_chords2d(n_out, buf, &regions, chords.data(), kSplitTol, cap, starts,
                                 lengths, out, &st);
    *error = st;
    if (st == 0) *pieces = regions;
}

// ------------------------------------------------------------ small ones --

void zx_rotate_translate2d(double dx, double dy, double cos_a, double sin_a, double x, double y,
                           double* xo, double* yo)
{
    const double ox = cos_a * x - sin_a * y + dx;
    const double oy = sin_a * x + cos_a * y + dy;
    *xo = ox;
    *yo = oy;
}

void zx_negate_pair(double* u, double* v)
{
    *u = -*u;
    *v = -*v;
}

unsigned zx_extend_line_to_extent2d(double x1, double y1, double x2, double y2, double* x1o,
                                    double* y1o, double* x2o, double* y2o, unsigned mode,
                                    double tol)
{
    *x1o = x1;
    *y1o = y1;
    *x2o = x2;
    *y2o = y2;
    const bool move1 = mode == 0 || mode == 1;
    const bool move2 = mode == 0 || mode == 2;
    if (!move1 && !move2) return mode;
    const double dx = x2 - x1, dy = y2 - y1;
    const bool horizontal = std::fabs(dy) <= tol;
    const bool vertical = std::fabs(dx) <= tol;
    if (horizontal && vertical) return mode;
    if (horizontal) {
        if (move1) *x1o = dx > 0.0 ? kZxWorkExtentMin : kZxWorkExtentMax;
        if (move2) *x2o = dx > 0.0 ? kZxWorkExtentMax : kZxWorkExtentMin;
        return mode;
    }
    if (vertical) {
        if (move1) *y1o = dy > 0.0 ? kZxWorkExtentMin : kZxWorkExtentMax;
        if (move2) *y2o = dy > 0.0 ? kZxWorkExtentMax : kZxWorkExtentMin;
        return mode;
    }
    // The line p1 + t (p2 - p1) runs through the square for t in [t_in, t_out].
    const double tx0 = (kZxWorkExtentMin - x1) / dx, tx1 = (kZxWorkExtentMax - x1) / dx;
    const double ty0 = (kZxWorkExtentMin - y1) / dy, ty1 = (kZxWorkExtentMax - y1) / dy;
    const double t_in = std::max(std::min(tx0, tx1), std::min(ty0, ty1));
    const double t_out = std::min(std::max(tx0, tx1), std::max(ty0, ty1));
    if (move1) {
        *x1o = x1 + t_in * dx;
        *y1o = y1 + t_in * dy;
    }
    if (move2) {
        *x2o = x1 + t_out * dx;
        *y2o = y1 + t_out * dy;
    }
    return mode;
}

int zx_reading_direction2d(const ZxPoint2d& p, const ZxPoint2d& q)
{
    double angle = 0.0;
    zx_signed_angle2d({1.0, 0.0}, {q.x - p.x, q.y - p.y}, &angle);
    return angle > kReadingUpper || angle <= kReadingLower ? -1 : 1;
}

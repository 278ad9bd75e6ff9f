// Corner classification, convex reduction and polygon combination.

#include "geometry/zx_combine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "geometry/zx_clip.h"
#include "geometry/zx_combine_detail.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_outline.h"
#include "geometry/zx_pointlist.h"
#include "geometry/zx_polygon.h"
#include "geometry/zx_print.h"
#include "geometry/zx_simplify.h"
#include "geometry/zx_vector.h"

namespace {

bool within_tol(const ZxPoint2d& p, const ZxPoint2d& q, double tol)
{
    double d = 0.0;
    int flag = 0;
    zx_dist2d_tol(p.x, p.y, q.x, q.y, tol, &d, &flag);
    return flag == 1;
}

// ---------------------------------------------------------------- zxc212 --

// The inner angle class of corner k against the nearest corners before and
// after it (cyclically over the open ring 0 .. k_count-1) that do not
// coincide with it.
int corner_class(const ZxPoint2d* pts, int k_count, int k, double tol)
{
    int prev = -1, next = -1;
    for (int s = 1; s < k_count; ++s) {
        const int i = ((k - s) % k_count + k_count) % k_count;
        if (!within_tol(pts[i], pts[k], tol)) {
            prev = i;
            break;
        }
    }
    for (int s = 1; s < k_count; ++s) {
        const int i = (k + s) % k_count;
        if (!within_tol(pts[i], pts[k], tol)) {
            next = i;
            break;
        }
    }
    if (prev < 0 || next < 0) return kZxCornerConvex;
    double deg_signed = 0.0, deg_360 = 0.0;
    int st = 0;
    zxa206(pts[prev].x, pts[prev].y, pts[k].x, pts[k].y, pts[next].x, pts[next].y, tol,
           &deg_signed, &deg_360, &st);
    // The tolerance is compared with degrees here.
    return deg_360 - 180.0 > tol ? kZxCornerReflex : kZxCornerConvex;
}

// ----------------------------------------------------------- piece store --

constexpr int kOnBoundary = 2;

struct Pieces {
    ZxSeg2d* seg;
    int* code;
    int count;
};

bool overlapping(const ZxSeg2d& p, const ZxSeg2d& q, double tol)
{
    int code = 0, st = 0;
    double xs = 0, ys = 0, xe = 0, ye = 0;
    zx_seg_overlap2d(p.p1.x, p.p1.y, p.p2.x, p.p2.y, q.p1.x, q.p1.y, q.p2.x, q.p2.y, tol, 0, &code,
                     &xs, &ys, &xe, &ye, &st);
    return st == 0 && code == 0;
}

struct Extent {
    double xmin, xmax, ymin, ymax;
};

Extent extent_of(int n, const ZxPoint2d* pts)
{
    Extent e{0, 0, 0, 0};
    int i0 = 0, i1 = 0, i2 = 0, i3 = 0;
    zx_points_extent2d(n, pts, &e.xmax, &e.xmin, &e.ymax, &e.ymin, &i0, &i1, &i2, &i3);
    return e;
}

// Cuts every edge of p by the boundary of q into the pieces list (room for
// cap). Returns 0, or the combination's status 2 or 3.
int cut_edges(int np, const ZxPoint2d* p, int nq, const ZxPoint2d* q, int oq, const Extent& eq,
              double tol, int cap, Pieces* out)
{
    out->count = 0;
    for (int k = 1; k <= np - 1; ++k) {
        const ZxPoint2d& s = p[k - 1];
        const ZxPoint2d& e = p[k];
        const bool far = std::min(s.x, e.x) > eq.xmax + tol || std::max(s.x, e.x) < eq.xmin - tol ||
                         std::min(s.y, e.y) > eq.ymax + tol || std::max(s.y, e.y) < eq.ymin - tol;
        if (far) {
            if (out->count >= cap) return 3;
            out->seg[out->count] = {s, e};
            // Far from q means inside q's region exactly when q is a hole.
            out->code[out->count] = oq == kZxCounterClockwise ? kZxPieceRight : kZxPieceLeft;
            ++out->count;
            continue;
        }
        int mode = oq + 1;
        int got = cap - out->count;
        int st = 0;
        zxc402(1, nq, q, s.x, s.y, e.x, e.y, tol, &mode, &got, out->seg + out->count,
               out->code + out->count, &st);
        if (st == 1 || st == 3) return 3;
        if (st == 2) return 2;
        out->count += got;
    }
    return 0;
}

struct LoopWriter {
    int cap;
    int done = 0;
    int w = 0;
    int* starts;
    int* counts;
    ZxPoint2d* out;
    int max_points;

    // Copies a whole polygon as one loop: 0, or status 1 or 2.
    int copy(int n, const ZxPoint2d* pts)
    {
        if (done >= cap) return 1;
        if (n > max_points - w) return 2;
        for (int i = 0; i < n; ++i) out[w + i] = pts[i];
        starts[done] = w;
        counts[done] = n;
        w += n;
        ++done;
        return 0;
    }
};

}  // namespace

void zxc212(int n, const ZxPoint2d* pts, double tol, int* flags, int* status)
{
    *status = 1;
    if (n < 1) return;
    std::vector<ZxPoint2d> scratch;
    try {
        scratch.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        return;
    }
    int m = 0;
    zx_simplify_polygon2d(n, pts, kZxSimplifyAll, tol, flags, &m, scratch.data());
    int crossed = 0;
    zx_polygon_self_intersects2d(m, scratch.data(), tol, &crossed);
    if (crossed != 0) return;

    zx_simplify_polygon2d(n, pts, kZxSimplifyNone, tol, flags, &m, scratch.data());
    const int k_count = n - 1;
    for (int k = 1; k <= n - 2; ++k) {
        if (flags[k] == kZxCornerOrdinary) flags[k] = corner_class(pts, k_count, k, tol);
    }
    if (flags[0] == kZxCornerOrdinary) flags[0] = corner_class(pts, k_count, 0, tol);
    flags[n - 1] = flags[0];
    *status = 0;
}

void zx_convex_polygon2d(int* n, ZxPoint2d* pts, double tol, ZxPoint2d* work, int* marks,
                         int* status)
{
    *status = 2;
    if (*n < 1) return;
    int m = 0;
    zx_simplify_polygon2d(*n, pts, kZxSimplifyAll, tol, marks, &m, work);
    int crossed = 0;
    zx_polygon_self_intersects2d(m, work, tol, &crossed);
    if (crossed != 0) return;
    int st = 0;
    zxc212(m, work, tol, marks, &st);
    if (st != 0) return;

    bool dropped_any = false;
    std::vector<ZxPoint2d> kept;
    try {
        kept.reserve(static_cast<std::size_t>(m) + 1);
    } catch (const std::bad_alloc&) {
        return;
    }
    for (;;) {
        kept.clear();
        for (int i = 0; i < m; ++i) {
            if (marks[i] == kZxCornerConvex) kept.push_back(work[i]);
        }
        const int k = static_cast<int>(kept.size());
        // No convex corner at all: not a clockwise polygon.
        if (k == 0) return;
        if (k == m) break;
        dropped_any = true;
        if (!within_tol(kept.back(), kept.front(), tol)) kept.push_back(kept.front());
        m = static_cast<int>(kept.size());
        std::copy(kept.begin(), kept.end(), work);
        zxc212(m, work, tol, marks, &st);
        if (st != 0) return;
    }
    std::copy(work, work + m, pts);
    *n = m;
    *status = dropped_any ? 0 : 1;
}

namespace zx_detail {

bool combine_polygons(int mode, int na, const ZxPoint2d* a, int nb, const ZxPoint2d* b, int* loops,
                      int* starts, int* counts, ZxPoint2d* out, int max_points, double tol,
                      int max_pieces, bool print, int* status)
{
    LoopWriter lw{*loops, 0, 0, starts, counts, out, max_points};
    *loops = 0;

    // One store for both polygons: the first half for a, the second for b.
    const std::size_t half = max_pieces > 0 ? static_cast<std::size_t>(max_pieces) : 0;
    std::unique_ptr<ZxSeg2d[]> seg;
    if (half > 0) seg.reset(new (std::nothrow) ZxSeg2d[2 * half]);
    if (!seg) {
        if (print) zx_detail::print_line("zxc501  sen GETML ERROR \n");
        *status = 3;
        return false;
    }
    std::unique_ptr<int[]> code(new (std::nothrow) int[2 * half]);
    if (!code) {
        if (print) zx_detail::print_line("zxc501  ist GETML ERROR \n");
        *status = 3;
        return false;
    }

    double area = 0.0;
    int oa = 0, ob = 0;
    zx_polygon_area2d(na, a, &area, &oa);
    zx_polygon_area2d(nb, b, &area, &ob);
    const Extent ea = extent_of(na, a);
    const Extent eb = extent_of(nb, b);

    const bool apart = ea.xmin > eb.xmax + tol || eb.xmin > ea.xmax + tol ||
                       ea.ymin > eb.ymax + tol || eb.ymin > ea.ymax + tol;
    if (apart) {
        const bool cw_a = oa == kZxClockwise;
        const bool cw_b = ob == kZxClockwise;
        // Union: a stays unless b's region covers it, and the same for b;
        // intersection: a stays where b is a hole around it.
        const bool take_a = mode != 0 ? cw_b : !cw_b;
        const bool take_b = mode != 0 ? cw_a : !cw_a;
        int st = 0;
        if (take_a) st = lw.copy(na, a);
        if (st == 0 && take_b) st = lw.copy(nb, b);
        *loops = lw.done;
        *status = st;
        return false;
    }

    Pieces pa{seg.get(), code.get(), 0};
    Pieces pb{seg.get() + half, code.get() + half, 0};
    int st = cut_edges(na, a, nb, b, ob, eb, tol, max_pieces, &pa);
    if (st == 0) st = cut_edges(nb, b, na, a, oa, ea, tol, max_pieces, &pb);
    if (st != 0) {
        *status = st;
        return true;
    }

    // Boundary pieces shared by both and running opposite ways are dropped.
    for (int i = 0; i < pa.count; ++i) {
        if (pa.code[i] != kOnBoundary) continue;
        const ZxSeg2d& p = pa.seg[i];
        for (int j = 0; j < pb.count; ++j) {
            if (pb.code[j] != kOnBoundary && pb.code[j] != -kOnBoundary) continue;
            const ZxSeg2d& q = pb.seg[j];
            if (!overlapping(p, q, tol)) continue;
            const double px = (p.p1.x - p.p2.x) * (q.p1.x - q.p2.x);
            const double py = (p.p1.y - p.p2.y) * (q.p1.y - q.p2.y);
            if (!(px > tol) && !(py > tol)) {
                pa.code[i] = -kOnBoundary;
                pb.code[j] = -kOnBoundary;
            }
        }
    }

    // Union: drop the pieces inside the other region; intersection: outside.
    const int unwanted = mode != 0 ? kZxPieceRight : kZxPieceLeft;
    for (Pieces* p : {&pa, &pb}) {
        for (int i = 0; i < p->count; ++i) {
            if (p->code[i] == unwanted) p->code[i] = -unwanted;
        }
    }

    Pieces* lists[2] = {&pa, &pb};
    *status = 0;
    for (;;) {
        int li = -1, ci = -1;
        for (int l = 0; l < 2 && li < 0; ++l) {
            for (int i = 0; i < lists[l]->count; ++i) {
                if (lists[l]->code[i] > 0) {
                    li = l;
                    ci = i;
                    break;
                }
            }
        }
        if (li < 0) break;
        if (lw.done >= lw.cap) {
            *status = 1;
            break;
        }
        const int start = lw.w;
        if (lw.w >= max_points) {
            *status = 2;
            break;
        }
        out[lw.w++] = lists[li]->seg[ci].p1;
        bool overflow = false;
        for (;;) {
            Pieces& cur = *lists[li];
            Pieces& other = *lists[1 - li];
            if (lw.w >= max_points) {
                overflow = true;
                break;
            }
            const ZxSeg2d piece = cur.seg[ci];
            out[lw.w++] = piece.p2;
            if (cur.code[ci] == kOnBoundary) {
                for (int j = 0; j < other.count; ++j) {
                    if (other.code[j] == kOnBoundary && overlapping(piece, other.seg[j], tol)) {
                        other.code[j] = -kOnBoundary;
                    }
                }
            }
            cur.code[ci] = -cur.code[ci];
            const int nx = (ci + 1) % cur.count;
            if (cur.code[nx] > 0) {
                ci = nx;
                continue;
            }
            int found = -1;
            for (int j = 0; j < other.count; ++j) {
                if (other.code[j] > 0 && std::abs(other.seg[j].p1.x - piece.p2.x) <= tol &&
                    std::abs(other.seg[j].p1.y - piece.p2.y) <= tol) {
                    found = j;
                    break;
                }
            }
            if (found < 0) break;
            li = 1 - li;
            ci = found;
        }
        if (overflow) {
            *status = 2;
            break;
        }
        const int count = lw.w - start;
        if (count <= 3) {
            lw.w = start;
            continue;
        }
        starts[lw.done] = start;
        counts[lw.done] = count;
        ++lw.done;
    }
    *loops = lw.done;
    return true;
}

}  // namespace zx_detail

void zxc501(int mode, int na, const ZxPoint2d* a, int nb, const ZxPoint2d* b, int* loops,
            int* starts, int* counts, ZxPoint2d* out, int max_points, double tol, int max_pieces,
            int* status)
{
    zx_detail::combine_polygons(mode, na, a, nb, b, loops, starts, counts, out, max_points, tol,
                                max_pieces, true, status);
}

void zx_polygon_difference2d(int na, const ZxPoint2d* pts_a, int nb, const ZxPoint2d* pts_b,
                             int* loops, int* starts, int* counts, ZxPoint2d* points,
                             int max_points, double tol, int max_pieces, int* status)
{
    const int cap = *loops;
    *loops = 0;
    for (int i = 0; i < cap; ++i) starts[i] = counts[i] = 0;
    *status = 0;

    std::vector<ZxPoint2d> cut;
    std::vector<ZxSeg2d> inside, shared, edges, chain;
    try {
        cut.resize(kZxDifferenceCutPoints);
        inside.reserve(kZxDifferenceMaxPieces);
        shared.reserve(kZxDifferenceMaxPieces);
    } catch (const std::bad_alloc&) {
        *status = 3;
        return;
    }
    int cut_loops = kZxDifferenceCutLoops;
    int cut_starts[kZxDifferenceCutLoops];
    int cut_counts[kZxDifferenceCutLoops];
    int st = 0;
    zxc501(0, na, pts_a, nb, pts_b, &cut_loops, cut_starts, cut_counts, cut.data(),
           kZxDifferenceCutPoints, tol, max_pieces, &st);
    if (st != 0) {
        *status = st;
        return;
    }
    if (cut_loops == 0) {
        // The polygons do not meet: a is the result.
        if (cap < 1) {
            *status = 1;
            return;
        }
        if (na > max_points || na > kZxDifferenceMaxPoints) {
            *status = 2;
            return;
        }
        std::copy(pts_a, pts_a + na, points);
        starts[0] = 0;
        counts[0] = na;
        *loops = 1;
        *status = -1;
        return;
    }
    if (cut_loops > kZxDifferenceMaxCutLoops) {
        *status = 1;
        return;
    }

    // The intersection's edges: inside a, or along a's boundary. Both lists
    // run against the intersection loops (end first).
    ZxSeg2d pieces[kZxDifferenceMaxPieces];
    int pc[kZxDifferenceMaxPieces];
    for (int l = 0; l < cut_loops; ++l) {
        const ZxPoint2d* lp = cut.data() + cut_starts[l];
        for (int k = 1; k < cut_counts[l]; ++k) {
            int mode = kZxOrientUnknown, count = kZxDifferenceMaxPieces, cst = 0;
            zxc402(0, na, pts_a, lp[k - 1].x, lp[k - 1].y, lp[k].x, lp[k].y, tol, &mode, &count,
                   pieces, pc, &cst);
            for (int i = 0; i < count; ++i) {
                const ZxSeg2d rev{pieces[i].p2, pieces[i].p1};
                if (pc[i] == kZxPieceRight && inside.size() < kZxDifferenceMaxPieces) {
                    inside.push_back(rev);
                } else if (pc[i] == kZxPieceOnEdge && shared.size() < kZxDifferenceMaxPieces) {
                    shared.push_back(rev);
                }
            }
        }
    }
    if (inside.empty()) {
        *status = -2;
        return;
    }
    if (shared.empty()) {
        *status = 4;
        return;
    }

    // a's edges without the shared parts.
    std::vector<char> edge_taken, inside_taken;
    try {
        std::vector<ZxSeg2d> rest(shared.size() + 1);
        for (int k = 1; k < na; ++k) {
            int count = 0, untouched = 0;
            zx_seg_minus_segs2d(pts_a[k - 1].x, pts_a[k - 1].y, pts_a[k].x, pts_a[k].y,
                                static_cast<int>(shared.size()), shared.data(), tol, &count,
                                rest.data(), &untouched);
            edges.insert(edges.end(), rest.begin(), rest.begin() + count);
        }
        edge_taken.assign(edges.size(), 0);
        inside_taken.assign(inside.size(), 0);
        chain.reserve(edges.size() + inside.size());
    } catch (const std::bad_alloc&) {
        *status = 3;
        return;
    }

    auto take = [&](const std::vector<ZxSeg2d>& list, std::vector<char>& taken,
                    const ZxPoint2d& end) -> int {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!taken[i] && within_tol(list[i].p1, end, tol)) {
                taken[i] = 1;
                return static_cast<int>(i);
            }
        }
        return -1;
    };

    int w = 0;
    for (;;) {
        int first = -1;
        for (std::size_t i = 0; i < edges.size(); ++i) {
            if (!edge_taken[i]) {
                first = static_cast<int>(i);
                break;
            }
        }
        if (first < 0) break;
        edge_taken[static_cast<std::size_t>(first)] = 1;
        chain.assign(1, edges[static_cast<std::size_t>(first)]);
        bool taking_inside = false;
        int steps = 0;
        for (;;) {
            if (++steps > kZxDifferenceMaxSteps) {
                *status = 5;
                return;
            }
            const ZxPoint2d end = chain.back().p2;
            int got = -1;
            if (!taking_inside) {
                got = take(edges, edge_taken, end);
                if (got >= 0) {
                    chain.push_back(edges[static_cast<std::size_t>(got)]);
                    continue;
                }
            }
            got = take(inside, inside_taken, end);
            if (got >= 0) {
                chain.push_back(inside[static_cast<std::size_t>(got)]);
                taking_inside = true;
                continue;
            }
            if (within_tol(end, chain.front().p1, tol)) break;
            taking_inside = false;
        }
        if (chain.size() == 1) break;

        if (*loops >= cap) {
            *status = 1;
            return;
        }
        if (chain.size() > kZxDifferenceMaxPieces) {
            *status = 2;
            return;
        }
        // One point per piece and the first point again at the end.
        const int npts = static_cast<int>(chain.size()) + 1;
        if (npts > max_points) {
            *status = 2;
            return;
        }
        if (npts > kZxDifferenceMaxPoints - w) {
            *status = 3;
            return;
        }
        int nseg = static_cast<int>(chain.size());
        int np = 0;
        zx_chain_points2d(&nseg, chain.data(), &np, points + w, 1);
        points[w + npts - 1] = points[w];
        starts[*loops] = w;
        counts[*loops] = npts;
        ++*loops;
        w += npts;
    }
    *status = 0;
}

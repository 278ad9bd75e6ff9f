// Whole outlines in the plane.

#include "geometry/zx_outline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "geometry/zx_clip.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_segrel2d.h"
#include "geometry/zx_vector.h"

namespace {

double dist_tol(const ZxPoint2d& a, const ZxPoint2d& b, double tol)
{
    double d = 0.0;
    int flag = 0;
    zx_dist2d_tol(a.x, a.y, b.x, b.y, tol, &d, &flag);
    return d;
}

}  // namespace

void zx_polyline_seg_intersections2d(int n, const ZxPoint2d* pts, double x1, double y1, double x2,
                                     double y2, double tol, int* count, ZxPoint2d* out, int* fail)
{
    *count = 0;
    if (n < 2) {
        *fail = 1;
        return;
    }
    std::vector<double> dist;
    try {
        dist.reserve(static_cast<size_t>(n - 1));
    } catch (const std::bad_alloc&) {
        *fail = 1;
        return;
    }
    const ZxPoint2d p1{x1, y1};
    int found = 0;
    for (int k = 0; k <= n - 2; ++k) {
        double x = 0.0, y = 0.0;
        int st = 0;
        zx_seg_intersect2d(kZxSegments, pts[k].x, pts[k].y, pts[k + 1].x, pts[k + 1].y, x1, y1, x2,
                           y2, tol, &x, &y, &st);
        if (st != 0) continue;
        out[found++] = {x, y};
        dist.push_back(dist_tol(p1, {x, y}, tol));
    }
    if (found == 0) {
        *fail = 1;
        return;
    }
    // Exchange sort by the distance from P1.
    for (int k = 0; k < found - 1; ++k) {
        for (int j = k + 1; j < found; ++j) {
            if (dist[static_cast<size_t>(j)] < dist[static_cast<size_t>(k)]) {
                std::swap(dist[static_cast<size_t>(j)], dist[static_cast<size_t>(k)]);
                std::swap(out[j], out[k]);
            }
        }
    }
    int kept = 1;
    for (int k = 1; k < found; ++k) {
        if (dist[static_cast<size_t>(k)] - dist[static_cast<size_t>(k) - 1] < tol) continue;
        out[kept++] = out[k];
    }
    *count = kept;
}

void zx_seg_minus_segs2d(double x1, double y1, double x2, double y2, int m, const ZxSeg2d* segs,
                         double tol, int* count, ZxSeg2d* pieces, int* untouched)
{
    *untouched = 0;
    int cnt = 1;
    pieces[0] = {{x1, y1}, {x2, y2}};
    for (int s = 0; s < m && cnt > 0; ++s) {
        const ZxSeg2d& cut = segs[s];
        int end = cnt;
        for (int i = 0; i < end;) {
            const ZxSeg2d q = pieces[i];
            ZxSeg2d parts[2]{};
            int c = 0, code = 0;
            zx_seg_subtract2d(q.p1.x, q.p1.y, q.p2.x, q.p2.y, cut.p1.x, cut.p1.y, cut.p2.x,
                              cut.p2.y, tol, parts, &c, &code);
            if (code != 0) {
                ++i;
                continue;
            }
            if (c == 0) {
                for (int j = i; j + 1 < cnt; ++j) pieces[j] = pieces[j + 1];
                --cnt;
                --end;
                continue;
            }
            pieces[i] = parts[0];
            if (c == 2) pieces[cnt++] = parts[1];
            ++i;
        }
    }
    if (cnt == 0) {
        *count = 0;
        return;
    }
    const ZxPoint2d p1{x1, y1};
    if (cnt >= 2) {
        for (int k = 0; k < cnt - 1; ++k) {
            int best = k;
            double best_d = dist_tol(p1, pieces[k].p1, tol);
            for (int j = k + 1; j < cnt; ++j) {
                const double d = dist_tol(p1, pieces[j].p1, tol);
                if (d <= best_d) {
                    best = j;
                    best_d = d;
                }
            }
            std::swap(pieces[k], pieces[best]);
        }
    } else {
        const ZxSeg2d& q = pieces[0];
        if (std::fabs(q.p1.x - x1) <= tol && std::fabs(q.p1.y - y1) <= tol &&
            std::fabs(q.p2.x - x2) <= tol && std::fabs(q.p2.y - y2) <= tol) {
            *untouched = 1;
        }
    }
    *count = cnt;
}

int zx_insert_points2d(int n, const ZxPoint2d* src, int k, const int* idx, const ZxPoint2d* ins,
                       ZxPoint2d* dst, int* n_out)
{
    *n_out = n;
    if (k < 0 || k > kZxInsertMax || n < 0) return 1;
    int at[kZxInsertMax];
    for (int j = 0; j < k; ++j) {
        if (idx[j] < 0 || idx[j] >= n) return 1;
        at[j] = idx[j];
    }
    if (dst != src && n > 0) std::memmove(dst, src, static_cast<size_t>(n) * sizeof(ZxPoint2d));
    int cur = n;
    for (int j = 0; j < k; ++j) {
        const int pos = at[j] + 1;
        for (int i = cur; i > pos; --i) dst[i] = dst[i - 1];
        dst[pos] = ins[j];
        ++cur;
        for (int l = j + 1; l < k; ++l) {
            if (at[l] >= at[j]) ++at[l];
        }
    }
    *n_out = cur;
    return 0;
}

namespace {

// The first edge k (1 .. n-1, from point k-1 to point k) on which p lies
// (on-segment code 1 or 2), with that code; 0 when none.
int edge_holding(int n, const ZxPoint2d* poly, const ZxPoint2d& p, double tol, int* code)
{
    for (int k = 1; k <= n - 1; ++k) {
        int c = 0;
        zx_point_on_seg2d(p.x, p.y, poly[k - 1].x, poly[k - 1].y, poly[k].x, poly[k].y, tol, &c);
        if (c == 1 || c == 2) {
            *code = c;
            return k;
        }
    }
    return 0;
}

// True when the piece crosses one of the chords properly or is the same
// segment as one.
bool clashes(const ZxSeg2d& piece, int nchords, const ZxSeg2d* chords, double tol)
{
    for (int c = 0; c < nchords; ++c) {
        const ZxSeg2d& ch = chords[c];
        double x = 0.0, y = 0.0;
        int icr = 0, ier = 0;
        zxa509(piece.p1.x, piece.p1.y, piece.p2.x, piece.p2.y, ch.p1.x, ch.p1.y, ch.p2.x, ch.p2.y,
               tol, &x, &y, &icr, &ier);
        if (ier == 0 && icr == kZxCrossInside) return true;
        if (icr == kZxCrossParallel) {
            zxa510(piece.p1.x, piece.p1.y, piece.p2.x, piece.p2.y, ch.p1.x, ch.p1.y, ch.p2.x,
                   ch.p2.y, tol, &x, &y, &icr, &ier);
            if (ier == 0 && icr == kZxOverlapSame) return true;
        }
    }
    return false;
}

}  // namespace

void zx_polygon_add_chords2d(int mode, int n, const ZxPoint2d* pts, int m, const ZxSeg2d* lines,
                             double tol, ZxPoint2d* out, int* n_out, int* nchords, ZxSeg2d* chords,
                             int* nfree, int* free_idx)
{
    *n_out = 0;
    *nchords = 0;
    *nfree = 0;
    if (n < 0) return;
    if (out != pts && n > 0) std::memmove(out, pts, static_cast<size_t>(n) * sizeof(ZxPoint2d));
    *n_out = n;
    if (m <= 0) return;

    // Rooms of the caller's arrays (see the header); every insertion and
    // chord is checked against them.
    const std::int64_t point_room = n + static_cast<std::int64_t>(m) * std::max(n - 1, 0);
    const std::int64_t chord_room = static_cast<std::int64_t>(m) * std::max(n - 2, 1);
    const std::int64_t piece_room = point_room + 2;
    std::vector<ZxSeg2d> pieces;
    std::vector<int> codes;
    if (mode != kZxChordsWhole) {
        try {
            pieces.resize(static_cast<size_t>(piece_room));
            codes.resize(static_cast<size_t>(piece_room));
        } catch (const std::bad_alloc&) {
            for (int l = 0; l < m; ++l) free_idx[(*nfree)++] = l;
            return;
        }
    }

    for (int l = 0; l < m; ++l) {
        const int before = *nchords;
        int count = 0;
        const ZxSeg2d* list = nullptr;
        const int whole_code = kZxPieceRight;
        const int* list_codes = &whole_code;
        if (mode == kZxChordsWhole) {
            count = 1;
            list = &lines[l];
        } else {
            int orient = kZxOrientUnknown;
            int st = 0;
            count = static_cast<int>(piece_room);
            zxc402(1, *n_out, out, lines[l].p1.x, lines[l].p1.y, lines[l].p2.x, lines[l].p2.y, tol,
                   &orient, &count, pieces.data(), codes.data(), &st);
            if (st == 2 || st == 3) count = 0;
            list = pieces.data();
            list_codes = codes.data();
        }
        for (int p = 0; p < count; ++p) {
            if (list_codes[mode == kZxChordsWhole ? 0 : p] != kZxPieceRight) continue;
            const ZxSeg2d piece = list[p];
            int cs = 0, ce = 0;
            const int ks = edge_holding(*n_out, out, piece.p1, tol, &cs);
            const int ke = edge_holding(*n_out, out, piece.p2, tol, &ce);
            if (ks == 0 || ke == 0) continue;
            if (mode != kZxChordsWhole && clashes(piece, *nchords, chords, tol)) continue;
            const int adds = mode == kZxChordsOnly ? 0 : (cs == 2 ? 1 : 0) + (ce == 2 ? 1 : 0);
            if (*nchords >= chord_room || *n_out + adds > point_room) continue;
            chords[(*nchords)++] = piece;
            if (adds == 0) continue;
            int idx[2];
            ZxPoint2d ins[2];
            int k = 0;
            if (cs == 2) {
                idx[k] = ks - 1;
                ins[k++] = piece.p1;
            }
            if (ce == 2) {
                idx[k] = ke - 1;
                ins[k++] = piece.p2;
            }
            zx_insert_points2d(*n_out, out, k, idx, ins, out, n_out);
        }
        if (mode != kZxChordsWhole && *nchords == before) free_idx[(*nfree)++] = l;
    }
}

void zx_split_polygon_by_chords2d(int n, const ZxPoint2d* pts, int* regions, const ZxSeg2d* chords,
                                  double tol, int cap, int* starts, int* counts, ZxPoint2d* out,
                                  int* status)
{
    const int asked = *regions;
    if (asked < 1 || n < 2) {
        *regions = 0;
        *status = kZxSplitIncomplete;
        return;
    }
    if (static_cast<std::int64_t>(cap) < n + 3 * static_cast<std::int64_t>(asked) - 3) {
        *status = kZxSplitNoRoom;
        return;
    }
    const int nchords = asked - 1;
    // Every region holds a subset of the polygon's n - 1 points; each gets a
    // slot of n points (room for its closing point).
    const size_t slot = static_cast<size_t>(n);
    std::vector<ZxPoint2d> work;
    std::vector<int> size, list, next;
    std::vector<char> used;
    try {
        work.resize(slot * static_cast<size_t>(asked));
        size.assign(static_cast<size_t>(asked), 0);
        used.assign(static_cast<size_t>(nchords), 0);
        list.reserve(static_cast<size_t>(asked));
        next.reserve(static_cast<size_t>(asked));
    } catch (const std::bad_alloc&) {
        *status = kZxSplitNoMemory;
        return;
    }

    auto near = [tol](const ZxPoint2d& a, const ZxPoint2d& b) {
        return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
    };
    for (int i = 0; i < n - 1; ++i) work[static_cast<size_t>(i)] = pts[i];
    size[0] = n - 1;
    int created = 1;
    list.push_back(0);

    bool split_any = true;
    while (split_any && created < asked) {
        split_any = false;
        next.clear();
        for (const int r : list) {
            ZxPoint2d* rp = &work[slot * static_cast<size_t>(r)];
            const int rn = size[static_cast<size_t>(r)];
            for (int c = 0; c < nchords; ++c) {
                if (used[static_cast<size_t>(c)]) continue;
                int hits = 0, first = -1, second = -1;
                for (int i = 0; i < rn; ++i) {
                    const int h = (near(rp[i], chords[c].p1) ? 1 : 0) + (near(rp[i], chords[c].p2) ? 1 : 0);
                    hits += h;
                    if (h > 0) {
                        if (first < 0) {
                            first = i;
                        } else if (second < 0) {
                            second = i;
                        }
                    }
                }
                // Two matches on two distinct points: the chord crosses R.
                if (hits != 2 || second < 0) continue;
                const int nr = created;
                ZxPoint2d* np = &work[slot * static_cast<size_t>(nr)];
                int kn = 0;
                for (int i = first; i <= second; ++i) np[kn++] = rp[i];
                int kr = 0;
                for (int i = 0; i < rn; ++i) {
                    if (i > first && i < second) continue;
                    rp[kr++] = rp[i];
                }
                size[static_cast<size_t>(r)] = kr;
                size[static_cast<size_t>(nr)] = kn;
                ++created;
                used[static_cast<size_t>(c)] = 1;
                next.push_back(r);
                next.push_back(nr);
                split_any = true;
                break;
            }
        }
        list.swap(next);
    }

    int at = 0;
    for (int r = 0; r < asked; ++r) {
        starts[r] = at;
        if (r >= created) {
            counts[r] = 0;
            continue;
        }
        const ZxPoint2d* rp = &work[slot * static_cast<size_t>(r)];
        const int rn = size[static_cast<size_t>(r)];
        for (int i = 0; i < rn; ++i) out[at + i] = rp[i];
        out[at + rn] = rp[0];
        counts[r] = rn + 1;
        at += rn + 1;
    }
    *regions = created;
    *status = created == asked ? kZxSplitOk : kZxSplitIncomplete;
}

// qor_getSlabArea: the loops of one floor part's slab that remain where
// foundations, their extra thicknesses and low walls at the slab's height cut
// it away, with the outlines of the members that cut it.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_clip.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_pointlist.h"
#include "geometry/zx_polygon.h"
#include "geometry/zx_segrel2d.h"
#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kOutlineTol = 0.0001;  // repeated outline points
constexpr double kLevelTol = 0.1;       // a linked beam's top against the slab bottom
constexpr double kFitTol = 0.0001;      // edge against wall line and wall outline
constexpr double kParallelTol = 0.1;    // wall outline edge parallel to a slab edge
constexpr double kLineTol = 0.000001;   // line intersections of the fitted edge
constexpr double kInsertTol = 0.1;      // an inserted point this close to its neighbour is left out
// Changes of the slab loops per member and loop: every change restarts the
// member walk, so the walk is bounded against a member that keeps changing a
// loop without end.
constexpr long kMaxChangesPerMember = 4;

// One extra-thickness polygon that cut a slab loop.
struct KMasiKiri {
    int loop = 0;  // slab loop
    int kind = 0;  // 0 a side of an extra-thickness record, 1 an overlap record
    int rec = 0;
    int side = 0;  // 2 or 3 for kind 0, 0 for kind 1
    std::vector<ZxPoint2d> poly;
};

// The shortest distance between two segments that do not cross.
double seg_min_dist(ZxPoint2d a0, ZxPoint2d a1, ZxPoint2d b0, ZxPoint2d b1)
{
    auto point_seg = [](ZxPoint2d p, ZxPoint2d s0, ZxPoint2d s1) {
        const double dx = s1.x - s0.x, dy = s1.y - s0.y;
        const double l2 = dx * dx + dy * dy;
        double t = l2 > 0 ? ((p.x - s0.x) * dx + (p.y - s0.y) * dy) / l2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        return std::hypot(p.x - (s0.x + t * dx), p.y - (s0.y + t * dy));
    };
    return std::min({point_seg(a0, b0, b1), point_seg(a1, b0, b1), point_seg(b0, a0, a1), point_seg(b1, a0, a1)});
}

// The half depth of a foundation beam or strip footing in these height ranges.
double half_depth(const T_kj_KisoGlist& l) { return (l.sec[0][0] / 10) * 0.5; }

// Moves the edges of the floor outline that run along a low wall standing on
// a supporting foundation beam onto the wall's face.
void fit_to_walls(int nYuka, int part, double slab_bottom, int cap, std::vector<ZxPoint2d>& loop0)
{
    const int nk = ntb_kiso_count(kj_Kisoh, KJ_KISOH_MEMNO);
    const int nw = ntb_kiso_count(kj_inpwall, KJ_INPWALL_MEMNO);
    for (int j = 0; j < nk; ++j) {
        const T_kj_Kisoh& k = kj_Kisoh[static_cast<std::size_t>(j)];
        if (k.nType != 1 || k.nYukap < 0 || k.nTopHoseiKind == 0) continue;
        if (k.nYukap != nYuka || k.nYukaPart != part) {
            const T_kj_KisoGlist* l = ntb_KisoGlist(k.nListp);
            if (!l) continue;
            const double top = k.fCntz[1][0][2] + half_depth(*l) + qor_getKisoGN_TopHosei(j, 1);
            if (std::fabs(top - slab_bottom) > kLevelTol) continue;
        }
        int wall = -1;
        for (int w = 0; w < nw && wall < 0; ++w) {
            std::vector<int> idx, flags;
            qor_ChkWallOnKisoGParallel(w, idx, flags);
            for (std::size_t i = 0; i < idx.size(); ++i) {
                if (idx[i] == j && flags[i] == 1) wall = w;
            }
        }
        if (wall < 0) continue;
        const T_kj_inpwall& wr = kj_inpwall[static_cast<std::size_t>(wall)];
        ZxPoint2d wo[4 * kWallAreaStride];
        int np = 0, wc[4] = {0, 0, 0, 0};
        qor_getWallArea_fuse(wall, 0, &np, wc, wo);
        if (np != 1 || wc[0] != 5) continue;
        const ZxPoint2d x0{wr.xzahyo[0][0], wr.xzahyo[0][1]};
        const ZxPoint2d x1{wr.xzahyo[1][0], wr.xzahyo[1][1]};
        ZxVector2d wdir{};
        zx_unit_vector2d(x0, x1, &wdir);

        for (std::size_t i = 0; i + 1 < loop0.size(); ++i) {
            const std::size_t n = loop0.size();  // closed: loop0[n - 1] == loop0[0]
            const ZxPoint2d p = loop0[i], q = loop0[i + 1];
            double ix = 0, iy = 0;
            int icr = 0, ier = 0;
            zxa510(p.x, p.y, q.x, q.y, x0.x, x0.y, x1.x, x1.y, kFitTol, &ix, &iy, &icr, &ier);
            if (ier != 0 || icr < kZxOverlapPartial) continue;
            int orient = kZxOrientUnknown, count = 8, status = 0;
            ZxSeg2d pieces[8];
            int codes[8];
            zxc402(0, 5, wo, p.x, p.y, q.x, q.y, kFitTol, &orient, &count, pieces, codes, &status);
            if (status != 0 || std::none_of(codes, codes + count, [](int c) { return c == kZxPieceLeft; })) continue;
            ZxVector2d ed{};
            zx_unit_vector2d(p, q, &ed);
            int best = -1;
            double best_d = 0;
            for (int e = 0; e < 4; ++e) {
                ZxVector2d we{};
                zx_unit_vector2d(wo[e], wo[e + 1], &we);
                if (!zx_is_parallel2d(ed, we, kParallelTol)) continue;
                const double d = seg_min_dist(p, q, wo[e], wo[e + 1]);
                if (best < 0 || d < best_d - kFitTol) {
                    best = e;
                    best_d = d;
                }
            }
            if (best < 0) continue;
            const ZxPoint2d f0 = wo[best], f1 = wo[best + 1];
            const ZxPoint2d prev = i == 0 ? loop0[n - 2] : loop0[i - 1];
            const ZxPoint2d next = loop0[(i + 2) % (n - 1)];
            ZxPoint2d np0 = p, np1 = q;
            const bool par0 = zx_line_intersect2d(f0, f1, prev, p, kLineTol, &np0) != 0;
            const bool par1 = zx_line_intersect2d(f0, f1, q, next, kLineTol, &np1) != 0;
            ZxVector2d nd{};
            zx_unit_vector2d(np0, np1, &nd);
            const double dot = nd.x * ed.x + nd.y * ed.y;
            if (!par0 && !par1 && dot >= 0.9 && dot <= 1.1) {
                loop0[i] = np0;
                loop0[i + 1] = np1;
                if (i == 0) loop0[n - 1] = np0;
                if (i + 1 == n - 1) loop0[0] = np1;
            } else {
                // Keep the vertices and step out to the wall face between them.
                const ZxPoint2d a = p, b = q;
                const ZxPoint2d sa{a.x + wdir.y, a.y + wdir.x}, sb{b.x + wdir.y, b.y + wdir.x};
                ZxPoint2d qa{}, qb{};
                const bool pa = zx_line_intersect2d(f0, f1, a, sa, kLineTol, &qa) != 0;
                const bool pb = zx_line_intersect2d(f0, f1, b, sb, kLineTol, &qb) != 0;
                std::vector<ZxPoint2d> ins;
                if (!pa && std::hypot(qa.x - a.x, qa.y - a.y) > kInsertTol) ins.push_back(qa);
                if (!pb && std::hypot(qb.x - b.x, qb.y - b.y) > kInsertTol) ins.push_back(qb);
                if (ins.empty() || static_cast<int>(n + ins.size()) > cap) continue;
                loop0.insert(loop0.begin() + static_cast<long>(i + 1), ins.begin(), ins.end());
                i += ins.size();
            }
        }
    }
}

}  // namespace

int qor_getSlabArea(int nYuka, int part, int errflag, int collect, const QorSlabLoops& out)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *out.nLoop = 1;
    const int kiri_room = collect && out.nKiri ? *out.nKiri : 0;
    if (collect && out.nKiri) *out.nKiri = 0;
    const int cap = qor_GetKisoRyoikiTan_callocSize(-1);
    const int nk = ntb_kiso_count(kj_Kisoh, KJ_KISOH_MEMNO);
    const int nw = ntb_kiso_count(kj_inpwall, KJ_INPWALL_MEMNO);

    const T_kj_inpyuka* y = ntb_inpyuka(nYuka);
    if (!y || part < 0 || part > 1) {
        *out.nLoop = 0;
        QOR_DB_OUT;
        return -1;
    }
    const int listp = part == 0 ? y->slablistp : y->slablistp2();
    if (listp == -1) {
        *out.nLoop = 0;
        QOR_DB_OUT;
        return 0;
    }
    const T_kj_slablist* slab = ntb_slablist(listp);
    if (!slab) {
        *out.nLoop = 0;
        QOR_DB_OUT;
        return -1;
    }
    // Loop 0: the floor outline without repeated points, clockwise.
    const int np = std::clamp<int>(y->nloop, 0, 16);
    std::vector<ZxPoint2d> loop0;
    for (int i = 0; i < np; ++i) {
        const ZxPoint2d p{y->jloop[i][0], y->jloop[i][1]};
        if (i + 1 < np && std::fabs(p.x - y->jloop[i + 1][0]) <= kOutlineTol &&
            std::fabs(p.y - y->jloop[i + 1][1]) <= kOutlineTol) {
            continue;
        }
        loop0.push_back(p);
    }
    if (loop0.size() < 3) {
        *out.nLoop = 0;
        QOR_DB_OUT;
        return -1;
    }
    if (std::fabs(loop0.front().x - loop0.back().x) > kOutlineTol ||
        std::fabs(loop0.front().y - loop0.back().y) > kOutlineTol) {
        loop0.push_back(loop0.front());
    }
    zxc219(static_cast<int>(loop0.size()), loop0.data(), kZxClockwise, loop0.data());
    const double top = part == 0 ? y->level : y->level2;
    const double slab_range[2] = {top, top - slab->wsize[1] / 10};

    fit_to_walls(nYuka, part, slab_range[1], cap, loop0);

    std::vector<ZxPoint2d> loops(static_cast<std::size_t>(kSlabLoopMax) * static_cast<std::size_t>(cap));
    std::vector<int> counts(kSlabLoopMax, 0);
    if (static_cast<int>(loop0.size()) > cap) {
        qor_printf(3, __FILE__, __LINE__, "nCntTan[0](%d) MAX OVER\n", static_cast<int>(loop0.size()));
        *out.nLoop = 0;
        QOR_DB_OUT;
        return -1;
    }
    std::copy(loop0.begin(), loop0.end(), loops.begin());
    counts[0] = static_cast<int>(loop0.size());
    int nLoop = 1;

    std::vector<char> collected(static_cast<std::size_t>(nk + nw), 0);
    std::vector<std::vector<ZxPoint2d>> kiri_members;
    std::vector<KMasiKiri> masi_kiri;
    std::vector<ZxPoint2d> mem(static_cast<std::size_t>(cap)), base(static_cast<std::size_t>(cap));
    int result = 0;
    bool limit = false;
    long changes = 0;
    const long max_changes = kMaxChangesPerMember * kSlabLoopMax *
                             (nk + nw + 8L * ntb_kiso_count(kj_inpKMasi, KJ_INPKMASI_MEMNO) + 1);

    // After each cut: 0 go on, 1 restart the member walk, 3 restart at loop 0,
    // 10 the slab is gone, -1 an error.
    auto after = [&](int r) {
        if (r == 2 || r == -2) {
            if (trace) {
                qor_printf(1, __FILE__, __LINE__,
                           "スラブ領域保持数上限に到達しました。この部材によるスラブ領域の分割は行われません\n");
            }
            result = 2;
            limit = true;
        }
        if (nLoop == 0) {
            if (trace) qor_printf(1, __FILE__, __LINE__, "スラブ領域が完全に消滅しました\n");
            return 10;
        }
        if (r == -1) {
            if (trace) qor_printf(1, __FILE__, __LINE__, "スラブ領域取得エラー!!\n");
            return -1;
        }
        if (r == 3) return 3;
        if (r == 1) return 1;
        return 0;
    };

    int s = 0;
    while (s < nLoop) {
        int next = 0;  // what the member walk ended with
        for (int m = 0; m < nk + nw; ++m) {
            // The member's outline(s) and height ranges: up to two passes.
            struct Pass {
                const ZxPoint2d* pts;
                int n;
                double range[2];
            };
            Pass passes[2];
            int npass = 0;
            const bool is_beam_kind = m < nk && (kj_Kisoh[static_cast<std::size_t>(m)].nType == 1 ||
                                                  kj_Kisoh[static_cast<std::size_t>(m)].nType == 3);
            double beam_top = 0, beam_bottom = 0;
            int n = -1;
            if (m < nk) {
                const T_kj_Kisoh& k = kj_Kisoh[static_cast<std::size_t>(m)];
                if (k.nListp == -1) continue;
                const double z = k.fCntz[0][0][2];
                if (k.nType == 0) {
                    double add = 0;
                    qor_getKisoCArea(m, mem.data(), &n, 0, &add);
                    passes[npass++] = Pass{mem.data(), n, {k.fCntz[0][1][2] + add, z}};
                } else if (k.nType == 2) {
                    qor_getKisoDArea(m, mem.data(), &n, 0);
                    passes[npass++] = Pass{mem.data(), n, {k.fCntz[0][1][2], z}};
                } else if (k.nType == 1 || k.nType == 3) {
                    const T_kj_KisoGlist* l = ntb_kiso_beam_list(k);
                    const double half = l ? half_depth(*l) : 0;
                    const double hosei = qor_getKisoGN_TopHosei(m, -1);
                    beam_top = z + half + (k.nType == 1 ? hosei : 0);
                    beam_bottom = z - half;
                    if (k.nType == 1) {
                        qor_getKisoNGMotoArea(1, m, mem.data(), &n);
                        passes[npass++] = Pass{mem.data(), n, {z + half + hosei, z - half}};
                    } else {
                        int nb = -1;
                        qor_getKisoNGBaseMotoArea(m, mem.data(), &n, base.data(), &nb);
                        const double bh = l ? l->sizeB / 10.0 : 0;
                        passes[npass++] = Pass{mem.data(), n, {z + half + hosei, z - half + bh}};
                        passes[npass++] = Pass{base.data(), nb, {z - half + bh, z - half}};
                    }
                } else {
                    continue;
                }
            } else {
                const int w = m - nk;
                const T_kj_inpwall& wr = kj_inpwall[static_cast<std::size_t>(w)];
                const T_kj_slablist* wl = ntb_walllist(wr.nListp);
                ZxPoint2d wo[4 * kWallAreaStride];
                int wp = 0, wc[4] = {0, 0, 0, 0};
                qor_getWallArea_fuse(w, 0, &wp, wc, wo);
                if (wp != 1 || !wl) continue;
                n = wc[0];
                if (n > 0) std::copy(wo, wo + n, mem.begin());
                passes[npass++] = Pass{mem.data(), n, {wr.dBottom + wl->wsize[0] * 0.1, wr.dBottom}};
            }
            bool failed = false;
            for (int p = 0; p < npass; ++p) failed = failed || passes[p].n == -1;
            if (failed) {
                if (trace) qor_printf(1, __FILE__, __LINE__, "基礎柱・独立基礎・地中梁部材領域取得エラーです!!\n");
                *out.nLoop = 0;
                QOR_DB_OUT;
                return -1;
            }

            int act = 0;
            for (int p = 0; p < npass && act == 0; ++p) {
                int overlap = 0;
                const int r = qor_getSlabArea_Cut(cap, slab_range, passes[p].range, s, &nLoop, counts.data(),
                                                  loops.data(), passes[p].n, passes[p].pts, &overlap);
                if (collect && p == 0 && overlap && !collected[static_cast<std::size_t>(m)]) {
                    collected[static_cast<std::size_t>(m)] = 1;
                    kiri_members.emplace_back(passes[p].pts, passes[p].pts + passes[p].n);
                }
                act = after(r);
            }
            if (act == 0 && is_beam_kind) {
                std::vector<KMasiGNInpRec> recs;
                std::vector<KMasiGNInpOverRec> over;
                qor_getKisoGNMasi_Inp(m, recs, over);
                auto cut = [&](int kind, int rec, int side, const ZxPoint2d* poly, int pn, double upper, double lower) {
                    const double range[2] = {upper, lower};
                    int overlap = 0;
                    const int r = qor_getSlabArea_Cut(cap, slab_range, range, s, &nLoop, counts.data(), loops.data(),
                                                      pn, poly, &overlap);
                    if (collect && overlap) {
                        const bool known = std::any_of(masi_kiri.begin(), masi_kiri.end(), [&](const KMasiKiri& e) {
                            return e.loop == s && e.kind == kind && e.rec == rec && e.side == side;
                        });
                        if (!known) masi_kiri.push_back(KMasiKiri{s, kind, rec, side, {poly, poly + pn}});
                    }
                    return after(r);
                };
                for (std::size_t r = 0; r < recs.size() && act == 0; ++r) {
                    const KMasiGNInpRec& rec = recs[r];
                    if (rec.nCntKisoGNMasip[2] > 0) {
                        act = cut(0, static_cast<int>(r), 2, rec.poly[2], rec.nCntKisoGNMasip[2],
                                  beam_top + rec.dAtu[2], beam_top);
                    }
                    if (act == 0 && rec.nCntKisoGNMasip[3] > 0) {
                        act = cut(0, static_cast<int>(r), 3, rec.poly[3], rec.nCntKisoGNMasip[3], beam_bottom,
                                  beam_bottom - rec.dAtu[3]);
                    }
                }
                for (std::size_t r = 0; r < over.size() && act == 0; ++r) {
                    const KMasiGNInpOverRec& o = over[r];
                    if (o.nCntKisoGNMasip_Over <= 0) continue;
                    act = cut(1, static_cast<int>(r), 0, o.poly, o.nCntKisoGNMasip_Over, beam_bottom,
                              beam_bottom - o.dAtu2);
                }
            }
            if (act == 10) {
                *out.nLoop = 0;
                QOR_DB_OUT;
                return 0;
            }
            if (act == -1) {
                *out.nLoop = 0;
                QOR_DB_OUT;
                return -1;
            }
            if ((act == 1 || act == 3) && ++changes > max_changes) {
                qor_printf(3, __FILE__, __LINE__, "nCntSlabCut(%ld) MAX OVER\n", changes);
                *out.nLoop = 0;
                QOR_DB_OUT;
                return -1;
            }
            if (act == 1) {
                m = -1;  // the member walk of this loop starts again
                continue;
            }
            if (act == 3) {
                next = 3;
                break;
            }
        }
        if (next == 3) {
            s = 0;
            continue;
        }
        ++s;
    }

    *out.nLoop = nLoop;
    for (int i = 0; i < nLoop; ++i) {
        const std::size_t w = static_cast<std::size_t>(i) * static_cast<std::size_t>(cap);
        const int c = counts[static_cast<std::size_t>(i)];
        out.counts[i] = c;
        std::copy(loops.begin() + static_cast<long>(w), loops.begin() + static_cast<long>(w) + c, out.loops + w);
        double xmax = 0, xmin = 0, ymax = 0, ymin = 0;
        int ia = 0, ib = 0, ic = 0, id = 0;
        zx_points_extent2d(c, out.loops + w, &xmax, &xmin, &ymax, &ymin, &ia, &ib, &ic, &id);
        out.rect[i][0] = xmin;
        out.rect[i][1] = ymin;
        out.rect[i][2] = xmax;
        out.rect[i][3] = ymax;
    }
    if (collect && out.nKiri) {
        int k = 0;
        auto put = [&](const std::vector<ZxPoint2d>& poly) {
            if (k >= kiri_room || static_cast<int>(poly.size()) > cap) {
                qor_printf(3, __FILE__, __LINE__, "nCntKiri(%d) MAX OVER\n", k);
                return;
            }
            const std::size_t w = static_cast<std::size_t>(k) * static_cast<std::size_t>(cap);
            std::copy(poly.begin(), poly.end(), out.kiri + w);
            out.kiriCounts[k] = static_cast<int>(poly.size());
            ++k;
        };
        for (const auto& poly : kiri_members) put(poly);
        for (const KMasiKiri& e : masi_kiri) put(e.poly);
        *out.nKiri = k;
    }
    if (limit && errflag == 1) {
        qor_error_member("qor_getSlabArea",
                         "スラブと重なる基礎部材（地中梁・布基礎等）によるスラブの分割回数が多すぎます。"
                         "スラブの配置範囲を小さくして下さい",
                         0, 2, nYuka);
    }
    QOR_DB_OUT;
    return result;
}

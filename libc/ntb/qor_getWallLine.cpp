// qor_getWallLine: the pieces of a low wall's definition line between its openings.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kOpeningTol = 0.1;  // an opening counts when a value lies outside this
constexpr double kTol = 0.1;
constexpr int kMaxPieces = 4;
}  // namespace

void qor_getWallLine(int nWall, int* cnt, ZxSeg3d pieces[4])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *cnt = 0;
    const T_kj_inpwall* w = ntb_inpwall(nWall);
    if (!w) {
        QOR_DB_OUT;
        return;
    }
    const ZxPoint3d s = QOR_KISO_P3(w->dCutp[0]);
    const ZxPoint3d e = QOR_KISO_P3(w->dCutp[1]);
    *cnt = 1;
    pieces[0] = ZxSeg3d{s, e};
    double dx = 0, dy = 0;
    zxa104(s.x, s.y, e.x, e.y, &dx, &dy);

    std::vector<ZxSeg2d> openings;
    const ZxPoint3d j0 = QOR_KISO_P3(w->jzahyo[0]);
    for (int i = 0; i < 3; ++i) {
        const double dist = w->dKaiko[i][0];
        const double width = w->dKaiko[i][1];
        if (std::fabs(dist) <= kOpeningTol && std::fabs(width) <= kOpeningTol) continue;
        ZxPoint3d seg[2] = {{j0.x + dx * dist, j0.y + dy * dist, j0.z},
                            {j0.x + dx * (dist + width), j0.y + dy * (dist + width), j0.z}};
        ZxVector3d uvw[3];
        qor_getMoveLine(seg, w->dMoveHorzVal, w->nMoveHorzDir, uvw);
        openings.push_back(ZxSeg2d{{seg[0].x, seg[0].y}, {seg[1].x, seg[1].y}});
    }
    if (openings.empty()) {
        QOR_DB_OUT;
        return;
    }
    std::vector<ZxSeg2d> rest{ZxSeg2d{{s.x, s.y}, {e.x, e.y}}};
    for (const ZxSeg2d& o : openings) {
        std::vector<ZxSeg2d> next;
        for (const ZxSeg2d& r : rest) {
            ZxSeg2d part[2];
            int n = 0, code = 0;
            zx_seg_subtract2d(r.p1.x, r.p1.y, r.p2.x, r.p2.y, o.p1.x, o.p1.y, o.p2.x, o.p2.y, kTol, part, &n, &code);
            for (int k = 0; k < n; ++k) next.push_back(part[k]);
        }
        rest = std::move(next);
    }
    if (static_cast<int>(rest.size()) > kMaxPieces) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "腰壁線分の取得に失敗しました!!");
        QOR_DB_OUT;
        return;
    }
    auto from_start = [&](const ZxSeg2d& g) {
        const ZxPoint2d a = std::hypot(g.p1.x - s.x, g.p1.y - s.y) <= std::hypot(g.p2.x - s.x, g.p2.y - s.y) ? g.p1 : g.p2;
        return (a.x - s.x) * dx + (a.y - s.y) * dy;
    };
    std::stable_sort(rest.begin(), rest.end(),
                     [&](const ZxSeg2d& a, const ZxSeg2d& b) { return from_start(a) < from_start(b); });
    *cnt = static_cast<int>(rest.size());
    for (int i = 0; i < *cnt; ++i) {
        ZxSeg2d g = rest[static_cast<std::size_t>(i)];
        // Each piece runs from the start towards the end.
        if ((g.p2.x - g.p1.x) * dx + (g.p2.y - g.p1.y) * dy < 0) std::swap(g.p1, g.p2);
        pieces[i] = ZxSeg3d{{g.p1.x, g.p1.y, s.z}, {g.p2.x, g.p2.y, e.z}};
    }
    QOR_DB_OUT;
}

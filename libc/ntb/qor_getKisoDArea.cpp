// qor_getKisoDArea: the outline of an independent footing with its corner cuts.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_pointlist.h"
#include "geometry/zx_transform.h"
#include "libc/db/qor_db.h"

namespace {
constexpr double kDupTol = 0.1;  // zero-length cuts leave points this close
}  // namespace

void qor_getKisoDArea(int nKiso, ZxPoint2d* pts, int* cnt, int mode)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const T_kj_Kisoh* k = ntb_Kisoh(nKiso);
    if (!k || k->nType != 2) {
        *cnt = 0;
        QOR_DB_OUT;
        return;
    }
    const T_kj_KisoDlist* list = ntb_KisoDlist(k->nListp);
    if (!list) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "独立基礎のﾘｽﾄ(%d)がありません!!\n", static_cast<int>(k->nListp));
        *cnt = -1;
        QOR_DB_OUT;
        return;
    }
    const int cap = qor_GetKisoRyoikiTan_callocSize(2);
    const double X = k->fCntz[0][0][0];
    const double Y = k->fCntz[0][0][1];
    const double hx = list->size[0] / 20.0;
    const double hy = list->size[1] / 20.0;

    // Corners clockwise from the top-left, with the list's entry of each.
    struct Corner {
        int entry;
        double sx, sy;
        bool diagonal;  // top-left and bottom-right: the first cut point lies along y
    };
    static constexpr Corner kCorners[4] = {
        {0, -1, 1, true}, {1, 1, 1, false}, {3, 1, -1, true}, {2, -1, -1, false}};
    std::vector<ZxPoint2d> raw;
    raw.reserve(static_cast<std::size_t>(cap));
    bool over = false;
    auto put = [&](double x, double y) {
        if (static_cast<int>(raw.size()) >= cap) {
            over = true;
            return;
        }
        raw.push_back(ZxPoint2d{x, y});
    };
    for (const Corner& c : kCorners) {
        const double Cx = X + c.sx * hx;
        const double Cy = Y + c.sy * hy;
        const int type = list->corner_type(c.entry);
        const double cx = list->corner_cut(c.entry, 0) / 10.0;
        const double cy = list->corner_cut(c.entry, 1) / 10.0;
        if (type <= 0 || type > 2) {
            put(Cx, Cy);
        } else {
            if (c.diagonal) {
                put(Cx, Cy - c.sy * cy);
            } else {
                put(Cx - c.sx * cx, Cy);
            }
            if (type == 2) put(Cx - c.sx * cx, Cy - c.sy * cy);
            if (c.diagonal) {
                put(Cx - c.sx * cx, Cy);
            } else {
                put(Cx, Cy - c.sy * cy);
            }
        }
        if (over) break;
    }
    if (!over) put(raw.front().x, raw.front().y);
    if (over) {
        qor_printf(3, __FILE__, __LINE__, "nCntKisoD(%d) MAX OVER\n", static_cast<int>(raw.size()));
        if (trace) qor_printf(1, __FILE__, __LINE__, "独立基礎の端点数が最大値を超えています!!");
        *cnt = -1;
        QOR_DB_OUT;
        return;
    }
    int m = 0;
    std::vector<ZxPoint2d> kept(raw.size());
    zx_remove_repeated_points2d(static_cast<int>(raw.size()), raw.data(), kDupTol, &m, kept.data());

    double ang = k->dKaiten;
    if (mode == 1) {
        int swap = 0;
        ang = qor_getMarumeKaku_Flag(ang, &swap);
    } else if (mode == -1) {
        ang = 0;
    }
    const ZxPoint2d centre{X, Y};
    for (int i = 0; i < m; ++i) zx_rotate_point2d(kept[static_cast<std::size_t>(i)], centre, ang, &pts[i]);
    *cnt = m;
    QOR_DB_OUT;
}

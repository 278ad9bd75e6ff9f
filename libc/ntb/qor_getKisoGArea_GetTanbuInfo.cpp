// qor_getKisoGArea_GetTanbuInfo: a foundation beam outline with the members at
// its ends cut away, and the areas where it overlapped them.
#include "libc/ntb/qor_ntb_kiso.h"

#include "libc/db/qor_db.h"

namespace {
constexpr double kTol = 0.1;
constexpr int kPieces = 100;
}  // namespace

void qor_getKisoGArea_GetTanbuInfo(int nKiso, ZxPoint2d* pts, int* cnt, ZxPoint2d* over0, ZxPoint2d* over1,
                                   int* overCnt0, int* overCnt1, int* tori0, int* tori1)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *overCnt0 = *overCnt1 = 0;
    *tori0 = *tori1 = -1;
    qor_getKisoNGMotoArea(1, nKiso, pts, cnt);
    const T_kj_Kisoh* k = ntb_Kisoh(nKiso);
    if (*cnt == -1 || !k) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "地中梁元領域の取得に失敗しました!!\n");
        *cnt = -1;
        QOR_DB_OUT;
        return;
    }
    const int cap = qor_GetKisoRyoikiTan_callocSize(k->nType);
    std::vector<ZxPoint2d> mem(static_cast<std::size_t>(qor_GetKisoRyoikiTan_callocSize(-1)));
    ZxPoint2d* over[2] = {over0, over1};
    int* overCnt[2] = {overCnt0, overCnt1};
    int* tori[2] = {tori0, tori1};
    for (int e = 0; e < 2; ++e) {
        int t = -1;
        qor_getKisoGToriIdx(nKiso, 0, k->fZahyo[e][0], k->fZahyo[e][1], &t);
        if (t < 0) continue;
        const T_kj_Kisoh& m = kj_Kisoh[static_cast<std::size_t>(t)];
        int mn = -1;
        if (m.nType == 1 || m.nType == 3) {
            qor_getKisoNGMotoArea(1, t, mem.data(), &mn);
            if (mn == -1) {
                if (trace) qor_printf(1, __FILE__, __LINE__, "取り付き先地中梁元領域の取得に失敗しました!!");
                *cnt = -1;
                QOR_DB_OUT;
                return;
            }
        } else {
            double add = 0;
            qor_getKisoCArea(t, mem.data(), &mn, 0, &add);
            if (mn == -1) {
                if (trace) qor_printf(1, __FILE__, __LINE__, "基礎柱領域の取得に失敗しました!!");
                *cnt = -1;
                QOR_DB_OUT;
                return;
            }
        }
        *tori[e] = t;
        NtbLoops common;
        ntb_kiso_boolean(0, *cnt, pts, mn, mem.data(), 1, kTol, kPieces, common);
        if (common.size() == 1 && static_cast<int>(common[0].size()) <= cap) {
            for (std::size_t i = 0; i < common[0].size(); ++i) over[e][i] = common[0][i];
            *overCnt[e] = static_cast<int>(common[0].size());
        }
        NtbLoops rest;
        const int st = ntb_kiso_diff(*cnt, pts, mn, mem.data(), 2, kTol, rest);
        if (st > 0 && st != 4) {
            *cnt = -1;
            QOR_DB_OUT;
            return;
        }
        if (st == 0 && !rest.empty()) {
            if (static_cast<int>(rest[0].size()) > cap) {
                qor_printf(3, __FILE__, __LINE__, "nCntKisoG(%d) MAX OVER\n", static_cast<int>(rest[0].size()));
                *cnt = -1;
                QOR_DB_OUT;
                return;
            }
            for (std::size_t i = 0; i < rest[0].size(); ++i) pts[i] = rest[0][i];
            *cnt = static_cast<int>(rest[0].size());
        }
    }
    QOR_DB_OUT;
}

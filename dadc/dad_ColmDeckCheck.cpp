// The deck marks of the column sides and the links from input purlins and
// girts to their derived records.
#include "dadc/dad_checks.h"
#include "dadc/dad_work.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr double kSquareLo = 1.0 - 0.0000009999999974752427;
constexpr double kSquareHi = 1.0 + 0.0000009999999974752427;

bool any_mark(const char (&deck)[4][2])
{
    for (const auto& side : deck)
        for (char m : side)
            if (m == 1) return true;
    return false;
}

double dot3(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// One beam end at the column: 1 when it took part (its connection fits the
// column), and the side it serves in *served (-1 none).
bool check_beam_end(const T_kj_hashirah& col, bool stud, int hari, int end, const char (&deck)[4][2], int* served)
{
    *served = -1;
    int type = -1, tori = -1;
    qor_haritori(hari, end, &type, &tori);
    if (stud ? col.tugitype[1] != 5 : type != 9) return false;
    const T_kj_harih* h = ntb_harih(hari);
    if (!h) return true;
    const int s = h->tpos[end];
    // A side code outside 0 to 3 names no side of the column: nothing to serve.
    if (s < 0 || s > 3) return true;
    if (deck[s][0] == 0 && deck[s][1] == 0) return true;
    const char* which = end == 0 ? "始端" : "終端";
    char text[128];
    if (qor_fixorpin(hari, end) == 0 && (deck[s][0] == 1 || deck[s][1] == 1)) {
        dad_Error_Printf(675, 1, h->inpP, "dad_ColmDeckCheck", __LINE__, "ﾋﾟﾝ接合は対象外です");
        return true;
    }
    if (qor_hari_ikeidia(hari, end, 0) == 1 || qor_hari_ikeidia(hari, end, 1) == 1) {
        std::snprintf(text, sizeof text, "異形ダイヤ（梁%s）は対象外です", which);
        dad_Error_Printf(675, 1, h->inpP, "dad_ColmDeckCheck", __LINE__, text);
        return true;
    }
    const double a = std::fabs(dot3(h->buzaiz[end][0], col.buzaiz[1]));
    const double b = std::fabs(dot3(h->buzaiz[end][0], col.buzaiz[2]));
    const auto square = [](double v) { return v >= kSquareLo && v <= kSquareHi; };
    if (!square(a) && !square(b)) {
        std::snprintf(text, sizeof text, "梁%sが柱面に対して真っすぐ当たっていません", which);
        dad_Error_Printf(675, 1, h->inpP, "dad_ColmDeckCheck", __LINE__, text);
        return true;
    }
    *served = s;
    return true;
}

}  // namespace

void dad_ColmDeckCheck()
{
    const int n = static_cast<int>(QorValid(kj_hashirah, ntb_inp_entry(KJ_HASHIRAH_MEMNO)).size());
    for (int c = 0; c < n; ++c) {
        T_kj_hashirah& col = kj_hashirah[static_cast<std::size_t>(c)];
        char deck[4][2];
        std::memcpy(deck, col.cDeckUmu, sizeof deck);
        if (!any_mark(deck)) continue;
        const auto clear_all = [&](const char* why, int line) {
            dad_Error_Printf(674, 0, col.inphaship, "dad_ColmDeckCheck", line, why);
            std::memset(col.cDeckUmu, 0, sizeof col.cDeckUmu);
        };
        const T_kj_hashiralist* list = ntb_hashiralist(col.clistp);
        int syu = 0, kjo = 0, mai = 0;
        qor_kouzai(qor_kouzaiQ(list ? list->kcode : 0, 4), &syu, &kjo, &mai);
        if (kjo != 1 && kjo != 2) {
            clear_all("柱の形状がH形鋼・角形鋼管以外です", __LINE__);
            continue;
        }
        if (col.SRC == 'C') {
            clear_all("SRC柱は対象外です", __LINE__);
            continue;
        }
        const bool stud = qor_colm_HMtype(0, c, 0) == 2;
        bool found[4] = {};
        bool took_part = false;
        if (const T_dad_point* pt = dad_point.at(col.pntp)) {
            const int members = std::min<int>(pt->c, 16);
            for (int m = 0; m < members; ++m) {
                const int kind = pt->zaisyu[m];
                if (kind != 10 && kind != 11) continue;
                int served = -1;
                if (!check_beam_end(col, stud, pt->zaifp[m], kind % 10, deck, &served)) continue;
                took_part = true;
                if (served >= 0) found[served] = true;
            }
        }
        if (!took_part) {
            clear_all("柱仕口がありません", __LINE__);
            continue;
        }
        std::string missing;
        for (int s = 0; s < 4; ++s) {
            if ((deck[s][0] == 1 || deck[s][1] == 1) && !found[s]) {
                missing += "[" + std::to_string(s) + "]";
                deck[s][0] = deck[s][1] = 0;
            }
        }
        if (!missing.empty()) {
            const std::string text = "柱辺No" + missing + "に梁取り合いがありません";
            dad_Error_Printf(674, 0, col.inphaship, "dad_ColmDeckCheck", __LINE__, text.c_str());
        }
        std::memcpy(col.cDeckUmu, deck, sizeof deck);
    }
}

namespace {

// Links one input array to its derived array: every slot -1, then slot p of
// input a := k for each derived record k. Derived records whose slot or input
// index names nothing held are passed over.
void link_pieces(QorArray<T_kj_inpmoyadoub>& inp, int inp_memno, QorArray<T_kj_moyadouh>& der, int der_memno)
{
    const auto inputs = QorValid(inp, ntb_inp_entry(inp_memno));
    for (T_kj_inpmoyadoub& r : inputs)
        for (std::int32_t& slot : r.mdp) slot = -1;
    const auto derived = QorValid(der, ntb_inp_entry(der_memno));
    for (std::size_t k = 0; k < derived.size(); ++k) {
        const int a = derived[k].inpP;
        const int p = derived[k].pieceslot;
        if (a < 0 || p < 0 || p > 5 || a >= static_cast<int>(inputs.size())) continue;
        inputs[static_cast<std::size_t>(a)].mdp[p] = static_cast<std::int32_t>(k);
    }
}

}  // namespace

void dad_InpMD_data()
{
    link_pieces(kj_inpmoya, KJ_INPMOYA_MEMNO, kj_moyah, KJ_MOYAH_MEMNO);
    link_pieces(kj_inpdoub, KJ_INPDOUB_MEMNO, kj_doubh, KJ_DOUBH_MEMNO);
}

// dad_ComKousa: completion of the crossing records of spliced girders, their
// order, the member links (xc, xbuzaip) and the checks of members landing on
// beams and girders.
#include "dadc/dad_members.h"

#include "inc/qor_inp.h"
#include "inc/qor_kanri.h"
#include "inc/records/flag_bits.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include <algorithm>

#include <vector>

namespace {

const char* kind_name(int c)
{
    switch (c) {
    case 1: return "本柱";
    case 2: return "間柱";
    case 3: return "大梁";
    case 4: return "小梁";
    default: return "節点";
    }
}

T_kj_chukyaku* base_entry(long long i) { return QorValidAt(kj_chukyaku, ntb_inp_entry(KJ_CHUKYAKU_MEMNO), i); }

// The joint reference of beam b at an end, or -1 when its slot is outside the three.
int beam_joint(const T_kj_harih& h, int b, int end)
{
    const int n = qor_harijnt_LCR(b, h.glist, end);
    return n >= 0 && n < 3 ? h.jlist[n] : -1;
}

// The kind class of a crossed member: girders and small beams are one class.
int kind_class(int mysyu) { return mysyu == 4 ? 3 : mysyu; }

// The partner girder joined end to end to end l of girder g, and that
// partner's end joined to g; false when g's splice mark of that end is not
// set or there is no partner.
bool splice_partner(int g, int l, int* a, int* b)
{
    const T_kj_harih* h = ntb_harih(g);
    if (!h) return false;
    const bool marked = l == 0 ? h->splmark / 10 == 1 : h->splmark % 10 == 1;
    if (!marked) return false;
    const std::int32_t* torif = l == 0 ? h->storif : h->etorif;
    if (torif[2] != 3 || torif[3] == -1) return false;
    const T_kj_harih* p = ntb_harih(torif[3]);
    if (!p) return false;
    *a = torif[3];
    if (p->storif[2] == 3 && p->storif[3] == g) {
        *b = 0;
    } else if (p->etorif[2] == 3 && p->etorif[3] == g) {
        *b = 1;
    } else {
        return false;
    }
    return true;
}

void complete_spliced_girders()
{
    T_fil_kanriL* entry = inp_kanri.at(KJ_KOUSA_MEMNO);
    if (!entry) return;
    const int n0 = static_cast<int>(QorValid(kj_kousa, *entry).size());
    for (int k = 0; k < n0; ++k) {
        const T_kj_kousa rk = kj_kousa[static_cast<std::size_t>(k)];
        if (rk.mysyu != 3) continue;
        const int g = rk.myp;
        for (int l = 0; l < 2; ++l) {
            int a = -1;
            int b = -1;
            if (!splice_partner(g, l, &a, &b)) continue;
            int m = -1;
            for (int i = 0; i < n0; ++i) {
                const T_kj_kousa& r = kj_kousa[static_cast<std::size_t>(i)];
                if (r.mysyu == 3 && r.myp == a && r.kousaflg == b) {
                    m = i;
                    break;
                }
            }
            if (m < 0) continue;
            const T_kj_kousa rm = kj_kousa[static_cast<std::size_t>(m)];
            const T_kj_harih* crossing = ntb_harih(rm.haichip);
            if (!crossing || crossing->iGARDER[1] != 1) continue;
            if (entry->yuk >= entry->limit) {
                dad_Error_Printf(7, -1, -1, "dad_ComKousa", 161, "交差部材ﾌｧｲﾙ LIMIT OVER");
                break;
            }
            const int added = QorAddRecord(kj_kousa, *entry, "kj_kousa", "dad_ComKousa", 164);
            T_kj_kousa& r = kj_kousa[static_cast<std::size_t>(added)];
            r = rm;
            r.myp = g;
            r.kousaflg = static_cast<std::int16_t>(l);
        }
    }
}

void dump_records(int n)
{
    for (int i = 0; i < n; ++i) {
        const T_kj_kousa& r = kj_kousa[static_cast<std::size_t>(i)];
        qor_printf(3, __FILE__, __LINE__, " RESET 部材P : %d\n", i);
        qor_printf(3, __FILE__, __LINE__, "    部材種別     : %d\n", r.syu);
        qor_printf(3, __FILE__, __LINE__, "    部材配置P    : %d\n", r.haichip);
        qor_printf(3, __FILE__, __LINE__, "    交差ﾌﾗｸﾞ 0:始点 1:終点 2:中間       : %d\n", r.kousaflg);
        qor_printf(3, __FILE__, __LINE__, "    被部材配置P  : %d\n", r.myp);
        qor_printf(3, __FILE__, __LINE__, "    被部材種別   : %d\n", r.mysyu);
        qor_printf(3, __FILE__, __LINE__, "    交差状態 0:始点が交差 1:終点が交差  : %d\n", r.selfg);
    }
}

}  // namespace

bool dad_ComKousa_Less(const T_kj_kousa& a, const T_kj_kousa& b)
{
    if (a.myp != b.myp) return a.myp < b.myp;
    if (a.mysyu != b.mysyu) return a.mysyu < b.mysyu;
    if (a.syu != b.syu) return a.syu < b.syu;
    if (a.haichip != b.haichip) return a.haichip < b.haichip;
    return a.selfg < b.selfg;
}

void dad_ComKousa(int chkflg)
{
    QOR_DB_IN;
    for (T_kj_harih& h : QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO))) {
        h.xc = 0;
        h.xbuzaip = -1;
    }
    for (T_kj_hashirah& c : QorValid(kj_hashirah, ntb_inp_entry(KJ_HASHIRAH_MEMNO))) {
        c.xc = 0;
        c.xbuzaip = -1;
    }
    T_fil_kanriL* entry = inp_kanri.at(KJ_KOUSA_MEMNO);
    if (!entry) {
        QOR_DB_OUT;
        return;
    }
    if (chkflg == 1) complete_spliced_girders();
    const int n = static_cast<int>(QorValid(kj_kousa, *entry).size());
    if (chkflg == 1 && qor_db_chk(3, __FILE__, __LINE__)) dump_records(n);
    if (n > 0 && static_cast<std::size_t>(n) != kj_kousa.size()) kj_kousa.resize(static_cast<std::size_t>(n));
    std::stable_sort(kj_kousa.data(), kj_kousa.data() + n, dad_ComKousa_Less);

    for (int i = 0; i < n;) {
        const T_kj_kousa& first = kj_kousa[static_cast<std::size_t>(i)];
        if (first.myp < 0) {
            ++i;
            continue;
        }
        // A run of records on one member. Kinds 1 and 2 name a column; every
        // other kind is taken as a beam, linked only when the beam exists.
        const int myp = first.myp;
        const int cls = kind_class(first.mysyu);
        const bool column = first.mysyu == 1 || first.mysyu == 2;
        std::int16_t* xc = nullptr;
        if (column) {
            if (T_kj_hashirah* c = ntb_hashirah(myp)) {
                c->xbuzaip = i;
                xc = &c->xc;
            }
        } else if (T_kj_harih* h = ntb_harih(myp)) {
            h->xbuzaip = i;
            xc = &h->xc;
        }
        if (xc) *xc = 1;
        if (chkflg == 1) {
            dad_ComKousa_Ccheck(i);
            dad_ComKosa_Pcheck(i);
            dad_ComKousa_Gcheck(i);
        }
        int j = i + 1;
        for (; j < n; ++j) {
            const T_kj_kousa& r = kj_kousa[static_cast<std::size_t>(j)];
            if (r.myp != myp || kind_class(r.mysyu) != cls) break;
            if (chkflg == 1) {
                dad_ComKousa_Gcheck(j);
                if (!column) {
                    dad_ComKousa_Ccheck(j);
                    dad_ComKosa_Pcheck(j);
                }
            }
            if (xc) ++*xc;
        }
        i = j;
    }
    if (qor_db_chk(1, __FILE__, __LINE__)) {
        const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
        for (int i = 0; i < n; ++i) {
            const long long myp = kj_kousa[static_cast<std::size_t>(i)].myp;
            const bool beam = myp >= 0 && myp < static_cast<long long>(beams.size());
            qor_printf(1, __FILE__, __LINE__, " kousa[%d] xc : %d\n", i, beam ? beams[static_cast<std::size_t>(myp)].xc : 0);
        }
    }
    QOR_DB_OUT;
}

void dad_ComKousa_Gcheck(int k)
{
    const T_kj_kousa* r = kj_kousa.at(k);
    if (!r) return;
    const bool on_member = (r->mysyu >= 1 && r->mysyu <= 4) || r->mysyu == 9;
    if (!on_member || (r->syu != 3 && r->syu != 4)) return;
    const int b = r->haichip;
    const T_kj_harih* h = b >= 0 ? ntb_harih(b) : nullptr;
    if (!h || h->glist < 0) return;
    const int end = r->selfg == 0 ? 0 : r->selfg == 1 ? 1 : -1;
    if (end < 0) return;
    const int c = end == 0 ? h->storif[0] : h->etorif[0];
    if (!((c >= 1 && c <= 4) || c == 9) || h->tugitype[end] != 2) return;
    const int jp = beam_joint(*h, b, end);
    if (jp < 0) return;
    const T_kj_chukyaku* base = base_entry(jp);
    if (base && base->type == 3)
        dad_Error_Printf(357, 1, h->inpP, "dad_ComKousa_Gcheck", end == 0 ? 91 : 140, kind_name(c), b);
}

void dad_ComKosa_Pcheck(int k)
{
    const T_kj_kousa* r = kj_kousa.at(k);
    if (!r || (r->mysyu != 3 && r->mysyu != 4) || r->myp < 0) return;
    const T_kj_harih* beam = ntb_harih(r->myp);
    if (!beam || !qor::rec::flag_bit(beam->buzaiflg[0], 5)) return;
    if (r->syu != 1 && r->syu != 2) return;
    const int c = r->haichip;
    const T_kj_hashirah* col = c >= 0 ? ntb_hashirah(c) : nullptr;
    if (!col || col->clistp < 0) return;
    const T_kj_hashiralist* list = ntb_hashiralist(col->clistp);
    if (!list) return;
    if (r->selfg == 0) {
        // A based column standing on the beam: waits on the column-base lookup
        // of the column connections (qor_colm_base), not in this library yet.
        return;
    }
    if (r->selfg == 1 && list->coltype == 2 && col->etorif[0] == 4 && col->tugitype[1] == 2 && col->baselist[0] >= 0)
        dad_Error_Printf(107, 0, col->inphaship, "dad_ComKosa_Pcheck", 101, "下", c);
}

void dad_ComKousa_Ccheck(int k)
{
    const T_kj_kousa* r = kj_kousa.at(k);
    if (!r || (r->mysyu != 3 && r->mysyu != 4) || (r->syu != 1 && r->syu != 2)) return;
    const int c = r->haichip;
    const T_kj_hashirah* col = c >= 0 ? ntb_hashirah(c) : nullptr;
    if (!col || col->clistp < 0) return;
    const T_kj_hashiralist* list = ntb_hashiralist(col->clistp);
    if (!list) return;
    if (r->selfg == 0) {
        // A column on the beam with a base of type 3: waits on qor_colm_base,
        // as above.
        return;
    }
    if (r->selfg != 1 || list->coltype == 1 || list->coltype == 4) return;
    if (col->etorif[0] != 3 && col->etorif[0] != 4) return;
    if (list->coltype != 2 || col->tugitype[1] != 2 || col->baselist[0] < 0) return;
    const T_kj_chukyaku* base = base_entry(col->baselist[0]);
    if (base && base->type == 3) dad_Error_Printf(108, 0, col->inphaship, "dad_ComKousa_Ccheck", 143, "下", c);
}

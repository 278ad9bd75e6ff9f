// Settings of beam ends taken over from the input beam: grooves, scallops
// and the completed joint list; and the base-plate levels of a column.
#include "dadc/dad_members.h"

#include "inc/qor_inp.h"
#include "inc/records/flag_bits.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr double kTol = static_cast<double>(0.1f);
constexpr int kJoints = 4;  // slots of jtype, joint and the value pairs

bool rigid(int f) { return f == 1 || f == 2 || f == 3; }

// Whether scallop type s may stand on flange i (0 upper, 1 lower) of end e
// of beam h, whose end is rigid to degree fp and meets (type, tori).
// flags: the cantilever flange flags of a carrying beam, -1 none.
bool scallop_allowed(const T_kj_harih& h, int e, int i, int s, int fp, int type, int column, const int flags[2])
{
    const bool gable = std::abs(h.setgo) == e + 1;
    if (gable) return s >= 1 && s <= 5;
    if (column < 0) {
        if (type != 3 && type != 4) return true;
        if (flags[i] == 1) return s == 1 || s == 2 || s == 6;
        return s >= 1 && s <= 5;
    }
    if (fp == 2 || fp == 3) return s == 1 || (s == 2 && i == 0) || (s == 8 && i == 1);
    // fp 1: 1, 2 and 6, or 1 to 5 where both the section and the diaphragm allow it.
    const T_kj_hashirah* c = ntb_hashirah(column);
    bool section_ok = true;
    if (c != nullptr) {
        int syu = 0, kjo = 0, mai = 0;
        const T_kj_hashiralist* l = ntb_hashiralist(c->clistp);
        if (l != nullptr) qor_kouzai(qor_kouzaiQ(l->kcode, 4), &syu, &kjo, &mai);
        const int side = c->SRC == 'C' ? h.srcface[e][1] : h.tpos[e];
        section_ok = (kjo != 1 && kjo != 32) || side % 2 != 0;
    }
    bool dia_ok = true;
    if (const T_kj_diadetail* d = h.diadtp[e][i] >= 0 ? ntb_diadetail(h.diadtp[e][i]) : nullptr) {
        const int kind = d->type % 10;
        dia_ok = std::fabs(d->t) <= kTol || (kind != 2 && kind != 4);
    }
    if (section_ok && dia_ok) return s >= 1 && s <= 5;
    return s == 1 || s == 2 || s == 6;
}
}  // namespace

void dad_HariKaisakiSet(int beam)
{
    T_kj_harih* h = ntb_harih(beam);
    if (h == nullptr || h->inpP < 0) return;
    const T_kj_inphari* in = ntb_inphari(h->inpP);
    if (in == nullptr) return;
    for (int e = 0; e < 2; ++e) {
        if (!rigid(qor_fixorpin(beam, e))) continue;
        h->kaisaki[e][0] = in->kaisaki[e][0];
        h->kaisaki[e][1] = in->kaisaki[e][1];
    }
}

void dad_HariScrSet(int beam)
{
    T_kj_harih* h = ntb_harih(beam);
    if (h == nullptr || h->inpP < 0) return;
    const T_kj_inphari* in = ntb_inphari(h->inpP);
    if (in == nullptr) return;
    QOR_DB_IN;
    const int inpP = h->inpP;
    for (int e = 0; e < 2; ++e) {
        const int fp = qor_fixorpin(beam, e);
        if (!rigid(fp)) continue;
        int type = -1, tori = -1;
        qor_haritori(beam, e, &type, &tori);
        int column = -1;
        if (type == 9) {
            int up = -1, down = -1;
            qor_PZcolm(tori, &up, &down, &column);
        } else if (type == 1 || type == 2) {
            column = tori;
        }
        int flags[2] = {-1, -1};
        if (type == 3 || type == 4) {
            int hoko = 0, gas = 0, yoko = 0, rhari = 0;
            qor_harizoku(tori, &hoko, &gas, &yoko, &rhari);
            const T_kj_harih* x = ntb_harih(tori);
            const T_kj_harilist* g = x != nullptr ? ntb_harilist(x->glist) : nullptr;
            if (yoko != 1 && g != nullptr) {
                const int slot = qor_hari_LCR(x->glist, std::min(h->tpos[e] / 10, 2));
                if (slot >= 0 && slot <= 2 && qor_kouzaiQ(g->su[slot].kcode, 7) == 1) {
                    qor_cantiF(tori, beam, e, h->tpos[e], flags);
                }
            }
        }
        for (int i = 0; i < 2; ++i) {
            const int s = in->scrtype[e][i];
            if (s == 0) continue;
            const bool allowed = scallop_allowed(*h, e, i, s, fp, type, column, flags);
            const int rc = allowed ? dad_HariScrSizeCHK(s, in->scrsize[e][i]) : -1;
            if (rc == 0) {
                h->scrtype[e][i] = in->scrtype[e][i];
                for (int k = 0; k < 3; ++k) h->scrsize[e][i][k] = in->scrsize[e][i][k];
            } else if (rc == -1) {
                dad_Error_Printf(362, 1, inpP, "dad_HariScrSet", 232 + 2 * e + i, inpP, e == 0 ? "始点" : "終点",
                                 i == 0 ? "上ﾌﾗﾝｼﾞ" : "下ﾌﾗﾝｼﾞ");
            }
        }
    }
    QOR_DB_OUT;
}

namespace {
// The joint list of a beam being completed.
struct JointList {
    T_kj_harih& h;
    double L;
    int count;
    // Writes joint k with its kind, the default distance and a value pair.
    void put(int k, int kind, const std::int16_t pair[2])
    {
        h.jtype[k] = static_cast<std::int16_t>(kind);
        h.joint[k] = L;
        h.jntpair[k][0] = pair[0];
        h.jntpair[k][1] = pair[1];
    }
};

int tens(int kind) { return (kind / 10) % 10; }
}  // namespace

void dad_HariJntSet(int beam, int inp)
{
    T_kj_harih* hp = ntb_harih(beam);
    if (hp == nullptr || hp->glist < 0) return;
    const T_kj_harilist* g = ntb_harilist(hp->glist);
    const T_kj_comspec* spec = ntb_comspec();
    if (g == nullptr || spec == nullptr) return;
    QOR_DB_IN;
    T_kj_harih& h = *hp;
    const int ks = spec->jntunit + 10;
    const int ke = spec->jntunit + 20;
    const double L = qor::rec::flag_bit(h.buzaiflg[0], 6) && spec->jntdistY != 0 ? spec->jntdistY : spec->jntdist;
    // Counts beyond the four joint slots are read as four.
    const int F = std::clamp<int>(h.jointc, 0, kJoints);
    const int type = qor_hari_type(0, beam);
    int f = std::clamp<int>(g->ttugite, 0, kJoints);
    if (type == 5 && g->type == 3 && f > 0) --f;
    if (F < f) dad_Error_Printf(243, 1, inp, "dad_HariJntSet", 88, beam);
    if (f > 0 && qor_kouzaiQ(g->su[0].kcode, 7) != 1) dad_Error_Printf(359, 1, inp, "dad_HariJntSet", 92, beam);

    const T_kj_inphari* in = ntb_inphari(inp);
    const std::int16_t v[4] = {in ? in->jntval[0] : std::int16_t{0}, in ? in->jntval[1] : std::int16_t{0},
                               in ? in->jntval[2] : std::int16_t{0}, in ? in->jntval[3] : std::int16_t{0}};
    const bool R = in != nullptr && in->hoko < 0;
    const std::int16_t S1[2] = {v[0], v[1]}, S2[2] = {v[1], v[0]};
    const std::int16_t E1[2] = {v[2], v[3]}, E2[2] = {v[3], v[2]};
    const std::int16_t* start_pair = R ? E2 : S1;  // a start-kind joint beside an end-kind one
    const std::int16_t* end_pair = R ? S2 : E1;
    auto err244 = [&](int line) { dad_Error_Printf(244, 1, inp, "dad_HariJntSet", line, beam); };

    JointList j{h, L, F};
    switch (type) {
    case 1:
    case 2:
        if ((f == 0 && F >= 3) || (f == 1 && F >= 4)) {
            err244(107);
            j.count = f + 2;
        } else if (F == 0) {
            j.put(0, ks, start_pair);
            j.put(1, ke, end_pair);
            j.count = 2;
        } else if (F == 1 && f >= 1) {
            j.put(1, ks, start_pair);
            j.put(2, ke, end_pair);
            j.count = 3;
        } else if (F == 1 && f == 0) {
            if (tens(h.jtype[0]) == 1) {
                j.put(1, ke, end_pair);
            } else {
                j.put(1, ks, start_pair);
            }
            j.count = 2;
        } else if (F == 2 && f == 1) {
            const int a0 = tens(h.jtype[0]), a1 = tens(h.jtype[1]);
            int chosen = a0;
            if ((a0 & 31) == (a1 & 31)) {
                if (h.joint[1] < h.joint[0]) chosen = a1;
            } else if (L < h.joint[0] && h.joint[0] > h.joint[1] + kTol) {
                chosen = a1;
            }
            if (chosen == 1) {
                j.put(2, ke, end_pair);
            } else {
                j.put(2, ks, start_pair);
            }
            j.count = 3;
        } else if (F == 2 && f == 2) {
            j.put(2, ks, start_pair);
            j.put(3, ke, end_pair);
            j.count = 4;
        } else if (F == 3 && f == 2) {
            int n1 = 0, n2 = 0;
            for (int k = 0; k < 3; ++k) {
                if (tens(h.jtype[k]) == 1) ++n1;
                if (tens(h.jtype[k]) == 2) ++n2;
            }
            if (n1 < n2) {
                j.put(3, ks, start_pair);
            } else {
                j.put(3, ke, end_pair);
            }
            j.count = 4;
        }
        break;
    case 3:
        if (F > 2 || f < F) {
            err244(297);
            j.count = f;
        }
        break;
    case 4:
        if (F > 0) dad_Error_Printf(245, 1, inp, "dad_HariJntSet", 304, beam);
        j.count = 0;
        break;
    case 5:
    case 6: {
        const std::int16_t* pair = R ? S2 : S1;
        if (F == 0) {
            j.put(0, ks, pair);
            j.count = 1;
        } else if (type == 6) {
            if (F >= 2) {
                err244(387);
                j.count = 1;
            }
        } else if (F == 1 && f >= 1) {
            j.put(1, ks, pair);
            j.count = 2;
        } else if (F == 2 && f == 0) {
            err244(340);
            j.count = 1;
        } else if (F == 2 && f == 2) {
            j.put(2, ks, pair);
            j.count = 3;
        } else if (F == 3 && f <= 1) {
            err244(362);
            j.count = f + 1;
        } else if (F == 4) {
            err244(367);
            j.count = f + 1;
        }
        break;
    }
    case 7:
        if (F > 2 || f < F) {
            err244(395);
            j.count = f;
        }
        if (g->type2 == 'N') {
            for (int e = 0; e < 2; ++e) {
                double c = 0.0;
                if (const T_kj_tugitelist* t = h.jlist[e] >= 0 ? ntb_tugitelist(h.jlist[e]) : nullptr) {
                    const int dir = qor_harijnttype_dir(beam, e, t->jtype);
                    if (dir >= 3 && dir <= 5) c = t->gascls;
                    if (dir == 1) c = t->splcls / 2;
                }
                // A plate joint goes only into a free slot.
                if (j.count >= kJoints) {
                    err244(398);
                    continue;
                }
                const std::int16_t none[2] = {0, 0};
                j.L = c;
                j.put(j.count, e == 0 ? 12 : 22, none);
                j.L = L;
                ++j.count;
            }
        }
        break;
    default: break;
    }
    h.jointc = static_cast<std::int16_t>(std::clamp(j.count, 0, kJoints));
    QOR_DB_OUT;
}

void dad_SetBPL(int column)
{
    if (column < 0) return;
    T_kj_hashirah* c = ntb_hashirah(column);
    if (c == nullptr) return;
    c->basegl = 0.0;
    c->sitaba = 0.0;
    const T_kj_kihtouri* z = QorValidAt(kj_kihtouriz, ntb_inp_entry(KJ_KIHTOURIZ_MEMNO), c->wkkai);
    const T_kj_inphashira* in = ntb_inphashira(c->inphaship);
    if (z == nullptr || in == nullptr) return;
    c->sitaba = c->zahyo[0][2] - z->glz + in->levofs + z->value2;
    c->basegl = z->glz + c->sitaba;
    double top = 0.0;
    c->uwaba = dad_baseuwaba(column, &top) == 1 ? c->basegl : top;
}

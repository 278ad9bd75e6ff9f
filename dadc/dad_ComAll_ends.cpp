// Beam end checks of the common member relations: the pending diaphragm and
// joint checks, setbacks and extensions of the ends, seated ends, and the
// joint axis flags.
#include "dadc/dad_ComAll.h"
#include "dadc/dad_relations_util.h"

#include "geometry/zx_pointrec.h"
#include "inc/qor_inp.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <cmath>

namespace {

using dadrel::kTol0001;

bool odd_detail(std::int32_t idx)
{
    const T_kj_diadetail* d = idx >= 0 ? ntb_diadetail(idx) : nullptr;
    return d != nullptr && d->type % 2 != 0;
}

// The pending check of decimal digit `unit` (10, 100, 1000, 10000) of out_error.
void pending(T_kj_harih& h, int b, int unit, int end, bool joint)
{
    if ((h.out_error / unit) % 10 != 1) return;
    bool failed = false;
    for (int k = 0; k < 2; ++k) {
        const std::int32_t idx = h.diadtp[end][k];
        if (odd_detail(idx) || (joint && idx == -1 && qor_fixorpin(b, end) != 0)) failed = true;
    }
    if (failed) dad_Error_Printf(joint ? 365 : 354, 1, h.inpP, "dad_HariCenterOut", 1642);
    else h.out_error = static_cast<std::int16_t>(h.out_error - unit);
}

// Whether the seat is square to the support normal h: error 337 when it is not.
bool level_seat(const double* h, const double* x)
{
    double d = 0.0;
    return std::fabs(zx_dot3d(dadrel::p3(h), dadrel::p3(x), &d)) >= kTol0001;
}

const T_kj_diadetail* first_detail(int zone)
{
    const T_kj_panelz* z = zone != -1 ? ntb_panelz(zone) : nullptr;
    return z != nullptr && z->diafp != -1 ? ntb_diadetail(z->diafp) : nullptr;
}

}  // namespace

void dad_HariNosetori(int b, int e)
{
    T_kj_harih* h = ntb_harih(b);
    if (h == nullptr || (e != 0 && e != 1) || h->nosetori[e] == 0) return;
    const double* x = h->buzaiz[e][0];
    const char* name = e == 0 ? "始点" : "終点";
    int kind = 0, tori = -1;
    qor_haritori(b, e, &kind, &tori);
    int line = 0;
    switch (kind) {
    case 9: {
        int up = -1, lo = -1, c = -1;
        qor_PZcolm(tori, &up, &lo, &c);
        if (up >= 0) {
            line = 1687;
        } else if (const T_kj_diadetail* d = first_detail(tori)) {
            if (!level_seat(d->hvec, x)) line = 1698;
        }
        break;
    }
    case 3:
    case 4:
        if (const T_kj_harih* g = tori != -1 ? ntb_harih(tori) : nullptr) {
            int el = 0, ps = 0;
            qor_hari_pos2ps(tori, h->tpos[e], &el, &ps);
            if (!level_seat(g->buzaiz[el == 1 ? 1 : 0][2], x)) line = 1713;
        }
        break;
    case 1: {
        // A main column whose top lies in a panel zone: the end at hand is
        // taken to the zone and checked against the zone's first detail.
        const T_kj_hashirah* c = ntb_hashirah(tori);
        if (c == nullptr || c->etorif[0] != 9) return;
        std::int32_t* conn = e == 0 ? h->storif : h->etorif;
        conn[0] = 9;
        conn[1] = c->etorif[1];
        if (const T_kj_diadetail* d = first_detail(c->etorif[1]))
            if (!level_seat(d->hvec, x)) line = 1733;
        break;
    }
    default: line = 1741; break;
    }
    if (line == 0) return;
    const int err = line == 1687 ? 206 : line == 1741 ? 207 : 337;
    dad_Error_Printf(err, 1, h->inpP, "dad_HariNosetori", line, name);
    h->nosetori[e] = 0;
}

void dad_ComAll_BeamEnds()
{
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    for (std::size_t bb = 0; bb < beams.size(); ++bb) {
        const int b = static_cast<int>(bb);
        T_kj_harih& h = beams[bb];
        pending(h, b, 10, 0, false);
        pending(h, b, 100, 1, false);
        pending(h, b, 1000, 0, true);
        pending(h, b, 10000, 1, true);
        // The setbacks of free ends come from qor_hari_face2 and, for beams
        // joined end to end, qor_hari_setgoface; neither is in this tree yet.
        for (int e = 0; e < 2; ++e) {
            h.saktori[e] -= h.encho[e];
            for (double& f : h.face[e]) f -= h.encho[e];
        }
        dad_HariNosetori(b, 0);
        dad_HariNosetori(b, 1);
    }
}

void dad_ComAll_AxisFlags()
{
    const auto beams = QorValid(kj_harih, ntb_inp_entry(KJ_HARIH_MEMNO));
    for (T_kj_harih& h : beams) {
        std::int16_t flag[2] = {-1, -1};
        for (int j = 0; j < 2; ++j) {
            const std::int32_t* conn = j == 0 ? h.storif : h.etorif;
            const int r = j == 0 ? h.jlist[0] : (h.jlist[2] != -1 ? h.jlist[2] : h.jlist[0]);
            const T_kj_tugitelist* tl = r != -1 ? ntb_tugitelist(r) : nullptr;
            if (tl == nullptr || tl->jtype < 2 || tl->jtype > 4) continue;
            const int t = tl->jtype;
            int c = -1;
            if (conn[0] == 1 || conn[0] == 2) {
                c = conn[1];
            } else if (conn[0] == 9) {
                if (const T_kj_setten* s = ntb_setten(h.sesk[j]))
                    c = s->buzaic[0] >= 0 ? s->buzaic[0] : s->buzaic[1];
            }
            const T_kj_hashirah* col = c >= 0 ? ntb_hashirah(c) : nullptr;
            if (col == nullptr) continue;
            flag[j] = 1;
            const T_kj_hashiralist* l = col->clistp >= 0 ? ntb_hashiralist(col->clistp) : nullptr;
            const int k = l != nullptr ? qor_kouzaiQ(qor_kouzaiQ(l->kcode, 0), 4) : -1;
            const int S = h.tpos[j];
            if (k == 1 || k == 2 || k == 29) {
                if (S == 0 || S == 2) {
                    const bool src_keeps = l->SRC == 'C' && ((S == 2 && l->kcode2 != 0) || (S == 0 && l->kcode3 != 0));
                    if (!src_keeps) flag[j] = 0;
                }
            } else if (t == 2 && (k == 7 || k == 10 || k == 13) && S == 0) {
                flag[j] = 0;
            }
            if (flag[j] != 0) continue;
            const char* name = j == 0 ? "始端" : "終端";
            if (t == 2) {
                dad_Error_Printf(364, 1, h.inpP, "dad_ComAll", 1289 + j, name);
            } else if (h.axisjnt[j] == 2) {
                h.axisjnt[j] = 0;
                dad_Error_Printf(379, 1, h.inpP, "dad_ComAll", 1295 + j, name);
            }
        }
        h.set_nAxisflg(0, flag[0]);
        h.set_nAxisflg(1, flag[1]);
    }
}

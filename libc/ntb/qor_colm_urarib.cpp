// qor_colm_urarib: whether a beam needs a back rib behind a stud that meets it.
#include "libc/ntb/qor_ntb_beamcross.h"
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

#include <cmath>

namespace {
constexpr double kSame = static_cast<double>(0.1f);
constexpr int kTanbSkip = 6;  // an end kind that always keeps its rib

bool same(const double* a, const double* b) { return std::abs(a[0] - b[0]) <= kSame && std::abs(a[1] - b[1]) <= kSame; }
double plan_dist(const double* a, const double* b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

void answer(int v, int* rib)
{
    *rib = v;
    QOR_DB_OUT;
}
}  // namespace

void qor_colm_urarib(int hari, int maba, int seflg, int* rib)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    int e = seflg, k = 0;
    qor_getmabasijino(&e, &k);
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    const T_kj_hashirah* c = maba >= 0 ? ntb_hashirah(maba) : nullptr;
    if (h == nullptr || c == nullptr || e < 0 || e > 2) return answer(0, rib);
    const T_kj_comspec* spec = ntb_comspec();
    const int uswitch = spec != nullptr ? spec->urarib[0] : 0;
    const double near = (spec != nullptr ? spec->urarib[1] : 0) + 0.001;
    if (trace) qor_printf(2, __FILE__, __LINE__, "hari,maba,seflg,e,k,norib=%d %d %d %d %d %d\n", hari, maba, seflg, e, k, c->norib);

    if (e == 2) {
        const T_kj_tugitelist* j = c->sijijlist >= 0 ? ntb_tugitelist(c->sijijlist) : nullptr;
        if ((j != nullptr && j->norib() == 1) || uswitch == 0) return answer(0, rib);
    } else if ((e == 1 ? c->norib % 10 : (c->norib / 10) % 10) == 1) {
        return answer(0, rib);
    }
    const bool yoko = qor_hari_yoko(*h) != 0;
    if (e != 2 && c->tugitype[e] == kTanbSkip) return answer(1, rib);
    double q1[3] = {};
    if (qor_hari_mabacrp(1, 0, hari, maba, seflg, q1) != 0) return answer(1, rib);

    int r = 1, mcnt = 0, gcnt = 0;
    for (int i = 0; i < h->sijic; ++i) {
        const T_kj_kousa* x = qor_hari_kousarec(*h, true, i);
        if (x == nullptr || x->syu != 2 || x->haichip == maba) continue;
        double q[3] = {};
        if (qor_hari_mabacrp(1, 0, hari, x->haichip, x->selfg % 10, q) != 0) continue;
        if (!yoko && same(q, q1)) continue;
        if (plan_dist(q1, q) < near) {
            r = 0;
            ++mcnt;
        }
    }
    for (int i = 0; i < h->xc; ++i) {
        const T_kj_kousa* x = qor_hari_kousarec(*h, false, i);
        if (x == nullptr || x->syu < 2 || x->syu > 4 || (x->syu == 2 && x->haichip == maba)) continue;
        double q[3] = {};
        if (x->syu == 2) {
            if (qor_hari_mabacrp(1, 0, hari, x->haichip, x->selfg, q) != 0) continue;
            if (!yoko && same(q, q1)) continue;
        } else {
            if (qor_hari_haricrp(1, hari, x->haichip, x->selfg, q) != 0) continue;
            if (same(q, q1)) r = 0;
        }
        if (plan_dist(q1, q) < near) {
            r = 0;
            ++(x->syu == 2 ? mcnt : gcnt);
        }
    }
    if (yoko && r == 0 && gcnt > 0 && mcnt == 0) r = 1;
    if (trace) qor_printf(2, __FILE__, __LINE__, "rib,mcnt,gcnt=%d %d %d\n", r, mcnt, gcnt);
    answer(r, rib);
}

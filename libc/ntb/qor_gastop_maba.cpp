// qor_gastop_maba: the gusset position code of a stud end under a beam.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

#include <cmath>

namespace {
constexpr int kApexPos = 50;  // the apex position the rule refines
}

void qor_gastop_maba(int hari, int maba, int seflg, double alw, int* pos)
{
    QOR_DB_IN;
    int e = seflg, k = 0;
    qor_getmabasijino(&e, &k);
    const T_kj_hashirah* c = ntb_hashirah(maba);
    const T_kj_harih* h = ntb_harih(hari);
    if (c == nullptr || (e != 0 && e != 1 && e != 2)) {
        QOR_DB_OUT;
        return;
    }
    const int jpos = e == 2 ? c->siji_tpos(k) : c->tpos[e];
    *pos = jpos;
    if (jpos == kApexPos && h != nullptr) {
        const int jl = e == 0 ? c->jlist[1] : e == 1 ? c->jlist[0] : c->sijijlist;
        const T_kj_tugitelist* j = jl >= 0 ? ntb_tugitelist(jl) : nullptr;
        const int jtype = j != nullptr ? qor_mabajnttype_dir(maba, seflg, j->jtype) : -1;
        if (h->stud_gusset_switch() == 0 && jtype != 7 && jtype != 8) {
            int wmen = 0;
            const int ir = qor_mabaOsame(maba, seflg, &wmen);
            const double* a = wmen == 1 ? c->buzaiz[2] : c->buzaiz[1];
            const double* b = h->buzaiz[0][0];
            const double la = std::hypot(a[0], a[1]), lb = std::hypot(b[0], b[1]);
            const double scl = la > 0.0 && lb > 0.0 ? (a[0] * b[0] + a[1] * b[1]) / (la * lb) * ir : 0.0;
            if (alw < std::fabs(scl)) {
                int gastype = 0, nps = 0, psno = 0;
                qor_gassyou_type(0, hari, &gastype, &nps, &psno);
                if (scl > 0.0)
                    *pos = gastype == 1 || gastype == 2 ? 40 : 41;
                else
                    *pos = gastype == 1 || gastype == 3 ? 30 : 31;
            }
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "hari,maba,seflg=%d %d %d pos=%d\n", hari, maba, seflg, *pos);
    QOR_DB_OUT;
}

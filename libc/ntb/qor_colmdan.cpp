// qor_colmdan: the section outline of a column in plan.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

#include <algorithm>
#include <cmath>

namespace {
// Steel groups of doubled sections, whose pieces stand the joint's gap apart.
bool doubled(int group) { return group == 11 || group == 42 || group == 9 || group == 43; }
}  // namespace

// Side 0 of qor_kzdan for the column's list section, turned by kaiten2 and
// moved by the column's offset (zx, zy); kflg 0 only puts the offset in the
// first point (a pipe's centre). Nothing (nt 0) without the column or its
// list entry.
void qor_colmdan(int kflg, int colm, int* nt, double (*txy)[2])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *nt = 0;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_hashiralist* l = c != nullptr ? ntb_hashiralist(c->clistp) : nullptr;
    if (trace) qor_printf(1, __FILE__, __LINE__, " kflg,ncol=%d %d\n", kflg, colm);
    if (l != nullptr) {
        const double a = c->kaiten2;
        const double zx = c->zure[0], zy = c->zure[1];
        if (trace) qor_printf(1, __FILE__, __LINE__, " clist,rad,zx,zy=%d %f %f %f\n", c->clistp, a, zx, zy);
        const int group = _KQ(l->kcode, _KZM);
        if (trace) qor_printf(1, __FILE__, __LINE__, " kcode=%d\n", static_cast<int>(l->kcode));
        double gt = 0.0;
        if (doubled(group)) {
            int g = 0;
            for (int e = 0; e < 2; ++e) {
                const T_kj_tugitelist* j = ntb_tugitelist(c->jlist[e]);
                if (j != nullptr) g = std::max(g, static_cast<int>(j->gase[0]));
            }
            gt = g / 10.0;
        }
        double s[4];
        for (int i = 0; i < 4; ++i) s[i] = l->size[0][i];
        qor_kzdan(kflg, 0, group, s, gt, nt, txy);
        if (kflg == 0) {
            if (*nt > 0) {
                txy[0][0] = zx;
                txy[0][1] = zy;
            }
        } else {
            const double ca = std::cos(a), sa = std::sin(a);
            for (int i = 0; i < *nt; ++i) {
                const double x = txy[i][0], y = txy[i][1];
                txy[i][0] = x * ca - y * sa + zx;
                txy[i][1] = x * sa + y * ca + zy;
            }
        }
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, " nt=%d\n", *nt);
        for (int i = 0; i < *nt; ++i) qor_printf(1, __FILE__, __LINE__, " txy[%d]=%f %f\n", i, txy[i][0], txy[i][1]);
    }
    QOR_DB_OUT;
}

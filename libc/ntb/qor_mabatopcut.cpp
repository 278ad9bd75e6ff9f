// qor_mabatopcut: a stud's cut point moved by the thickness of its end plate.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

void qor_mabatopcut(int colm, int clist, int seflg, double* cutp, const double* cutv)
{
    QOR_DB_IN;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_hashiralist* l = clist >= 0 ? ntb_hashiralist(clist) : nullptr;
    int syu = 0, kjo = 0, mai = 0;
    if (l != nullptr) qor_kouzai(_KQ(l->kcode, _KZM), &syu, &kjo, &mai);
    const bool open = kjo == 1 || kjo == 4 || kjo == 5 || kjo == 6 || kjo == 7 || kjo == KZM_KJO_CT;
    int plate = -1;
    if (c != nullptr && l != nullptr && !open) {
        if (l->coltype == 1) plate = l->jlistp;
        else if (l->coltype == 2) plate = seflg != 0 ? c->jlist[0] : c->jlist[1];
    }
    double sl = 0.0;
    if (plate >= 0) {
        double ch = 0, cb = 0, cw = 0, cf = 0, r5 = 0, r6 = 0, r7 = 0, rec[4];
        qor_PLT_size(-1, -1, 1, plate, &ch, &cb, &cw, &cf, &r5, &r6, &r7, rec);
        int jflg = 0;
        qor_joint_colmCT(colm, seflg, &jflg);
        sl = jflg == 1 ? ch + cf : (jflg == 2 ? ch : 0.0);
        const double sg = seflg != 0 ? -1.0 : 1.0;
        for (int k = 0; k < 3; ++k) cutp[k] += sg * c->buzaiz[0][k] * sl;
    }
    if (QOR_DB_CHK(3))
        qor_printf(1, __FILE__, __LINE__, "colm,clist,seflg,kjo,plate,sl=%d %d %d %d %d %f cutv=%f %f %f\n", colm, clist,
                   seflg, kjo, plate, sl, cutv[0], cutv[1], cutv[2]);
    QOR_DB_OUT;
}

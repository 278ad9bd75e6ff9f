// qor_colmCTjntdan: the end section of a column or stud in space, its end
// plate's where it has one.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

void qor_colmCTjntdan(int colm, int seflg, int wmen, int* nt, double (*txyz)[3], double* cen)
{
    QOR_DB_IN;
    *nt = 0;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_hashiralist* l = c != nullptr ? ntb_hashiralist(c->clistp) : nullptr;
    if (c == nullptr) {
        QOR_DB_OUT;
        return;
    }
    // The finishing end's plate first, then the start end's.
    const int plate = seflg != 0 ? c->jlist[0] : c->jlist[1];
    double tz[KZDAN_POINT_MAX][2] = {};
    int n = 0;
    if (plate < 0) {
        if (l != nullptr) {
            const double s[4] = {l->size[0][0], l->size[0][1], l->size[0][2], l->size[0][3]};
            qor_kzdan(1, 0, _KQ(l->kcode, _KZM), s, 0.0, &n, tz);
        }
    } else {
        int jflg = 0;
        qor_joint_colmCT(colm, seflg, &jflg);
        double ca = 0, cb = 0, ct1 = 0, ct2 = 0, p5 = 0, r6 = 0, r7 = 0, rec[4];
        qor_PLT_size(-1, -1, 1, plate, &ca, &cb, &ct1, &ct2, &p5, &r6, &r7, rec);
        const bool has_len = p5 > static_cast<double>(0.1f);
        if (jflg == 1) {
            double b = 0, a = 0, cc = 0, t1 = 0, t2 = 0;
            int loop = 0;
            qor_KZcolm(colm, &b, &a, &cc, &t1, &t2, &loop);
            if (wmen != 0) qor_RecToPol(-1, has_len ? p5 : b, ct1, 0, 0, &n, tz);
            else qor_RecToPol(-1, ct1, has_len ? p5 : a, 0, 0, &n, tz);
        } else if (jflg == 2) {
            if (wmen != 0) qor_RecToPol(-1, p5, ct1, 0, 0, &n, tz);
            else qor_RecToPol(-1, ct1, p5, 0, 0, &n, tz);
        }
    }
    if (n > 0) {
        const double* o = c->cntz;
        const double* X = c->buzaiz[1];
        const double* Y = c->buzaiz[2];
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < 3; ++k) txyz[i][k] = o[k] + tz[i][0] * X[k] + tz[i][1] * Y[k];
        if (n >= 3)
            for (int k = 0; k < 3; ++k) cen[k] = (txyz[0][k] + txyz[2][k]) / 2.0;
        *nt = n;
    }
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "colm,seflg,wmen,plate,nt=%d %d %d %d %d\n", colm, seflg, wmen, plate, *nt);
    QOR_DB_OUT;
}

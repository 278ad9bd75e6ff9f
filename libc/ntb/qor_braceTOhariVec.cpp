// qor_braceTOhariVec: the end point and outward axis of the beam piece that
// a brace connection names.
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"

int qor_braceTOhariVec(const int (*torif)[5], const int* torif2, double* gp, double* gv)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        for (int k = 0; k < 2; ++k)
            qor_printf(2, __FILE__, __LINE__, " >>> torif[%d]=(%d, %d, %d, %d, %d)\n", k, torif[k][0], torif[k][1],
                       torif[k][2], torif[k][3], torif[k][4]);
        qor_printf(2, __FILE__, __LINE__, " >>> torif2=(%d, %d)\n", torif2[0], torif2[1]);
    }
    int ret = 1;
    int tno = -1;
    if (torif2[0] >= 0) {
        if (torif[0][4] == 1 && torif[1][4] == 0) tno = 0;
        else if (torif[0][4] == 0 && torif[1][4] == 1) tno = 1;
    }
    const int* t = tno >= 0 ? torif[tno] : nullptr;
    if (t && (t[0] == 3 || t[0] == 4)) {
        if (trace) qor_printf(2, __FILE__, __LINE__, " --- tno(%d)\n", tno);
        const int gse = t[2] == 10 ? 0 : t[2] == 11 ? 1 : -1;
        if (trace) qor_printf(2, __FILE__, __LINE__, " --- gse(%d)\n", gse);
        const int hari = t[1], hon = t[3];
        if (trace) qor_printf(2, __FILE__, __LINE__, " --- hari(%d), hon(%d)\n", hari, hon);
        // The piece number is checked too: a beam record holds two pieces.
        const T_kj_harih* h = gse >= 0 && hari >= 0 && (hon == 0 || hon == 1) ? ntb_harih(hari) : nullptr;
        if (h) {
            const double sign = gse == 0 ? -1.0 : 1.0;
            for (int k = 0; k < 3; ++k) {
                gp[k] = h->cntz[2 * hon + gse][k];
                gv[k] = sign * h->buzaiz[hon][0][k];
            }
            if (trace) {
                qor_printf(2, __FILE__, __LINE__, " <<< gp=(%f, %f, %f)\n", gp[0], gp[1], gp[2]);
                qor_printf(2, __FILE__, __LINE__, " <<< gv=(%f, %f, %f)\n", gv[0], gv[1], gv[2]);
            }
            ret = 0;
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, " <<< ret(%d)\n", ret);
    QOR_DB_OUT;
    return ret;
}

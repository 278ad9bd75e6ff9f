// qor_slvpos: the beam piece in which a sleeve lies.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "libc/db/qor_db.h"

namespace {
// Piece class by beam type (rows 1 to 7) and interval class (0 before the
// first joint, 1 between joints, 2 after the last).
constexpr int kClass[7][3] = {{0, 2, 1}, {0, 2, 1}, {2, 2, 2}, {0, 0, 0}, {0, 2, 2}, {0, 1, 1}, {2, 2, 2}};
constexpr int kGable[4] = {30, 31, 41, 40};
}  // namespace

void qor_slvpos(int hari, int glist, int gassyou, int nj, const double* jnt, int nslv, int* nec, int* nks, int* nps)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, " >>> hari,glist=%d %d\n", hari, glist);
        qor_printf(1, __FILE__, __LINE__, " >>> gassyou,nj=%d %d\n", gassyou, nj);
        for (int i = 0; i < nj && jnt; ++i) qor_printf(1, __FILE__, __LINE__, " >>> jnt[%d]=%f\n", i, jnt[i]);
        qor_printf(1, __FILE__, __LINE__, " >>> nslv=%d\n", nslv);
    }
    int c = 0, s = 0, n = 0;
    const T_kj_sleeve* sl = QorValidAt(kj_sleeve, ntb_inp_entry(KJ_SLEEVE_MEMNO), nslv);
    const int t = qor_hari_type(0, hari);
    if (nj < 0 || (nj > 0 && !jnt)) nj = 0;
    if (sl && t >= 1 && t <= 7) {
        const double slv = sl->slv;
        if (trace) qor_printf(1, __FILE__, __LINE__, " --> slv(%f)\n", slv);
        int j = nj;
        for (int i = 0; i < nj; ++i) {
            if (slv <= jnt[i]) {
                j = i;
                break;
            }
        }
        if (trace) qor_printf(1, __FILE__, __LINE__, " -1- j(%d)\n", j);
        int k = (j == 0 && nj > 0) ? 0 : (j > 0 && j < nj) ? 1 : 2;
        if (gassyou && (t == 3 || t == 7)) k = 1;
        if (trace) qor_printf(1, __FILE__, __LINE__, " --- k(%d), gtype(%d)\n", k, t);
        c = kClass[t - 1][k];
        if (trace) qor_printf(1, __FILE__, __LINE__, " --- *nec(%d)\n", c);
        double bzl = 0.0, gsl = 0.0;
        qor_harifuseL(hari, 1, &bzl, &gsl);
        const bool far = slv > gsl;
        s = (gassyou && far) ? 1 : 0;
        n = c * 10;
        if (trace) qor_printf(1, __FILE__, __LINE__, " --- gzl(%f), *nks(%d), *nps(%d)\n", gsl, s, n);
        if (n == 20 && !gassyou) {
            if (t == 3 || t == 7) {
                n = 20 + j;
            } else if (j > 0) {
                n = 20 + (j - 1);
            }
            if (trace) qor_printf(1, __FILE__, __LINE__, " -C- *nps=%d\n", n);
        }
        if (trace) qor_printf(1, __FILE__, __LINE__, " -2- j(%d), k(%d), nj(%d)\n", j, k, nj);
        if (gassyou && k == 1) {
            int m = 0;
            if (t == 3 || t == 7) {
                m = far ? j - nj + 4 : j + 1;
                if (trace) qor_printf(1, __FILE__, __LINE__, " -G1- k(%d)\n", k);
            } else {
                m = far ? j - nj + 5 : j;
                if (trace) qor_printf(1, __FILE__, __LINE__, " -G2- k(%d)\n", k);
            }
            // Pieces beyond the four of a gable beam keep the class number.
            if (m >= 1 && m <= 4) n = kGable[m - 1];
        }
    }
    if (nec) *nec = c;
    if (nks) *nks = s;
    if (nps) *nps = n;
    if (trace) qor_printf(1, __FILE__, __LINE__, " <<< nec,nks,nps=%d %d %d\n", c, s, n);
    QOR_DB_OUT;
}

// qor_weld_itaatu: the thicknesses that the weld runs of a section join.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"

void qor_weld_itaatu(int kzcode, const double* kzsize, const double* tadd, double* wt, int* loop)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, ">>>kzcode=%d\n", kzcode);
    wt[0] = wt[1] = wt[2] = 0.0;
    switch (qor_kouzaiQ(kzcode, _KZM)) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 29:
    case 41:
        wt[0] = kzsize[3] + tadd[0];
        wt[1] = kzsize[3] + tadd[1];
        wt[2] = kzsize[2];
        *loop = 3;
        break;
    case 5:
    case 8:
    case 9:
    case 13:
    case 30:
    case 43:
        wt[0] = kzsize[2];
        *loop = 1;
        break;
    case 6:
        wt[0] = kzsize[1];
        *loop = 1;
        break;
    case 7:
    case 42:
        wt[0] = wt[1] = wt[2] = kzsize[2];
        *loop = 3;
        break;
    case 10:
    case 11:
    case 12:
        wt[0] = kzsize[3];
        *loop = 1;
        break;
    default: *loop = -1; break;
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "<<<loop=%d\n", *loop);
        qor_printf(1, __FILE__, __LINE__, "<<<wt=%f, %f, %f\n", wt[0], wt[1], wt[2]);
    }
    QOR_DB_OUT;
}

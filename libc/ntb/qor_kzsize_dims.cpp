// qor_kzsize_dims: the outer dimensions and plate thicknesses of a section
// read out of its size record (d0..d4, mm) by the shape class of its steel.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

#include "platform/numeric.h"

#include <cstdlib>

int qor_kzsize_dims(int kzcode, const double* size, int* kjo, int* mai, double* W, double* H, double* X,
                    double* T1, double* T2)
{
    QOR_DB_IN;
    int syu = 0;
    const int ret = qor_kouzai(qor_kouzaiQ(kzcode, _KZM), &syu, kjo, mai);
    if (ret < 0) {
        QOR_DB_OUT;
        return ret;
    }
    const double n = std::abs(*mai);
    switch (*kjo) {
    case 1:
    case 32: *H = size[0]; *W = size[1]; *T1 = size[2]; *T2 = size[3]; break;
    case 2: *H = size[0]; *W = size[1]; *T1 = *T2 = size[2]; break;
    case 3: *H = *W = size[0]; *T1 = *T2 = size[1]; break;
    case 4:
        *H = size[0];
        *W = n * size[1];
        *T1 = size[2];
        qor_tf_MIZO(size, T2);
        break;
    case 5: *H = size[0]; *W = n * size[1]; *T1 = *T2 = size[2]; break;
    case 6: *H = size[0]; *W = n * size[1]; *X = size[2]; *T1 = *T2 = size[3]; break;
    case 7: *H = size[0]; *W = n * size[1]; *X = 0; *T1 = *T2 = size[2]; break;
    case 8: *H = size[1]; *W = size[0]; break;
    case 9: *T1 = *T2 = size[0]; break;
    case 30: *H = *W = size[0]; *T1 = *T2 = 0; break;
    default: *H = *W = 0; *T1 = *T2 = 0; break;
    }
    QOR_DB_OUT;
    return ret;
}

int qor_kzsize_thick(int kzcode, const double* size, double* T1, double* T2)
{
    int kjo = 0, mai = 0;
    double W = 0, H = 0, X = 0;
    return qor_kzsize_dims(kzcode, size, &kjo, &mai, &W, &H, &X, T1, T2);
}

double qor_kzsize_edgedim(int kzcode, const double* size)
{
    int syu = 0, kjo = 0, mai = 0;
    qor_kouzai(qor_kouzaiQ(kzcode, _KZM), &syu, &kjo, &mai);
    switch (kjo) {
    case 2: return size[3];
    case 3: return size[0] / 2;
    case 6: return size[4] > qor::kTolBatch ? size[4] + size[3] : 2 * size[3];
    case 7: return size[3] > qor::kTolBatch ? size[3] + size[2] : 2 * size[2];
    default: return 0;
    }
}

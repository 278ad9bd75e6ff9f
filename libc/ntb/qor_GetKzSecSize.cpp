// qor_GetKzSecSize: the two outer dimensions of a section (for an H section
// depth and width), the second widened by the clearance for the sections of
// two pieces with a gap between them.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

void qor_GetKzSecSize(int kzcode, double clear, const double* size, double* pt)
{
    QOR_DB_IN;
    if (QOR_DB_CHK(3))
        qor_printf(1, __FILE__, __LINE__, "nKzCode(%d), fClear(%.1f), fKzSize(%.1f, %.1f, %.1f, %.1f)\n", kzcode,
                   clear, size[0], size[1], size[2], size[3]);
    pt[0] = pt[1] = 0;
    int kjo = 0, mai = 0;
    double W = 0, H = 0, X = 0, T1 = 0, T2 = 0;
    qor_kzsize_dims(kzcode, size, &kjo, &mai, &W, &H, &X, &T1, &T2);
    pt[0] = H;
    pt[1] = W;
    switch (qor_kouzaiQ(kzcode, _KZM)) {
    case 9:
    case 11:
    case 12:
    case 42:
    case 43: pt[1] += clear; break;
    default: break;
    }
    QOR_DB_OUT;
}

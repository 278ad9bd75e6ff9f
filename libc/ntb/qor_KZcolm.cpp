// qor_KZcolm: the section sizes of a column from its column-list entry:
// width, depth, third dimension, the two thicknesses, and whether the
// section is closed.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

#include <algorithm>
#include <cstdlib>

namespace {
// The gap (mm) of a joint-list entry: its first gusset value in tenths; 0
// for no entry.
double joint_gap(int jlist)
{
    const T_kj_tugitelist* j = ntb_tugitelist(jlist);
    return j ? j->gase[0] / 10.0 : 0.0;
}
}  // namespace

int qor_KZcolm(int colm, double* b, double* h, double* c, double* t1, double* t2, int* loop)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *b = *h = *c = *t1 = *t2 = 0;
    *loop = 0;
    const T_kj_hashirah* col = ntb_hashirah(colm);
    const T_kj_hashiralist* list = col ? ntb_hashiralist(col->clistp) : nullptr;
    if (trace) qor_printf(1, __FILE__, __LINE__, "clist=%d\n", col ? static_cast<int>(col->clistp) : -1);
    if (!list) {
        QOR_DB_OUT;
        return -1;
    }
    const int code = qor_kouzaiQ(list->kcode, _KCODE);
    if (trace) qor_printf(1, __FILE__, __LINE__, "code=%d\n", code);
    int syu = 0, kjo = 0, mai = 0;
    const int ir = qor_kouzai(qor_kouzaiQ(code, _KZM), &syu, &kjo, &mai);
    if (trace) qor_printf(1, __FILE__, __LINE__, "ir=%d\n", ir);
    double s[6];
    for (int i = 0; i < 6; ++i) s[i] = list->size[0][i];
    switch (kjo) {
    case 1:
    case 32: *b = s[1]; *h = s[0]; *t1 = s[2]; *t2 = s[3]; break;
    case 2: *b = s[1]; *h = s[0]; *t1 = *t2 = s[2]; *loop = 1; break;
    case 3: *b = *h = s[0]; *t1 = *t2 = s[1]; *loop = 1; break;
    case 4:
    case 5:
    case 6:
    case 7: {
        *b = s[1] * std::abs(mai);
        *h = s[0];
        if (kjo == 4) {
            *t1 = s[2];
            *t2 = s[3];
        } else if (kjo == 6) {
            *c = s[2];
            *t1 = *t2 = s[3];
        } else {
            *t1 = *t2 = s[2];
        }
        *loop = mai < 0 ? 1 : 0;
        if (mai == 2) {
            // The larger gap of the column's joints; a list entry of type 0
            // has only its own joint.
            double gap = 0;
            if (list->coltype != 0) {
                gap = std::max(joint_gap(col->jlist[0]), joint_gap(col->jlist[1]));
            } else {
                gap = std::max(0.0, joint_gap(list->jlistp));
            }
            *b += gap;
        }
        break;
    }
    default:
        *b = *h = *c = *t1 = *t2 = 0;
        *loop = 0;
        QOR_DB_OUT;
        return -1;
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "b,h,c=%f %f %f\n", *b, *h, *c);
        qor_printf(1, __FILE__, __LINE__, "t1,t2=%f %f\n", *t1, *t2);
        qor_printf(1, __FILE__, __LINE__, "loop=%d\n", *loop);
    }
    QOR_DB_OUT;
    return ir;
}

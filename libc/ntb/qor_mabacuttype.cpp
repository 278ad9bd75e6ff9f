// qor_mabacuttype: the cut type of a stud end and whether it is of the second
// kind (kind flag 1).
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

void qor_mabacuttype(int colm, int seflg, int* type, int* kind)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "colm, seflg=%d\n", seflg);
    *type = 0;
    *kind = 0;
    const T_kj_hashirah* col = ntb_hashirah(colm);
    const T_kj_hashiralist* list = col ? ntb_hashiralist(col->clistp) : nullptr;
    int kjo = 0;
    int coltype = 0;
    if (list) {
        int syu = 0, mai = 0;
        qor_kouzai(qor_kouzaiQ(list->kcode, _KZM), &syu, &kjo, &mai);
        coltype = list->coltype;
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "clist, kjo=%d, %d\n", col ? static_cast<int>(col->clistp) : -1, kjo);
        qor_printf(1, __FILE__, __LINE__, "colm-type=%d\n", coltype);
    }
    if (col && (seflg == 0 || seflg == 1)) {
        if (coltype == 2) {
            if (kjo == KZM_KJO_H || kjo == KZM_KJO_CT) {
                *type = col->mabacut[seflg];
                if (*type == 4) {
                    *type = 0;
                    *kind = 1;
                } else if (*type == 5) {
                    *type = 3;
                    *kind = 1;
                }
            } else {
                *type = 1;
            }
        }
        if (col->endcut[seflg] != 0) {
            *type = 1;
            *kind = 0;
        }
    } else if (seflg == 2 && coltype == 2) {
        *type = 1;
        *kind = 0;
    }
    if (coltype == 4) {
        *type = 1;
        *kind = 0;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "type=%d\n", *type);
    QOR_DB_OUT;
}

// buh_colm_sizekjn: whether a column's section reaches the size threshold of
// the common settings (the diaphragm rules choose their settings by it).
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

#include <algorithm>

int buh_colm_sizekjn(int colm)
{
    QOR_DB_IN;
    int ret = 0;
    const T_kj_hashirah* col = ntb_hashirah(colm);
    const T_kj_hashiralist* list = col ? ntb_hashiralist(col->clistp) : nullptr;
    const T_kj_comspec* spec = ntb_comspec();
    if (list && spec) {
        int syu = 0, kjo = 0, mai = 0;
        qor_kouzai(qor_kouzaiQ(list->kcode, _KZM), &syu, &kjo, &mai);
        const bool src = col->SRC == 'C';
        const double t = src ? spec->SRCdiakjn : spec->diakjn;
        const int mode = src ? spec->SRCdiakjnmode : spec->diakjnmode;
        double value = 0;
        if (kjo == 3) {
            value = list->size[0][1];
        } else if (kjo != 1) {
            value = list->size[0][2];
        } else if (mode == 0) {
            value = list->size[0][3];
        } else if (mode == 2) {
            value = std::max(list->size[0][2], list->size[0][3]);
        } else {
            value = list->size[0][2];
        }
        ret = value >= t ? 1 : 0;
    }
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "colm,ret=%d %d\n", colm, ret);
    QOR_DB_OUT;
    return ret;
}

// qor_colm_keijyo: the section form of a column.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

int qor_colm_keijyo(int colm)
{
    QOR_DB_IN;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_hashiralist* l = c != nullptr ? ntb_hashiralist(c->clistp) : nullptr;
    int syu = 0, kjo = 0, mai = 0;
    if (l != nullptr) qor_kouzai(_KQ(l->kcode, _KZM), &syu, &kjo, &mai);
    QOR_DB_OUT;
    return kjo;
}

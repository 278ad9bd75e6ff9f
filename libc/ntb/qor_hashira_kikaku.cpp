// qor_hashira_kikaku: the standard of a column's list entry.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

int qor_hashira_kikaku(int colm)
{
    QOR_DB_IN;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_hashiralist* l = c != nullptr && c->clistp >= 0 ? ntb_hashiralist(c->clistp) : nullptr;
    const int kik = l != nullptr ? l->kikaku : -1;
    QOR_DB_OUT;
    return kik;
}

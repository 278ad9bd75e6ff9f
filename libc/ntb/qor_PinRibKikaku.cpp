// qor_PinRibKikaku: the rib standard of a pinned beam end.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

void qor_PinRibKikaku(int hari, int seflg, int colm, int* kik)
{
    QOR_DB_IN;
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "hari,seflg,colm,kik=%d %d %d %d\n", hari, seflg, colm, *kik);
    QOR_DB_OUT;
}

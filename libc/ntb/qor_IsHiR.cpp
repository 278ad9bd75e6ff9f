// qor_IsHiR: whether a sleeve is of the kinds 2, 6, 7 and 8.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "libc/db/qor_db.h"

bool qor_IsHiR(int nSlvp)
{
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "nSlvp:%d\n", nSlvp);
    const T_kj_sleeve* s = QorValidAt(kj_sleeve, ntb_inp_entry(KJ_SLEEVE_MEMNO), nSlvp);
    if (!s) return false;
    const int k = s->enpl;
    return k == 2 || k == 6 || k == 7 || k == 8;
}

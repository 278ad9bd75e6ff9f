// qor_koku_sel: whether the work zone of a member is output.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_coat.h"

#include "libc/db/qor_db.h"

int qor_koku_sel(int mode, int index, int pos, std::int16_t* dadkokup)
{
    QOR_DB_IN;
    const int zone = qor_koku_get(mode, index, pos);
    if (dadkokup) *dadkokup = static_cast<std::int16_t>(zone);
    int flg = -1;
    if (zone >= 0) {
        // A zone outside the zone list counts as no zone.
        if (const T_kj_koku* k = QorValidAt(kj_dadkokulist, ntb_inp_entry(KJ_DADKOKULIST_MEMNO), zone)) {
            flg = k->flag_b == 0 ? 1 : 0;
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, " <<< flg(%d)\n", flg);
    QOR_DB_OUT;
    return flg;
}

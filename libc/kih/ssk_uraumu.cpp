// ssk_uraumu: whether a groove form takes a backing strip that the lists count.
#include "libc/kih/qor_kih.h"

#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"

int ssk_uraumu(int code)
{
    QOR_DB_IN;
    const T_kj_comspec* spec = ntb_comspec();
    if (spec && spec->uraate_skip == 1) {
        if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "拾わない\n");
        QOR_DB_OUT;
        return 0;
    }
    int ret = 0;
    switch (code) {
    case 4: case 7: case 9: case 12: case 14: case 16: case 20: ret = 1; break;
    default: break;
    }
    QOR_DB_OUT;
    return ret;
}

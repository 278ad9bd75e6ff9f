// qor_buhinerr_count: counts one overflow of a part array in the
// part-development counter table (file 480).
#include "inc/qor_buh.h"
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"

#include <cstdint>

// Counts one overflow of the part array with management index `index` in the
// part-development table; the first overflow of an index writes the table
// file at once. Other indexes are ignored. 0, or 1 when the table is not
// allocated (nothing counted, logged).
int qor_buhinerr_count(int index)
{
    QOR_DB_IN;
    int ret = 0;
    if (index >= 0 && index < QOR_BUHINERR_COUNT) {
        if (bh_errorlog.size() != static_cast<std::size_t>(QOR_BUHINERR_COUNT)) {
            qor_printf(1, __FILE__, __LINE__, "qor_buhinerr_count index(%d): bh_errorlog not allocated\n", index);
            ret = 1;
        } else {
            T_buh_errlog& e = bh_errorlog[static_cast<std::size_t>(index)];
            if (e.count < INT32_MAX) ++e.count;
            if (e.count == 1) qor_filBuhinerr(BUH_ERRLOG_FILNO, 2, 0);
        }
    }
    QOR_DB_OUT;
    return ret;
}

// AddInpKai: one storey registered from the node levels during structure
// adjustment.
//
// The existing storeys are compared with the level to store, not with the
// level to test: the caller registers a group's level and then its lowest
// upper level with the same level to test, and the second storey must not be
// taken for a copy of the first.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"
#include "libc/fil/qor_fil.h"
#include "platform/numeric.h"

#include <cmath>

bool AddInpKai(double test, double store, int attr)
{
    QOR_DB_IN;
    if (qor_filinpcheck(KJ_INPKAI_MEMNO) != 0) {
        const T_fil_kanriL* entry = ntb_inp_entry(KJ_INPKAI_MEMNO);
        const int limit = entry ? static_cast<int>(entry->limit) : 0;
        dad_Error_Printf(2, -1, -1, "AddInpKai", 36, "節点変換階通り登録", limit);
        if (dad_limit_stop_mode == 1) dad_limit_stop = 1;
        QOR_DB_OUT;
        return false;
    }
    T_fil_kanriL& entry = inp_kanri[static_cast<std::size_t>(KJ_INPKAI_MEMNO)];
    for (const T_kj_inpkai& k : QorValid(kj_inpkai, entry)) {
        if (std::fabs(k.line[0][1] - store) <= qor::kTolBatch) {
            if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "test=%f store=%f: registered\n", test, store);
            QOR_DB_OUT;
            return true;
        }
    }
    const int count = static_cast<int>(QorValid(kj_inpkai, entry).size());
    QorResizeArray(kj_inpkai, count, "kj_inpkai", "AddInpKai", 54);
    T_kj_inpkai& rec = kj_inpkai[static_cast<std::size_t>(count)];
    rec.line[0][0] = 0.0;
    rec.line[0][1] = store;
    rec.line[1][0] = 1000.0;
    rec.line[1][1] = store;
    rec.zoku = static_cast<std::int16_t>(attr);
    entry.yuk = count + 1;
    QOR_DB_OUT;
    return true;
}

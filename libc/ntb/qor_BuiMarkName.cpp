// qor_BuiMarkName: a part mark composed with the name of its block.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "libc/db/qor_db.h"

#include <cstdio>
#include <cstring>
#include <string>

const char* qor_BuiMarkName(int type, int sub, const T_buh_buimark& rec)
{
    QOR_DB_IN;
    std::memset(AP_msg, 0, sizeof AP_msg);
    const std::string m(rec.mark, strnlen(rec.mark, sizeof rec.mark));
    const std::string k(rec.kokuname, strnlen(rec.kokuname, sizeof rec.kokuname));
    const char* M = m.c_str();
    const char* K = k.c_str();
    if (k.empty()) {
        std::snprintf(AP_msg, sizeof AP_msg, "%s", M);
    } else if (type == 2) {
        std::snprintf(AP_msg, sizeof AP_msg, "%s(%sﾌﾞﾛｯｸ)", M, K);
    } else if (type == 1) {
        std::snprintf(AP_msg, sizeof AP_msg, "%s|(%sﾌﾞﾛｯｸ)", M, K);
    } else if (type == 0) {
        if (sub == 0) {
            std::snprintf(AP_msg, sizeof AP_msg, "%s(%s)", M, K);
        } else if (sub == 1) {
            std::snprintf(AP_msg, sizeof AP_msg, "%s_%s", K, M);
        } else {
            std::snprintf(AP_msg, sizeof AP_msg, "%s", M);
        }
    }
    QOR_DB_OUT;
    return AP_msg;
}

const char* qor_BuiMarkName(int type, int sub, int index)
{
    if (const T_buh_buimark* rec = QorValidAt(buh_buimark, ntb_buh_entry(BUH_BUIMARK_MEMNO), index)) {
        return qor_BuiMarkName(type, sub, *rec);
    }
    std::memset(AP_msg, 0, sizeof AP_msg);
    return AP_msg;
}

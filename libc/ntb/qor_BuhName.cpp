// qor_BuhName: the name or abbreviation of a part code from the part master.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "libc/db/qor_db.h"

#include <cstring>

namespace {
constexpr int kWorkLen = 30;  // the work text the result is cut from
}  // namespace

const char* qor_BuhName(int code, int getname, int cut)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, ">>>code\t:%d\n", code);
        qor_printf(2, __FILE__, __LINE__, ">>>getname\t:%d(0:名前, 1:略名)\n", getname);
        qor_printf(2, __FILE__, __LINE__, ">>>cut\t\t:%d(取得開始位置)\n", cut);
        qor_printf(2, __FILE__, __LINE__, " getcode\t:%d\n", code);
        qor_printf(2, __FILE__, __LINE__, " NTL:%d, NTPL:%d\n", 138, 139);
    }
    std::memset(AP_msg, 0, sizeof AP_msg);
    char work[kWorkLen + 1] = {};
    // The code and the start are bounded here: a code outside the loaded
    // master or a start outside the work text gives an empty text.
    const T_mas_buhin* rec = QorValidAt(mas_buhin, ntb_mas_entry(MAS_BUHIN_MEMNO), code);
    if (rec && cut >= 0 && cut < kWorkLen) {
        if (getname == 0) {
            std::memcpy(work, rec->name, strnlen(rec->name, sizeof rec->name));
        } else if (getname == 1) {
            std::memcpy(work, rec->ryaku, strnlen(rec->ryaku, sizeof rec->ryaku));
        }
        std::memcpy(AP_msg, work + cut, std::strlen(work + cut));
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, ">>> cName\t:[%s]\n", work);
        qor_printf(2, __FILE__, __LINE__, ">>> AP_msg:[%s]\n", AP_msg);
    }
    QOR_DB_OUT;
    return AP_msg;
}

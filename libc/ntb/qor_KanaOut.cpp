// qor_KanaOut: an output setting of a fitting's list entry.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "libc/db/qor_db.h"

int qor_KanaOut(int nMode, const char* kname, const char* sname, const char* hinban)
{
    QOR_DB_IN;
    const int nListp = qor_GetKanaListp(kname, sname, hinban);
    int nRtn = 0;
    if (nListp >= 0 && nMode >= 0 && nMode <= 2) nRtn = kj_kanalist[static_cast<std::size_t>(nListp)].kanaout[nMode];
    if (QOR_DB_CHK(3)) {
        qor_printf(1, __FILE__, __LINE__, "nMode(%d)\n", nMode);
        qor_printf(1, __FILE__, __LINE__, "金物名称[%s]\n", kname ? kname : "");
        qor_printf(1, __FILE__, __LINE__, "ｼﾘｰｽﾞ名称[%s]\n", sname ? sname : "");
        qor_printf(1, __FILE__, __LINE__, "品番[%s]\n", hinban ? hinban : "");
        qor_printf(1, __FILE__, __LINE__, "nListp(%d), nRtn(%d)\n", nListp, nRtn);
    }
    QOR_DB_OUT;
    return nRtn;
}

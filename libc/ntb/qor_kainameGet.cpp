// qor_kainameGet: the name of a storey, or of the storey below an
// intermediate level; qor_kainame_text: a storey's name with its second name.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "libc/db/qor_db.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
const T_kj_kihtouri* storey(long long i)
{
    return QorValidAt(kj_kihtouriz, ntb_inp_entry(KJ_KIHTOURIZ_MEMNO), i);
}
}  // namespace

int qor_kainame_text(int flag, int kaip, char* text)
{
    if (!text) return -1;
    text[0] = '\0';
    if (const T_kj_kihtouri* s = storey(kaip)) {
        const std::string name(s->tname, strnlen(s->tname, sizeof s->tname));
        const std::string name2(s->tname2, strnlen(s->tname2, sizeof s->tname2));
        if (flag == 1 && !name.empty() && !name2.empty()) {
            std::snprintf(text, QOR_KAINAME_LEN, "%s/%s", name.c_str(), name2.c_str());
        } else {
            std::snprintf(text, QOR_KAINAME_LEN, "%s", name.c_str());
        }
    }
    return 0;
}

int qor_kainameGet(int iMode, int iKaip, char* text)
{
    QOR_DB_IN;
    char own[QOR_KAINAME_LEN];
    char* out = text ? text : own;
    out[0] = '\0';
    const int tens = iMode / 10 % 10;
    const int ones = iMode % 10;
    int ret = -1;
    if (const T_kj_kihtouri* s = storey(iKaip)) {
        ret = iKaip;
        qor_kainame_text(tens, iKaip, out);
        if (s->chukan != 0) {
            qor_GetKaiName(s->dmy + 4, s->glz, out);
            if (ones != 0) {
                for (int k = iKaip - 1; k >= 0; --k) {
                    const T_kj_kihtouri* b = storey(k);
                    if (!b || b->chukan != 0) continue;
                    if (ones == 1 && b->tname[0] == '*') continue;
                    qor_kainame_text(tens, k, out);
                    ret = k;
                    break;
                }
            }
        }
    }
    if (QOR_DB_CHK(3)) {
        qor_printf(1, __FILE__, __LINE__, "iMode, iKaip = %d, %d\n", iMode, iKaip);
        qor_printf(1, __FILE__, __LINE__, "sKaiName[%s]\n", out);
    }
    QOR_DB_OUT;
    return ret;
}

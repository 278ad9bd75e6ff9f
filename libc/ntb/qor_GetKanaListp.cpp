// qor_GetKanaListp: the fitting-list entry of a fitting named by its three texts.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "libc/db/qor_db.h"

#include <cstring>

namespace {
// A fixed text field equal to a text: the same bytes up to the field's
// terminator (or its width) and no more.
template <std::size_t N>
bool same(const char (&field)[N], const char* text)
{
    const std::size_t n = strnlen(field, N);
    return std::strlen(text) == n && std::memcmp(field, text, n) == 0;
}
}  // namespace

int qor_GetKanaListp(const char* kname, const char* sname, const char* hinban)
{
    QOR_DB_IN;
    int nListp = -1;
    if (kname && sname && hinban) {
        const auto list = QorValid(kj_kanalist, ntb_mas_entry(KJ_KANALIST_MEMNO));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const T_kj_kanalist& e = list[i];
            if (same(e.group, kname) && same(e.series, sname) && same(e.hinban, hinban)) {
                nListp = static_cast<int>(i);
                break;
            }
        }
    }
    if (QOR_DB_CHK(3)) {
        qor_printf(1, __FILE__, __LINE__, "金物名称[%s]\n", kname ? kname : "");
        qor_printf(1, __FILE__, __LINE__, "ｼﾘｰｽﾞ名称[%s]\n", sname ? sname : "");
        qor_printf(1, __FILE__, __LINE__, "品番[%s]\n", hinban ? hinban : "");
        qor_printf(1, __FILE__, __LINE__, "nListp(%d)\n", nListp);
    }
    QOR_DB_OUT;
    return nListp;
}

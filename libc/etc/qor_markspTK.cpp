// qor_markspTK: splits a mark at its first slash into two name/number pairs
// ("AB12/C3" -> "AB", 12 and "/C", 3).
#include "libc/etc/qor_etc.h"

#include "libc/db/qor_db.h"
#include "platform/cp932.h"

#include <climits>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Longest work text; the name buffers hold it with its terminating zero.
constexpr std::size_t kWorkMax = QOR_MARK_TK_MAX;

// The name (text before the first digit) into `name`; the value of the
// digits from there on (0 without digits, INT_MAX when too large).
int split_pair(const std::string& work, char* name)
{
    std::size_t d = 0;
    while (d < work.size() && !(work[d] >= '0' && work[d] <= '9')) d += qor::cp932::char_len(work, d);
    if (d > work.size()) d = work.size();
    std::memcpy(name, work.data(), d);
    name[d] = '\0';
    long long value = 0;
    for (std::size_t i = d; i < work.size() && work[i] >= '0' && work[i] <= '9'; ++i) {
        value = value * 10 + (work[i] - '0');
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

}  // namespace

int qor_markspTK(const char* mark, char* name1, char* name2, int* no1, int* no2)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *no1 = 0;
    *no2 = 0;
    const std::string_view s(mark);
    const std::size_t slash = qor::cp932::find_char(s, '/');
    const bool found = slash != std::string_view::npos;
    // Each work text is cut to kWorkMax bytes on a character boundary.
    const std::string work1 = qor::cp932::cut(found ? s.substr(0, slash) : s, kWorkMax);
    const std::string work2 = found ? qor::cp932::cut(s.substr(slash), kWorkMax) : std::string();
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, " >>> inmark[%s]\n", mark);
        qor_printf(1, __FILE__, __LINE__, " --- wkmark1[%s], wkmark2(%s)\n", work1.c_str(), work2.c_str());
    }
    *no1 = split_pair(work1, name1);
    if (found) *no2 = split_pair(work2, name2);
    const int ret = found ? 1 : 0;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, " <<< ret(%d)\n", ret);
        qor_printf(1, __FILE__, __LINE__, " <<< outmark1[%s], outno1(%d)\n", name1, *no1);
        if (found) qor_printf(1, __FILE__, __LINE__, " <<< outmark2[%s], outno2(%d)\n", name2, *no2);
    }
    QOR_DB_OUT;
    return ret;
}

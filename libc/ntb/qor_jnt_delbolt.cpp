// qor_jnt_gusbolthon, qor_jnt_IsHogoRib, qor_jnt_delbolt: bolt counts of the
// parts of a joint mark and the bolt numbers removed from a joint.
#include "libc/ntb/qor_ntb_boltlay.h"

#include "libc/etc/qor_etc.h"
#include "platform/cp932.h"
#include "platform/stable_sort.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

// A removed-bolt text has at most this many fields.
constexpr int kFields = 100;

// The leading integer of a text (0 when it does not start with one), held to
// the int range.
int lead_int(const char* s)
{
    const long v = std::strtol(s, nullptr, 10);
    return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}

}  // namespace

int qor_jnt_gusbolthon(const QorRecords<T_buh_jntmark>& jntmark, int jfp, int fw)
{
    const T_buh_jntmark* m = jfp < 0 ? nullptr : jntmark.at(jfp);
    if (!m) return 0;
    int hon = m->hon(fw);
    if (fw == 1 && m->fw1_nuki > 0 && m->type >= 1 && m->type <= 4) hon -= m->fw1_nuki;
    return hon < 0 ? 0 : hon;
}

int qor_jnt_IsHogoRib(const T_buh_jntmark& jntmark)
{
    const int t = jntmark.type;
    return t == 3 || t == 4 || t == 9 || t == 10 ? 1 : 0;
}

void qor_jnt_delbolt(const char* text, int sortflg, int type, int maxno, int* n, std::vector<int>& list, char* copy,
                     std::size_t copysize)
{
    *n = 0;
    list.clear();
    if (copy && copysize > 0) std::memset(copy, 0, std::min<std::size_t>(8, copysize));
    if (!text || !*text || type < 2 || type > 4) return;
    auto fields = std::make_unique<char[][80]>(kFields);
    const int nf = qor_strsplit(text, "/,", fields.get(), kFields);
    for (int f = 0; f < nf; ++f) {
        char parts[2][80];
        const int np = qor_strsplit(fields[f], "-", parts, 2);
        int lo = lead_int(fields[f]);
        int hi = lo;
        if (np >= 2) {
            if (parts[0][0] == '\0') {
                lo = 1;
                hi = lead_int(parts[1]);
            } else if (parts[1][0] == '\0') {
                lo = lead_int(parts[0]);
                hi = maxno;
            } else {
                lo = lead_int(parts[0]);
                hi = lead_int(parts[1]);
            }
        }
        // Numbers below 1 are passed over; the first above maxno ends the range.
        const long long last = std::min(hi, maxno);
        for (long long num = std::max(lo, 1); num <= last; ++num)
            if (std::find(list.begin(), list.end(), num) == list.end()) list.push_back(static_cast<int>(num));
    }
    *n = static_cast<int>(list.size());
    if (sortflg == 1)
        qor::stable_sort(list.begin(), list.end(), [](int a, int b) { return a < b ? -1 : a > b ? 1 : 0; });
    // The copy is bounded by the caller's field.
    if (copy) qor::cp932::copy_to_field(copy, copysize, std::string_view(text));
}

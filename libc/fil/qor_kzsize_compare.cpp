// qor_kzsize_compare: the order of the steel sizes of one registration, used
// by the steel-size merge to sort a kind's sizes (through qor::stable_sort).
#include "inc/qor_mas.h"

#include "platform/reset.h"

int kzm_touroku_cnt = 0;

namespace {
const bool g_registered = qor::register_reset([] { kzm_touroku_cnt = 0; });

int order(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

// Compares two sizes of the registration kzm_touroku_cnt, all values as
// signed 16-bit numbers: group ascending; for sort kind 2 or 5 a size whose
// s1 equals its s2 before one whose do not; then s1..s6 ascending, each only
// when its column code carries 'K'. Returns -1, 0 (a tie in all of these) or 1.
// A registration index outside kzm_touroku compares the group alone.
int qor_kzsize_compare(const T_kzm_size& a, const T_kzm_size& b)
{
    if (int c = order(a.group, b.group)) return c;
    if (kzm_touroku_cnt < 0 || static_cast<std::size_t>(kzm_touroku_cnt) >= kzm_touroku.size()) return 0;
    const T_kzm_touroku& reg = kzm_touroku[static_cast<std::size_t>(kzm_touroku_cnt)];
    if (reg.kindType2 == 2 || reg.kindType2 == 5) {
        const bool ea = a.s[0] == a.s[1], eb = b.s[0] == b.s[1];
        if (ea != eb) return ea ? -1 : 1;
    }
    for (int j = 1; j <= 6; ++j) {
        if (!reg.key_column(j)) continue;
        if (int c = order(a.s[j - 1], b.s[j - 1])) return c;
    }
    return 0;
}

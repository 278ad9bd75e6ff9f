// qor_sleeve_compare: the order of the sleeve sort.
#include "libc/ntb/qor_ntb.h"

namespace {

// The steel code whose registry number sorts the sleeves' standards.
constexpr int kSleeveSteel = 15;

int standard_key(const T_kj_sleeve& s)
{
    int k1 = 0, k2 = 0, k3 = 0;
    return qor_KK_sortkey(0, s.kikaku, 0, _KQ(kSleeveSteel, 2), &k1, &k2, &k3);
}

int cmp(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace

int qor_sleeve_compare(const T_kj_sleeve& a, const T_kj_sleeve& b)
{
    if (int c = cmp(standard_key(a), standard_key(b))) return c;
    const std::int16_t ka[] = {a.kei,       a.enpl,      a.skey40[0], a.skey40[1], a.skey48[0], a.skey48[1],
                               a.skey60[0], a.skey60[1], a.skey60[2], a.skey60[3], a.skey60[4]};
    const std::int16_t kb[] = {b.kei,       b.enpl,      b.skey40[0], b.skey40[1], b.skey48[0], b.skey48[1],
                               b.skey60[0], b.skey60[1], b.skey60[2], b.skey60[3], b.skey60[4]};
    for (std::size_t i = 0; i < sizeof ka / sizeof ka[0]; ++i)
        if (int c = cmp(ka[i], kb[i])) return c;
    return 0;
}

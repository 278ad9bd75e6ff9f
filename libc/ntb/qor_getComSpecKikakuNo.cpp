// qor_getComSpecKikakuNo: the common-spec entry holding the standard of a member kind, part and section type.
#include "libc/ntb/qor_ntb_beamaux.h"

namespace {
// A fixed value, returned as it is rather than read from the job settings.
struct Pick {
    int value;
    bool direct;
};
Pick at(int e) { return {e, false}; }
Pick fixed(int v) { return {v, true}; }
constexpr int kNone = -1;

Pick pick(int kind, int p, int s)
{
    const bool s1415 = s == 14 || s == 15;
    switch (kind) {
    case 0:
        switch (s) {
        case 5: return at(p == 1 ? 2 : 6);
        case 6: return at(p == 1 ? 3 : 7);
        case 7: return at(p == 1 ? 4 : 8);
        case 13: return at(p == 1 ? 5 : 9);
        case 14:
        case 15: return at(p == 1 ? 1 : 5);
        case 8: return at(123);
        default: return at(p == 1 ? 0 : 4);
        }
    case 1:
        if (p == 1) return at(s1415 ? 11 : 10);
        if (p == 2) return at(s1415 ? 13 : 12);
        switch (s) {
        case 5: return at(16);
        case 6: return at(46);
        case 7: return at(17);
        case 8: return at(18);
        case 13: return at(19);
        case 14:
        case 15: return at(15);
        default: return at(14);
        }
    case 2:
        if (p == 3) return at(s == 15 ? 79 : 78);
        switch (s) {
        case 1:
        case 2: return at(35);
        case 5: return at(21);
        case 6: return at(22);
        case 7: return at(23);
        case 8: return at(24);
        case 13: return fixed(1747);
        case 14: return at(25);
        default: return at(20);
        }
    case 3:
        switch (s) {
        case 1: return fixed(1547);
        case 7: return fixed(267);
        case 8: return fixed(268);
        case 15: return fixed(1548);
        case 5: return at(27);
        default: return at(26);
        }
    case 4:
        switch (p) {
        case 2: return at(34);
        case 3: return at(50);
        case 4: return at(51);
        case 5: return at(52);
        case 6: return at(53);
        case 7: return at(54);
        case 8: return at(55);
        case 9: return at(44);
        case 10:
        case 20: return at(38);
        case 11:
        case 21: return at(39);
        case 12:
        case 22: return at(40);
        case 23: return at(41);
        case 30:
        case 31:
        case 32: return at(42);
        case 33: return at(65);
        case 34:
        case 35: return at(45);
        case 36: return at(47);
        case 38: return at(76);
        case 40: return at(66);
        case 41: return at(48);
        case 42: return at(49);
        case 50: return at(64);
        default: return at(33);
        }
    case 5: return at(p == 1 ? 60 : p == 2 ? 61 : p == 3 ? 62 : 59);
    case 6:
        switch (s) {
        case 5: return at(75);
        case 7: return at(68);
        case 8: return at(69);
        case 13: return at(70);
        case 14: return fixed(1746);
        case 15: return at(74);
        default: return at(73);
        }
    case 7: return at(s == 14 ? 72 : 71);
    case 8:
        switch (s) {
        case 1: return fixed(1726);
        case 5: return fixed(1728);
        case 6: return fixed(1729);
        case 7: return fixed(1730);
        case 8: return fixed(1731);
        case 13: return fixed(1732);
        case 14: return fixed(1734);
        case 15: return fixed(1727);
        case 20: return fixed(1733);
        default: return fixed(kNone);
        }
    default: return at(0);
    }
}
}  // namespace

int qor_getComSpecKikakuNo(int kind, int p, int s, const T_kj_comspec* spec)
{
    const Pick k = pick(kind, p, s);
    if (k.direct) return k.value;
    return spec ? spec->word(k.value) : kNone;
}

// qor_KK_sortkey: the material sort keys of a steel with its standard, and
// qor_bitarray, one bit of a byte array.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"

namespace {

// The order of the placeholder standards 46 to 50 and of 100 when the
// standard master gives none; every other standard without one orders 1.
int default_order(int kik)
{
    switch (kik) {
    case 46: return 95;
    case 47: return 94;
    case 48: return 93;
    case 49: return 92;
    case 50: return 91;
    case 100: return 90;
    default: return 1;
    }
}

// The output order of a standard: the master's kikout modulo 100, or the default.
int standard_order(int kik)
{
    const T_mas_kikaku* k = ntb_kikaku(kik - 1);
    const int order = k ? k->kikout() % 100 : 0;
    return order != 0 ? order : default_order(kik);
}

bool placeholder(int kik) { return kik >= 46 && kik <= 50; }

// The material class of a steel group (1 to 71).
int group_class(int g)
{
    switch (g) {
    case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 9: case 14: case 15: case 25: case 29: case 30:
    case 31: case 41: case 42: return 2;
    case 5: case 57: return 1;
    case 10: case 11: case 12: case 13: case 43: return 4;
    case 16: return 7;
    case 17: return 8;
    case 18: return 6;
    case 19: case 20: case 26: case 27: case 28: return 9;
    case 37: case 51: case 52: case 53: case 54: case 55: case 56: case 60: case 62: case 63: case 64: case 65:
    case 69: case 70: return 0;
    case 38: case 39: case 40: case 50: return 3;
    default: return 10;
    }
}

}  // namespace

int qor_KK_sortkey(int mode, int kzkik, int ch, int kzcode, int* no1key, int* no2key, int* no3key)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *no1key = *no2key = *no3key = 0;
    if (trace) qor_printf(1, __FILE__, __LINE__, "mode = %d, kzkik = %d, kzcode = %d\n", mode, kzkik, kzcode);
    const int kik = kzkik < 1 || kzkik > 100 ? 100 : kzkik;
    const int kikout = standard_order(kik);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "kikout = %d\n", kikout);
        qor_printf(1, __FILE__, __LINE__, "kikno = %d\n", kik);
    }
    // Standard 100 (none) stays in class 0 whatever the group.
    int kubun = placeholder(kik) ? 9 : 0;
    if (kubun == 0 && kik != 100) {
        const int g = _KQ(kzcode, _KZM);
        if (g >= 1 && g <= 71) kubun = group_class(g);
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "kubun = %d\n", kubun);
    const int kzno = _KQ(kzcode, _KNO);
    if (trace) qor_printf(1, __FILE__, __LINE__, "kzno = %d\n", kzno);
    int order = 99;
    for (const T_kzm_touroku& r : QorValid(kzm_touroku, ntb_mas_entry(KZM_TOUROKU_MEMNO))) {
        if (r.naibu != kzno) continue;
        order = r.kzout() % 100;
        if (order == 0) order = 1;
        break;
    }
    *no1key = kubun * 10000 + kikout * 100 + kik;
    *no2key = kzno + order * 100;
    if (ch > 0) {
        const int key = (placeholder(ch) ? 9 : 0) * 10000 + standard_order(ch) * 100 + ch;
        *no3key = key == *no1key ? 0 : key;
    }
    const int outcode = *no1key * 10000 + *no2key;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "*no1key = %d\n", *no1key);
        qor_printf(1, __FILE__, __LINE__, "*no2key = %d\n", *no2key);
        qor_printf(1, __FILE__, __LINE__, "*no3key = %d\n", *no3key);
        qor_printf(1, __FILE__, __LINE__, "outcode = %d\n", outcode);
    }
    QOR_DB_OUT;
    return outcode;
}

int qor_bitarray(char mode, std::uint8_t* bits, int n)
{
    // A negative index names no bit of the array.
    if (n < 0) return mode == '0' || mode == '1' || mode == '?' ? 0 : qor_bit(mode, bits, 0);
    return qor_bit(mode, bits + n / 8, static_cast<unsigned int>(n % 8));
}

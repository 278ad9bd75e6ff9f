// qor_GetColmKaitenC: the rotation code of a column from its attributes and outward signs.
#include "libc/ntb/qor_ntb_beamaux.h"

namespace {
// The attribute class: 1, 2 or 3 by the first of the three leading bits set, else 0.
int attr_class(std::uint8_t b)
{
    if (b & 0x80) return 1;
    if (b & 0x40) return 2;
    if (b & 0x20) return 3;
    return 0;
}
int sign_index(int s) { return s == 1 ? 0 : s == -1 ? 2 : 1; }
}  // namespace

void qor_GetColmKaitenC(std::uint8_t zok1, std::uint8_t zok2, const int* soto, int* kten)
{
    *kten = 0;
    if (soto[0] == 0 && soto[1] == 0) return;
    if (attr_class(zok1) == 0 && attr_class(zok2) == 0) return;
    // Rows by soto[1] (1, 0, -1), columns by soto[0] (1, 0, -1).
    static constexpr int table[3][3] = {{7, 8, 1}, {6, 9, 2}, {5, 4, 3}};
    *kten = table[sign_index(soto[1])][sign_index(soto[0])];
}

// qor_BraceCrossBOLT: the bolt count (or row count) that a gusset's bolt
// arrangement holds: straight codes 1 to 5 take whole rows; the staggered
// codes 21 to 52 (tens digit: lines) fill the alternating rows.
#include "libc/ntb/qor_ntb.h"

namespace {

bool valid_code(int gaset)
{
    switch (gaset) {
    case 1: case 2: case 3: case 4: case 5: case 21: case 22: case 31: case 32: case 41: case 42: case 51: case 52:
        return true;
    default: return false;
    }
}

}  // namespace

void qor_BraceCrossBOLT(int mode, int gaset, int ibol, int* obol)
{
    *obol = ibol;
    if (!valid_code(gaset)) {
        *obol = 0;
        return;
    }
    const int k = gaset / 10;
    if (k == 0) {
        *obol = gaset * (ibol / gaset);
    } else {
        const int q = ibol / k;
        const int r = ibol % k;
        *obol = k * q + (r != 0 ? (k % 2 == 0 ? k / 2 : k / 2 + 1) : 0);
    }
    if (mode == 1) *obol = k == 0 ? *obol / gaset : 2 * (*obol / k) + (*obol % k != 0 ? 1 : 0);
}

// qor_hari_spljnt2: the splice bolt flags of a beam piece, straight beams by
// their number of centre pieces.
#include "libc/ntb/qor_ntb_beam.h"

#include "libc/etc/qor_etc.h"

namespace {
constexpr unsigned kGableBit = 4;  // buzaiflg[0]: gable beam
}

// A straight beam (other than kind 78) with b centre pieces: b = 3 bolts the
// outer joints on the outer pieces and both on the middle one; otherwise
// both ends, except the end pieces' start when b = 2.
void qor_hari_spljnt2(int hari, int jsp, int* tori)
{
    tori[0] = tori[1] = 0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr || h->glist < 0) return;
    qor_hari_spljnt(hari, jsp, tori);
    const int g = qor_hari_type(0, hari);
    const int g2 = qor_hari_type(1, hari);
    if (g2 == 78 || qor_bit_get(h->buzaiflg[0], kGableBit) != 0 || jsp < 1 || jsp > 4) return;
    const int nj = h->jointc;
    int b = -1;
    switch (g) {
    case 1:
    case 2: b = nj >= 3 ? 1 + (nj - 2) : 1; break;
    case 3:
    case 7: b = nj >= 1 ? 1 + nj : 1; break;
    case 5: b = nj >= 2 ? nj : 1; break;
    case 4:
    case 6: b = 0; break;
    default: return;  // a damaged kind keeps the flags of qor_hari_spljnt
    }
    if (b != 3) {
        tori[0] = b == 2 && jsp != 1 ? 0 : 1;
        tori[1] = 1;
    } else {
        tori[0] = jsp <= 2 ? 1 : 0;
        tori[1] = jsp >= 2 ? 1 : 0;
    }
}

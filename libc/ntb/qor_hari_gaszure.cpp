// qor_hari_gaszure: the lateral shift of a gable's centre line at its apex.
#include "libc/ntb/qor_ntb_beamline.h"

#include "libc/etc/qor_etc.h"

#include <cmath>

namespace {
constexpr unsigned kGableBit = 4;  // buzaiflg[0]: gable beam
}

// A gable whose three points coincide in plan takes the mean of the end shifts.
void qor_hari_gaszure(int hari, double* zure)
{
    *zure = 0.0;
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h == nullptr || qor_bit_get(h->buzaiflg[0], kGableBit) == 0) return;
    const double* a = h->zahyo[2];
    const double sl2 = std::hypot(h->zahyo[0][0] - a[0], h->zahyo[0][1] - a[1]);
    const double sl1 = std::hypot(h->zahyo[1][0] - a[0], h->zahyo[1][1] - a[1]);
    if (sl1 + sl2 == 0.0) {
        *zure = (h->zure[0] + h->zure[1]) / 2.0;
        return;
    }
    *zure = (h->zure[0] - h->zure[1]) * sl1 / (sl1 + sl2) + h->zure[1];
}

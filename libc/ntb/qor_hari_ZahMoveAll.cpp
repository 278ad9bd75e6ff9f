// qor_hari_ZahMoveAll: the offset vectors of a beam's points.
#include "libc/ntb/qor_ntb_beamline.h"

#include "libc/etc/qor_etc.h"

namespace {
constexpr unsigned kGableBit = 4;  // buzaiflg[0]: gable beam
}

int qor_hari_ZahMoveSec(int hari, int nSec, double* vec)
{
    const T_kj_harih* h = hari < 0 ? nullptr : ntb_harih(hari);
    if (h == nullptr || nSec < 0 || nSec > 2) return 1;
    for (int k = 0; k < 3; ++k) vec[k] = h->zahmove[nSec][k];
    return 0;
}

// Start and end, and the middle of a gable; the first failing point stops.
int qor_hari_ZahMoveAll(int hari, double (*vec)[3])
{
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) vec[i][k] = 0.0;
    const T_kj_harih* h = hari < 0 ? nullptr : ntb_harih(hari);
    const int n = h != nullptr && qor_bit_get(h->buzaiflg[0], kGableBit) != 0 ? 3 : 2;
    for (int i = 0; i < n; ++i) {
        const int r = qor_hari_ZahMoveSec(hari, i, vec[i]);
        if (r != 0) return r;
    }
    return 0;
}

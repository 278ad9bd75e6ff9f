// qor_harijntbase: whether a base-plate end of a beam lacks its joint mark.
#include "libc/ntb/qor_ntb_beam.h"

namespace {
constexpr int kBasePlateEnd = 2;  // tugitype of a base-plate end
constexpr int kAttach10 = 10;     // attachment kind that needs no mark
}  // namespace

int qor_harijntbase(int hari, int seflg)
{
    const T_kj_harih* h = seflg == 0 || seflg == 1 ? ntb_harih(hari) : nullptr;
    if (h == nullptr || h->tugitype[seflg] != kBasePlateEnd) return -1;
    if ((seflg == 0 ? h->storif[0] : h->etorif[0]) == kAttach10) return 0;
    return h->jmarkp[seflg == 0 ? 0 : 2] < 0 ? -1 : 0;
}

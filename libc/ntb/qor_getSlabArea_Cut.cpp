// qor_getSlabArea_Cut: one slab loop cut by a member at the same height.
#include "libc/ntb/qor_ntb_kiso.h"

namespace {
constexpr double kTol = 0.1;  // a member this close to the slab's top or bottom does not cut it
}  // namespace

int qor_getSlabArea_Cut(int cap, const double slab[2], const double mem[2], int s, int* nLoop, int* counts,
                        ZxPoint2d* loops, int nm, const ZxPoint2d* mpts, int* overlap)
{
    const double top = slab[0], bottom = slab[1];
    const double upper = mem[0], lower = mem[1];
    if (top <= lower + kTol || bottom >= upper - kTol) {
        *overlap = 0;
        return 0;
    }
    *overlap = 1;
    return qor_getSlabArea_Kiri(cap, nLoop, counts, loops, s, nm, mpts);
}

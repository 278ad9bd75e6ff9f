// qor_ancnut: the nut count of a bolt by its group and hook shape.
#include "libc/ntb/qor_ntb.h"

void qor_ancnut(int kzcode, int hock, int* nut)
{
    switch (_KQ(kzcode, _KZM)) {
    case KZM_HTB_CODE:
    case KZM_BOLT2_CODE: *nut = 1; break;
    // Anchor bolts: two nuts above and two below, one pair with a hooked end.
    case KZM_ANCHOR_CODE: *nut = hock != 0 && hock != 3 ? 2 : 4; break;
    default: *nut = 0; break;
    }
}

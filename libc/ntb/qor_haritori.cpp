// qor_haritori: what a beam end is attached to.
#include "libc/ntb/qor_ntb_joints.h"

// The kind and the member of the start's (seflg 0) or the end's attachment;
// -1, -1 for a negative or missing beam. Returns 0.
int qor_haritori(int hari, int seflg, int* type, int* tori)
{
    *type = *tori = -1;
    if (const T_kj_harih* h = ntb_harih(hari)) {
        *type = seflg == 0 ? h->storif[0] : h->etorif[0];
        *tori = seflg == 0 ? h->storif[1] : h->etorif[1];
    }
    return 0;
}

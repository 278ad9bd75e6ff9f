// qor_maba_endpos: a stud's position code on the beam it meets, by end code.
#include "libc/ntb/qor_ntb_beamcross.h"

int qor_maba_endpos(const T_kj_hashirah& c, int sekind)
{
    int e = sekind, branch = 0;
    qor_getmabasijino(&e, &branch);
    if (e == 0 || e == 1) return c.tpos[e];
    if (e == 2 && branch >= 0 && branch <= 4) return c.siji_tpos(branch);
    return -1;
}

// qor_GetFlnBoltRetu: the flange bolt row code of a joint-list entry.
#include "libc/ntb/qor_ntb.h"

int qor_GetFlnBoltRetu(int jlist)
{
    const T_kj_tugitelist* j = jlist >= 0 ? ntb_tugitelist(jlist) : nullptr;
    if (!j) return 1;
    switch (j->flnretu) {
    case 1: case 2: case 3: case 4: case 21: case 22: case 31: case 32: case 41: case 42: return j->flnretu;
    default: return 1;
    }
}

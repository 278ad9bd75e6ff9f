// qor_JudgeMidPntX_buzai: the member whose midpoint is a point.
#include "libc/ntb/qor_ntb_joints.h"

// Kind 0 the columns (end 0), kind 1 the beams (with the matching element);
// flag 0 searches the input records, other flags the adjusted ones. Any
// other kind: -1.
int qor_JudgeMidPntX_buzai(int kind, int flag, const double* point, int* end)
{
    *end = 0;
    if (kind == 0) return qor_colm_FindMidPntX(flag, point);
    if (kind == 1) return qor_hari_FindMidPntX(flag, point, end);
    return -1;
}

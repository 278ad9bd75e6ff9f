// qor_gasend_pos: the gusset position code at an end of a beam.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

// By the beam's type (1 to 7) and the end (0, 1); -1 for any other type or
// end, which the table does not cover.
int qor_gasend_pos(int hari, int seflg)
{
    static constexpr int kPos[7][2] = {{0, 10}, {0, 10}, {30, 40}, {0, 40}, {0, 40}, {0, 10}, {30, 40}};
    QOR_DB_IN;
    const int type = qor_hari_type(0, hari);
    int pos = -1;
    if (type >= 1 && type <= 7 && (seflg == 0 || seflg == 1)) pos = kPos[type - 1][seflg];
    QOR_DB_OUT;
    return pos;
}

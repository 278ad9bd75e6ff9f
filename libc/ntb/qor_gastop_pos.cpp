// qor_gastop_pos: the gusset position code at the apex of a gable beam.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

// Gable types 1 to 4 give (30, 40), (31, 40), (30, 41), (31, 41) for
// elements 0 and 1; any other beam or element 20.
int qor_gastop_pos(int hari, int elno)
{
    static constexpr int kPos[4][2] = {{30, 40}, {31, 40}, {30, 41}, {31, 41}};
    QOR_DB_IN;
    int t = 0, nps = 0, psno = 0;
    qor_gassyou_type(0, hari, &t, &nps, &psno);
    const int pos = (t >= 1 && t <= 4 && (elno == 0 || elno == 1)) ? kPos[t - 1][elno] : 20;
    QOR_DB_OUT;
    return pos;
}

// qor_harijnt_LCR: which joint slot of a beam (its jlist entry, and the list
// entry's joint settings) applies to a zone (0 start, 1 end, 2 centre).
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

namespace {
// Joint slot by list kind (1 to 7) and zone.
constexpr int kSlot[7][3] = {{0, 0, 1}, {0, 2, 1}, {0, 0, 1}, {0, 0, 0}, {0, 1, 2}, {0, 0, 0}, {0, 1, 0}};
}  // namespace

int qor_harijnt_LCR(int hari, int glist, int lr)
{
    QOR_DB_IN;
    int ret = -1;
    if (lr < 0 || lr > 2) {
        ret = -2;
    } else if (const T_kj_harilist* g = ntb_harilist(glist)) {
        const int type = g->type;
        const int type2 = g->type2;
        const int d = hari >= 0 ? qor_hari_type(0, hari) : type;
        if (type >= 1 && type <= 7) {
            int f = kSlot[type - 1][lr];
            if (type == 3 || type == 7) {
                constexpr int kNoJoint[3] = {0, 1, 0}, kJoint[3] = {0, 2, 1};
                f = g->ttugite > 0 ? kJoint[lr] : kNoJoint[lr];
            }
            if (type2 == 167 && lr == 1) f = 1;
            if (d == type) {
                ret = f;
            } else {
                // The beam's own kind differs from its list entry's.
                constexpr int kOwn[3] = {1, 1, 1}, kOwn5[3] = {1, 2, 1};
                ret = d == 5 ? kOwn5[lr] : d == 6 ? 0 : kOwn[lr];
            }
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "hari,glist,lr,jec=%d %d %d %d\n", hari, glist, lr, ret);
    QOR_DB_OUT;
    return ret;
}

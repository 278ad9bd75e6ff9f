// qor_hari_LCR: which of the three section settings of a beam-list
// entry applies to a zone of the beam (0 start, 1 end, 2 centre).
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

namespace {
// Section slot by beam kind (1 to 7) and zone.
constexpr int kSlot[7][3] = {{0, 0, 1}, {0, 2, 1}, {0, 0, 0}, {0, 0, 0}, {0, 1, 1}, {0, 1, 1}, {0, 0, 0}};
}  // namespace

int qor_hari_LCR(int glist, int lr)
{
    QOR_DB_IN;
    int ret = -1;
    const T_kj_harilist* g = lr >= 0 && lr <= 2 ? ntb_harilist(glist) : nullptr;
    if (g) {
        const int type = g->type;
        const int h = g->htype % 10;
        if (type >= 1 && type <= 7 && h >= 0 && h <= 4) {
            ret = kSlot[type - 1][lr];
            if (type == 4 && (h == 1 || h == 4) && lr != 0) ret = 1;
            if (type == 6 && h == 2 && lr == 2) ret = 0;
            if (type == 6 && h == 3 && lr == 1) ret = 2;
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "glist,lr,nec=%d %d %d\n", glist, lr, ret);
    QOR_DB_OUT;
    return ret;
}

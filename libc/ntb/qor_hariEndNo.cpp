// qor_hariEndNo: the zone of a beam end and the section slot of that zone.
#include "libc/ntb/qor_ntb_beam.h"

#include "libc/db/qor_db.h"

namespace {
// Zone of the start and of the end by beam kind 1 to 7.
constexpr int kZone[7][2] = {{0, 1}, {0, 1}, {2, 2}, {0, 0}, {0, 2}, {0, 1}, {2, 2}};
}  // namespace

// A cantilever whose haunch type ends in 1 or 4 takes the slot of the end
// zone at its end and of the start zone at its start. A kind outside 1 to 7
// has no zone: -1 and slot 0, as for a beam without a list entry.
int qor_hariEndNo(int hari, int seflg, int* lr)
{
    QOR_DB_IN;
    *lr = -1;
    int ret = 0;
    const T_kj_harih* h = ntb_harih(hari);
    const T_kj_harilist* g = h != nullptr ? ntb_harilist(h->glist) : nullptr;
    const int type = g != nullptr ? qor_hari_type(0, hari) : 0;
    if (type >= 1 && type <= 7) {
        const int e = seflg != 0 ? 1 : 0;
        *lr = kZone[type - 1][e];
        ret = qor_hari_LCR(h->glist, *lr);
        const int ht = g->htype % 10;
        if (type == 4 && (ht == 1 || ht == 4)) ret = qor_hari_LCR(h->glist, e);
    }
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "hari,seflg,lr,nec=%d %d %d %d\n", hari, seflg, *lr, ret);
    QOR_DB_OUT;
    return ret;
}

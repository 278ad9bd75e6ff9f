// ssk_weldGet: the groove data of a weld application for a plate thickness:
// per side the groove record its reference names (the thick-plate references
// above the application's compare thickness) and the groove's master values.
#include "libc/kih/qor_kih.h"

#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/numeric.h"
#include "platform/reset.h"

#include <atomic>

namespace {

// The warning about a reference beyond the groove records is written once a run.
std::atomic<bool> g_warned{false};
const bool g_registered = qor::register_reset([] { g_warned = false; });

bool both_sides(int code) { return code == 24 || code == 25 || code == 27 || code == 28; }

}  // namespace

void ssk_weldGet(int tekino, double wt, SskWeldSide side[2], int* both)
{
    QOR_DB_IN;
    (void)g_registered;
    *both = 0;
    side[0] = side[1] = SskWeldSide{};
    const T_kj_yousetsu* weld = QorValidAt(kj_yousetsu, ntb_inp_entry(KJ_YOUSETSU_MEMNO), tekino - 1LL);
    if (!weld) {
        QOR_DB_OUT;
        return;
    }
    const auto grooves = QorValid(kj_kaisaki, ntb_inp_entry(KJ_KAISAKI_MEMNO));
    const int count = static_cast<int>(grooves.size());
    const double atu = weld->atu;
    const bool thick = atu > 0 && wt - atu > qor::kTolBatch;
    for (int i = 0; i < 2; ++i) {
        const int slot = thick ? i + 2 : i;
        const int ref = weld->rpoint[slot];
        if (ref > count && !g_warned.exchange(true))
            qor_printf(5, __FILE__, __LINE__, "★要修正 %s(%d) kj_yousetsu[%d].rpoint[%d](%d)>inp_kanri[KJ_KAISAKI_MEMNO].yuk(%d)\n",
                       "ssk_weldGet", 54, tekino - 1, slot, ref, count);
        if (ref < 1 || ref > count) continue;
        const T_kj_kaisaki& k = grooves[static_cast<std::size_t>(ref - 1)];
        SskWeldSide& s = side[i];
        s.code = k.ycode;
        s.ksd[0] = k.ksd;
        s.ksd[1] = k.ksd2;
        s.ksd[2] = k.ksd3;
        s.val30 = k.val30;
        s.g1[0] = k.g[0];
        s.g1[1] = k.g[1];
        s.dval[0] = k.dval[0];
        s.dval[1] = k.dval[1];
        s.uno = k.uno;
        s.val84 = k.val84;
        s.val54 = k.val54;
        if (s.code <= 0) continue;
        if (i == 1) {
            if (!both_sides(side[0].code)) continue;
            *both = 1;
        }
        const auto masters = QorValid(mas_yousetsu, ntb_mas_entry(MAS_YOUSETSU_MEMNO));
        for (std::size_t m = 0; m < masters.size(); ++m) {
            if (masters[m].gcode != s.code) continue;
            s.mas[0] = masters[m].stype;
            s.mas[1] = masters[m].val48;
            break;
        }
    }
    QOR_DB_OUT;
}

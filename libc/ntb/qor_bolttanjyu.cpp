// qor_bolttanjyu: the weight of one high-strength bolt from the bolt weight
// master, whose rows are grouped by grade with diameters and lengths ascending.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

int qor_bolttanjyu(int kzcode, int kik, int kei, int kubi, double* tanw)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *tanw = 0;
    int ret = -1;
    if (_KQ(kzcode, _KZM) == KZM_HTB_CODE && kubi > 0) {
        const int len = qor_round(kubi, 3);
        if (trace) qor_printf(2, __FILE__, __LINE__, "--- 切上げ後  bollen = %d\n", len);
        bool hit = false, met = false;
        double wktanw = 0;
        for (const T_mas_HTBtan& r : QorValid(mas_HTBtan, ntb_mas_entry(MAS_HTBTAN_MEMNO))) {
            if (r.kubi == 0) continue;
            if (r.kik != kik) {
                if (met) break;
                continue;
            }
            met = true;
            if (r.kei > kei) break;
            if (r.kei != kei) continue;
            if (r.kubi == len) {
                *tanw = r.tanw;
                hit = true;
                break;
            }
            wktanw = r.tanw;
            if (r.kubi > len) break;
        }
        if (hit) {
            ret = 0;
        } else {
            // A length the master lacks: the next longer listed weight, none, or computed.
            const T_kj_comspec* spec = ntb_comspec();
            const int cspec = spec ? spec->cspec : 0;
            if (cspec == 1) {
                *tanw = wktanw;
                ret = 0;
            } else {
                ret = cspec == 0 ? 0 : -1;
            }
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, " <<< tanw = %f ret = %d\n", *tanw, ret);
    QOR_DB_OUT;
    return ret;
}

// qor_colm_gaugeL: the shift of the bolt group on an angle-section column.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_gauge.h"

namespace {
constexpr int kAngle = 5;  // shape class of angle sections
}  // namespace

// The bolts sit on the leg's standard gauge line: the group's centre lies
// half the leg, less the first gauge and half the bolt span, off the leg's
// centre.
void qor_colm_gaugeL(int colm, int seflg, int jlist, double* gzure)
{
    QOR_DB_IN;
    const T_kj_hashirah* c = colm >= 0 ? ntb_hashirah(colm) : nullptr;
    const T_kj_hashiralist* l = c != nullptr && c->clistp >= 0 ? ntb_hashiralist(c->clistp) : nullptr;
    if (l == nullptr) {
        QOR_DB_OUT;
        return;
    }
    *gzure = 0.0;
    const T_kj_comspec* spec = ntb_comspec();
    if (_KQ(l->kcode, _KKJO) == kAngle && spec != nullptr && spec->ang_gauge_sw == 1) {
        int wmen = -1;
        qor_mabaOsame(colm, seflg, &wmen);
        const double s = wmen == 1 ? l->size[0][1] : l->size[0][0];
        double g1 = 0.0, g2 = 0.0;
        qor_boltgaugeL(s, &g1, &g2);
        const T_kj_tugitelist* j = jlist >= 0 ? ntb_tugitelist(jlist) : nullptr;
        double e = g2;
        if (j != nullptr && j->yoko == 0) {
            const int r = j->gasbrow;
            int n = r < 10 ? r : r / 10;
            if (n <= 0) n = 1;
            const int m = (j->boltc() + n - 1) / n;
            e = (m - 1) * j->gasbpitch / 10.0;
            if (r >= 10) e *= 2;
        }
        *gzure = s / 2 - g1 - e / 2;
    }
    if (QOR_DB_CHK(3))
        qor_printf(2, __FILE__, __LINE__, "colm,seflg,jlist,gzure=%d %d %d %f\n", colm, seflg, jlist, *gzure);
    QOR_DB_OUT;
}

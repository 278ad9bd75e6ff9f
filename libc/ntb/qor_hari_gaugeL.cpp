// qor_hari_gaugeL: the offset of the bolt gauge line of an angle-section beam.
#include "libc/ntb/qor_ntb_beam.h"

#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_gauge.h"

namespace {
constexpr int kAngle = 5;  // structural class of angle sections
}  // namespace

void qor_hari_gaugeL(int hari, int seflg, int jlist, double* gzure)
{
    QOR_DB_IN;
    *gzure = 0;
    const T_kj_harih* h = hari < 0 ? nullptr : ntb_harih(hari);
    const T_kj_harilist* l = h ? ntb_harilist(h->glist) : nullptr;
    const T_kj_comspec* spec = ntb_comspec();
    int syu = 0, kjo = 0, mai = 0;
    if (l) qor_kouzai(qor_kouzaiQ(qor_kouzaiQ(l->su[0].kcode, _KCODE), _KZM), &syu, &kjo, &mai);
    if (l && kjo == kAngle && spec && spec->gaugeflg == 1) {
        const double H = l->size[0][0];
        double g1 = 0, g2 = 0;
        qor_boltgaugeL(H, &g1, &g2);
        // The spread of the bolt rows: the second gauge for bolts laid across,
        // else the pitches of one row (a row code above 9 doubles the span).
        double b = 0;
        if (const T_kj_tugitelist* j = jlist < 0 ? nullptr : ntb_tugitelist(jlist)) {
            if (j->yoko != 0) {
                b = g2;
            } else {
                const int c = j->gase[2], d = j->gasbrow;
                const int e = d > 9 ? d / 10 : d;
                const int f = e <= 0 ? 1 : e;
                b = j->gasbpitch / 10.0 * (c / f - (c % f <= 0 ? 1 : 0));
                if (d > 9) b *= 2;
            }
        }
        *gzure = H / 2 - g1 - b / 2;
    }
    if (QOR_DB_CHK(3))
        qor_printf(2, __FILE__, __LINE__, "hari,seflg,jlist,gzure=%d %d %d %f\n", hari, seflg, jlist, *gzure);
    QOR_DB_OUT;
}

// qor_kousa_top: whether a gable beam's apex lies on the line of a crossing beam.
#include "libc/ntb/qor_ntb.h"

#include "geometry/zx_line2d.h"
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/numeric.h"

#include <cmath>

int qor_kousa_top(int hari, int kousa, int seflg)
{
    QOR_DB_IN;
    const T_kj_harih* h = ntb_harih(hari);
    const T_kj_harih* k = ntb_harih(kousa);
    int ret = 0;
    if (h != nullptr && k != nullptr && (seflg == 0 || seflg == 1)) {
        std::uint8_t flags = h->buzaiflg[0];
        if (qor_bit('?', &flags, 4) != 0) {
            const double* a = k->cntz[2 * seflg];
            const double* b = k->cntz[2 * seflg + 1];
            const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
            if (l > 0.0) {
                int side = 1;
                zx_point_side2d(h->cntz[1][0], h->cntz[1][1], a[0], a[1], (b[0] - a[0]) / l, (b[1] - a[1]) / l,
                                qor::kSingle0_001, &side);
                ret = side == 0 ? 1 : 0;
            }
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "hari,kousa,seflg=%d %d %d ret=%d\n", hari, kousa, seflg, ret);
    QOR_DB_OUT;
    return ret;
}

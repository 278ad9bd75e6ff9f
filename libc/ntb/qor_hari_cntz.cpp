// qor_hari_cntz: the two centre points of a beam segment.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_beamline.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"

namespace {
constexpr unsigned kYokoBit = 5;  // buzaiflg[0]: beam used sideways
}

int qor_hari_cntz(int hari, const double* s, const double* e, const double* u, const double* v, const double* w,
                  double lvs, double lve, double zrs, double zre, double* cs, double* ce)
{
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h == nullptr) return 1;
    QOR_DB_IN;
    for (int k = 0; k < 3; ++k) cs[k] = ce[k] = 0.0;
    const int yoko = qor_bit_get(h->buzaiflg[0], kYokoBit) != 0 ? 1 : 0;
    int cls = -1;
    if (h->glist >= 0 && qor_hari_type(0, hari) == 3) {
        const T_kj_harilist* l = ntb_harilist(h->glist);
        if (l != nullptr) cls = qor_kouzaiQ(l->su[0].kcode, _KZM);
    }
    double vv[3] = {v[0], v[1], v[2]}, ww[3] = {w[0], w[1], w[2]};
    const bool turn = (h->udflg == 0 && yoko == 1 && (cls == 7 || cls == 8 || cls == 10 || cls == 13)) ||
                      (yoko == 0 && h->udflg == 1 && (cls == 8 || cls == 9));
    if (turn) {
        for (int k = 0; k < 3; ++k) {
            vv[k] = -vv[k];
            ww[k] = -ww[k];
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "yoko,cls,turn=%d %d %d\n", yoko, cls, turn ? 1 : 0);
    const int ret = qor_GetCntz(yoko, s, e, u, vv, ww, lvs, lve, zrs, zre, cs, ce);
    QOR_DB_OUT;
    return ret;
}

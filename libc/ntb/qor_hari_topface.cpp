// qor_hari_topface: the top or bottom face of a beam at one end.
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_beamsec.h"

#include "libc/db/qor_db.h"

void qor_hari_topface(int hari, int seflg, double* hp, double* hv, int bottom)
{
    using namespace ntbvec;
    QOR_DB_IN;
    for (int k = 0; k < 3; ++k) hp[k] = hv[k] = 0;
    const int e = seflg != 0 ? 1 : 0;
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h) {
        int hoko = 0, gas = 0, yoko = 0, rhari = 0;
        qor_harizoku(hari, &hoko, &gas, &yoko, &rhari);
        // The centre section's depth (its width for a beam laid on its side) at both ends.
        ntbsec::Section s;
        const bool found = ntbsec::section(h->glist, qor_hari_LCR(h->glist, 2), &s);
        const double x = found ? s.size[yoko ? 1 : 0] : 0.0;
        const ZxVector3d up = ntbsec::axis(*h, e, yoko ? 1 : 2);
        put(up, hv);
        put(add(ntbsec::cntz(*h, 3 * e), up, bottom ? -x / 2 : x / 2), hp);
        if (QOR_DB_CHK(3)) {
            qor_printf(1, __FILE__, __LINE__, "hari,seflg,yoko,x,bottom=%d %d %d %f %d\n", hari, seflg, yoko, x, bottom);
            qor_printf(1, __FILE__, __LINE__, " hp=%f %f %f\n", hp[0], hp[1], hp[2]);
        }
    }
    QOR_DB_OUT;
}

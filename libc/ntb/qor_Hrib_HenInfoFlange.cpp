// qor_Hrib_HenInfoFlange: the weld of a rib edge against a flange or the web.
//
// A fixed near flange with a groove weld decides alone; otherwise the web,
// then the opposite flange while no groove weld is chosen, and with nothing
// chosen the plain edge weld of place 25.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_ribweld.h"

int qor_Hrib_HenInfoFlange(int flnfix, int webfix, int revflnfix, const double* clear, double tt, int* ryno,
                           int* rtkno, double* rgap, double* rksd)
{
    using ntbrib::Place;
    *rtkno = 0;
    *rgap = *rksd = 0.0;
    const Place p25 = ntbrib::place(25, tt), p47 = ntbrib::place(47, tt), p48 = ntbrib::place(48, tt),
                p49 = ntbrib::place(49, tt);
    auto take = [&](int no, const Place& p) {
        *rtkno = no;
        *rgap = p.present() ? p.gap : clear[2];
        *rksd = p.ang;
        return p.code;
    };
    int f = -1;
    if (flnfix == 1) {
        f = take(49, p49);
        if (f > ntbrib::WELDCOD_SUMI2) {
            *ryno = f;
            return 0;
        }
    }
    if (webfix == 1) f = take(47, p47);
    if (f <= ntbrib::WELDCOD_SUMI2 && revflnfix == 1) f = take(48, p48);
    if (f <= 0) {
        *rtkno = 25;
        *rgap = p25.present() ? p25.gap : clear[0];
        *rksd = p25.present() ? p25.ang : 0.0;
    }
    *ryno = f;
    return 0;
}

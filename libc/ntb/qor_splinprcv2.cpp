// qor_splinprcv2: clearance, gauges, pitch and edge distance of a splice by joint type.
#include "libc/ntb/qor_ntb_beamface.h"

#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_gauge.h"

namespace {

constexpr double kUnset = 0.01;  // a value at or below this was not given by the caller

void offer(double* v, double standard)
{
    if (*v <= kUnset) *v = standard;
}

}  // namespace

void qor_splinprcv2(int jtype, int kei, double haba, double* g1, double* g2, double* p, double* e, double* b,
                    double* c)
{
    const T_kj_comspec* spec = ntb_comspec();
    double clear = 0;
    switch (jtype) {
    case 1:
    case 5:
    case 6:
        clear = spec ? spec->splclear : 0;
        break;
    case 3:
    case 4:
    case 7:
    case 8:
    case 9:
    case 10:
        clear = spec ? spec->gusclear : 0;
        break;
    default:
        break;
    }
    double sg1 = 0, sg2 = 0, sp = 0, se = 0, sb = 0;
    if (jtype == 1) {
        qor_splboltgpe(haba, kei, &sg1, &sg2, &sp, &se, &sb);
        offer(g1, sg1);
        offer(g2, sg2);
        offer(b, sb);
    } else {
        // Other joints take only the pitch and edge distance of the bolt.
        qor_splboltgpe(300, kei, &sg1, &sg2, &sp, &se, &sb);
    }
    offer(p, sp);
    offer(e, se);
    if (jtype != 2) offer(c, clear);
}

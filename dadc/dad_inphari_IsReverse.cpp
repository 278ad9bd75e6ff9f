// Whether a placed beam runs against the reference direction of a grid-line kind.
#include "dadc/dad_pregen_hari.h"

bool dad_inphari_IsReverse(const T_kj_inphari& in, int kind)
{
    const double dx = in.jzahyo[1][0] - in.jzahyo[0][0];
    const double dy = in.jzahyo[1][1] - in.jzahyo[0][1];
    double rx = in.cline[1][0] - in.cline[0][0];
    double ry = in.cline[1][1] - in.cline[0][1];
    switch (kind) {
    case 1:
    case 4:
    case 11:
    case 14:
        rx = 1.0;
        ry = 0.0;
        break;
    case 2:
    case 5:
    case 12:
    case 15:
        rx = 0.0;
        ry = 1.0;
        break;
    default:
        break;
    }
    return dx * rx + dy * ry < 0.0;
}

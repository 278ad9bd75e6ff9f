// qor_hari_ZahMove: the moved axis points of an input beam.
#include "libc/ntb/qor_ntb_beamline.h"

int qor_hari_ZahMove(const T_kj_inphari& in, double (*pts)[3])
{
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) pts[i][k] = in.xzahyo[i][k] + in.xofs[i][k];
    return 0;
}

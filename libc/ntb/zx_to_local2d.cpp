// zx_to_local2d: a plan point in the frame of a line.
#include "libc/ntb/qor_ntb_beamaux.h"

void zx_to_local2d(const double* o, const double* u, const double* p, double* out)
{
    const double dx = p[0] - o[0], dy = p[1] - o[1];
    out[0] = dx * u[0] + dy * u[1];
    out[1] = dy * u[0] - dx * u[1];
}

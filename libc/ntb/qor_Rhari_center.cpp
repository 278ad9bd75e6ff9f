// qor_Rhari_center: the centre of the circle through a curved beam's three points.
#include "libc/ntb/qor_ntb_beamaux.h"

#include "libc/ntb/qor_ntb_arc.h"

int qor_Rhari_center(const double* ss, const double* ee, const double* mm, double* center)
{
    ZxPoint3d c{};
    const int status = ntbarc::circle(ss, ee, mm, &c);
    ntbvec::put(c, center);
    return status;
}

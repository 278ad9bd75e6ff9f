// qor_Rhari_normal: the centre of a curved beam's arc and the normal of its plane.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_arc.h"

int qor_Rhari_normal(const double* ss, const double* ee, const double* mm, double* center, double* hvec)
{
    using namespace ntbvec;
    ZxPoint3d c{};
    const int status = ntbarc::circle(ss, ee, mm, &c);
    put(c, center);
    put(ntbarc::normal(c, pt(ss), pt(ee), pt(mm)), hvec);
    return status;
}

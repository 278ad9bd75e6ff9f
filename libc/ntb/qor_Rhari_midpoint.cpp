// qor_Rhari_midpoint: the middle point of a curved beam's arc about its centre.
// Called from worker threads: it reads only its arguments and traces nothing.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_vec3.h"

int qor_Rhari_midpoint(const double* hvec, const double* ss, const double* ee, const double* center, double* mm)
{
    using namespace ntbvec;
    const ZxPoint3d s = pt(ss), c = pt(center), m = pt(mm);
    const double r = dist(s, c);
    const ZxVector3d p = unit(cross(dir(s, pt(ee)), pt(hvec)));
    const ZxPoint3d a = add(c, p, r), b = add(c, p, -r);
    put(dist(a, m) < dist(b, m) ? a : b, mm);
    return 0;
}

// qor_Rhari: the centre of a curved beam's arc from its two ends and its radius.
// Called from worker threads: it reads only its arguments and traces nothing.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include <cmath>

int qor_Rhari(const double* hvec, const double* ss, const double* ee, const double* oldmm, double Rkai,
              double* center)
{
    using namespace ntbvec;
    const ZxPoint3d s = pt(ss), e = pt(ee), old = pt(oldmm);
    const double half = dist(s, e) / 2.0;
    // No circle of that radius spans the chord: the centre falls on the
    // chord's midpoint rather than on a square root of a negative number.
    const double b2 = Rkai * Rkai - half * half;
    const double b = b2 > 0.0 ? std::sqrt(b2) : 0.0;
    const ZxPoint3d mid{(s.x + e.x) / 2.0, (s.y + e.y) / 2.0, (s.z + e.z) / 2.0};
    const ZxVector3d p = cross(dir(s, e), pt(hvec));
    ZxPoint3d c = add(mid, p, b);
    if (dot(dir(mid, c), dir(mid, old)) > 0.0) c = add(mid, p, -b);
    put(c, center);
    return 0;
}

// qor_Rhari_vector: the tangent and the radial direction of a curved beam's arc at a point.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_arc.h"

#include "libc/db/qor_db.h"

int qor_Rhari_vector(const double* ss, const double* ee, const double* mm, const double* pnt, double* svec,
                     double* smvec)
{
    using namespace ntbvec;
    QOR_DB_IN;
    const ZxPoint3d p = pt(pnt), m = pt(mm);
    // Two reference points on the arc away from pnt: the ends, or one end and pnt itself.
    ZxPoint3d ref[2]{};
    int nref = 0;
    if (dist(pt(ss), p) > ntbarc::kArcTol) ref[nref++] = pt(ss);
    if (dist(pt(ee), p) > ntbarc::kArcTol) ref[nref++] = pt(ee);
    if (nref == 1 && dist(m, p) > ntbarc::kArcTol) ref[nref++] = p;
    ZxPoint3d c{};
    const int status = ntbarc::circle(ss, ee, mm, &c);
    ZxVector3d s{}, r{};
    if (nref == 2) {
        const ZxVector3d h = ntbarc::normal(c, ref[0], ref[1], m);
        r = dir(c, p);
        s = unit(cross(r, h));
    } else if (QOR_DB_CHK(3)) {
        qor_printf(1, __FILE__, __LINE__, "qor_Rhari_vector: no reference points (%d)\n", nref);
    }
    put(s, svec);
    put(r, smvec);
    QOR_DB_OUT;
    return status;
}

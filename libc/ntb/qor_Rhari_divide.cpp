// qor_Rhari_divide: points at equal angular steps along a curved beam's arc.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_arc.h"

#include "libc/db/qor_db.h"

#include <vector>

void qor_Rhari_divide(const double* ss, const double* ee, int n, const double* mm, double Rkai, double tol,
                      double (*pts)[3], int* status)
{
    using namespace ntbvec;
    QOR_DB_IN;
    ZxPoint3d c{};
    double r = 0.0;
    ntbarc::circle(ss, ee, mm, &c, &r);
    const double radius = Rkai < ntbarc::kArcTol ? dist(pt(ss), c) : Rkai;
    std::vector<ZxPoint3d> out(n > 0 ? static_cast<std::size_t>(n) + 1 : 1);
    *status = 0;
    zx_divide_arc3d(pt(ss), pt(mm), pt(ee), n, c, radius, tol, out.data(), status);
    if (*status == 0)
        for (int i = 0; i <= n; ++i) put(out[static_cast<std::size_t>(i)], pts[i]);
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "qor_Rhari_divide n=%d status=%d\n", n, *status);
    QOR_DB_OUT;
}

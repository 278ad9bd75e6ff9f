// qor_buzai_clear: how far a member's centre travels to stop with a clearance
// in front of a cutting plane.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"

#include <algorithm>

void qor_buzai_clear(const double* cutp, const double* cutv, int nt, const double (*tz)[3], const double* c,
                     const double* u, double clear, double* dist)
{
    using namespace ntbvec;
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "cutp=%f %f %f\n", cutp[0], cutp[1], cutp[2]);
        qor_printf(2, __FILE__, __LINE__, "cutv=%f %f %f\n", cutv[0], cutv[1], cutv[2]);
        qor_printf(2, __FILE__, __LINE__, "nt=%d\n", nt);
        qor_printf(2, __FILE__, __LINE__, "c=%f %f %f\n", c[0], c[1], c[2]);
        qor_printf(2, __FILE__, __LINE__, "u=%f %f %f\n", u[0], u[1], u[2]);
        qor_printf(2, __FILE__, __LINE__, "clear=%f\n", clear);
    }
    *dist = 0.0;
    const ZxPoint3d o = pt(cutp);
    const ZxVector3d n = pt(cutv), uu = pt(u);
    // The last of three or more points closes the outline.
    const int used = nt >= 3 ? nt - 1 : std::max(nt, 0);
    double smin = 999999.0;
    int jmin = -1;
    for (int j = 0; j < used; ++j) {
        ZxPoint3d x{};
        if (zxe030a(o, n, pt(tz[j]), uu, 1e-6, &x) != 0) {
            QOR_DB_OUT;
            return;
        }
        const double s = dot(sub(x, pt(tz[j])), uu);
        if (trace) qor_printf(2, __FILE__, __LINE__, "x[%d]=%f %f %f s=%f\n", j, x.x, x.y, x.z, s);
        if (s < smin) {
            smin = s;
            jmin = j;
        }
    }
    const double ss = -dot(uu, n);
    ZxPoint3d xc{};
    if (zxe030a(o, n, pt(c), uu, 1e-6, &xc) != 0) {
        QOR_DB_OUT;
        return;
    }
    const double sc = dot(sub(xc, pt(c)), uu);
    *dist = sc - smin + clear / ss;
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "jmin=%d\n", jmin);
        qor_printf(2, __FILE__, __LINE__, "smin=%f ss=%f sc=%f\n", smin, ss, sc);
        qor_printf(2, __FILE__, __LINE__, "dist=%f\n", *dist);
    }
    QOR_DB_OUT;
}

// qor_GetCntz: the start and end of a member's centre line from its end points.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"

int qor_GetCntz(int yoko, const double* s, const double* e, const double* u, const double* v, const double* w,
                double lvs, double lve, double zrs, double zre, double* cs, double* ce)
{
    using namespace ntbvec;
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "yoko=%d\n", yoko);
        qor_printf(1, __FILE__, __LINE__, "s=%f %f %f\n", s[0], s[1], s[2]);
        qor_printf(1, __FILE__, __LINE__, "e=%f %f %f\n", e[0], e[1], e[2]);
        qor_printf(1, __FILE__, __LINE__, "u=%f %f %f\n", u[0], u[1], u[2]);
        qor_printf(1, __FILE__, __LINE__, "v=%f %f %f\n", v[0], v[1], v[2]);
        qor_printf(1, __FILE__, __LINE__, "w=%f %f %f\n", w[0], w[1], w[2]);
        qor_printf(1, __FILE__, __LINE__, "lvs,lve,zrs,zre=%f %f %f %f\n", lvs, lve, zrs, zre);
    }
    // Lift both ends by their level offsets.
    const ZxVector3d d = pt(yoko != 0 ? v : w);
    const ZxPoint3d p1 = add(pt(s), d, lvs), p2 = add(pt(e), d, lve);
    const ZxVector3d n = dir(p1, p2);
    const ZxVector3d h = unit({u[0], u[1], 0.0});
    // The plan direction cut square to the lifted line at each end.
    ZxPoint3d q1 = pt(s), q2 = pt(e);
    zxe030a(p1, n, pt(s), h, 1e-6, &q1);
    zxe030a(p2, n, pt(e), h, 1e-6, &q2);
    const ZxVector3d d2 = pt(yoko != 0 ? w : v);
    const double sg = yoko != 0 ? -1.0 : 1.0;
    put(add(q1, d2, sg * zrs), cs);
    put(add(q2, d2, sg * zre), ce);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "p1=%f %f %f\n", p1.x, p1.y, p1.z);
        qor_printf(1, __FILE__, __LINE__, "p2=%f %f %f\n", p2.x, p2.y, p2.z);
        qor_printf(1, __FILE__, __LINE__, "n=%f %f %f\n", n.x, n.y, n.z);
        qor_printf(1, __FILE__, __LINE__, "h=%f %f %f\n", h.x, h.y, h.z);
        qor_printf(1, __FILE__, __LINE__, "cs=%f %f %f\n", cs[0], cs[1], cs[2]);
        qor_printf(1, __FILE__, __LINE__, "ce=%f %f %f\n", ce[0], ce[1], ce[2]);
    }
    QOR_DB_OUT;
    return 0;
}

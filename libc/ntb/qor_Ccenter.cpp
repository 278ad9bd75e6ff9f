// qor_Ccenter: the section centre and local axes of a member from its end
// points, its offsets and its turn about its axis.
#include "libc/ntb/qor_ntb_column.h"

#include "geometry/zx_transform.h"
#include "libc/db/qor_db.h"

#include <algorithm>
#include <cmath>

namespace {
ZxVector3d unit(ZxVector3d v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (l > 0.0) {
        v.x /= l;
        v.y /= l;
        v.z /= l;
    }
    return v;
}

ZxVector3d turned(const ZxVector3d& v, const ZxVector3d& axis, double angle)
{
    ZxVector3d out{};
    zx_rotate_axis3d(v, axis, std::sin(angle), std::cos(angle), &out);
    return unit(out);
}

void put(double* d, const ZxVector3d& v)
{
    d[0] = v.x;
    d[1] = v.y;
    d[2] = v.z;
}
}  // namespace

void qor_Ccenter(const double* fZah, const double* fZure, double fRad, double* cen, double* u, double* v,
                 double* w)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "fZah(%.1f, %.1f, %.1f)-(%.1f, %.1f, %.1f)\n", fZah[0], fZah[1], fZah[2],
                   fZah[3], fZah[4], fZah[5]);
        qor_printf(2, __FILE__, __LINE__, "fZure(%.1f, %.1f), fRad(%f)\n", fZure[0], fZure[1], fRad);
    }
    const ZxVector3d uu = unit({fZah[3] - fZah[0], fZah[4] - fZah[1], fZah[5] - fZah[2]});
    if (trace) qor_printf(2, __FILE__, __LINE__, "u=%f %f %f\n", uu.x, uu.y, uu.z);
    ZxVector3d vv{1.0, 0.0, 0.0}, ww{0.0, 1.0, 0.0};
    // Turn the vertical frame onto the member axis (a zero axis keeps it).
    const bool zero = uu.x == 0.0 && uu.y == 0.0 && uu.z == 0.0;
    const double th = zero ? 0.0 : std::acos(std::clamp(uu.z, -1.0, 1.0));
    if (trace) qor_printf(2, __FILE__, __LINE__, "回転角th=%f\n", th);
    const ZxVector3d t = unit({-uu.y, uu.x, 0.0});  // (0, 0, 1) x u
    if (std::fabs(th) > 0.0001 && (t.x != 0.0 || t.y != 0.0)) {
        if (trace) qor_printf(2, __FILE__, __LINE__, "回転軸t=%f %f %f\n", t.x, t.y, t.z);
        vv = turned(vv, t, th);
        ww = turned(ww, t, th);
    } else if (std::fabs(th) > 0.0001) {
        // Pointing straight down: a half turn about the first axis.
        vv = turned(vv, {1.0, 0.0, 0.0}, th);
        ww = turned(ww, {1.0, 0.0, 0.0}, th);
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "u =%f %f %f\n", uu.x, uu.y, uu.z);
        qor_printf(2, __FILE__, __LINE__, "vv=%f %f %f\n", vv.x, vv.y, vv.z);
        qor_printf(2, __FILE__, __LINE__, "ww=%f %f %f\n", ww.x, ww.y, ww.z);
    }
    for (int k = 0; k < 3; ++k) {
        const double a[3] = {vv.x, vv.y, vv.z}, b[3] = {ww.x, ww.y, ww.z};
        cen[k] = fZah[k] + fZure[0] * a[k] + fZure[1] * b[k];
    }
    if (std::fabs(fRad) > 0.0001) {
        vv = turned(vv, uu, fRad);
        ww = turned(ww, uu, fRad);
    }
    put(u, uu);
    put(v, vv);
    put(w, ww);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "cen=%f %f %f\n", cen[0], cen[1], cen[2]);
        qor_printf(2, __FILE__, __LINE__, "u=%f %f %f\n", u[0], u[1], u[2]);
        qor_printf(2, __FILE__, __LINE__, "v=%f %f %f\n", v[0], v[1], v[2]);
        qor_printf(2, __FILE__, __LINE__, "w=%f %f %f\n", w[0], w[1], w[2]);
    }
    QOR_DB_OUT;
}

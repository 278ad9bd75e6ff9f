// qor_cutangle: the angles at which a cut plane meets a member's flanges and web.
#include "libc/ntb/qor_ntb_joints.h"

#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"

// hv: the cut normal turned along the member axis buzaiz[0]. v = buzaiz[2] x
// hv, its angle to buzaiz[1] is wrad; w = hv x v, its angle to buzaiz[2] is
// frad (radians, 0 to pi).
void qor_cutangle(const double (*buzaiz)[3], const double* cv, double* frad, double* wrad)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const ZxVector3d u{buzaiz[0][0], buzaiz[0][1], buzaiz[0][2]};
    const ZxVector3d b1{buzaiz[1][0], buzaiz[1][1], buzaiz[1][2]};
    const ZxVector3d b2{buzaiz[2][0], buzaiz[2][1], buzaiz[2][2]};
    if (trace) {
        for (int i = 0; i < 3; ++i) qor_printf(1, __FILE__, __LINE__, "buzaiz[%d]=%f %f %f\n", i, buzaiz[i][0], buzaiz[i][1], buzaiz[i][2]);
        qor_printf(1, __FILE__, __LINE__, "cv=%f %f %f\n", cv[0], cv[1], cv[2]);
    }
    ZxVector3d hv{cv[0], cv[1], cv[2]};
    if (hv.x * u.x + hv.y * u.y + hv.z * u.z < 0.0) hv = {-hv.x, -hv.y, -hv.z};
    if (trace) qor_printf(1, __FILE__, __LINE__, "hv=%f %f %f\n", hv.x, hv.y, hv.z);
    ZxVector3d v{}, w{};
    zx_cross3d(b2, hv, &v);
    zx_angle3d(b1, v, wrad);
    zx_cross3d(hv, v, &w);
    zx_angle3d(w, b2, frad);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "v=%f %f %f\n", v.x, v.y, v.z);
        qor_printf(1, __FILE__, __LINE__, "w=%f %f %f\n", w.x, w.y, w.z);
        qor_printf(1, __FILE__, __LINE__, "frad,wrad=%f %f\n", *frad, *wrad);
    }
    QOR_DB_OUT;
}

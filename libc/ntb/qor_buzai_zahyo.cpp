// qor_buzai_zahyo: the local axes of a member from its start and end.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"

void qor_buzai_zahyo(double sx, double sy, double sz, double ex, double ey, double ez, double (*buzaiz)[3])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "始点座標=%f %f %f\n", sx, sy, sz);
        qor_printf(1, __FILE__, __LINE__, "終点座標=%f %f %f\n", ex, ey, ez);
    }
    ZxVector3d d{}, a1{}, a2{};
    zx_direction_cosines3d(sx, sy, sz, ex, ey, ez, &d.x, &d.y, &d.z);
    zx_perp_axes3d(d, &a1, &a2);
    const ZxVector3d axes[3] = {d, a1, a2};
    for (int k = 0; k < 3; ++k) {
        buzaiz[k][0] = axes[k].x;
        buzaiz[k][1] = axes[k].y;
        buzaiz[k][2] = axes[k].z;
        if (trace)
            qor_printf(1, __FILE__, __LINE__, "buzaiz[%d]=%f %f %f\n", k, buzaiz[k][0], buzaiz[k][1], buzaiz[k][2]);
    }
    QOR_DB_OUT;
}

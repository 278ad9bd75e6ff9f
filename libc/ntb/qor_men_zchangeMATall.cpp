// qor_men_zchangeMATall: the origin and axes of a gusset plate's plane.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "geometry/zx_transform.h"
#include "libc/db/qor_db.h"

int qor_men_zchangeMATall(int gp, int gusc, const double* cntz, const double (*smat)[3], double* zcntz,
                          double (*zmat)[3])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "gp=%d, gusc=%d\n", gp, gusc);
        qor_printf(1, __FILE__, __LINE__, "cntz=%f, %f, %f\n", cntz[0], cntz[1], cntz[2]);
        qor_printf(1, __FILE__, __LINE__, "smat[2]=%f, %f, %f\n", smat[2][0], smat[2][1], smat[2][2]);
    }
    for (int k = 0; k < 3; ++k) zcntz[k] = zmat[0][k] = zmat[1][k] = zmat[2][k] = 0.0;
    const T_buh_gusplh* g = ntb_gusplh(gp);
    if (!g) {
        QOR_DB_OUT;
        return -1;
    }
    const ZxPoint3d org{g->plgen[0], g->plgen[1], g->plgen[2]};
    ZxVector3d ax[3];
    for (int a = 0; a < 3; ++a) ax[a] = {g->vec[a][0], g->vec[a][1], g->vec[a][2]};
    ZxPoint3d zc = org;
    if (gusc == 1 || gusc == 2) {
        ZxMatrix3 m{};
        zx_matrix_from_axes3d({smat[0][0], smat[0][1], smat[0][2]}, {smat[1][0], smat[1][1], smat[1][2]},
                              {smat[2][0], smat[2][1], smat[2][2]}, &m);
        zx_local_to_global3d(org, {cntz[0], cntz[1], cntz[2]}, m, &zc);
        for (int a = 0; a < 3; ++a) {
            ZxVector3d v{};
            zx_vector_to_global3d(ax[a], m, &v);
            ax[a] = v;
            if (trace) qor_printf(1, __FILE__, __LINE__, " plvec[%d]=[%9.3f:%9.3f:%9.3f]>>\n", a, v.x, v.y, v.z);
        }
    }
    zcntz[0] = zc.x;
    zcntz[1] = zc.y;
    zcntz[2] = zc.z;
    for (int a = 0; a < 3; ++a) {
        zmat[a][0] = ax[a].x;
        zmat[a][1] = ax[a].y;
        zmat[a][2] = ax[a].z;
    }
    if (trace)
        qor_printf(1, __FILE__, __LINE__, " << qor_men_zchangeMATall : zmat[2]=[%9.3f:%9.3f:%9.3f]>>\n", zmat[2][0],
                   zmat[2][1], zmat[2][2]);
    QOR_DB_OUT;
    return 0;
}

// qor_colmhouganmen: the face of a column's outline box that a line meets.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "libc/db/qor_db.h"

int qor_colmhouganmen(int colm, const double* pt, const double* uv, double* mp, double* mv)
{
    QOR_DB_IN;
    const T_kj_hashirah* c = colm >= 0 ? ntb_hashirah(colm) : nullptr;
    const int hen = c != nullptr ? qor_colmhenno(colm, 1, pt, uv) : -1;
    int nt = 0;
    double ctz[5][3] = {};
    if (hen >= 0) qor_colmhougan(1, 0, colm, &nt, ctz);
    if (hen < 0 || hen + 1 >= nt) {
        QOR_DB_OUT;
        return 1;
    }
    const ZxVector3d d = ntbvec::dir(ntbvec::pt(ctz[hen]), ntbvec::pt(ctz[hen + 1]));
    ntbvec::put(ntbvec::cross(ntbvec::pt(c->buzaiz[0]), d), mv);
    for (int k = 0; k < 3; ++k) mp[k] = ctz[hen][k];
    const int ir = qor_colmhenno(colm, 11, pt, uv) == -1 ? -1 : 0;
    QOR_DB_OUT;
    return ir;
}

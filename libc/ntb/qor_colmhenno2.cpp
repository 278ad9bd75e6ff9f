// qor_colmhenno2: the side of a column that a plan direction enters.
#include "libc/ntb/qor_ntb_column.h"

#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"

#include <cmath>
#include <numbers>

int qor_colmhenno2(int ncolm, const double* u)
{
    QOR_DB_IN;
    const T_kj_hashirah* c = ntb_hashirah(ncolm);
    if (c == nullptr) {
        QOR_DB_OUT;
        return -1;
    }
    double rad = 0.0;
    zx_signed_angle2d({c->buzaiz[2][0], c->buzaiz[2][1]}, {u[0], u[1]}, &rad);
    double theta = rad * 180.0 / std::numbers::pi;
    if (rad < 0.0) theta = 360.0 - std::fabs(theta);
    int side = -1;
    if ((theta >= 0.0 && theta <= 45.0) || (theta >= 315.0 && theta <= 360.0))
        side = 1;
    else if (theta > 45.0 && theta < 135.0)
        side = 0;
    else if (theta >= 135.0 && theta <= 225.0)
        side = 3;
    else if (theta > 225.0 && theta < 315.0)
        side = 2;
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "ncolm(%d) theta(%f) side(%d)\n", ncolm, theta, side);
    QOR_DB_OUT;
    return side;
}

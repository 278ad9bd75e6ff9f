// qor_colmhenno3: the side of a column that a plan direction points to.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

#include <cmath>
#include <numbers>

int qor_colmhenno3(int colm, const double* u)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " >>> ncolm  = %d \n", colm);
        qor_printf(2, __FILE__, __LINE__, " >>> u[0-2] = %f, %f, %f \n", u[0], u[1], u[2]);
    }
    int ret = -1;
    if (const T_kj_hashirah* c = ntb_hashirah(colm); c != nullptr) {
        const double* d = c->buzaiz[1];
        const double rad = std::atan2(d[0] * u[1] - d[1] * u[0], d[0] * u[0] + d[1] * u[1]);
        double theta = rad * 180.0 / std::numbers::pi;
        if (rad < 0.0) theta = 360.0 - std::fabs(theta);
        if (trace) {
            qor_printf(2, __FILE__, __LINE__, " dVvec[0-2] = %f, %f, %f \n", d[0], d[1], d[2]);
            qor_printf(2, __FILE__, __LINE__, " rad    = %f \n", rad);
            qor_printf(2, __FILE__, __LINE__, " theta  = %f \n", theta);
        }
        constexpr double tol = 0.0001;
        if ((theta >= -tol && theta <= 45 + tol) || (theta > 315 + tol && theta <= 360 + tol)) ret = 0;
        else if (theta > 45 + tol && theta <= 135 + tol) ret = 3;
        else if (theta > 135 + tol && theta <= 225 + tol) ret = 2;
        else if (theta > 225 + tol && theta <= 315 + tol) ret = 1;
    }
    QOR_DB_OUT;
    return ret;
}

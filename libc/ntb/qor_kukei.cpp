// qor_kukei: whether a closed point list is a rectangle.
#include "libc/ntb/qor_ntb_joints.h"

#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"

#include <cmath>

namespace {
constexpr double kRightTol = 0.01;  // |cos| of a corner at most this is square
constexpr double kPointTol = 1e-4;  // corner points closer than this coincide
}  // namespace

// Only five points (four corners and the closing point) can form one. The
// corners at points 1, 2 and 3 are tested in turn: the edges into and out of
// the corner must be at right angles (|t.u| at most 0.01). Two coinciding
// neighbours have no direction: not a rectangle.
int qor_kukei(int nt, const double (*tz)[2])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    int ir = nt == 5 ? 1 : 0;
    for (int k = 1; ir == 1 && k <= 3; ++k) {
        const double* p0 = tz[k - 1];
        const double* p1 = tz[k];
        const double* p2 = tz[k + 1];
        if (trace) qor_printf(1, __FILE__, __LINE__, "tz[%d]=(%f,%f)-(%f,%f)\n", k, p0[0], p0[1], p1[0], p1[1]);
        if (std::hypot(p1[0] - p0[0], p1[1] - p0[1]) < kPointTol || std::hypot(p2[0] - p1[0], p2[1] - p1[1]) < kPointTol) {
            ir = 0;
            break;
        }
        double tx = 0, ty = 0, ux = 0, uy = 0;
        zxa104(p0[0], p0[1], p1[0], p1[1], &tx, &ty);
        zxa104(p1[0], p1[1], p2[0], p2[1], &ux, &uy);
        const double scl = std::fabs(tx * ux + ty * uy);
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "tx,ty=%f %f\n", tx, ty);
            qor_printf(1, __FILE__, __LINE__, "ux,uy=%f %f\n", ux, uy);
            qor_printf(1, __FILE__, __LINE__, "scl  =%f\n", scl);
        }
        if (scl > kRightTol) ir = 0;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, " nt=%d ir=%d\n", nt, ir);
    QOR_DB_OUT;
    return ir;
}

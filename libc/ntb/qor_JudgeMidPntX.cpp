// qor_JudgeMidPntX: whether a point is the midpoint of two points.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

// Axis by axis (x, y, z), the midpoint must lie in the closed range
// dZahyo +- 0.1 (single precision).
int qor_JudgeMidPntX(const double* a, const double* b, const double* dZahyo)
{
    QOR_DB_IN;
    double m[3];
    for (int k = 0; k < 3; ++k) {
        m[k] = (a[k] + b[k]) * 0.5;
        if (m[k] < dZahyo[k] - qor::kTolBatch || m[k] > dZahyo[k] + qor::kTolBatch) {
            QOR_DB_OUT;
            return 1;
        }
    }
    if (QOR_DB_CHK(3)) {
        qor_printf(2, __FILE__, __LINE__, " mx,my,mz  =(%f, %f, %f)\n", m[0], m[1], m[2]);
        qor_printf(2, __FILE__, __LINE__, " dZahyo=(%f, %f, %f)\n", dZahyo[0], dZahyo[1], dZahyo[2]);
    }
    QOR_DB_OUT;
    return 0;
}

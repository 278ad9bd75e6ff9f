// qor_mbk_0100: the plane of a closed polygon.
#include "libc/mbk/qor_mbk.h"

#include "platform/numeric.h"

#include <cmath>

void qor_mbk_0100(short n, const double (*pts)[3], double* keis, short* code)
{
    for (int k = 0; k < 4; ++k) keis[k] = 0.0;
    *code = 0;
    double qx = 0.0, qy = 0.0, qz = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        const double* p = pts[i];
        const double* q = pts[i + 1];
        qx += (q[1] - p[1]) * (p[2] + q[2]);
        qy += (q[2] - p[2]) * (p[0] + q[0]);
        qz += (p[1] + q[1]) * (q[0] - p[0]);
    }
    const double area = std::sqrt(qx * qx + qy * qy + qz * qz) / 2.0;
    if (std::fabs(area) <= qor::kTolBatch) {
        *code = 1;
        return;
    }
    keis[0] = qx / (2.0 * area);
    keis[1] = qy / (2.0 * area);
    keis[2] = qz / (2.0 * area);
    keis[3] = -(keis[0] * pts[0][0] + keis[1] * pts[0][1] + keis[2] * pts[0][2]);
    for (int j = 1; j < n; ++j) {
        const double dist = keis[0] * pts[j][0] + keis[1] * pts[j][1] + keis[2] * pts[j][2] + keis[3];
        if (std::fabs(dist) > qor::kTolBatch) {
            *code = 1;
            break;
        }
    }
}

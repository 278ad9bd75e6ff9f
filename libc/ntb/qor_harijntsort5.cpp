// qor_harijntsort5: a beam's joints as distances along one global axis.
#include "libc/ntb/qor_ntb_beam.h"

#include "geometry/zx_vector.h"
#include "platform/stable_sort.h"

#include <cmath>

namespace {
constexpr double kAxisTol = static_cast<double>(0.1f);  // a shorter axis distance: the beam runs across the axis
}

// Each joint's point on the beam (the start grid point moved along the beam
// by its distance from there) measured from the start grid point along the
// axis (hoko 0 X, else Y); where the beam runs across the axis the distance
// along the beam is kept. Ascending, ties in stored order.
void qor_harijntsort5(int hoko, int hari, int* nj, double* jlen, int (*jinfo)[2])
{
    *nj = 0;
    for (int i = 0; i < QOR_BEAM_JOINTS; ++i) {
        jlen[i] = 0.0;
        jinfo[i][0] = jinfo[i][1] = 0;
    }
    QorBeamJoint joints[QOR_BEAM_JOINTS];
    const int count = qor_harijnt_decode(hari, QOR_JOINT_FROM_GRID, joints);
    if (count > 0) {
        const T_kj_harih* h = ntb_harih(hari);
        double ux = h->buzaiz[0][0][0], uy = h->buzaiz[0][0][1];
        const double ulen = std::hypot(ux, uy);
        if (ulen > 0.0) {
            ux /= ulen;
            uy /= ulen;
        }
        for (int i = 0; i < count; ++i) {
            const double d = joints[i].len;
            double px = h->zahyo[0][0], py = h->zahyo[0][1];
            double ex = px + d * ux, ey = py + d * uy;
            if (hoko != 0) {
                px = ex = 0.0;
            } else {
                py = ey = 0.0;
            }
            double dist = 0.0;
            int within = 0;
            zx_dist2d_tol(px, py, ex, ey, kAxisTol, &dist, &within);
            joints[i].len = within != 0 ? d : dist;
        }
    }
    qor::stable_sort(joints, joints + count, qor_harijnt_order);
    *nj = count;
    for (int i = 0; i < count; ++i) {
        jlen[i] = joints[i].len;
        jinfo[i][0] = joints[i].info[0];
        jinfo[i][1] = joints[i].info[1];
    }
}

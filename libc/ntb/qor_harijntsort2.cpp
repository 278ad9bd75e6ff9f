// qor_harijntsort2: a beam's joints as distances from its start grid point.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/etc/qor_etc.h"
#include "platform/stable_sort.h"

#include <cmath>

namespace {
constexpr int kJointMax = 4;          // joints a beam record holds
constexpr double kAxisTol = 0.001;    // an axis component below this is no direction
constexpr unsigned kAxisBit = 6;      // buzaiflg[0]: the default joint axis is Y

struct Joint {
    double len;
    int info[2];
};
}  // namespace

// Each stored joint: code = H x 100 + F x 10 + T (F 1 from the start, 2 from
// the end; H not 0: the distance runs along a global axis, T 4 Y, 5 X, else
// the beam's default; T the reference: 1 far face, 3 centre, 6 near face of
// the supporting member, 2, 4, 5 the grid point). The distance is turned into
// one along the beam from the grid point of its end, then counted from the
// start over the node-to-node length. Sorted ascending, equal ones in stored
// order. A stored count outside 0 to 4 gives no joints.
void qor_harijntsort2(int hari, int* nj, double* jlen, int (*jinfo)[2])
{
    *nj = 0;
    for (int i = 0; i < kJointMax; ++i) {
        jlen[i] = 0.0;
        jinfo[i][0] = jinfo[i][1] = 0;
    }
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr) return;
    const int count = h->jointc;
    if (count < 0 || count > kJointMax) return;
    double g[2] = {0.0, 0.0};
    qor_harikijun(hari, 0, &g[0]);
    qor_harikijun(hari, 1, &g[1]);
    const double L = std::hypot(h->cntz[3][0] - h->cntz[0][0], h->cntz[3][1] - h->cntz[0][1]) - g[0] - g[1];
    double ux = h->buzaiz[0][0][0], uy = h->buzaiz[0][0][1];
    const double ulen = std::hypot(ux, uy);
    if (ulen > 0.0) {
        ux /= ulen;
        uy /= ulen;
    }
    Joint joints[kJointMax];
    for (int i = 0; i < count; ++i) {
        const int code = h->jtype[i];
        double d = h->joint[i];
        const int H = code / 100, F = (code % 100) / 10, T = code % 10;
        const int jfrom = F == 2 ? 1 : 0;
        double r = 0.0;
        if (H != 0) {
            const int jxy = T == 4 ? 1 : (T == 5 ? 0 : qor_bit_get(h->buzaiflg[0], kAxisBit));
            const double a = std::fabs(jxy == 0 ? ux : uy);
            if (a > kAxisTol) d /= a;
            qor_harikijun3(hari, jfrom, jxy, T, &r);
        } else if (T == 1 || T == 3 || T == 6) {
            r = h->face[jfrom][T == 1 ? 0 : (T == 3 ? 1 : 2)];
        } else if (T == 2 || T == 4 || T == 5) {
            r = g[jfrom];
        }
        if (T == 1 || T == 3 || T == 6 || (H != 0 && (T == 2 || T == 4 || T == 5))) d = d + r - g[jfrom];
        if (jfrom == 1) d = L - d;
        joints[i] = {d, {h->jntpair[i][0], h->jntpair[i][1]}};
    }
    qor::stable_sort(joints, joints + count, [](const Joint& a, const Joint& b) { return a.len < b.len ? -1 : 0; });
    *nj = count;
    for (int i = 0; i < count; ++i) {
        jlen[i] = joints[i].len;
        jinfo[i][0] = joints[i].info[0];
        jinfo[i][1] = joints[i].info[1];
    }
}

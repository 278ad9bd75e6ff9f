// qor_harijnt_decode: a beam's stored joints as distances counted from its start.
#include "libc/ntb/qor_ntb_beam.h"

#include "libc/etc/qor_etc.h"

#include <cmath>

namespace {
constexpr double kAxisTol = 0.001;  // an axis component at or below this is no direction
constexpr unsigned kAxisBit = 6;    // buzaiflg[0]: the default joint axis is Y
}  // namespace

// Each stored joint: code = H x 100 + F x 10 + T. F 2 measures from the end
// (any other F from the start); H not 0 measures along a global axis (T 4 Y,
// 5 X, else the beam's default axis), turned into a distance along the beam
// unless the beam runs across that axis; T names the reference: 1 far face,
// 3 centre, 6 near face of the supporting member, 2, 4, 5 the grid point.
// The distance is taken to the base (grid points: from the end's grid point;
// centre line: from the centre line's end) and counted from the start over
// the base length. Returns the count, 0 (nothing written) for a missing beam
// or a stored count outside 0 to QOR_BEAM_JOINTS.
int qor_harijnt_decode(int hari, int base, QorBeamJoint* joints)
{
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr) return 0;
    const int count = h->jointc;
    if (count < 0 || count > QOR_BEAM_JOINTS) return 0;
    double g[2] = {0.0, 0.0};
    qor_harikijun(hari, 0, &g[0]);
    qor_harikijun(hari, 1, &g[1]);
    const bool grid = base == QOR_JOINT_FROM_GRID;
    double L = std::hypot(h->cntz[3][0] - h->cntz[0][0], h->cntz[3][1] - h->cntz[0][1]);
    if (grid) L = L - g[0] - g[1];
    double ux = h->buzaiz[0][0][0], uy = h->buzaiz[0][0][1];
    const double ulen = std::hypot(ux, uy);
    if (ulen > 0.0) {
        ux /= ulen;
        uy /= ulen;
    }
    for (int i = 0; i < count; ++i) {
        const int code = h->jtype[i];
        double d = h->joint[i];
        const int H = code / 100, F = (code % 100) / 10, T = code % 10;
        const int jfrom = F == 2 ? 1 : 0;
        const bool face = T == 1 || T == 3 || T == 6;
        const bool node = T == 2 || T == 4 || T == 5;
        double r = 0.0;
        if (H != 0) {
            const int jxy = T == 4 ? 1 : (T == 5 ? 0 : qor_bit_get(h->buzaiflg[0], kAxisBit));
            const double a = std::fabs(jxy == 0 ? ux : uy);
            if (a > kAxisTol) d /= a;
            qor_harikijun3(hari, jfrom, jxy, T, &r);
        } else if (face) {
            r = h->face[jfrom][T == 1 ? 0 : (T == 3 ? 1 : 2)];
        } else if (node) {
            r = g[jfrom];
        }
        if (grid) {
            if (face || (H != 0 && node)) d = d + r - g[jfrom];
        } else if (face || node) {
            d = d + r;
        }
        if (jfrom == 1) d = L - d;
        joints[i] = {d, jfrom, {h->jntpair[i][0], h->jntpair[i][1]}};
    }
    return count;
}

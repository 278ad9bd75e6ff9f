// qor_hari_turahen: the sides of a column box that a beam end faces, in order.
#include "libc/ntb/qor_ntb_beamaux.h"

#include <cmath>
#include <utility>

namespace {
// Facing and comparison tolerance, 0.001 in single precision.
constexpr double kTol = static_cast<double>(0.001f);

void unit2(double x, double y, double* u)
{
    const double l = std::hypot(x, y);
    u[0] = l == 0.0 ? 0.0 : x / l;
    u[1] = l == 0.0 ? 0.0 : y / l;
}
}  // namespace

int qor_hari_turahen(int seflg, int xyflg, const double* gs, const double* ge, const double (*hbox)[2], int* hen,
                     int (*tan)[2])
{
    hen[0] = hen[1] = -1;
    tan[0][0] = tan[0][1] = tan[1][0] = tan[1][1] = 0;
    double cv[2], g[2];
    unit2(ge[0] - gs[0], ge[1] - gs[1], cv);
    g[0] = seflg != 0 ? -cv[0] : cv[0];
    g[1] = seflg != 0 ? -cv[1] : cv[1];
    const double c[2] = {(hbox[0][0] + hbox[2][0]) / 2, (hbox[0][1] + hbox[2][1]) / 2};
    double s[2] = {0, 0}, h[2][2] = {};
    int slot = 0;
    for (int k = 0; k < 4 && slot < 2; ++k) {
        double hk[2];
        unit2((hbox[k][0] + hbox[k + 1][0]) / 2 - c[0], (hbox[k][1] + hbox[k + 1][1]) / 2 - c[1], hk);
        const double sk = g[0] * hk[0] + g[1] * hk[1];
        if (sk <= kTol) continue;
        hen[slot] = k;
        const bool back = cv[0] * hk[0] + cv[1] * hk[1] < -kTol;
        tan[slot][0] = back ? k + 1 : k;
        tan[slot][1] = back ? k : k + 1;
        s[slot] = sk;
        h[slot][0] = hk[0];
        h[slot][1] = hk[1];
        ++slot;
    }
    if (slot == 2) {
        // The component compared when both face the beam equally.
        const int m = xyflg != 0 ? 1 : 0;
        bool swap = false;
        if (s[1] > s[0] + kTol) {
            swap = true;
        } else if (std::fabs(s[1] - s[0]) <= kTol) {
            const double a0 = std::fabs(h[0][m]), a1 = std::fabs(h[1][m]);
            if (a1 > a0 + kTol)
                swap = true;
            else if (std::fabs(a1 - a0) <= kTol)
                swap = xyflg != 0 ? h[0][0] > h[1][0] : h[1][1] > h[0][1];
        }
        if (swap) {
            std::swap(hen[0], hen[1]);
            std::swap(tan[0], tan[1]);
        }
    }
    return 0;
}

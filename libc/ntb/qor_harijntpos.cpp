// qor_harijntpos: a beam's joints classified by piece and measuring end.
#include "libc/ntb/qor_ntb_beam.h"

#include "geometry/zx_vector.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr double kHalfPi = 1.5707963267948966;
}

// kc 0 marks the joint of a bracket (end piece), 1 one between centre
// pieces; jc 1 a joint positioned from the end node (on a gable: beyond the
// apex). sl is the plan distance from that node, rl the same along the
// slope of the element.
void qor_harijntpos(int hari, int gassyou, int* nj, double* jnt, int* jpos, double* sl, double* rl)
{
    for (int i = 0; i < QOR_BEAM_JOINTS; ++i) {
        jpos[i] = 0;
        sl[i] = rl[i] = 0.0;
    }
    const int g = qor_hari_type(0, hari);
    const int g2 = qor_hari_type(1, hari);
    int jinfo[QOR_BEAM_JOINTS][2];
    qor_harijntsort2(hari, nj, jnt, jinfo);
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr) return;
    double g0 = 0.0, g1 = 0.0;
    qor_harikijun(hari, 0, &g0);
    qor_harikijun(hari, 1, &g1);
    const double bzl = std::hypot(h->cntz[3][0] - h->cntz[0][0], h->cntz[3][1] - h->cntz[0][1]) - g0 - g1;
    const double gsl =
        gassyou != 0 ? std::hypot(h->cntz[1][0] - h->cntz[0][0], h->cntz[1][1] - h->cntz[0][1]) - g0 : 0.0;
    int S = 0, E = 0;
    if (g == 7 && g2 == 78) {
        int sgus = 0, egus = 0, sspl = 0, espl = 0, cspl = 0;
        qor_haritype2pl(hari, &sgus, &egus, &sspl, &espl, &cspl);
        S = std::abs(sspl);
        E = std::abs(espl);
    }
    const int n = *nj;
    for (int i = 0; i < n; ++i) {
        const bool first = i == 0, last = i == n - 1;
        int kc = 1;
        switch (g) {
        case 3: kc = 1; break;
        case 5: kc = first ? 0 : 1; break;
        case 7:
            if (g2 == 78) {
                if (S == 1) {
                    kc = first || (last && E == 1) ? 0 : 1;
                } else {
                    kc = last && E == 1 ? 0 : 1;
                }
            }
            break;
        default: kc = first || last ? 0 : 1; break;
        }
        int jc = 0;
        if (gassyou != 0) {
            jc = jnt[i] > gsl ? 1 : 0;
        } else if (g == 5) {
            jc = n > 2 && i >= 2 ? 1 : 0;
        } else {
            jc = n > 1 && last ? 1 : 0;
            if ((g == 1 || g == 2) && n > 2 && i >= 2) jc = 1;
        }
        jpos[i] = 10 * jc + kc;
        const ZxVector3d u{h->buzaiz[jc][0][0], h->buzaiz[jc][0][1], h->buzaiz[jc][0][2]};
        // A damaged zero axis counts as level instead of giving no number.
        double angle = kHalfPi;
        if (u.x != 0.0 || u.y != 0.0 || u.z != 0.0) zx_angle3d(u, ZxVector3d{0.0, 0.0, 1.0}, &angle);
        const double slope = kHalfPi - angle;
        sl[i] = jc == 1 ? bzl - jnt[i] : jnt[i];
        rl[i] = sl[i] / std::cos(slope);
    }
}

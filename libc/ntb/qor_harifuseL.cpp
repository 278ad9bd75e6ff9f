// qor_harikijun: the offset of a beam end's grid point from the end of its
// centre line; qor_harifuseL: the beam's plan lengths between grid points.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include <cmath>

void qor_harikijun(int hari, int tanb, double* rl)
{
    double r = 0.0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h && (tanb == 0 || tanb == 1)) {
        const double* q = h->zahyo[tanb];
        const double* p = tanb == 0 ? h->cntz[0] : h->cntz[3];
        double vx = h->buzaiz[tanb][0][0];
        double vy = h->buzaiz[tanb][0][1];
        const double len = std::hypot(vx, vy);
        if (len > 0.0) {
            vx /= len;
            vy /= len;
        }
        if (tanb == 1) {
            vx = -vx;
            vy = -vy;
        }
        // The foot of q on the line (p, v) lies (q - p).v along it.
        r = (q[0] - p[0]) * vx + (q[1] - p[1]) * vy;
    }
    if (rl) *rl = r;
}

int qor_harifuseL(int hari, int gas, double* bzl, double* gsl)
{
    const T_kj_harih* h = hari < 0 ? nullptr : ntb_harih(hari);
    if (!h) return -1;
    double r0 = 0.0;
    double r1 = 0.0;
    qor_harikijun(hari, 0, &r0);
    qor_harikijun(hari, 1, &r1);
    auto plan = [](const double* a, const double* b) { return std::hypot(b[0] - a[0], b[1] - a[1]); };
    if (bzl) *bzl = plan(h->cntz[0], h->cntz[3]) - r0 - r1;
    if (gas != 0 && gsl) *gsl = plan(h->cntz[0], h->cntz[1]) - r0;
    return 0;
}

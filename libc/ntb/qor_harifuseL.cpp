// qor_harifuseL: the beam's plan lengths between grid points.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include <cmath>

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

// qor_harifuseLXY: the beam's plan lengths between grid points along one axis.
#include "libc/ntb/qor_ntb_beamline.h"

#include <cmath>

// As qor_harifuseL, every distance measured on the x (cmuki 0) or the y
// coordinates only, less the grid-point offsets along the same axis.
int qor_harifuseLXY(int cmuki, int hari, int gas, double* bzl, double* gsl)
{
    const T_kj_harih* h = hari < 0 ? nullptr : ntb_harih(hari);
    if (h == nullptr) return -1;
    const int k = cmuki != 0 ? 1 : 0;
    double r0 = 0.0;
    double r1 = 0.0;
    qor_harikijunXY(cmuki, hari, 0, &r0);
    qor_harikijunXY(cmuki, hari, 1, &r1);
    if (bzl != nullptr) *bzl = std::fabs(h->cntz[3][k] - h->cntz[0][k]) - r0 - r1;
    if (gas != 0 && gsl != nullptr) *gsl = std::fabs(h->cntz[1][k] - h->cntz[0][k]) - r0;
    return 0;
}

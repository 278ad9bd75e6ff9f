#include "geometry/zx_section.h"

#include <cmath>

void zx_flange_taper_thickness(double B, double tw, double tf, double* tip, double* web)
{
    const double k = (B - tw) * 0.5 * std::tan(0.08726646259971647);
    *tip = tf - k;
    *web = tf + k;
}

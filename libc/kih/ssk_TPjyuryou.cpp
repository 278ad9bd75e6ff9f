// ssk_TPjyuryou: weight and surface of a tapered member of four plates from
// its two end widths, plate thickness and length, by the plates' arrangement.
#include "libc/kih/qor_kih.h"

#include <cmath>

namespace {

// 0.1 as a single-precision constant widened to double.
constexpr double kTenthF = static_cast<double>(0.1f);

}  // namespace

void ssk_TPjyuryou(int type, const double* dims, double length, double* weight, double* surface)
{
    const double b = dims[0] * kTenthF, c = dims[1] * kTenthF, t = dims[2], L = length * kTenthF;
    const double fMen = (b + c) * L / 2;
    const double fMen1 = std::sqrt((b - c) * (b - c) + L * L) * (b + c) / 2;
    const double half = (b - c) / 2;
    const double fMen2 = std::sqrt(half * half + L * L) * (b + c) / 2;
    double g = 0;  // cm2
    switch (type) {
    case 1: g = 3 * fMen + fMen1; break;
    case 2: g = 2 * fMen1 + 2 * fMen; break;
    case 3: g = fMen1 + fMen + 2 * fMen2; break;
    case 4: g = 4 * fMen1; break;
    default: break;
    }
    *weight = t * kTenthF * g / 1000 * 7.85;
    *surface = g / 100 / 100;
}

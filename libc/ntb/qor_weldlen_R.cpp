// qor_weldlen_R: the length of a weld along an arc from its chord and radius.
#include "libc/ntb/qor_ntb_boltlay.h"

#include <algorithm>
#include <cmath>

namespace {

// A radius below this has no arc.
constexpr double kNoRadius = 0.0001;

}  // namespace

void qor_weldlen_R(double bb, double rr, double* wl)
{
    if (std::fabs(rr) < kNoRadius) {
        *wl = 0.0;
        return;
    }
    // A chord longer than the diameter would leave the arcsine's domain; it
    // counts as the diameter.
    const double s = std::clamp(bb / (2.0 * rr), -1.0, 1.0);
    *wl = 2.0 * rr * std::asin(s);
}

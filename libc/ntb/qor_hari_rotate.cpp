// qor_hari_rotate: the turn of a beam's section about its axis.
#include "libc/ntb/qor_ntb_beam.h"

#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"

#include <cmath>

namespace {
constexpr double kAngleTol = static_cast<double>(0.1f);  // degrees: a smaller turn is none
constexpr double kPi = 3.141592653589793;
}  // namespace

// w is turned about the unit axis u by the beam's rotang (degrees, right-hand
// rule) and v rebuilt as w x u; u stays.
int qor_hari_rotate(int hari, const double* vecu, double* vecv, double* vecw)
{
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr) return 0;
    const double a = h->rotang;
    if (std::fabs(a) <= kAngleTol) return 0;
    const double rad = a * kPi / 180.0;
    const ZxVector3d u{vecu[0], vecu[1], vecu[2]};
    const ZxVector3d w0{vecw[0], vecw[1], vecw[2]};
    ZxVector3d w{}, v{};
    zx_rotate_axis3d(w0, u, std::sin(rad), std::cos(rad), &w);
    zx_normalize3d(&w);
    zx_cross3d(w, u, &v);
    zx_normalize3d(&v);
    vecw[0] = w.x;
    vecw[1] = w.y;
    vecw[2] = w.z;
    vecv[0] = v.x;
    vecv[1] = v.y;
    vecv[2] = v.z;
    return 1;
}

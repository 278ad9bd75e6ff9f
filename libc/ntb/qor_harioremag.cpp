// qor_harioremag: the normal of the plate at the bend between two member directions.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"

#include <cmath>

namespace {
// Directions closer than this angle (radians, single precision) do not bend.
constexpr double kStraight = static_cast<double>(0.001f);
}  // namespace

int qor_harioremag(const double* vs, const double* ve, double* n)
{
    using namespace ntbvec;
    double a = 0.0;
    zx_angle3d_xyz(vs[0], vs[1], vs[2], ve[0], ve[1], ve[2], &a);
    if (std::fabs(a) < kStraight) {
        n[0] = vs[0];
        n[1] = vs[1];
        n[2] = vs[2];
        return 1;
    }
    // Opposite directions have no axis: the normal stays vs.
    const ZxVector3d axis = unit(cross(pt(vs), pt(ve)));
    ZxVector3d r{};
    zx_rotate_axis3d(pt(vs), axis, std::sin(a / 2), std::cos(a / 2), &r);
    put(unit(r), n);
    return 0;
}

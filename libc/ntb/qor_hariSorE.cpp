// qor_hariSorE: the end of a beam nearer to a plan point.
#include "libc/ntb/qor_ntb_beam.h"

#include "geometry/zx_vector.h"

namespace {
constexpr double kPlanTol = static_cast<double>(0.1f);  // axis shortcut of the plan distance
}

// The end (1) wins a tie.
void qor_hariSorE(int hari, double x, double y, int* seflg)
{
    *seflg = 0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr) return;
    double ds = 0.0, de = 0.0;
    int flag = 0;
    zx_dist2d_tol(x, y, h->zahyo[0][0], h->zahyo[0][1], kPlanTol, &ds, &flag);
    zx_dist2d_tol(x, y, h->zahyo[1][0], h->zahyo[1][1], kPlanTol, &de, &flag);
    *seflg = de <= ds ? 1 : 0;
}

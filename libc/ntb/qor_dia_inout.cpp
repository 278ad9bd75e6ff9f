// qor_dia_inout: whether a diaphragm detail is an outer diaphragm.
#include "libc/ntb/qor_ntb_beam.h"

#include <cmath>

namespace {
constexpr double kThinTol = 0.1;  // a plate within this of 0 is no plate
}

// Kinds 2, 4, 14, 42 and 44 are outer (*kind 1, result 1), 2 and 4 only with
// a plate thickness; 12 gives *kind 2; anything else, and a missing record,
// *kind 0 and 0.
int qor_dia_inout(int dia, int* kind)
{
    *kind = 0;
    const T_kj_diadetail* d = ntb_diadetail(dia);
    if (d == nullptr) return 0;
    const int t = d->type;
    const double thick = d->t;
    const bool outer = t == 14 || t == 42 || t == 44 || ((t == 2 || t == 4) && std::fabs(thick) > kThinTol);
    if (outer) {
        *kind = 1;
        return 1;
    }
    if (t == 12) *kind = 2;
    return 0;
}

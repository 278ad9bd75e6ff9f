// qor_plsize: the registered plate thickness at or above a thickness.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

namespace {
constexpr double kThickTol = 0.001;  // a thickness this close to a size takes it
}

// The first entry e with t < e + 0.001, else the largest. The list is the
// pass's (qor_plsizeSet); until it is built t stays as it is.
void qor_plsize(double t, double* pl)
{
    QOR_DB_IN;
    const int n = std::min<long long>(n_plate, static_cast<long long>(plate_size.size()));
    *pl = t;
    if (n > 0) {
        *pl = plate_size[static_cast<std::size_t>(n - 1)];
        for (int i = 0; i < n; ++i) {
            const double e = plate_size[static_cast<std::size_t>(i)];
            if (t < e + kThickTol) {
                *pl = e;
                break;
            }
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "*pl=%f\n", *pl);
    QOR_DB_OUT;
}

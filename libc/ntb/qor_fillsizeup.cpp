// qor_fillsizeup: the filler thickness for a gap.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

#include <algorithm>
#include <cmath>

void qor_fillsizeup(double t, int flg, double* pl)
{
    QOR_DB_IN;
    const int n = std::clamp(n_filler, 0, static_cast<int>(filler_size.size()));
    const auto at = [](int i) { return filler_size[static_cast<std::size_t>(i)]; };
    if (n == 0) {
        // No filler sizes: the gap itself.
        *pl = t;
        QOR_DB_OUT;
        return;
    }
    int no = -1;
    for (int i = 0; i < n; ++i) {
        if (t < at(i) + static_cast<double>(0.001f)) {
            no = i;
            break;
        }
    }
    if (no < 0) {
        *pl = at(n - 1);
    } else {
        // A step past the first size that fits stops at the largest.
        const int k = std::clamp(flg == 0 || flg == 1 ? no : no + flg, 0, n - 1);
        *pl = at(k);
        if (no >= 1 && k >= 1 && std::fabs(at(k) - t) > std::fabs(at(k - 1) - t)) *pl = at(k - 1);
    }
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "t,flg,no,pl=%f %d %d %f\n", t, flg, no, *pl);
    QOR_DB_OUT;
}

// qor_HariJntSize: the plate extent and clearance of a joint-list entry.
#include "libc/ntb/qor_ntb_beam.h"

#include <cmath>

namespace {
constexpr int kSplice = 1;                                    // joint type of a splice
constexpr double kEdgeTol = static_cast<double>(0.1f);        // a second edge distance within this is none
}  // namespace

// A splice: its plate length and half the flange plate width beyond the
// clearance. A gusset: the bolt group (rows by the row code: 0, 7 and 8 and
// bolts laid across count as one row, a code above 10 gives code / 10 rows
// of count / rows + 1 bolts) with its pitches and edge distances.
int qor_HariJntSize(int jlist, double* size, double* clr)
{
    size[0] = size[1] = 0.0;
    *clr = 0.0;
    const T_kj_tugitelist* j = jlist >= 0 ? ntb_tugitelist(jlist) : nullptr;
    if (j == nullptr) return 1;
    if (j->jtype == kSplice) {
        size[0] = j->spw[2];
        size[1] = (j->spw[1] - j->splcls) * 0.5;
        *clr = j->splcls;
        return 0;
    }
    const int n = j->gase[2];
    int k = j->gasbrow;
    if (k == 0 || k == 7 || k == 8 || j->yoko == 1) k = 1;
    int rows = k, per = n / k;
    if (k > 10) {
        rows = k / 10;
        per = n / rows + 1;
    }
    const double p1 = j->gasbpitch / 10.0;
    const double p2 = j->gase[3] / 10.0;
    const double e1 = j->gase[4] / 10.0;
    double e2 = j->heri / 10.0;
    if (std::fabs(e2) <= kEdgeTol) e2 = e1;
    int hasi = 0, heri = 0, m = 0;
    qor_gus_gase(jlist, &hasi, &heri, &m);
    if (j->yoko != 0) {
        size[0] = (rows - 1) * p2 + 2 * e2;
        size[1] = (per - 1) * p1 + m + e1;
    } else {
        size[0] = (per - 1) * p1 + 2 * e1;
        size[1] = (rows - 1) * p2 + m + e2;
    }
    *clr = j->sizeclr;
    return 0;
}

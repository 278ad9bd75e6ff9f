// qor_plsame_alw: the size tolerance under which two plates count as the same.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <cmath>

namespace {
constexpr double kWholeTol = 0.01;   // a size this close to whole millimetres is whole
constexpr double kDefaultAlw = 1.01; // shape 2, and a spec tolerance below 0.1
}

// Shape 2: 1.01. Otherwise (shape 3 without its height) 0.1 for whole
// millimetre sizes, else the common settings' plate tolerance (1.01 below 0.1).
void qor_plsame_alw(int keijyo, double haba, double taka, double* falw)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "keijyo=%d haba=%f taka=%f\n", keijyo, haba, taka);
    *falw = kDefaultAlw;
    if (keijyo != 2) {
        if (keijyo == 3) taka = 0.0;
        const bool whole = std::fabs(haba - std::trunc(haba)) <= kWholeTol && std::fabs(taka - std::trunc(taka)) <= kWholeTol;
        if (whole) {
            *falw = qor::kTolBatch;
        } else {
            const T_kj_comspec* spec = ntb_comspec();
            const double alw = spec != nullptr ? spec->pl_alw : 0.0;
            *falw = alw < qor::kTolBatch ? kDefaultAlw : alw;
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "falw=%f\n", *falw);
    QOR_DB_OUT;
}

// qor_VJnoGet: the tier of a brace.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

namespace {
constexpr double kEndTol = 0.001;  // the second end is lower only by more than this
}

// By the lower of the brace's two end levels (the first unless it exceeds
// the second by more than 0.001): 1 plus the index of the first storey joint
// level at or above it, n_kaijnt + 1 above them all; -1 for a missing brace.
void qor_VJnoGet(int kind, int brace, int* setsu)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, " >>> type(%d) ﾌﾞﾚｰｽ配置FP(%d) \n", kind, brace);
    *setsu = -1;
    const T_kj_braceh* b = kind == 1 ? ntb_braceYh(brace) : ntb_braceKh(brace);
    if (b != nullptr) {
        const double z0 = b->z0;
        const double z1 = b->z1;
        const double z = z0 - z1 > kEndTol ? z1 : z0;
        const int n = std::min<long long>(n_kaijnt, static_cast<long long>(kaijnt_z.size()));
        *setsu = n + 1;
        for (int i = 0; i < n; ++i) {
            if (kaijnt_z[static_cast<std::size_t>(i)] >= z) {
                *setsu = i + 1;
                break;
            }
        }
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, " <<< setsu = (%d) \n", *setsu);
    QOR_DB_OUT;
}

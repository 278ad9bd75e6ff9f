// qor_GJnoGet: the tier of a beam.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

// 1 plus the index of the first storey joint level at or above the beam's
// start level; n_kaijnt + 1 above them all; -1 for a missing beam.
void qor_GJnoGet(int hari, int* setsu)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, " >>> 梁配置FP(%d) \n", hari);
    *setsu = -1;
    if (const T_kj_harih* h = ntb_harih(hari)) {
        const double z = h->zahyo[0][2];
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

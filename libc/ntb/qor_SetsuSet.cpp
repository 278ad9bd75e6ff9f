// qor_SetsuSet: the storey joint levels at which a column is spliced.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

#include <cmath>
#include <vector>

namespace {
constexpr double kLevelTol = 0.01;  // levels match within this
}

// The levels of qor_kaijntSet(mode) where some column that is not a stud has
// a joint whose first level lies within 0.01; setsu_z holds them in order.
void qor_SetsuSet(int mode)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    n_setsu = 0;
    qor_kaijntSet(mode);
    if (n_kaijnt > 0) {
        const int nlev = std::min<long long>(n_kaijnt, static_cast<long long>(kaijnt_z.size()));
        const T_fil_kanriL* col = ntb_inp_entry(KJ_HASHIRAH_MEMNO);
        const long long ncol = std::min<long long>(col != nullptr ? col->yuk : 0, static_cast<long long>(kj_hashirah.size()));
        if (trace) qor_printf(1, __FILE__, __LINE__, " old n_kaijnt(%d), max(%d) \n", n_kaijnt, nlev);
        std::vector<int> wkj(static_cast<std::size_t>(nlev), 0);
        int point = 0;
        for (int i = 0; i < nlev; ++i) {
            const double z = kaijnt_z[static_cast<std::size_t>(i)];
            for (long long c = 0; c < ncol; ++c) {
                const T_kj_hashirah& h = kj_hashirah[static_cast<std::size_t>(c)];
                if (h.hmflg == '2' || h.nj == 0) continue;
                if (std::fabs(h.joint2[0] - z) <= kLevelTol) {
                    wkj[static_cast<std::size_t>(i)] = 1;
                    ++point;
                    break;
                }
            }
        }
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "point =%d\n", point);
            for (int i = 0; i < nlev; ++i) qor_printf(1, __FILE__, __LINE__, "wkj[%d](%d)\n", i, wkj[static_cast<std::size_t>(i)]);
        }
        setsu_z.assign_zero(static_cast<std::size_t>(point > 0 ? point : 1));
        for (int i = 0; i < nlev; ++i) {
            if (wkj[static_cast<std::size_t>(i)] != 0) setsu_z[static_cast<std::size_t>(n_setsu++)] = kaijnt_z[static_cast<std::size_t>(i)];
        }
    }
    QOR_DB_OUT;
}

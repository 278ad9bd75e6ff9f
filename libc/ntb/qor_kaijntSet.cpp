// qor_kaijntSet: the storey joint levels of the pass.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"

#include <cmath>

namespace {
constexpr int kLevelRoom = 40;         // entries of a fresh level list
constexpr double kLevelTol = 0.01;     // levels match within this
constexpr unsigned kJointLevelBit = 0; // the sub level's flag bit of a storey joint level
}  // namespace

// The sub levels (kj_subtouriz) in order whose joint-level bit is set; modes
// other than 0 keep a level only where a column with a joint (not a stud in
// mode 2) has its first joint level within 0.01 of it.
void qor_kaijntSet(int mode)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    n_kaijnt = 0;
    kaijnt_z.assign_zero(kLevelRoom);
    const T_fil_kanriL* sub = ntb_inp_entry(KJ_SUBTOURIZ_MEMNO);
    const long long nsub = std::min<long long>(sub != nullptr ? sub->yuk : 0, static_cast<long long>(kj_subtouriz.size()));
    const T_fil_kanriL* col = ntb_inp_entry(KJ_HASHIRAH_MEMNO);
    const long long ncol = std::min<long long>(col != nullptr ? col->yuk : 0, static_cast<long long>(kj_hashirah.size()));
    for (long long i = 0; i < nsub; ++i) {
        const T_kj_subtouri& s = kj_subtouriz[static_cast<std::size_t>(i)];
        if (qor_bit_get(s.flag, kJointLevelBit) == 0) continue;
        const double z = s.level;
        bool accept = mode == 0;
        for (long long c = 0; !accept && c < ncol; ++c) {
            const T_kj_hashirah& h = kj_hashirah[static_cast<std::size_t>(c)];
            if (h.nj == 0 || (mode == 2 && h.hmflg == '2')) continue;
            const double j2 = h.joint2[0];
            if (trace)
                qor_printf(2, __FILE__, __LINE__, "kaijnt_z[%d]=%f kj_hashirah[%d].joint2[0]=%f\n", n_kaijnt, z,
                           static_cast<int>(c), j2);
            if (std::fabs(j2 - z) <= kLevelTol) accept = true;
        }
        if (!accept) continue;
        QorResizeArray(kaijnt_z, n_kaijnt, "kaijnt_z", "qor_kaijntSet", __LINE__);
        kaijnt_z[static_cast<std::size_t>(n_kaijnt)] = z;
        ++n_kaijnt;
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "n_kaijnt=%d\n", n_kaijnt);
        for (int i = 0; i < n_kaijnt; ++i)
            qor_printf(1, __FILE__, __LINE__, "kaijnt_z[%d]=%f\n", i, kaijnt_z[static_cast<std::size_t>(i)]);
    }
    QOR_DB_OUT;
}

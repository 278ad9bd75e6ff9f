// qor_plsizeup: a plate thickness raised by a step code.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

namespace {
constexpr double kThickTol = 0.001;  // a thickness this close to a size takes it
}

// flg = flgSRC x 10 + flgUP (flgSRC 2 counts as 0, 3 as 1; flg above 19 is
// flgBOT). flgUP 2: the common settings' flange table (by ijomim and flgSRC 1)
// gives the plate of the first limit at or above t; past every limit the
// table's own step code follows. 3, 4: two or three steps. 5 to 8: t grows by
// the job settings' addition, then 0 to 3 steps. Steps count from the first
// registered thickness at or above t; past the end the largest, below the
// start the smallest. An empty list gives t (after its addition).
int qor_plsizeup(double t, int flg, int ijomim, double* pl)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    int flgSRC = flg / 10;
    if (flgSRC == 2) flgSRC = 0;
    if (flgSRC == 3) flgSRC = 1;
    int flgUP = flg % 10;
    const bool flgBOT = flg > 19;
    if (trace) qor_printf(2, __FILE__, __LINE__, " --- flgSRC(%d), flgUP(%d), flgBOT(%d)\n", flgSRC, flgUP, flgBOT ? 1 : 0);
    const T_kj_comspec* spec = ntb_comspec();
    bool table_done = false;
    if (flgUP == 2 && spec != nullptr) {
        const bool src = flgSRC == 1;
        const T_kj_comspec_PlTable& tab =
            ijomim != 0 ? (src ? spec->pltab_ijo_src : spec->pltab_ijo) : spec->pltab[src ? 1 : 0];
        for (int i = 0; i < 12; ++i) {
            if (tab.limit[i] >= t) {
                *pl = static_cast<double>(qor::tenths_mul(static_cast<float>(tab.plate[i])));
                if (trace) qor_printf(2, __FILE__, __LINE__, "ﾌﾗﾝｼﾞ=%f, ﾌﾟﾚ-ﾄ=%f\n", t, *pl);
                QOR_DB_OUT;
                return 0;
            }
        }
        flgUP = ijomim != 0 ? (src ? spec->plstep_ijo_src : spec->plstep_ijo) : (src ? spec->plstep_src : spec->plstep);
        table_done = true;
    }
    if (!table_done) {
        if (flgUP == 3) flgUP = 2;
        else if (flgUP == 4) flgUP = 3;
    }
    if (flgUP >= 5 && flgUP <= 8) {
        int add = 0;
        if (spec != nullptr) {
            const int src = flgSRC != 0 ? 1 : 0;
            if (ijomim != 0) {
                add = src ? spec->pladd_ijo_src[flgBOT ? 1 : 0] : spec->pladd_ijo[flgBOT ? 1 : 0];
            } else {
                add = flgBOT ? spec->pladd_bot[src] : spec->pladd[src];
            }
        }
        t += qor_flavour_tenths(add);
        flgUP -= 5;
        if (trace) qor_printf(2, __FILE__, __LINE__, "flgUP, platu=%d, %.2f\n", flgUP, t);
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "platu(%.1f)\n", t);
    const int n = std::min<long long>(n_plate, static_cast<long long>(plate_size.size()));
    *pl = t;
    if (n > 0) {
        int no = -1;
        for (int i = 0; i < n; ++i) {
            if (t < plate_size[static_cast<std::size_t>(i)] + kThickTol) {
                no = i;
                break;
            }
        }
        *pl = plate_size[static_cast<std::size_t>(n - 1)];
        if (no >= 0) {
            no += flgUP;
            if (no < 0) *pl = plate_size[0];
            else if (no < n) *pl = plate_size[static_cast<std::size_t>(no)];
        }
        if (trace) qor_printf(2, __FILE__, __LINE__, "no=%d\n", no);
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "*pl=%f\n", *pl);
    QOR_DB_OUT;
    return 0;
}

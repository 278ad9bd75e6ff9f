// qor_mabaOsame: the face a stud end (or intermediate support) closes
// against: *wmen the face number, the result its side (1 or -1).
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

#include <cstdlib>

int qor_mabaOsame(int colm, int seflg, int* wmen)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "colm=%d seflg=%d\n", colm, seflg);
    int a = 0;
    if (const T_kj_hashirah* col = ntb_hashirah(colm)) {
        if (seflg >= 20) {
            const int k = seflg % 10;
            if (k < static_cast<int>(std::size(col->siji))) a = col->siji[k].harai;
        } else if (seflg == 0 || seflg == 1) {
            a = col->harai[seflg];
        }
    }
    *wmen = std::abs(a) - 1;
    const int ir = a > 0 ? 1 : -1;
    if (trace) qor_printf(1, __FILE__, __LINE__, "ir,wmen=%d %d\n", ir, *wmen);
    QOR_DB_OUT;
    return ir;
}

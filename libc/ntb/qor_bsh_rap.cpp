// qor_bsh_rap: a brace end's flange code remapped by its lap, and the lap width.
#include "libc/ntb/qor_ntb_dia.h"
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

#include <cstdlib>

void qor_bsh_rap(int kind, int brace, int seflg, int* fln, double* width)
{
    QOR_DB_IN;
    *width = 0.0;
    const T_kj_braceh* b = kind == 3 ? ntb_braceYh(brace) : ntb_braceKh(brace);
    if (b == nullptr || (seflg != 0 && seflg != 1)) {
        QOR_DB_OUT;
        return;
    }
    const int jrap = b->jrap[seflg];
    const int f = *fln;
    if (jrap == 0) {
        if (f == 3 || f == 5) *fln = 1;
        if (f == 4 || f == 6) *fln = 2;
    } else if (jrap < 0) {
        if (f == 1 || f == 5) *fln = 3;
        if (f == 2 || f == 6) *fln = 4;
    } else {
        if (f == 1 || f == 3) *fln = 5;
        if (f == 2 || f == 4) *fln = 6;
    }
    *width = std::abs(jrap);
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "kind,brace,seflg,jrap=%d %d %d %d fln %d->%d\n", kind, brace, seflg, jrap, f, *fln);
    QOR_DB_OUT;
}

// qor_brace_split: how a brace is split by its section kind, its end form
// and the turnings of its two ends.
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"

int qor_brace_split(int kcode, int hgouflg, int kaiten1, int kaiten2)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, ">>> kcode(%d)\n", kcode);
        qor_printf(2, __FILE__, __LINE__, ">>> hgouflg(%d)\n", hgouflg);
        qor_printf(2, __FILE__, __LINE__, ">>> kaiten1(%d) kaiten2(%d)\n", kaiten1, kaiten2);
    }
    auto low = [](int k) { return k == 0 || k == 1; };
    auto high = [](int k) { return k == 2 || k == 3; };
    int r = 2;
    switch (kcode) {
    case 5: case 6: r = -2; break;
    case 1: case 2: case 4: case 11: case 29: case 42: r = hgouflg == 1 ? -2 : 3; break;
    case 7: case 8: case 10:
        r = (low(kaiten1) && high(kaiten2)) || (high(kaiten1) && low(kaiten2)) ? 2 : 3;
        break;
    case 9: r = (kaiten1 == 0 && kaiten2 == 2) || (kaiten1 == 2 && kaiten2 == 0) ? 2 : 3; break;
    default: break;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "<<< nResult=%d\n", r);
    QOR_DB_OUT;
    return r;
}

// qor_osameHlen: the haunch length at a shortened end.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

// Integer mm: the depth change shrinks with the width (fMaxDif x fFixHaba /
// fMaxHaba, product first), and the length by what the change lost. With any
// of the three 0 nothing changes.
void qor_osameHlen(int fMaxLen, int fMaxDif, int fMaxHaba, int fFixHaba, int* fFixDif, int* fFixLen)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "fMaxLen=%d fMaxDif=%d\n", fMaxLen, fMaxDif);
        qor_printf(2, __FILE__, __LINE__, "fMaxHaba=%d fFixHaba=%d\n", fMaxHaba, fFixHaba);
    }
    *fFixDif = 0;
    *fFixLen = fMaxLen;
    if (fMaxDif != 0 && fFixHaba != 0 && fMaxHaba != 0) {
        const long long dif = static_cast<long long>(fMaxDif) * fFixHaba / fMaxHaba;
        *fFixDif = static_cast<int>(dif);
        if (dif > 0) *fFixLen = static_cast<int>(dif + fMaxLen - fMaxDif);
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "fFixDif=%d fFixLen=%d\n", *fFixDif, *fFixLen);
    QOR_DB_OUT;
}

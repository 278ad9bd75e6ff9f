// qor_hari_GetGposIttai: the pieces site welding joins into one.
#include "libc/ntb/qor_ntb_beam.h"

// Only detailed kinds ending in 7 on girders (1, 2), cantilevers with a
// joint (5) and bracket connections (6) join pieces; a three-digit kind
// welds at the start only.
int qor_hari_GetGposIttai(int hari, int nPos, int* nStPos, int* nEnPos)
{
    *nStPos = *nEnPos = nPos;
    const int g = qor_hari_type(0, hari);
    const int g2 = qor_hari_type(1, hari);
    const T_kj_harih* h = ntb_harih(hari);
    const int nj = h != nullptr ? h->jointc : 0;
    const bool three = g2 / 100 != 0;
    if (g2 % 10 != 7) return 0;
    if (g == 1 || g == 2) {
        if (nPos == 0 || nPos == 1) {
            *nStPos = 0;
        } else if (nPos == 5 && !three) {
            *nStPos = nj == 2 ? 0 : nj - 1;
        }
        if (three) {
            if (nPos == 0 || nPos == 1) *nEnPos = 1;
        } else if (nPos == 5 || nPos == nj - 1) {
            *nEnPos = 5;
        } else if (nPos == 0) {
            *nEnPos = nj == 2 ? 5 : 1;
        }
    } else if (g == 5) {
        if (nPos == 0 || nPos == 1) {
            *nStPos = 0;
            *nEnPos = 1;
        }
    } else if (g == 6 && !three) {
        *nStPos = 0;
        *nEnPos = 5;
    }
    return 0;
}

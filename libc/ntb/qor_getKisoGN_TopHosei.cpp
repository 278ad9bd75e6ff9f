// qor_getKisoGN_TopHosei: the top adjustment of a foundation.
#include "libc/ntb/qor_ntb_kiso.h"

double qor_getKisoGN_TopHosei(int nKiso, int kind)
{
    const T_kj_Kisoh* k = ntb_Kisoh(nKiso);
    if (!k) return 0;
    if (kind == -1 || kind == k->nTopHoseiKind) return k->dTopHosei;
    return 0;
}

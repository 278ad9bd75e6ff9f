// qor_getKisoNGMotoArea: the outline of a foundation beam or strip footing.
#include "libc/ntb/qor_ntb_kiso.h"

void qor_getKisoNGMotoArea(int flag, int nKiso, ZxPoint2d* pts, int* cnt)
{
    std::vector<KMasiGNInpRec> recs;
    std::vector<KMasiGNInpOverRec> over;
    qor_getKisoNGMotoArea_Calc(flag, nKiso, pts, cnt, recs, over);
}

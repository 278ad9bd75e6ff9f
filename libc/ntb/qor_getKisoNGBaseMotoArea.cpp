// qor_getKisoNGBaseMotoArea: the beam and base outlines of a strip footing.
#include "libc/ntb/qor_ntb_kiso.h"

void qor_getKisoNGBaseMotoArea(int nKiso, ZxPoint2d* pts, int* cnt, ZxPoint2d* base, int* baseCnt)
{
    qor_getKisoNGMotoArea(1, nKiso, pts, cnt);
    *baseCnt = -1;
    const T_kj_Kisoh* k = ntb_Kisoh(nKiso);
    if (!k || k->nType != 3) return;
    const T_kj_KisoGlist* list = ntb_KisoNlist(k->nListp);
    if (!list) return;
    const ZxPoint3d line[2] = {QOR_KISO_P3(k->fBaseCntz[0]), QOR_KISO_P3(k->fBaseCntz[1])};
    const ZxVector3d vec[2] = {QOR_KISO_P3(k->fBaseVec[0]), QOR_KISO_P3(k->fBaseVec[1])};
    qor_getAreaFromLineVecWidth(line, vec, list->sizeA / 10.0, base, baseCnt);
}

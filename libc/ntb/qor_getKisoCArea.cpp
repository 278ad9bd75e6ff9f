// qor_getKisoCArea: the outline of a column foundation with its extra thickness.
#include "libc/ntb/qor_ntb_kiso.h"

void qor_getKisoCArea(int nKiso, ZxPoint2d* pts, int* cnt, int mode, double* dAddTop)
{
    const T_kj_Kisoh* k = ntb_Kisoh(nKiso);
    if (!k) {
        if (dAddTop) *dAddTop = 0;
        *cnt = -1;
        return;
    }
    const double cx = k->fCntz[0][0][0];
    const double cy = k->fCntz[0][0][1];
    const double ang = k->dKaiten;
    qor_getKisoCArea_Pos(nKiso, pts, cnt, mode, cx, cy, ang, dAddTop);
}

void qor_getKisoCArea_Pos(int nKiso, ZxPoint2d* pts, int* cnt, int mode, double cx, double cy, double ang,
                          double* dAddTop)
{
    const int cap = qor_GetKisoRyoikiTan_callocSize(0);
    std::vector<ZxPoint2d> bare(static_cast<std::size_t>(cap));
    std::vector<ZxPoint2d> lpts(static_cast<std::size_t>(cap) * 2);
    int starts[2] = {0, 0};
    int counts[2] = {0, 0};
    QorKisoLoops loops{2, 0, starts, counts, lpts.data()};
    int bare_cnt = 0;
    double add = 0;
    qor_getKisoCArea_Calc(nKiso, pts, cnt, bare.data(), &bare_cnt, &loops, mode, cx, cy, ang, &add);
    if (dAddTop) *dAddTop = add;
}

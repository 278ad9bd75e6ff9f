// qor_getKisoGArea: the outline of a foundation beam with its end members cut away.
#include "libc/ntb/qor_ntb_kiso.h"

void qor_getKisoGArea(int nKiso, ZxPoint2d* pts, int* cnt)
{
    const int cap = qor_GetKisoRyoikiTan_callocSize(-1);
    std::vector<ZxPoint2d> o0(static_cast<std::size_t>(cap)), o1(static_cast<std::size_t>(cap));
    int c0 = 0, c1 = 0, t0 = -1, t1 = -1;
    qor_getKisoGArea_GetTanbuInfo(nKiso, pts, cnt, o0.data(), o1.data(), &c0, &c1, &t0, &t1);
}

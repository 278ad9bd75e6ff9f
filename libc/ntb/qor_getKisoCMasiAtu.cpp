// qor_getKisoCMasiAtu: the extra thicknesses of a column foundation.
#include "libc/ntb/qor_ntb_kiso.h"

int qor_getKisoCMasiAtu(int nColm, double atu[5], double* dAddTop)
{
    for (int i = 0; i < 5; ++i) atu[i] = 0;
    if (nColm == -1) return -1;
    const T_kj_inphashira* col = ntb_inphashira(nColm);
    if (!col) return -1;
    std::vector<int> idx;
    const int m = qor_getKisoMasiIdx(0, col->toriaiid, -1, idx);
    if (m < 0) return -1;
    const T_kj_inpKisoMasi& r = kj_inpKMasi[static_cast<std::size_t>(m)];
    for (int i = 0; i < 5; ++i) atu[i] = r.dKisoMasiAtu[i];
    if (dAddTop) *dAddTop = atu[4];
    return m;
}

// qor_getKisoMasiIdx: the extra-thickness records of a member.
#include "libc/ntb/qor_ntb_kiso.h"

int qor_getKisoMasiIdx(int nBuzType, int nSelIdx, int nInpType, std::vector<int>& idx)
{
    idx.clear();
    if (nSelIdx == 0) return -1;
    const int nm = ntb_kiso_count(kj_inpKMasi, KJ_INPKMASI_MEMNO);
    for (int i = 0; i < nm; ++i) {
        const T_kj_inpKisoMasi& r = kj_inpKMasi[static_cast<std::size_t>(i)];
        if (r.nBuzType != nBuzType) continue;
        if (nInpType != -1 && r.nInpType != nInpType) continue;
        if (r.nTXSelIdx != nSelIdx) continue;
        idx.push_back(i);
    }
    return idx.empty() ? -1 : idx.front();
}

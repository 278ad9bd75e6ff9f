// qor_GetKisoRyoikiTan_callocSize: the point capacity of a foundation outline buffer.
#include "libc/ntb/qor_ntb_kiso.h"

#include <algorithm>

int qor_GetKisoRyoikiTan_callocSize(int nType)
{
    constexpr int kBase = 32;  // a rectangle or a footing with all four corners cut, with room to spare
    if (nType == 0 || nType == 2) return kBase;
    const int nm = ntb_kiso_count(kj_inpKMasi, KJ_INPKMASI_MEMNO);
    int per_kind[3] = {0, 0, 0};
    for (int i = 0; i < nm; ++i) {
        const int k = kj_inpKMasi[static_cast<std::size_t>(i)].nBuzType;
        if (k >= 0 && k <= 2) ++per_kind[k];
    }
    int cap = kBase + 4 * std::max({per_kind[0], per_kind[1], per_kind[2]});
    if (nType == -1) cap += 4 * ntb_kiso_count(kj_Kisoh, KJ_KISOH_MEMNO);
    return cap;
}

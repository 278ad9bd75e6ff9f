// qor_getKzmTouroku: a registered steel size by its registration code.
#include "libc/ntb/qor_ntb_beamaux.h"

int qor_getKzmTouroku(int code, int* seccode, int* index, int* v66, int* v68)
{
    *index = *v66 = *v68 = -1;
    if (code == 0) {
        *seccode = 0;
        return 0;
    }
    const auto recs = QorValid(kzm_touroku, ntb_mas_entry(KZM_TOUROKU_MEMNO));
    for (std::size_t i = 0; i < recs.size(); ++i) {
        const T_kzm_touroku& r = recs[i];
        if (r.gaibu != code) continue;
        *seccode = r.naibu;
        *index = static_cast<int>(i);
        *v66 = r.extra1;
        *v68 = r.extra2;
        return 0;
    }
    return 1;
}

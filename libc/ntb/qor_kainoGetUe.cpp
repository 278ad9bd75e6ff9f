// qor_kainoGetUe: the usable storey at or above a storey, else the nearest below it.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_storey.h"

int qor_kainoGetUe(int k)
{
    const auto s = ntbstorey::all();
    const int n = static_cast<int>(s.size());
    auto usable = [&](int i) { return ntbstorey::usable(s[static_cast<std::size_t>(i)]); };
    if (k < 0) {
        for (int i = 0; i < n; ++i)
            if (usable(i)) return i;
        return n > 0 ? n - 1 : k;
    }
    if (k < n && usable(k)) return k;
    for (int i = k + 1; i < n; ++i)
        if (usable(i)) return i;
    for (int i = (k < n ? k : n) - 1; i >= 0; --i)
        if (usable(i)) return i;
    return k;
}

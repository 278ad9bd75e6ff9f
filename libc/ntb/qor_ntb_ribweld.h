// The weld places of rib edges, shared by the rib weld helpers. Internal to libc/ntb.
#pragma once

#include "libc/ntb/qor_ntb.h"

namespace ntbrib {

// A gap counts as present above 0.01 (single precision).
inline constexpr double kGapPresent = static_cast<double>(0.01f);
// Weld codes above this are groove welds.
inline constexpr int WELDCOD_SUMI2 = 2;

// One weld place for a rib thickness: root gap, groove angle and weld code (0 without a record).
struct Place {
    double gap = 0.0;
    double ang = 0.0;
    int code = 0;
    bool present() const { return gap > kGapPresent; }
};

inline Place place(int p, double tt)
{
    Place r;
    double tidimi = 0.0, sasikomi = 0.0;
    int muki = 0;
    const int rec = buh_gap(p, tt, &r.gap, &r.ang, &tidimi, &muki, &sasikomi);
    const T_kj_kaisaki* k = rec >= 0 ? QorValidAt(kj_kaisaki, ntb_inp_entry(KJ_KAISAKI_MEMNO), rec) : nullptr;
    r.code = k ? k->ycode : 0;
    return r;
}

}  // namespace ntbrib

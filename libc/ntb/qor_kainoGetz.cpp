// qor_kainoGetz: the storey at a level.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_storey.h"

#include "platform/numeric.h"

#include <cmath>

int qor_kainoGetz(double zze)
{
    const auto s = ntbstorey::all();
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::fabs(zze - s[i].glz) < qor::kTolBatch) return static_cast<int>(i);
    return -1;
}

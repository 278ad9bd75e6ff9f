// qor_tf_MIZO: the reference flange thickness of a channel, whose flange is
// tapered: the flange thickness at the web plus the taper over the flange.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

namespace {
// The taper of a channel flange per mm of flange outside the web.
constexpr double kChannelTaper = 0.043745;
}  // namespace

int qor_tf_MIZO(const double* size, double* tf)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "size=%f %f %f %f\n", size[0], size[1], size[2], size[3]);
    *tf = (size[1] - size[2]) * kChannelTaper + size[3];
    if (trace) qor_printf(1, __FILE__, __LINE__, "tf=%f\n", *tf);
    QOR_DB_OUT;
    return 0;
}

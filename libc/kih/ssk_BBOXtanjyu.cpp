// ssk_BBOXtanjyu: unit weight and painting surface of a built-up box from
// its height, width and plate thickness (mm); the fourth value is not read.
#include "libc/kih/qor_kih.h"

#include "libc/db/qor_db.h"

namespace {
// 0.1 as a single-precision constant widened to double.
constexpr double kTenthF = static_cast<double>(0.1f);
}  // namespace

int ssk_BBOXtanjyu(const double* size, double* tanw, double* mens)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "size=%f %f %f %f\n", size[0], size[1], size[2], size[3]);
    // To centimetres with the single-precision tenth, which shows in the last digits.
    const double H = size[0] * kTenthF, B = size[1] * kTenthF, t = size[2] * kTenthF;
    *tanw = ((B - 2 * t) * 2 * t + H * 2 * t) * 7.85 / 10;
    *mens = (B + H) / 50;
    if (trace) qor_printf(1, __FILE__, __LINE__, "tanw,mens=%f %f\n", *tanw, *mens);
    QOR_DB_OUT;
    return 0;
}

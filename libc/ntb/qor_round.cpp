// qor_round: a length rounded to whole millimetres or to 5 mm steps.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

namespace {

// Lengths round up from a fraction of 0.0999 (0.49 for type 5).
constexpr double kUp = 0.9001;
constexpr double kHalf = 0.49001;

// The step of a last digit m by the rounding type: 10, 5 or 0.
int step(int lentype, int m)
{
    struct Range {
        int plus5_lo, plus5_hi, plus10_lo;
    };
    static constexpr Range table[] = {
        {0, -1, 10},  // 0: not used here
        {2, 6, 7},    // 1
        {3, 7, 8},    // 2
        {1, 5, 6},    // 3 (and 5)
        {5, 5, 6},    // 4
        {1, 5, 6},    // 5
    };
    if (lentype < 1 || lentype > 5) return 0;
    const Range& r = table[lentype];
    if (m >= r.plus10_lo && m <= 9) return 10;
    if (m >= r.plus5_lo && m <= r.plus5_hi) return 5;
    return 0;
}

}  // namespace

int qor_round(double len, int lentype)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, " >>> num(%f)\n", len);
        qor_printf(1, __FILE__, __LINE__, " >>> flag(%d)\n", lentype);
    }
    int ret = 0;
    if (lentype == 0) {
        ret = qor::to_int32(len + kUp);
    } else {
        const int n = qor::to_int32(len + (lentype == 5 ? kHalf : kUp));
        if (trace) qor_printf(1, __FILE__, __LINE__, "len=%d\n", n);
        const int m = n % 10;
        const long long t = static_cast<long long>(n) - m;
        if (trace) qor_printf(1, __FILE__, __LINE__, "n,m=%d %d\n", n, m);
        // A sum beyond the int range reads as the conversion's overflow value.
        ret = qor::to_int32(static_cast<double>(t + (lentype < 0 ? 0 : step(lentype, m))));
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, " --- len(%d)\n", ret);
    QOR_DB_OUT;
    return ret;
}

// qor_getMarumeKaku: an angle rounded to a multiple of 90 degrees.
#include "libc/ntb/qor_ntb_kiso.h"

namespace {
constexpr double kRad = 0.017453292519943295;  // one degree
constexpr double kTol = 0.01;                  // radians either side of a band edge
}  // namespace

double qor_getMarumeKaku(double a, int* swap, int* quad)
{
    struct Band {
        double deg;  // the band's centre, degrees
        int swap;
        int quad;
    };
    // Negative bands run (centre - 45 + t, centre + 45 + t], positive ones
    // [centre - 45 - t, centre + 45 - t); tested in this order.
    static constexpr Band kNeg[3] = {{-90, 1, 3}, {-180, 0, 2}, {-270, 1, 1}};
    static constexpr Band kPos[3] = {{90, 1, 1}, {180, 0, 2}, {270, 1, 3}};
    for (const Band& b : kNeg) {
        if ((b.deg - 45) * kRad + kTol < a && a <= (b.deg + 45) * kRad + kTol) {
            *swap = b.swap;
            *quad = b.quad;
            return b.deg * kRad;
        }
    }
    for (const Band& b : kPos) {
        if ((b.deg - 45) * kRad - kTol <= a && a < (b.deg + 45) * kRad - kTol) {
            *swap = b.swap;
            *quad = b.quad;
            return b.deg * kRad;
        }
    }
    *swap = 0;
    *quad = 0;
    return 0;
}

double qor_getMarumeKaku_Flag(double a, int* swap)
{
    int quad = 0;
    return qor_getMarumeKaku(a, swap, &quad);
}

// zx_extend_line2d: a plan segment stretched to the far bounds.
#include "libc/ntb/qor_ntb_beamaux.h"

#include "geometry/zx_drawing2d.h"

#include <cmath>

void zx_extend_line2d(double x1, double y1, double x2, double y2, double* ox1, double* oy1, double* ox2, double* oy2,
                      int mode, double tol)
{
    zx_extend_line_to_extent2d(x1, y1, x2, y2, ox1, oy1, ox2, oy2, static_cast<unsigned>(mode), tol);
    if (std::fabs(y1 - y2) <= tol && std::fabs(x1 - x2) <= tol && mode <= 2) {
        // Both horizontal and vertical: both coordinates go, by the sense of x + y.
        const bool up = x2 + y2 > x1 + y1;
        const double first = up ? kZxWorkExtentMin : kZxWorkExtentMax;
        if (mode != 2) *ox1 = *oy1 = first;
        if (mode != 1) *ox2 = *oy2 = -first;
    }
}

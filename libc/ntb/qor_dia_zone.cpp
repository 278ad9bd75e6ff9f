// qor_dia_zone: merges a height band into a diaphragm band.
#include "libc/ntb/qor_ntb_dia.h"

#include <algorithm>

void qor_dia_zone(int face, double low, double high, double tol, double* zone)
{
    (void)face;
    if (low > zone[1] + tol || high < zone[0] - tol) return;
    zone[0] = std::min(zone[0], low);
    zone[1] = std::max(zone[1], high);
}

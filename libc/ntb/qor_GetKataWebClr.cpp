// qor_GetKataWebClr: the web clearance of a section by width or thickness.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

#include <cmath>

void qor_GetKataWebClr(int kind, double width, double thick, double* clr)
{
    QOR_DB_IN;
    *clr = 0.0;
    const T_kj_comspec* s = ntb_comspec();
    if (s != nullptr && kind >= 0 && kind <= 4) {
        const double wide[5] = {s->webclr_wide0, s->webclr_wide1, s->webclr_wide2, s->webclr_wide3, s->webclr_wide4};
        if (std::fabs(thick) <= 0.01 || s->webclr_sw[kind] == 0) {
            *clr = width >= s->webwidth[kind] - 0.001 ? wide[kind] : s->webclr_narrow[kind];
        } else {
            *clr = s->webclr_stepv[kind][3];
            for (int i = 0; i < 3; ++i) {
                if (s->webclr_step[kind][i] / 10.0 <= thick + 0.001) {
                    *clr = s->webclr_stepv[kind][i];
                    break;
                }
            }
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "kind,width,thick,clr=%d %f %f %f\n", kind, width, thick, *clr);
    QOR_DB_OUT;
}

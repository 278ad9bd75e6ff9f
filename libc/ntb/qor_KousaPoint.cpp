// qor_KousaPoint: a line against a plane set off along its normal.
#include "libc/ntb/qor_ntb_brace.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"

int qor_KousaPoint(const double* bp, const double* bv, const double* mp, const double* mv, double clr, double* op)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " >>> bp=(%.1f, %.1f, %.1f)\n", bp[0], bp[1], bp[2]);
        qor_printf(2, __FILE__, __LINE__, " >>> bv=(%f, %f, %f)\n", bv[0], bv[1], bv[2]);
        qor_printf(2, __FILE__, __LINE__, " >>> mp=(%.1f, %.1f, %.1f)\n", mp[0], mp[1], mp[2]);
        qor_printf(2, __FILE__, __LINE__, " >>> mv=(%f, %f, %f)\n", mv[0], mv[1], mv[2]);
        qor_printf(2, __FILE__, __LINE__, " >>> clr(%f)\n", clr);
    }
    const ZxPoint3d p1{mp[0] + mv[0] * clr, mp[1] + mv[1] * clr, mp[2] + mv[2] * clr};
    if (trace) qor_printf(2, __FILE__, __LINE__, " --- p1=(%.1f, %.1f, %.1f)\n", p1.x, p1.y, p1.z);
    ZxPoint3d x{};
    const int ret = zxe030a(p1, ZxVector3d{mv[0], mv[1], mv[2]}, ZxPoint3d{bp[0], bp[1], bp[2]},
                            ZxVector3d{bv[0], bv[1], bv[2]}, 0.001, &x);
    if (ret == 0) {
        op[0] = x.x;
        op[1] = x.y;
        op[2] = x.z;
        if (trace) qor_printf(2, __FILE__, __LINE__, " <<< op=(%.1f, %.1f, %.1f)\n", op[0], op[1], op[2]);
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, " <<< ret(%d)\n", ret);
    QOR_DB_OUT;
    return ret != 0 ? 1 : 0;
}

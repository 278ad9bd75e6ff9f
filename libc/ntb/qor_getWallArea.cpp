// qor_getWallArea: the plan outline of a wall line of a given thickness.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_line2d.h"
#include "libc/db/qor_db.h"

namespace {
constexpr double kTol = 0.1;
}  // namespace

void qor_getWallArea(const double line[4], double thick, int* cnt, ZxPoint2d out[5])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    int st = 0;
    zx_offset_seg2d(line[0], line[1], line[2], line[3], -thick / 2, kTol, &out[0].x, &out[0].y, &out[1].x,
                    &out[1].y, &st);
    if (st != 0) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "腰壁領域の生成に失敗しました!!");
        *cnt = -1;
        QOR_DB_OUT;
        return;
    }
    zx_offset_seg2d(line[2], line[3], line[0], line[1], -thick / 2, kTol, &out[2].x, &out[2].y, &out[3].x,
                    &out[3].y, &st);
    if (st != 0) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "腰壁立面領域の生成に失敗しました!!");
        *cnt = -1;
        QOR_DB_OUT;
        return;
    }
    out[4] = out[0];
    *cnt = 5;
    QOR_DB_OUT;
}

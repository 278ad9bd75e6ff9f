// qor_getAreaFromLineVecWidth: the rectangle around a centre line with its
// ends on the end planes.
#include "libc/ntb/qor_ntb_kiso.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_line3d.h"
#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"

namespace {
constexpr double kTol = 0.1;  // degenerate line and parallel plane tolerance
}  // namespace

void qor_getAreaFromLineVecWidth(const ZxPoint3d line[2], const ZxVector3d vec[2], double w, ZxPoint2d* out,
                                 int* cnt)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const ZxPoint3d s = line[0];
    const ZxPoint3d e = line[1];
    double dx = 0, dy = 0;
    zxa104(s.x, s.y, e.x, e.y, &dx, &dy);
    double c[4][2];
    int st1 = 0, st2 = 0;
    zx_offset_seg2d(s.x, s.y, e.x, e.y, -w / 2, kTol, &c[0][0], &c[0][1], &c[1][0], &c[1][1], &st1);
    zx_offset_seg2d(e.x, e.y, s.x, s.y, -w / 2, kTol, &c[2][0], &c[2][1], &c[3][0], &c[3][1], &st2);
    if (st1 != 0 || st2 != 0) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "矩形領域の生成に失敗しました!!");
        *cnt = -1;
        QOR_DB_OUT;
        return;
    }
    const ZxVector3d d{dx, dy, 0};
    for (int i = 0; i < 4; ++i) {
        const int end = (i == 1 || i == 2) ? 1 : 0;
        const ZxPoint3d o = line[end];
        const ZxPoint3d p{c[i][0], c[i][1], o.z};
        ZxPoint3d q{};
        if (zxe030a(o, vec[end], p, d, kTol, &q) != 0) {
            if (trace) qor_printf(1, __FILE__, __LINE__, "矩形の断面が異常です!!\n");
            *cnt = -1;
            QOR_DB_OUT;
            return;
        }
        out[i] = ZxPoint2d{q.x, q.y};
    }
    out[4] = out[0];
    *cnt = 5;
    QOR_DB_OUT;
}

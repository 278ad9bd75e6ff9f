// ssk_plate_polyw: weight and surface of a plate of any outline from its
// closed outline (the last point repeating the first) and its thickness.
#include "libc/kih/qor_kih.h"

#include "geometry/zx_point2d.h"
#include "geometry/zx_polygon.h"
#include "libc/db/qor_db.h"

void ssk_plate_polyw(int n, const ZxPoint2d* pts, double t, double* weight, double* surface)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, " >>> 端点数(%d), 厚さ(%.2f) \n", n, t);
    if (n > 3 && t >= 0.1) {
        double area = 0;
        int orient = 0;
        zx_polygon_area2d(n, pts, &area, &orient);
        double perimeter = 0;
        for (int i = 0; i < n - 1; ++i) {
            double d = 0;
            zx_point_dist2d(pts[i], pts[i + 1], &d);
            perimeter += d;
        }
        *surface = (perimeter * t + 2 * area) / 1000000;
        *weight = area * t * 7.85 / 1000000;
        if (trace) qor_printf(1, __FILE__, __LINE__, " <<< 重量(%.2f), 表面積(%.2f) \n", *weight, *surface);
    }
    QOR_DB_OUT;
}

// geo_points_bbox_2d: the bounding box of a closed 2D outline.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "platform/numeric.h"

void geo_points_bbox_2d(int n, const double (*pts)[2], double* xmin, double* ymin, double* xmax, double* ymax)
{
    // No point at all: the empty box, and nothing is read.
    if (n < 1) {
        *xmin = *ymin = *xmax = *ymax = 0.0;
        return;
    }
    *xmin = *xmax = pts[0][0];
    *ymin = *ymax = pts[0][1];
    // The last point closes the outline and repeats the first.
    for (int i = 1; i < n - 1; ++i) {
        const double x = pts[i][0], y = pts[i][1];
        if (x < *xmin - qor::kTolBatch) *xmin = x;
        if (y < *ymin - qor::kTolBatch) *ymin = y;
        if (x > *xmax + qor::kTolBatch) *xmax = x;
        if (y > *ymax + qor::kTolBatch) *ymax = y;
    }
}

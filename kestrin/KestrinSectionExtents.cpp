#include "kestrin/KestrinSectionExtents.h"

void GetSectionExtents(int flag, int shapeClass, double gap, const double* sizes, double pair[2])
{
    pair[0] = 0.0;
    pair[1] = 0.0;
    if (sizes == nullptr) return;
    const double d0 = sizes[0];
    const double d1 = sizes[1];
    switch (shapeClass) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 29:
    case 41:
        pair[0] = d0;
        pair[1] = flag != 0 ? sizes[2] : d1;
        break;
    case 5:
    case 7:
    case 8:
    case 10:
    case 13:
    case 30:
    case 60:
    case -9999:
        pair[0] = d0;
        pair[1] = d1;
        break;
    case 6:
    case 26:
    case 27:
    case 28:
        pair[0] = d0;
        pair[1] = d0;
        break;
    case 9:
    case 11:
    case 12:
    case 42:
    case 43:
        pair[0] = d0;
        pair[1] = 2.0 * d1 + gap;
        break;
    default:
        break;
    }
}

void GetSectionExtentsOf(int shapeClass, double gap, const double* sizes, double pair[2])
{
    GetSectionExtents(0, shapeClass, gap, sizes, pair);
}

double GetSectionSideExtent(int side, int shapeClass, int flag, double gap, const double* sizes)
{
    if (sizes == nullptr) return 0.0;
    const bool even = side % 2 == 0;
    const double d0 = sizes[0];
    const double d1 = sizes[1];
    switch (shapeClass) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 10:
    case 13:
    case 29:
    case 30:
    case 41:
    case 60:
    case -9999:
        return even ? d0 : d1;
    case 6:
        return d0;
    case 9:
        if (flag == 0) return even ? 2.0 * d0 + gap : d1;
        return even ? d0 : 2.0 * d1 + gap;
    case 11:
    case 12:
    case 42:
    case 43:
        return even ? d0 : 2.0 * d1 + gap;
    case 14:
        return even ? d1 : d0;
    default:
        return 0.0;
    }
}

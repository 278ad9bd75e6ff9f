// dad_HariScrSizeCHK: whether the scallop sizes of one flange suit its type.
#include "dadc/dad_members.h"

int dad_HariScrSizeCHK(int type, const short size[3])
{
    switch (type) {
    case 1: case 2: return size[0] <= 0 ? -1 : 0;
    case 3: case 4: case 6: return 0;
    case 5: return size[1] <= 0 ? -1 : 0;
    case 8: return size[1] <= 0 || size[0] <= 0 ? -1 : 0;
    default: return -2;
    }
}

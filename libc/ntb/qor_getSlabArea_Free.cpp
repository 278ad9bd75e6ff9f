// qor_getSlabArea_Free: frees the point stores of the slab loops.
#include "libc/ntb/qor_ntb_kiso.h"

void qor_getSlabArea_Free()
{
    std::vector<ZxPoint2d>().swap(gm_SlabAreaTan);
    std::vector<ZxPoint2d>().swap(gm_SlabKiriAreaTan);
}

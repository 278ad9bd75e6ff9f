// qor_gus_haritocolm_type: the gusset type between a beam and a column.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

// 4 for a girder (OK type 3 in mode 1), else 83; a site-welded gusset
// (qor_gus_haritocolm on the member's end) gives its mark instead, with *found 1.
int qor_gus_haritocolm_type(int hari, int zaiflg, int zaifp, int seflg, int* found)
{
    QOR_DB_IN;
    const int type = qor_hari_OKtype(1, hari) == 3 ? 4 : 83;
    int ftype = type;
    *found = 0;
    qor_gus_haritocolm(0, 1, type, zaiflg, zaifp, seflg, found, &ftype);
    QOR_DB_OUT;
    return *found == 1 ? ftype : type;
}

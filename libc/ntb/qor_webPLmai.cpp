// qor_webPLmai: the number of web splice plates of a joint.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

// The joint-list entry's count (0 without an entry); a beam of detailed type
// 78 (by the beam, else by the beam-list entry) has none.
int qor_webPLmai(int hari, int glist, int jlist)
{
    QOR_DB_IN;
    const T_kj_tugitelist* j = jlist < 0 ? nullptr : ntb_tugitelist(jlist);
    int mai = j != nullptr ? j->webplmai : 0;
    int gtype2 = 0;
    if (hari >= 0) {
        gtype2 = qor_hari_type(1, hari);
    } else if (const T_kj_harilist* g = glist < 0 ? nullptr : ntb_harilist(glist)) {
        gtype2 = g->type2;
    }
    if (gtype2 == 78) mai = 0;
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "<<< gtype2 = %d, mai = %d\n", gtype2, mai);
    QOR_DB_OUT;
    return mai;
}

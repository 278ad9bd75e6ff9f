// qor_gus_gase: the end, edge and third edge distances of a joint-list entry.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

// Tenths truncated to whole mm. A missing edge distance is the end distance;
// a missing third one is the edge distance, or the end distance for joints
// with bolts laid across.
void qor_gus_gase(int jlist, int* hasi, int* heri, int* herie3)
{
    QOR_DB_IN;
    *hasi = *heri = *herie3 = 0;
    if (const T_kj_tugitelist* j = jlist < 0 ? nullptr : ntb_tugitelist(jlist)) {
        *hasi = j->gase[4] / 10;
        *heri = j->heri < 1 ? *hasi : j->heri / 10;
        if (j->herie3 < 1) {
            *herie3 = j->yoko == 1 ? *hasi : *heri;
        } else {
            *herie3 = j->herie3 / 10;
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "hasi=(%d), heri=(%d), herie3=(%d)\n", *hasi, *heri, *herie3);
    QOR_DB_OUT;
}

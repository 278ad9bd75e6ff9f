// qor_ColmDia: the diaphragms of the panel zone at a column's finishing end.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

namespace {
constexpr int kAttachPanelZone = 9;  // attachment kind of a panel zone
}

int qor_ColmDia(int nColm, int* nUdiap, int* nDdiap)
{
    QOR_DB_IN;
    *nUdiap = *nDdiap = -1;
    const T_kj_hashirah* c = ntb_hashirah(nColm);
    if (c != nullptr && c->etorif[0] == kAttachPanelZone && c->etorif[1] >= 0)
        qor_PZcolmDia(0, 0, c->etorif[1], nUdiap, nDdiap);
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "nColm(%d) nUdiap(%d) nDdiap(%d)\n", nColm, *nUdiap, *nDdiap);
    QOR_DB_OUT;
    return 0;
}

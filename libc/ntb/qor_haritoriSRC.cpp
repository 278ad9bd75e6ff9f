// qor_haritoriSRC: whether the column at a beam end is concrete-encased.
#include "libc/ntb/qor_ntb_beam.h"

#include "libc/db/qor_db.h"

namespace {
constexpr int kPanelZone = 9;  // attachment kind of a panel zone
}

// The column is the attachment itself (kinds 1 and 2) or the column of the
// attached panel zone; any other attachment has none (-1).
int qor_haritoriSRC(int hari, int seflg, int* colm)
{
    QOR_DB_IN;
    int ret = 0;
    if (hari >= 0) {
        int kind = -1, tori = -1;
        qor_haritori(hari, seflg, &kind, &tori);
        int c = -1;
        if (kind == 1 || kind == 2) {
            c = tori;
        } else if (kind == kPanelZone) {
            int ucolm = -1, dcolm = -1;
            qor_PZcolm(tori, &ucolm, &dcolm, &c);
        }
        if (colm != nullptr) *colm = c;
        const T_kj_hashirah* col = c >= 0 ? ntb_hashirah(c) : nullptr;
        ret = col != nullptr && col->SRC == 'C' ? 1 : 0;
        if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "hari,seflg,colm,src=%d %d %d %d\n", hari, seflg, c, ret);
    }
    QOR_DB_OUT;
    return ret;
}

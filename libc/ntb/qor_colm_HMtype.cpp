// qor_colm_HMtype: the HM type of a column (1 column, 2 stud) by mode: from
// its HM character (mode 0), its list entry's HM setting (1, 2) or type (3),
// or the member joined at an end (4).
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

int qor_colm_HMtype(int mode, int colm, int seflg)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "mode(%d), colm(%d)\n", mode, colm);
    const T_kj_hashirah* col = ntb_hashirah(colm);
    int type = col && col->hmflg == '2' ? 2 : 1;
    const T_kj_hashiralist* list = col ? ntb_hashiralist(col->clistp) : nullptr;
    switch (mode) {
    case 1:
        if (list) type = list->HMhashi == 2 ? 2 : list->HMhashi + 1;
        break;
    case 2:
        if (list) type = list->HMhashi + 1;
        break;
    case 3:
        if (list) type = list->coltype;
        break;
    case 4:
        if (col && (seflg == 0 || seflg == 1)) {
            const std::int32_t kind = seflg == 0 ? col->storif[0] : col->etorif[0];
            const std::int32_t partner = seflg == 0 ? col->storif[1] : col->etorif[1];
            if (kind == 3 && partner != -1) type = 2;
        }
        break;
    default: break;
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "iHMtype(%d)\n", type);
    QOR_DB_OUT;
    return type;
}

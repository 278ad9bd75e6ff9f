// qor_ssk_out_kzsyubetsu: the material-list kind of a steel.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

#include <utility>

int qor_ssk_out_kzsyubetsu(int naibu, int kzinfo)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, " >>> naibu(%d), kzinfo(%d)\n", naibu, kzinfo);
    const auto regs = QorValid(std::as_const(kzm_touroku), ntb_mas_entry(KZM_TOUROKU_MEMNO));
    int r = regs.empty() ? 0 : -1;
    const int group = _KQ(naibu, _KZM);
    for (const T_kzm_touroku& k : regs) {
        if (k.naibu != group) continue;
        r = kzinfo == 1 ? 16 : k.kindType1;
        break;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, " <<< r(%d)\n", r);
    QOR_DB_OUT;
    return r;
}

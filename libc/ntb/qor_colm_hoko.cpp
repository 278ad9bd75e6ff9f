// qor_colm_hoko: the orientation flag of a column.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

void qor_colm_hoko(int xy, int kaiten, int kcode, int* hoko)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "xy=(%d) kaiten=(%d) kcode=(%d)\n", xy, kaiten, kcode);
    *hoko = (xy == 0) == (kaiten == 0) ? 1 : 0;
    if (_KQ(kcode, _KZM) == KZM_MARU_CODE) *hoko = 0;
    if (trace) qor_printf(2, __FILE__, __LINE__, "hoko=(%d)\n", *hoko);
    QOR_DB_OUT;
}

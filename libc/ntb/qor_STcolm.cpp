// qor_STcolm: the columns at a node: the one above, the one below and the
// governing one (the lower when there is one, else the upper).
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

int qor_STcolm(int stno, int* colm, int* dcolm, int* ucolm)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "stno=%d\n", stno);
    *colm = *dcolm = *ucolm = -1;
    if (const T_kj_setten* node = ntb_setten(stno)) {
        *colm = node->buzaic[1];
        *dcolm = node->buzaic[0];
        *ucolm = *dcolm >= 0 ? *dcolm : *colm;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "stno,ucolm,colm,dcolm=%d,%d,%d,%d\n", stno, *ucolm, *colm, *dcolm);
    QOR_DB_OUT;
    return 0;
}

// qor_getmabasijino: decodes a stud end code: 20 and above name an
// intermediate support (tens the end code, units the support number).
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

void qor_getmabasijino(int* seflg, int* sijino)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, ">>> seflg, sijino=%d, %d\n", *seflg, *sijino);
    *sijino = 0;
    if (*seflg >= 20) {
        *sijino = *seflg % 10;
        *seflg = *seflg / 10;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "<<< seflg, sijino=%d, %d\n", *seflg, *sijino);
    QOR_DB_OUT;
}

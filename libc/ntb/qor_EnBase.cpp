// qor_EnBase: whether a column base is a type-5 base (depth equal to width).
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"

int qor_EnBase(int base)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "base=%d\n", base);
    int ret = 0;
    if (const T_kj_chukyaku* b = ntb_chukyaku(base)) {
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "type=%d\n", b->type);
            qor_printf(1, __FILE__, __LINE__, "type12.basepl[2]=%d\n", b->plate[2]);
            qor_printf(1, __FILE__, __LINE__, "kj_chukyaku[base].SRC=%c\n", b->SRC);
        }
        if (b->type == 5 && b->SRC != 'C') ret = 1;
    }
    QOR_DB_OUT;
    return ret;
}

// dad_Error_Save: the last error step of the structure adjustment.
#include "libc/etc/dad_error.h"

#include "inc/qor_inp.h"
#include "libc/db/qor_db.h"
#include "libc/fil/qor_fil.h"

// Sorts the findings, stores them in kj_dad_errp with the member links, writes
// file 182 whole and then its count into entry 82 of the input management
// file. When file 182 cannot be written the entry is not written either, so
// the count on disk keeps matching the file; the file layer's result is returned.
int dad_Error_Save()
{
    QOR_DB_IN;
    dad_Error_Sort();
    dad_Error_Set();
    int ret = qor_filinp(KJ_DAD_ERRP_FILNO, 2, -1);
    if (ret == 0) qor_filkanri(2, 1, KJ_DAD_ERRP_MEMNO);
    else qor_printf(1, __FILE__, __LINE__, "dad_Error_Save kj_dad_errp not written (%d)\n", ret);
    QOR_DB_OUT;
    return ret;
}

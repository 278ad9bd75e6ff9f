// dad_AdjustData_master: the file-name table, the management files, the
// masters and the foundation estimate files of the structure adjustment.
#include "dadc/dad_adjust.h"

#include "libc/db/qor_db.h"
#include "libc/fil/qor_fil.h"

void dad_AdjustData_master(int mode)
{
    QOR_DB_IN;
    qor_filname(mode, nullptr);
    for (int set : {1, 0, 4, 3}) qor_filkanri(mode, set, -1);
    for (int fno : {30, 86, 96, 17, 10, 11, 12, 24, 64}) qor_filmas_kzopt(fno, mode);
    for (int fno : {429, 430, 455, 456}) qor_filinpSeki(fno, mode, 1);
    QOR_DB_OUT;
}

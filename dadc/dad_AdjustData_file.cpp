// dad_AdjustData_file: the output files of the structure adjustment.
#include "dadc/dad_adjust.h"
#include "dadc/dad_output_files.h"

#include "libc/db/qor_db.h"
#include "libc/fil/qor_fil.h"

void dad_AdjustData_file(int mode)
{
    QOR_DB_IN;
    for (int fno : dad_output_files) {
        switch (mode) {
        case 0: qor_filinp(fno, 3, 1); break;   // allocate up to the maximum, read nothing
        case 1: qor_filinp(fno, 2, -1); break;  // write whole
        case 2: qor_filinp(fno, 1, 0); break;   // release
        default: qor_filkanri(2, 1, fno - 100); break;
        }
    }
    QOR_DB_OUT;
}

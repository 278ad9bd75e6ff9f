// qor_filmas_kzopt: qor_filmas with the K-variant flag of the environment.
#include "libc/fil/qor_fil.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"

#include <cstdlib>

// Reads (mode 0, 10), releases (1) or writes (2) master file fno, with the
// "<name>K.mas" names (flag 2) when QOR_KZOPTION converts to the integer 1,
// else the plain names (flag -1). Returns qor_filmas's result.
int qor_filmas_kzopt(int fno, int mode)
{
    QOR_DB_IN;
    const int kflag = std::atoi(qor_getenv("QOR_KZOPTION").c_str()) == 1 ? 2 : -1;
    int ret = qor_filmas(fno, mode, kflag);
    QOR_DB_OUT;
    return ret;
}

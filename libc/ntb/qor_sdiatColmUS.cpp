// qor_sdiatColmUS: the diaphragm type that the common settings gives a
// column (a setting of its own for large columns), and qor_kzshape_group:
// the standard group of the relation master for a shape kind.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

int qor_sdiatColmUS(int mode, int colm)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, ">>> mode = (%d)\n", mode);
    const T_kj_comspec* spec = ntb_comspec();
    int setting = 0;
    if (spec) setting = buh_colm_sizekjn(colm) == 1 ? spec->sdiatypeL : spec->sdiatype;
    if (trace) qor_printf(1, __FILE__, __LINE__, "--- pret = (%d)\n", setting);
    int ret = 0;
    if (mode == 0) {
        ret = setting < 2 ? setting : 0;
    } else {
        ret = setting >= 2 ? setting : 0;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "<<< pret = (%d)\n", ret);
    QOR_DB_OUT;
    return ret;
}

int qor_kzshape_group(int kind, int* group)
{
    const int k = qor_kouzaiQ(kind, _KZM);
    switch (k) {
    case 1:
    case 2:
    case 3:
    case 29: *group = 1; break;
    case 6:
    case 16:
    case 17:
    case 18:
    case 19:
    case 40: *group = k; break;
    case 4:
    case 15:
    case 25:
    case 30:
    case 41: *group = 15; break;
    case 5:
    case 57: *group = 5; break;
    case 7:
    case 42: *group = 7; break;
    case 8:
    case 9: *group = 8; break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 43: *group = 13; break;
    case 20:
    case 26:
    case 27:
    case 28: *group = 20; break;
    default: *group = 14; break;
    }
    return 0;
}

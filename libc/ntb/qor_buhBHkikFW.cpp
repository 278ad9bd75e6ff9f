// qor_buhBHkikFW: the web and flange standards to report for a steel.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

int qor_buhBHkikFW(int kzcode, int kikakuW, int kikakuF, int* retweb, int* retfln)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, ">>> kzkode(%d)\n", kzcode);
        qor_printf(2, __FILE__, __LINE__, ">>> kikakuW(%d), kikakuF(%d)\n", kikakuW, kikakuF);
    }
    const int group = _KQ(kzcode, _KZM);
    int ret = 0;
    *retweb = kikakuF;
    *retfln = 0;
    if (group == 4 || group == 41) {
        int hantei = 0;
        const int w = qor_BHkikhantei(0, group, kikakuW, kikakuF, &hantei);
        if (w > 0) {
            *retweb = w;
            *retfln = kikakuF;
        }
        ret = 1;
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "<<< retweb(%d), retfln(%d)\n", *retweb, *retfln);
        qor_printf(2, __FILE__, __LINE__, "<<< ret(%d)\n", ret);
    }
    QOR_DB_OUT;
    return ret;
}

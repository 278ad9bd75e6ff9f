// kih_kikaku_no: the standard that applies to a section in a given use.
#include "libc/kih/qor_kih.h"

#include "libc/db/qor_db.h"
#include "libc/fil/qor_filkikgaibu.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_standard.h"

int kih_kikaku_no(int mode, int type, int kzgaibu, int* kikgaibu, int* kiknaibu)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "IN mode=%d type=%d kzgaibu=%d\n", mode, type, kzgaibu);
    *kikgaibu = 1;
    *kiknaibu = 1;
    int code = kzgaibu;
    const bool internal = (mode >= 4 && mode <= 7) || (mode >= 10 && mode <= 12);
    if (!internal) {
        int naibu = 0, index = -1, first = -1, last = -1;
        if (qor_kzgaibu_naibu(kzgaibu, &naibu, &index, &first, &last) != 0) {
            QOR_DB_OUT;
            return 1;
        }
        code = naibu;
    }
    int fixed = 0;
    qor_kzshape_group(code, &fixed);
    const int naibu = qor_kikaku_select(mode % 10, type, fixed, ntb_comspec());
    if (naibu < 0) {
        QOR_DB_OUT;
        return 1;
    }
    *kiknaibu = naibu;
    *kikgaibu = qor_filkikgaibu(10, fixed, naibu);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "OUT kikgaibu=%d\n", *kikgaibu);
        qor_printf(1, __FILE__, __LINE__, "OUT kiknaibu=%d\n", *kiknaibu);
    }
    QOR_DB_OUT;
    return 0;
}

// qor_mabajnttype: the joint type of a stud end adjusted to the stud's
// direction, with the double-cut settings of a type-4 joint.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "platform/cp932.h"

#include <cstdlib>
#include <string>

int qor_mabajnttype_dir(int colm, int seflg, int type)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "colm, seflg, type=%d %d %d\n", colm, seflg, type);
    int ret = type;
    const T_kj_hashirah* col = seflg == 0 || seflg == 1 ? ntb_hashirah(colm) : nullptr;
    if (col && col->revflg[seflg] == 1) {
        switch (type) {
        case 3: ret = 4; break;
        case 4: ret = 3; break;
        case 7: ret = 8; break;
        case 8: ret = 7; break;
        case 9: ret = 10; break;
        case 10: ret = 9; break;
        default: break;
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "rettype=%d\n", ret);
    QOR_DB_OUT;
    return ret;
}

int qor_mabajnttype(int colm, int seflg, int jlist, int* doubleCut, int* doubleCutV)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "colm, seflg, jlist=%d %d %d\n", colm, seflg, jlist);
    *doubleCut = *doubleCutV = 0;
    const T_kj_tugitelist* j = ntb_tugitelist(jlist);
    const int rettype = qor_mabajnttype_dir(colm, seflg, j ? j->jtype : 0);
    if (j && rettype == 4) {
        *doubleCut = j->dcutflg;
        *doubleCutV = j->dcutval;
        // The text, read bounded by its field, overrides the flag and value.
        const std::string text = qor::cp932::from_field(j->dcuttext, sizeof j->dcuttext);
        const int v = std::atoi(text.c_str());
        if (v != 0) {
            *doubleCut = 1;
            *doubleCutV = v;
        }
        if (*doubleCut == 1 && *doubleCutV <= 0) {
            const T_kj_comspec* spec = ntb_comspec();
            *doubleCutV = spec ? spec->dcutdef : 0;
        }
    }
    if (trace)
        qor_printf(2, __FILE__, __LINE__, "rettype=%d *doubleCut=%d *doubleCutV=%d\n", rettype, *doubleCut,
                   *doubleCutV);
    QOR_DB_OUT;
    return rettype;
}

// qor_colm_naname: whether a column leans.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <cmath>

void qor_colm_naname(int colm, int* naname)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "colm=%d\n", colm);
    *naname = 0;
    if (const T_kj_hashirah* c = ntb_hashirah(colm); c != nullptr) {
        const double scl = c->scl();
        if (trace) qor_printf(2, __FILE__, __LINE__, "scl=%f\n", scl);
        if (std::fabs(scl - 1.0) > qor::kSingle0_01) *naname = 1;
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "naname=%d\n", *naname);
    QOR_DB_OUT;
}

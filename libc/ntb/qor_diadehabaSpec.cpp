// qor_diadehabaSpec: the job's default diaphragm projection.
#include "libc/ntb/qor_ntb_dia.h"

#include "libc/db/qor_db.h"

int qor_diadehabaSpec(int mode, double* deha)
{
    QOR_DB_IN;
    *deha = 0.0;
    const T_kj_comspec* s = ntb_comspec();
    if (s != nullptr) {
        switch (mode % 10) {
        case 3: *deha = s->dydeha_3; break;
        case 4: *deha = s->dydeha_beam; break;
        case 5: *deha = s->dydeha_maba; break;
        default: *deha = mode / 10 != 0 ? s->dydeha_src : s->dydeha; break;
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "mode(%d), deha(%.1f)\n", mode, *deha);
    QOR_DB_OUT;
    return 0;
}

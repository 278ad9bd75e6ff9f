// qor_diadehabaSpec: the job's default diaphragm projection.
#include "libc/ntb/qor_ntb_dia.h"

int qor_diadehabaSpec(int mode, double* deha)
{
    *deha = 0.0;
    const T_kj_comspec* s = ntb_comspec();
    if (!s) return 0;
    switch (mode % 10) {
    case 3: *deha = s->dydeha_3; break;
    case 4: *deha = s->dydeha_beam; break;
    case 5: *deha = s->dydeha_maba; break;
    default: *deha = mode / 10 != 0 ? s->dydeha_src : s->dydeha; break;
    }
    return 0;
}

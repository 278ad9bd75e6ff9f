// qor_diadehaba2: the diaphragm projection beyond a side of a column.
#include "libc/ntb/qor_ntb_dia.h"

#include "libc/db/qor_db.h"
#include "platform/numeric.h"

int qor_diadehaba2(int mode, int member, int seflg, int side, double* deha)
{
    QOR_DB_IN;
    *deha = 0.0;
    int ret = 0;
    if (mode != 0) {
        ret = 1;
    } else {
        const T_kj_hashirah* c = member >= 0 ? ntb_hashirah(member) : nullptr;
        if (!c || side < -1 || side > 3) {
            ret = -1;
        } else if (side >= 0) {
            const T_kj_inphashira* in =
                c->inphaship >= 0 ? QorValidAt(kj_inphashira, ntb_inp_entry(KJ_INPHASHIRA_MEMNO), c->inphaship) : nullptr;
            const double v = in ? in->diade[side] : 0.0;
            if (v > qor::kTolBatch) *deha = v;
        }
    }
    if (QOR_DB_CHK(3))
        qor_printf(1, __FILE__, __LINE__, "mode,member,seflg,side=%d %d %d %d deha=%f ret=%d\n", mode, member, seflg,
                   side, *deha, ret);
    QOR_DB_OUT;
    return ret;
}

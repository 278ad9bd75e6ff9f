// dad_err_clear: the error points and the members' error links cleared
// before an adjustment.
#include "dadc/dad_adjust.h"

#include "inc/qor_inp.h"
#include "inc/qor_kanri.h"
#include "libc/db/qor_db.h"
#include "libc/etc/dad_error.h"

#include <cstring>

namespace {

template <class T, class Entry>
void unlink(QorRecords<T>& array, const Entry* entry)
{
    for (T& r : QorValid(array, entry)) {
        r.errst = -1;
        r.errcnt = 0;
        std::memset(r.errbit, 0, sizeof r.errbit);
    }
}

}  // namespace

void dad_err_clear()
{
    QOR_DB_IN;
    const T_fil_kanriL* errp = inp_kanri.at(KJ_DAD_ERRP_MEMNO);
    for (T_kj_dad_errp& r : QorValid(kj_dad_errp, errp)) {
        r.no = -1;
        r.syu = -1;
        r.msgno = -1;
        r.point = -1;
    }
    unlink(kj_inphashira, inp_kanri.at(KJ_INPHASHIRA_MEMNO));
    unlink(kj_inphari, inp_kanri.at(KJ_INPHARI_MEMNO));
    unlink(kj_inpyuka, inp_kanri.at(KJ_INPYUKA_MEMNO));
    unlink(kj_inpbraceY, inp_kanri.at(KJ_INPBRACEY_MEMNO));
    unlink(kj_inpbraceK, inp_kanri.at(KJ_INPBRACEK_MEMNO));
    unlink(kj_inpdoub, inp_kanri.at(KJ_INPDOUB_MEMNO));
    unlink(kj_inpmoya, inp_kanri.at(KJ_INPMOYA_MEMNO));
    const int room = errp ? errp->max : 0;
    dad_errwk.release();
    if (room > 0) AllocMemory(dad_errwk, room, "dad_err_clear", "dad_errwk");
    QOR_DB_OUT;
}

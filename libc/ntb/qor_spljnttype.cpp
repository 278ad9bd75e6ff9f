// qor_spljnttype: the splice type of a joint-list entry at one flange.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"

namespace {
// The type of a joint without a splice plate setting.
constexpr int kNoSplice = 2;
}  // namespace

int qor_spljnttype(int jlist, int a)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    int pret = kNoSplice;
    if (trace) qor_printf(2, __FILE__, __LINE__, "jlist, usflg=%d, %d\n", jlist, a);
    const T_kj_tugitelist* j = jlist >= 0 ? ntb_tugitelist(jlist) : nullptr;
    if (j && qor_mabajnttype_dir(-1, 2, j->jtype) == 1) {
        // A flange outside the two the entry holds reads as no setting.
        const int pl = a == 0 || a == 1 ? j->DADsplflnPL[a] : 0;
        if (trace) {
            qor_printf(2, __FILE__, __LINE__, "kj_tugitelist[%d].spfs[0]=%d\n", jlist, j->spfs[0]);
            qor_printf(2, __FILE__, __LINE__, "kj_tugitelist[%d].DADsplflnPL[%d]=%d\n", jlist, a, pl);
        }
        pret = pl;
        if (j->spfs[0] == 0 && pret != 2) pret = 1;
        if (trace) qor_printf(2, __FILE__, __LINE__, "pret=%d\n", pret);
    }
    QOR_DB_OUT;
    return pret;
}

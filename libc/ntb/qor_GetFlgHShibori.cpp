// qor_GetFlgHShibori: the taper flag of a panel zone.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

// For a zone of kind 1: an H section gives 2 when tapered, else 1; other
// sections 3 when the taper flag is 1, else 0. Everything else 0.
int qor_GetFlgHShibori(int nPzNo)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "nPzNo=%d\n", nPzNo);
    int nRet = 0;
    const T_kj_panelz* pz = ntb_panelz(nPzNo);
    if (pz != nullptr && pz->colmtype == 1) {
        int syu = 0, kjo = 0, mai = 0;
        qor_kouzai(_KQ(pz->kzcode, _KZM), &syu, &kjo, &mai);
        if (kjo == KZM_KJO_H) {
            nRet = pz->shibori != 0 ? 2 : 1;
        } else {
            nRet = pz->shibori == 1 ? 3 : 0;
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "nRet=%d\n", nRet);
    QOR_DB_OUT;
    return nRet;
}

// qor_hari_webofs: the web offsets of a plate against a beam's section at a zone.
#include "libc/ntb/qor_ntb_beam.h"

#include "libc/db/qor_db.h"

void qor_hari_webofs(int jlist, int hari, int lcr, int side, double* cl, double* sl)
{
    QOR_DB_IN;
    *cl = 0;
    *sl = 0;
    const T_kj_harih* h = hari < 0 ? nullptr : ntb_harih(hari);
    const T_kj_harilist* l = h ? ntb_harilist(h->glist) : nullptr;
    const int nec = l ? qor_hari_LCR(h->glist, lcr < 0 || lcr > 2 ? 0 : lcr) : -1;
    if (nec >= 0 && nec <= 2) {
        // qor_KzWebOfs finds the section type of the code itself.
        const int code = qor_kouzaiQ(l->su[nec].kcode, _KCODE);
        const T_kj_tugitelist* j = jlist < 0 ? nullptr : ntb_tugitelist(jlist);
        // The plate thickness is kept in single precision, as the joint list gives it.
        const double gt = j ? static_cast<double>(static_cast<float>(j->gase[0]) * 0.1f) : 0.0;
        qor_KzWebOfs(code, l->size[nec], side, gt, cl, sl);
    }
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "cl,sl=%f %f\n", *cl, *sl);
    QOR_DB_OUT;
}

// qor_getSekBuiNo: the estimate part number of a product.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "libc/db/qor_db.h"

#include <cstdlib>
#include <string>

void qor_getSekBuiNo(int type, int sw, int seihin, int* nRtn)
{
    QOR_DB_IN;
    const T_buh_seihin* p = QorValidAt(buh_seihin, ntb_buh_entry(BUH_SEIHIN_MEMNO), seihin);
    int n = nRtn ? *nRtn : 0;
    if (p) {
        if (sw == 1) n = p->buino;
        auto rule = [type](int k) { return type == 0 || type == k; };
        const int seitype = p->seitype;
        if (rule(1) && std::abs(seitype) >= 20) n = 16;
        if (rule(2)) {
            if (p->tkubun == 1) n = 11;
            if (p->tkubun == 2) n = 10;
            if (p->tkubun == 3) n = 98;
        }
        if (rule(3) && seitype == 1) {
            if (const T_buh_plmark* m = ntb_plmark(p->markp)) qor_sek_buinochg(m->buhin, &n);
        }
        if (rule(4) && seitype == 0 && p->level == 3) {
            if (const T_buh_kzmark* m = ntb_kzmark(p->markp)) qor_sek_buinochg(m->buhin, &n);
        }
        if (rule(5) && seitype == 3) {
            if (const T_buh_kanamark* m = QorValidAt(buh_kanamark, ntb_buh_entry(BUH_KANAMARK_MEMNO), p->markp)) {
                const std::string k(m->kname, strnlen(m->kname, sizeof m->kname));
                const std::string s(m->sname, strnlen(m->sname, sizeof m->sname));
                const std::string h(m->hinban, strnlen(m->hinban, sizeof m->hinban));
                if (qor_KanaOut(2, k.c_str(), s.c_str(), h.c_str()) == 0) {
                    n = qor_KanaBuiChg(n, k.c_str(), s.c_str(), h.c_str());
                }
            }
        }
    }
    if (nRtn) *nRtn = n;
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, ">>> bui_no=%d\n", n);
    QOR_DB_OUT;
}

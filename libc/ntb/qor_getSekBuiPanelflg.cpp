// qor_getSekBuiPanelflg: the tally flag of a product; qor_sekbui_kind: the
// class of a part number.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "libc/db/qor_db.h"

void qor_getSekBuiPanelflg(int seihin, int* panel_flg)
{
    QOR_DB_IN;
    const T_fil_kanriL* entry = ntb_buh_entry(BUH_SEIHIN_MEMNO);
    int flag = 0;
    if (const T_buh_seihin* p = QorValidAt(buh_seihin, entry, seihin)) {
        flag = p->panelflg;
        if (flag == 0 && p->level == 3) {
            for (int k = seihin - 1; k >= 0; --k) {
                const T_buh_seihin* q = QorValidAt(buh_seihin, entry, k);
                if (q && q->level < 3) {
                    flag = q->panelflg;
                    break;
                }
            }
        }
    }
    if (panel_flg) *panel_flg = flag;
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, ">>> panel_flg=%d\n", flag);
    QOR_DB_OUT;
}

int qor_sekbui_kind(int bui)
{
    if (bui == 10) return 3;
    if (bui == 11) return 2;
    if (bui == 98) return 4;
    int hontai = 0;
    int futai = 0;
    qor_buisyuukei(0, 0, bui, 0, 0, &hontai, &futai);
    return hontai == 1 ? 1 : bui;
}

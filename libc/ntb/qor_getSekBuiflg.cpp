// qor_getSekBuiflg: the estimate part flags of a product.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "libc/db/qor_db.h"

void qor_getSekBuiflg(int seihin, int flg, int* bui_flg, int* motobui_flg, int* Bui_chg, int* bui_flg_youto)
{
    QOR_DB_IN;
    int bf = 5;
    int moto = 0;
    int chg = 0;
    int use = 0;
    const T_buh_seihin* p = QorValidAt(buh_seihin, ntb_buh_entry(BUH_SEIHIN_MEMNO), seihin);
    const int b = p ? p->buicode : 0;
    const int c = b < 10 ? b : b % 10;
    if (c == 1) {
        bf = b == 11 ? 2 : b == 21 ? 7 : 0;
        moto = b == 21 ? 1 : 0;
    } else if (c == 2) {
        bf = 1;
        chg = b == 12 ? 1 : b == 22 ? 2 : 0;
    } else if (c == 3) {
        bf = b == 13 ? 0 : 2;
        if (b == 23) {
            bf = 7;
            moto = 2;
        }
    } else if (p) {
        switch (flg) {
        case 3: bf = (p->seitype > 9 || p->seitype == -10) ? 4 : 3; break;
        case 4: bf = 3; break;
        case 6: bf = 4; break;
        case 7:
            if (p->youtop != -1 && p->level != 0) use = 4;
            break;
        case 8: bf = 6; break;
        case 16:
            bf = 7;
            moto = 3;
            break;
        case 98: bf = 12; break;
        case 13: bf = 14; break;
        default: bf = p->kubun; break;
        }
    }
    if (bui_flg) *bui_flg = bf;
    if (motobui_flg) *motobui_flg = moto;
    if (Bui_chg) *Bui_chg = chg;
    if (bui_flg_youto && *bui_flg_youto == 0) *bui_flg_youto = use != 0 ? use : bf;
    if (QOR_DB_CHK(3)) {
        qor_printf(1, __FILE__, __LINE__, ">>> bui_flg=%d, motobui_flg=%d, Bui_chg=%d, bui_flg_youto=%d\n", bf, moto,
                   chg, bui_flg_youto ? *bui_flg_youto : 0);
    }
    QOR_DB_OUT;
}

// qor_getBuiSiwake: the estimate settings' group code of a part.
#include "libc/ntb/qor_ntb_names.h"

#include "inc/qor_kanri.h"
#include "inc/qor_sek.h"
#include "libc/db/qor_db.h"

int qor_getBuiSiwake(int bui, int buiflg, int PanelFlg, int buiGroupflg)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, ">>> 部位No(bui)            = %d\n", bui);
        qor_printf(2, __FILE__, __LINE__, ">>> 部位ﾌﾗｸﾞ(buiflg)       = %d\n", buiflg);
        qor_printf(2, __FILE__, __LINE__, ">>> 集計ﾌﾗｸﾞ(PanelFlg)     = %d\n", PanelFlg);
        qor_printf(2, __FILE__, __LINE__, ">>> G加算ﾌﾗｸﾞ(buiGroupflg) = %d\n", buiGroupflg);
    }
    int k = -1;  // the group setting that applies
    if (PanelFlg == 1) {
        k = 4;
    } else if (PanelFlg == 4) {
        k = 0;
    } else if (PanelFlg == 5) {
        k = 1;
    } else {
        switch (bui) {
        case 1: k = 0; break;
        case 2: k = (buiflg == 0 || buiflg == 1) ? 0 : buiflg == 2 ? 1 : -1; break;
        case 3: k = buiflg == 0 ? 0 : buiflg == 1 ? 4 : buiflg == 2 ? 1 : 5; break;
        case 4: k = 2; break;
        case 5: k = 1; break;
        case 6: k = 3; break;
        case 7: k = 6; break;
        case 8:
        case 13: k = 13; break;
        default: break;
        }
    }
    const T_sek_sekspec* s = static_cast<std::size_t>(SEK_SEKSPEC_MEMNO) < sek_kanri.size()
                                 ? QorValidAt(sek_sekspec, sek_kanri.data() + SEK_SEKSPEC_MEMNO, 0)
                                 : nullptr;
    const int nGroup = (k >= 0 && s) ? s->bgrp[k] : -1;
    int nbuicode = -1;
    if (nGroup == -1) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "bui=%d, buiflg=%d PanelFlg=%d \n", bui, buiflg, PanelFlg);
    } else {
        nbuicode = nGroup + (buiGroupflg == 1 ? 980 : 1);
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "<<< nGroup   = %d\n", nGroup);
        qor_printf(2, __FILE__, __LINE__, "<<< nbuicode = %d\n", nbuicode);
    }
    QOR_DB_OUT;
    return nbuicode;
}

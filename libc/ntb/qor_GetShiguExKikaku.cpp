// qor_GetShiguExKikaku: the standard of a stiffener piece at a panel zone.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"
#include "libc/fil/qor_filkikgaibu.h"

void qor_GetShiguExKikaku(int pzno, int piece, int* kik)
{
    QOR_DB_IN;
    *kik = 0;
    const T_kj_inpshigu* p = ntb_inpshigu(piece);
    const T_kj_panelz* z = ntb_panelz(pzno);
    int mode = 2;
    if (p != nullptr && p->kind == -3) {
        const T_kj_comspec* spec = ntb_comspec();
        mode = (spec != nullptr ? spec->shigukikmode : 0) + (z != nullptr && z->colmtype == 0 ? 10 : 0);
    }
    int ucolm = -1, dcolm = -1, colm = -1;
    qor_PZcolm(pzno, &ucolm, &dcolm, &colm);
    const T_kj_hashirah* c = ntb_hashirah(dcolm);
    const T_kj_hashiralist* l = c != nullptr ? ntb_hashiralist(c->clistp) : nullptr;
    if (l != nullptr && p != nullptr) {
        const int k = p->kikcode;
        if (k == '1' || (k == '-' && mode == 0)) qor_filkikgaibu_relcode(l->kcode, l->kikaku, kik);
        else if (k == '.') qor_ComPanel_HighKikaku(pzno, 0, kik);
        else if (k == '-') qor_ComPanel_HighKikaku(pzno, mode, kik);
        else *kik = k;
    }
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "pzno,piece,mode,kik=%d %d %d %d\n", pzno, piece, mode, *kik);
    QOR_DB_OUT;
}

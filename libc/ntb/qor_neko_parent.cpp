// qor_neko_parent: the purlin or girt a cleat belongs to.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

int qor_neko_parent(int neko, char* kind)
{
    int ret = 0;
    char letter = 0;
    if (const T_kj_nekoh* k = QorValidAt(kj_nekoh, ntb_inp_entry(KJ_NEKOH_MEMNO), neko)) {
        const bool girt = k->mdflg != 0 && k->mdflg != 2;
        if (k->npflg % 10 == 2) {
            const T_kj_moyadouh* h = girt ? QorValidAt(kj_doubh, ntb_inp_entry(KJ_DOUBH_MEMNO), k->moyap)
                                          : QorValidAt(kj_moyah, ntb_inp_entry(KJ_MOYAH_MEMNO), k->moyap);
            ret = h ? h->inpP : 0;
            letter = girt ? 'G' : 'H';
        } else {
            const T_fil_kanriL* e = ntb_inp_entry(girt ? KJ_INPDNEKO_MEMNO : KJ_INPMNEKO_MEMNO);
            const long long valid = e ? static_cast<long long>(e->yuk) : 0;
            ret = (k->inpidx >= 0 && k->inpidx < valid) ? k->inpidx : 0;
            letter = girt ? 'I' : 'J';
        }
    }
    if (kind) *kind = letter;
    return ret;
}

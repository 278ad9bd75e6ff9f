// qor_bozai_kikaku: the steel standard of a member's parts.
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"
#include "libc/fil/qor_filkikgaibu.h"

#include <algorithm>

int qor_bozai_kikaku(int type, int index, int pos, int* kikaku, int filter, int sw)
{
    QOR_DB_IN;
    if (filter >= 0 && filter != *kikaku) {
        QOR_DB_OUT;
        return 0;
    }
    int kcode = 0, kik = 0, kikW = 0;
    switch (type) {
    case 0: {
        const T_kj_hashirah* c = ntb_hashirah(index);
        const T_kj_hashiralist* l = c != nullptr && c->clistp >= 0 ? ntb_hashiralist(c->clistp) : nullptr;
        if (l == nullptr) {
            QOR_DB_OUT;
            return -1;
        }
        kcode = l->kcode;
        kik = qor_hashira_kikaku(index);
        kikW = l->kikaku2;
        break;
    }
    case 1:
    case 11: {
        int glist = index;
        if (type == 1) {
            const T_kj_harih* h = ntb_harih(index);
            glist = h != nullptr ? h->glist : -1;
        }
        const T_kj_harilist* l = glist >= 0 ? ntb_harilist(glist) : nullptr;
        if (l == nullptr) {
            QOR_DB_OUT;
            return -1;
        }
        const int slot = qor_hari_LCR(glist, pos);
        kcode = slot >= 0 && slot < 3 ? l->su[slot].kcode : 0;
        // The list entry's tables answer for a list entry alone (any beam index passes).
        const int hari = type == 1 ? index : std::max(index, 0);
        kik = qor_hari_kikaku(hari, pos, 0, 0, glist);
        kikW = qor_hari_kikaku(hari, pos, 0, 1, glist);
        break;
    }
    case 2:
    case 3: {
        const T_kj_bracelist* l = index >= 0 ? ntb_bracelist(index) : nullptr;
        if (l == nullptr) {
            QOR_DB_OUT;
            return -1;
        }
        kcode = l->kcode;
        kik = l->kikaku[0];
        break;
    }
    case 4: {
        const T_kj_moyadolist* l =
            index >= 0 ? QorValidAt(kj_moyadolist, ntb_inp_entry(KJ_MOYADOLIST_MEMNO), index) : nullptr;
        if (l == nullptr) {
            QOR_DB_OUT;
            return -1;
        }
        kcode = l->kcode;
        kik = l->kikaku;
        kikW = l->kikakuW();
        break;
    }
    default:
        QOR_DB_OUT;
        return 0;
    }
    const int group = _KQ(kcode, _KZM);
    if ((sw & 0xff) != 0 && (group == 4 || group == 41)) {
        int hantei = 0;
        kik = qor_BHkikhantei(1, group, kikW, kik, &hantei);
    }
    int rel = 0;
    qor_filkikgaibu_relcode(kcode, kik, &rel);
    *kikaku = rel;
    QOR_DB_OUT;
    return 1;
}

// dad_hariharai, dad_HariCheck: the flush direction of a beam end and a free
// beam slot at a node.
#include "dadc/dad_members.h"

#include "inc/qor_inp.h"
#include "libc/etc/dad_error.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_joints.h"

#include <cstdlib>

void dad_hariharai(int hari, int end, int* harai, int* inpharai)
{
    *harai = 0;
    *inpharai = 0;
    const int fp = qor_fixorpin(hari, end);
    if (fp != 1 && fp >= 0) {
        qor_hariharai(hari, end, harai, inpharai);
        return;
    }
    const T_kj_harih* h = ntb_harih(hari);
    const T_kj_inphari* inp = h ? ntb_inphari(h->inpP) : nullptr;
    const T_kj_comspec* spec = ntb_comspec();
    if (!inp || !spec) return;
    const int hoko = inp->hoko;
    const T_kj_harilist* list = ntb_harilist(h->glist);
    const int cls = list ? qor_kouzaiQ(qor_kouzaiQ(list->su[0].kcode, 0), 4) : 0;
    const bool open_side = cls == 7 || cls == 10 || cls == 13;
    if (std::abs(hoko) == 1) {
        const int v = spec->harai_def[1];
        *harai = v % 2 != 0 ? -1 : 1;
        if (open_side && (v == 2 || v == 3)) *harai = hoko < 0 ? 1 : -1;
    } else {
        const int v = spec->harai_def[0];
        *harai = v % 2 != 0 ? -1 : 1;
        if (open_side && (v == 2 || v == 3)) *harai = hoko <= 0 ? -1 : 1;
    }
    if (hoko == -1 || hoko == 2) *harai = -*harai;
}

int dad_HariCheck(int hari, int setten, int* slot)
{
    *slot = -1;
    // A node that does not exist is reported as a missing node.
    if (setten == -1 || !ntb_setten(setten)) {
        const T_kj_harih* h = ntb_harih(hari);
        dad_Error_Printf(335, 1, h ? h->inpP : -1, "dad_HariCheck", 33, hari);
        return -1;
    }
    const T_kj_setten* s = ntb_setten(setten);
    for (int i = 0; i < 8; ++i) {
        if (s->buzsyug[i] == 0) {
            *slot = i;
            return 0;
        }
    }
    dad_Error_Printf(242, -1, -1, "dad_HariCheck", 47);
    return -1;
}

// qor_hari_mabahen: the face of a beam that a stud meets.
#include "libc/ntb/qor_ntb_beamcross.h"

int qor_hari_mabahen(int hari, bool above)
{
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h == nullptr) return above ? 3 : 1;
    const int g = qor_hari_group(hari, 0);
    if (qor_hari_yoko(*h) != 0) {
        if (qor_group_yoko_turns(g) && h->udflg == 0) return above ? 2 : 0;
        return above ? 0 : 2;
    }
    if (qor_group_ud_turns(g) && h->udflg == 1) return above ? 1 : 3;
    return above ? 3 : 1;
}

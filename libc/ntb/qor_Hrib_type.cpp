// qor_Hrib_type: the rib type of one rib direction.
#include "libc/ntb/qor_ntb_beamcross.h"

void qor_Hrib_type(int colm, const int* fixflg, int hoko, int* rtyp)
{
    const T_kj_hashirah* c = colm >= 0 ? ntb_hashirah(colm) : nullptr;
    const bool dir01 = hoko == 0 || hoko == 1;
    const bool src = c != nullptr && c->SRC == 'C' && c->srcj[dir01 ? 1 : 0] == 1;
    int a = 0, b = 0, x = 0;  // the edges that count; x only outside SRC
    if (dir01) {
        a = 0;
        b = src ? (hoko == 0 ? 3 : 1) : 1;
        x = 3;
    } else {
        a = 2;
        b = src ? (hoko == 2 ? 3 : 1) : 1;
        x = 3;
    }
    bool set = fixflg[a] == 1 || fixflg[b] == 1;
    if (!src) set = set || fixflg[x] == 1;
    *rtyp = set ? 1 : 0;
}

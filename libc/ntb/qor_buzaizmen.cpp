// qor_buzaizmen: the numbering of the four side faces of a column or a beam.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "libc/ntb/qor_ntb_kiso.h"

#include "libc/etc/qor_etc.h"

#include <cmath>

namespace {

// The unit plan direction from (x0, y0) to (x1, y1); (0, 0) for no length.
void unit2(double x0, double y0, double x1, double y1, double u[2])
{
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::sqrt(dx * dx + dy * dy);
    u[0] = len > 0 ? dx / len : 0.0;
    u[1] = len > 0 ? dy / len : 0.0;
}

}  // namespace

int qor_buzaizmen(int kind, int member, int inp, int* o0, int* o1, int* o2, int* o3)
{
    int dummy[4];
    int* out[4] = {o0 ? o0 : &dummy[0], o1 ? o1 : &dummy[1], o2 ? o2 : &dummy[2], o3 ? o3 : &dummy[3]};
    for (int* o : out) *o = 0;
    if (member < 0) return -1;
    if (kind == 0) {
        const T_kj_hashirah* c = ntb_hashirah(member);
        if (!c) return -1;
        const T_kj_inphashira* in = ntb_inphashira(inp >= 0 ? inp : c->inphaship);
        if (!in) return -1;
        const int t = in->kaiten == 90 ? 2 : in->kaiten == 180 ? 1 : in->kaiten == 270 ? 0 : 3;
        for (int m = 0; m < 4; ++m) *out[m] = (t + m) % 4;
        return 0;
    }
    if (kind != 1) return -1;
    const T_kj_harih* h = ntb_harih(member);
    if (!h) return -1;
    const T_kj_inphari* in = ntb_inphari(inp >= 0 ? inp : h->inpP);
    if (!in) return -1;
    const bool f5 = qor_bit_get(h->buzaiflg[0], 5) != 0;
    double d1[2], d2[2];
    unit2(in->jzahyo[0][0], in->jzahyo[0][1], in->jzahyo[1][0], in->jzahyo[1][1], d1);
    unit2(in->cline[0][0], in->cline[0][1], in->cline[1][0], in->cline[1][1], d2);
    switch (h->torip[0]) {
    case 1:
    case 4:
    case 11:
    case 14:
        d2[0] = 1.0;
        d2[1] = 0.0;
        break;
    case 2:
    case 5:
    case 12:
    case 15:
        d2[0] = 0.0;
        d2[1] = 1.0;
        break;
    default:
        break;
    }
    int g = 3, hh = 1, l = 0, m = 2;
    const T_kj_harilist* list = ntb_harilist(h->glist);
    const int code = list ? list->su[0].kcode : 0;
    if (!f5) {
        g = 2, hh = 0, l = 3, m = 1;
        if (list && qor_kouzaiQ(code, _KKJO) == 5 && h->udflg == 1) g = 0, hh = 2, l = 1, m = 3;
    } else if (list && h->udflg == 0 && qor_kouzaiQ(code, _KMAI) == 1) {
        const int shape = qor_kouzaiQ(code, _KKJO);
        if (shape >= 4 && shape <= 7) g = 1, hh = 3, l = 2, m = 0;
    }
    *out[0] = l;
    *out[2] = m;
    const bool along = d2[0] * d1[0] + d2[1] * d1[1] >= 0.0;
    *out[1] = along ? g : hh;
    *out[3] = along ? hh : g;
    return 0;
}

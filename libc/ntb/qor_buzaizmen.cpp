// qor_buzaizmen: the reference face of a column or beam and the order of
// its other three faces.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"

namespace {

// Face order of a column by its rotation: t, t + 1, t + 2, t + 3 (mod 4).
int colm_faces(int colm, int inp, int* o)
{
    const T_kj_hashirah* c = ntb_hashirah(colm);
    if (!c) return -1;
    const T_kj_inphashira* ic = ntb_inphashira(inp < 0 ? c->inphaship : inp);
    if (!ic) return -1;
    const int t = ic->kaiten == 90 ? 2 : ic->kaiten == 180 ? 1 : ic->kaiten == 270 ? 0 : 3;
    for (int k = 0; k < 4; ++k) o[k] = (t + k) % 4;
    return 0;
}

int hari_faces(int hari, int inp, int* o)
{
    const T_kj_harih* h = ntb_harih(hari);
    if (!h) return -1;
    std::uint8_t flags = h->buzaiflg[0];
    const int f5 = qor_bit('?', &flags, 5);
    const T_kj_inphari* ih = ntb_inphari(inp < 0 ? h->inpP : inp);
    if (!ih) return -1;
    // Only the sign of d2 . d1 matters, so neither is normalised.
    const double d1x = ih->jzahyo[1][0] - ih->jzahyo[0][0];
    const double d1y = ih->jzahyo[1][1] - ih->jzahyo[0][1];
    double d2x = ih->cline[1][0] - ih->cline[0][0];
    double d2y = ih->cline[1][1] - ih->cline[0][1];
    switch (h->btype()) {
    case 1:
    case 4:
    case 11:
    case 14:
        d2x = 1.0;
        d2y = 0.0;
        break;
    case 2:
    case 5:
    case 12:
    case 15:
        d2x = 0.0;
        d2y = 1.0;
        break;
    default: break;
    }
    int g = 3, hh = 1, l = 0, m = 2;
    const T_kj_harilist* gl = ntb_harilist(h->glist);
    if (f5 == 0) {
        g = 2, hh = 0, l = 3, m = 1;
        if (gl && qor_kouzaiQ(gl->su[0].kcode, _KKJO) == 5 && h->udflg == 1) g = 0, hh = 2, l = 1, m = 3;
    } else if (gl) {
        int syu = 0, kjo = 0, mai = 0;
        qor_kouzai(gl->su[0].kcode, &syu, &kjo, &mai);
        if (h->udflg == 0 && mai == 1 && kjo >= 4 && kjo <= 7) g = 1, hh = 3, l = 2, m = 0;
    }
    o[0] = l;
    o[2] = m;
    const bool along = d2x * d1x + d2y * d1y >= 0.0;
    o[1] = along ? g : hh;
    o[3] = along ? hh : g;
    return 0;
}

}  // namespace

int qor_buzaizmen(int kind, int member, int inp, int* o0, int* o1, int* o2, int* o3)
{
    QOR_DB_IN;
    int o[4] = {0, 0, 0, 0};
    int ret = -1;
    if (member >= 0) {
        if (kind == 0) {
            ret = colm_faces(member, inp, o);
        } else if (kind == 1) {
            ret = hari_faces(member, inp, o);
        }
    }
    if (ret != 0) o[0] = o[1] = o[2] = o[3] = 0;
    *o0 = o[0];
    *o1 = o[1];
    *o2 = o[2];
    *o3 = o[3];
    if (QOR_DB_CHK(3))
        qor_printf(1, __FILE__, __LINE__, "kind,member,inp=%d %d %d men=%d %d %d %d ret=%d\n", kind, member, inp, o[0],
                   o[1], o[2], o[3], ret);
    QOR_DB_OUT;
    return ret;
}

// qor_hari_haricrp: where a beam's axis meets the side plane of a beam
// framing into it.
#include "libc/ntb/qor_ntb_beamcross.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"

#include <cstdlib>

using namespace ntbvec;

namespace {
constexpr double kTol = static_cast<double>(0.0001f);

// Mode 1: an upright beam of a single open section (classes 4 to 7) is met
// at the back of its section, half the width off its centre.
void shift_to_back(const T_kj_harih& k, int seflg, ZxPoint3d* p2)
{
    if (k.glist < 0 || ntb_harilist(k.glist) == nullptr) return;
    const int slot = qor_hari_LCR(k.glist, seflg);
    const T_kj_harilist* l = ntb_harilist(k.glist);
    if (slot < 0 || slot > 2) return;
    int syu = 0, kjo = 0, mai = 0;
    qor_kouzai(qor_kouzaiQ(l->su[slot].kcode, _KZM), &syu, &kjo, &mai);
    if (kjo < 4 || kjo > 7 || mai != 1) return;
    double bb = 0, hh = 0, c = 0, t1 = 0, t2 = 0;
    qor_KZhari(-1, k.glist, slot, &bb, &hh, &c, &t1, &t2);
    *p2 = add(*p2, pt(k.buzaiz[0][1]), -bb / 2.0);
}
}  // namespace

int qor_hari_haricrp(int mode, int hari, int kousa, int seflg, double* cr)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    const T_kj_harih* k = kousa >= 0 ? ntb_harih(kousa) : nullptr;
    if (h == nullptr || k == nullptr || seflg < 0 || seflg > 1) {
        QOR_DB_OUT;
        return 1;
    }
    const int pos = k->tpos[seflg];
    int dr = 0;
    qor_hari_zaino(hari, pos, &dr);
    dr = dr == 1 ? 1 : 0;
    double p1[3] = {}, w[3] = {};
    if (qor_hari_yoko_cross(hari, *h))
        put(pt(h->cntz[0]), p1);
    else
        qor_hari_Fpoint(hari, 0, pos, 1, p1, w, 0);
    const ZxVector3d d = pt(h->buzaiz[dr][0]);

    int pos2 = 0;
    qor_hari_endpos(kousa, seflg, &pos2);
    const bool kyoko = qor_hari_yoko(*k) != 0;
    double q[3] = {};
    if (kyoko)
        put(pt(k->cntz[0]), q);
    else
        qor_hari_Fpoint(kousa, 0, pos2, 1, q, w, 0);
    ZxPoint3d p2 = pt(q);
    if (mode == 1 && !kyoko) shift_to_back(*k, seflg, &p2);
    const ZxVector3d n = pt(kyoko ? k->buzaiz[0][2] : k->buzaiz[0][1]);

    ZxPoint3d x{};
    const int st = zxe030a(p2, n, pt(p1), d, kTol, &x);
    if (st == 0) put(x, cr);
    if (trace) qor_printf(2, __FILE__, __LINE__, "hari,kousa,seflg,st=%d %d %d %d\n", hari, kousa, seflg, st);
    QOR_DB_OUT;
    return st;
}

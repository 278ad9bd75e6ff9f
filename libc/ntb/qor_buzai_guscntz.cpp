// qor_buzai_guscntz: the point on a beam, column or stud end at which its
// gusset is centred.
#include "libc/ntb/qor_ntb_boltlay.h"

#include "geometry/zx_vector.h"
#include "libc/ntb/qor_ntb.h"

void qor_buzai_guscntz(int kind, int haip, int seflg, double cntz[3])
{
    ZxPoint3d p{};
    ZxVector3d dir{};
    int kjo = 0;
    int mai = 2;
    double bb = 0.0;
    if (kind != 0) {
        const T_kj_harih* h = seflg < 0 || seflg > 1 ? nullptr : ntb_harih(haip);
        if (!h) return;
        p = {h->cntz[3 * seflg][0], h->cntz[3 * seflg][1], h->cntz[3 * seflg][2]};
        dir = {h->buzaiz[seflg][1][0], h->buzaiz[seflg][1][1], h->buzaiz[seflg][1][2]};
        const int glist = h->glist;
        const T_kj_harilist* l = glist < 0 ? nullptr : ntb_harilist(glist);
        const int L = l ? qor_hari_LCR(glist, seflg) : -1;
        if (L >= 0 && L < 3) {
            int syu = 0;
            qor_kouzai(l->su[L].kcode, &syu, &kjo, &mai);
            if (mai <= 1) {
                double hh = 0.0, cc = 0.0, t1 = 0.0, t2 = 0.0;
                qor_KZhari(-1, glist, seflg, &bb, &hh, &cc, &t1, &t2);
            }
        }
    } else {
        const T_kj_hashirah* c = ntb_hashirah(haip);
        if (!c) return;
        p = {c->cntz[0], c->cntz[1], c->cntz[2]};
        dir = {c->buzaiz[1][0], c->buzaiz[1][1], c->buzaiz[1][2]};
        const T_kj_hashiralist* l = c->clistp < 0 ? nullptr : ntb_hashiralist(c->clistp);
        if (l) {
            int syu = 0;
            int k = 0;
            qor_kouzai(l->kcode, &syu, &k, &mai);
            int wmen = 0;
            if (qor_mabaOsame(haip, seflg, &wmen) == 1) dir = {c->buzaiz[2][0], c->buzaiz[2][1], c->buzaiz[2][2]};
            // A column or stud is placed by its web whatever its shape.
            kjo = 5;
            if (mai <= 1) {
                double hh = 0.0, cc = 0.0, t1 = 0.0, t2 = 0.0;
                int loop = 0;
                qor_KZcolm(haip, &bb, &hh, &cc, &t1, &t2, &loop);
            }
        }
    }
    if (kjo >= 4 && kjo <= 7 && mai != 2) zx_move_point3d(p, dir, 1, -bb / 2.0, &p);
    cntz[0] = p.x;
    cntz[1] = p.y;
    cntz[2] = p.z;
}

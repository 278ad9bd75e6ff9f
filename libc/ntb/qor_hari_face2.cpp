// qor_hari_face2: the column or crossing member at a beam end, in 3D.
#include "geometry/zx_line3d.h"
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include <cmath>

int qor_hari_face2(int hari, int seflg, double* face, double* tori)
{
    using namespace ntbvec;
    face[0] = face[1] = face[2] = 0.0;
    *tori = 0.0;
    int ret = -1;
    const T_kj_harih* h = hari < 0 ? nullptr : ntb_harih(hari);
    if (h == nullptr || (seflg != 0 && seflg != 1)) return ret;
    int hoko = 0, gas = 0, yoko = 0, rhari = 0;
    qor_harizoku(hari, &hoko, &gas, &yoko, &rhari);
    // The outward direction at the end and the end points of the centre line.
    ZxVector3d u = pt(h->buzaiz[0][0]);
    if (seflg == 0) u = neg(u);
    const ZxPoint3d endp = pt(h->cntz[seflg == 1 && gas != 0 ? 3 : seflg]);
    const ZxPoint3d endp2 = pt(h->cntz[seflg]);

    const T_fil_kanriL* kent = ntb_inp_entry(KJ_KOUSA_MEMNO);
    auto rec = [&](int k) { return QorValidAt(kj_kousa, kent, static_cast<long long>(h->xbuzaip) + k); };
    bool beam_at_end = false;
    for (int k = 0; k < h->xc; ++k) {
        const T_kj_kousa* x = rec(k);
        if (x != nullptr && (x->syu == 3 || x->syu == 4) && x->kousaflg == seflg) beam_at_end = true;
    }

    const double none = -999999.0;
    double rmax = none;
    int ncr = -1;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1 && std::fabs(rmax - none) > 0.1) break;
        for (int k = 0; k < h->xc; ++k) {
            const T_kj_kousa* x = rec(k);
            if (x == nullptr) continue;
            const int syu = x->syu;
            if (pass == 0) {
                if (syu != 1) continue;
                ret = x->haichip;
            } else {
                if ((syu == 1 || syu == 2) && beam_at_end) continue;
                if (syu != 2 && syu != 3 && syu != 4) continue;
            }
            if (x->kousaflg != seflg) continue;
            ZxPoint3d cp{};
            ZxVector3d cv{};
            double bw = 0.0, dep = 0.0, cc = 0.0, t1 = 0.0, t2 = 0.0;
            if (syu == 1 || syu == 2) {
                const T_kj_hashirah* c = ntb_hashirah(x->haichip);
                if (c == nullptr) continue;
                int loop = 0;
                qor_KZcolm(x->haichip, &bw, &dep, &cc, &t1, &t2, &loop);
                const ZxVector3d a1 = pt(c->buzaiz[1]), a2 = pt(c->buzaiz[2]);
                const double sc = dot(u, a1);
                double rl = 0.0;
                if (std::fabs(sc) >= 0.707) {
                    cv = a1;
                    rl = std::copysign(bw / 2.0, sc);
                } else {
                    cv = a2;
                    rl = std::copysign(dep / 2.0, dot(u, a2));
                }
                cp = add(pt(c->cntz), cv, rl);
            } else {
                const T_kj_harih* m = ntb_harih(x->haichip);
                if (m == nullptr) continue;
                int mh = 0, mg = 0, my = 0, mr = 0;
                qor_harizoku(x->haichip, &mh, &mg, &my, &mr);
                // The crossing beam's section at the zone the crossing lies in.
                qor_KZhari(x->haichip, m->glist, x->selfg, &bw, &dep, &cc, &t1, &t2);
                if (my != 0) bw = dep;
                cv = pt(m->buzaiz[0][my != 0 ? 2 : 1]);
                cp = add(pt(m->cntz[0]), cv, std::copysign(bw / 2.0, dot(u, cv)));
            }
            const ZxPoint3d e = syu == 2 ? endp2 : endp;
            ZxPoint3d q{};
            if (zxe030a(cp, cv, e, u, 0.001, &q) != 0) continue;
            double r = dot(sub(q, e), u);
            if (syu == 1) {
                double cf[3] = {0.0, 0.0, 0.0}, saks = 0.0;
                qor_colmface(1, 1, x->haichip, hari, seflg, h->cntz[0], h->cntz[3], cf, &saks);
                r = -cf[0];
            }
            if (r > rmax) {
                rmax = r;
                ncr = x->haichip;
            }
        }
    }
    if (ncr >= 0 && h->nParaCrs != 1) face[0] = face[1] = face[2] = -rmax;
    *tori = face[0];
    return ret;
}

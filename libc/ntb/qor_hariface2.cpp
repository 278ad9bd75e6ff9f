// qor_hariface2: the nearest crossing beam at a beam end, in plan.
#include "geometry/zx_line2d.h"
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include <cmath>

namespace {
void plan_dir(const double* a, const double* b, double* d)
{
    d[0] = b[0] - a[0];
    d[1] = b[1] - a[1];
    const double l = std::hypot(d[0], d[1]);
    if (l > 0.0) {
        d[0] /= l;
        d[1] /= l;
    }
}
}  // namespace

int qor_hariface2(int hari, int seflg, const double* sxyz, const double* exyz, double* face, double* tori)
{
    using ntbvec::pt;
    face[0] = face[1] = face[2] = 0.0;
    *tori = 0.0;
    int ret = -1;
    const T_kj_harih* h = hari < 0 ? nullptr : ntb_harih(hari);
    if (h == nullptr) return ret;
    const double* a = seflg == 0 ? sxyz : exyz;
    const double* b = seflg == 0 ? exyz : sxyz;
    const double ss[2] = {a[0], a[1]}, ee[2] = {b[0], b[1]};
    double d[2];
    plan_dir(ss, ee, d);

    const T_fil_kanriL* kent = ntb_inp_entry(KJ_KOUSA_MEMNO);
    double rmin = 999999.0;
    bool found = false;
    for (int k = 0; k < h->xc; ++k) {
        const T_kj_kousa* x = QorValidAt(kj_kousa, kent, static_cast<long long>(h->xbuzaip) + k);
        if (x == nullptr) continue;
        if (x->syu == 2) ret = x->haichip;
        if ((x->syu != 3 && x->syu != 4) || x->kousaflg != seflg) continue;
        const int m = x->haichip;
        const T_kj_harih* mh = ntb_harih(m);
        if (mh == nullptr) continue;
        int hoko = 0, gas = 0, yoko = 0, rhari = 0;
        qor_harizoku(m, &hoko, &gas, &yoko, &rhari);
        double s[2], e[2];
        if (rhari != 0) {
            // The chord of the half of the arc the crossing lies on.
            const ZxPoint3d d0 = pt(mh->dzahyo[0]), d1 = pt(mh->dzahyo[1]), d2 = pt(mh->dzahyo[2]);
            s[0] = x->selfg != 0 ? d2.x : d0.x;
            s[1] = x->selfg != 0 ? d2.y : d0.y;
            e[0] = x->selfg != 0 ? d1.x : d2.x;
            e[1] = x->selfg != 0 ? d1.y : d2.y;
        } else {
            const ZxPoint3d z0 = pt(mh->zahyo[0]), z1 = pt(mh->zahyo[1]);
            const double zs[2] = {z0.x, z0.y}, ze[2] = {z1.x, z1.y};
            double t0[2];
            plan_dir(zs, ze, t0);
            const double zr0 = mh->zure[0], zr1 = mh->zure[1];
            s[0] = zs[0] - t0[1] * zr0;
            s[1] = zs[1] + t0[0] * zr0;
            e[0] = ze[0] - t0[1] * zr1;
            e[1] = ze[1] + t0[0] * zr1;
        }
        double t[2];
        plan_dir(s, e, t);
        const int near = std::hypot(ss[0] - s[0], ss[1] - s[1]) > std::hypot(ss[0] - e[0], ss[1] - e[1]) ? 1 : 0;
        int lr = 0;
        zx_line_side2d({ee[0], ee[1]}, {s[0], s[1]}, {t[0], t[1]}, 0.001, &lr);
        if (lr == 0) zx_line_side2d({ee[0] + 100.0 * d[0], ee[1] + 100.0 * d[1]}, {s[0], s[1]}, {t[0], t[1]}, 0.001, &lr);
        double bw = 0.0, dep = 0.0, cc = 0.0, t1 = 0.0, t2 = 0.0;
        qor_KZhari(m, mh->glist, near, &bw, &dep, &cc, &t1, &t2);
        if (yoko != 0) bw = dep;
        const double off = -lr * bw / 2.0;
        const double p[2] = {s[0] - t[1] * off, s[1] + t[0] * off};
        double r = 0.0;
        if (!ntbface::plan_cut(p, t, ss, d, &r)) continue;
        if (r < rmin) {
            rmin = r;
            found = true;
        }
    }
    if (found && h->nParaCrs != 1) face[0] = face[1] = face[2] = rmin;
    *tori = face[0];
    return ret;
}

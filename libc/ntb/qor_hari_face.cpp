// qor_hari_face: the faces of the beam an end rests on, in plan.
#include "geometry/zx_line2d.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include <cmath>

namespace {
// The plan unit direction a -> b (zero when they coincide).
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

void qor_hari_face(int ncr, int nhari, int tanb, double* face, double* st, double* saktori)
{
    using ntbface::plan_cut;
    using ntbvec::pt;
    auto clear = [&] {
        face[0] = face[1] = face[2] = 0.0;
        *st = 0.0;
        *saktori = 0.0;
    };
    const T_kj_harih* c = ncr < 0 ? nullptr : ntb_harih(ncr);
    const T_kj_harih* h = nhari < 0 ? nullptr : ntb_harih(nhari);
    int hoko = 0, gas = 0, yoko = 0, rhari = 0;
    if (c != nullptr) qor_harizoku(ncr, &hoko, &gas, &yoko, &rhari);
    if (c == nullptr || h == nullptr || rhari != 0 || tanb < 0 || tanb > 2) {
        clear();
        return;
    }
    // The supporting beam's line, shifted sideways by its lateral offsets.
    const ZxPoint3d z0 = pt(c->zahyo[0]), z1 = pt(c->zahyo[1]);
    const double zs[2] = {z0.x, z0.y}, ze[2] = {z1.x, z1.y};
    double t0[2];
    plan_dir(zs, ze, t0);
    const double zure0 = c->zure[0], zure1 = c->zure[1];
    const double s[2] = {zs[0] - t0[1] * zure0, zs[1] + t0[0] * zure0};
    const double e[2] = {ze[0] - t0[1] * zure1, ze[1] + t0[0] * zure1};
    double t[2];
    plan_dir(s, e, t);

    const ZxPoint3d end = pt(h->zahyo[tanb]);
    const double endp[3] = {end.x, end.y, end.z};
    int nec = 2;
    qor_inpharipos(ncr, endp, &nec);

    const ZxPoint3d h0 = pt(h->zahyo[0]), h1 = pt(h->zahyo[1]);
    int lr = 0;
    zx_line_side2d({(h0.x + h1.x) / 2.0, (h0.y + h1.y) / 2.0}, {s[0], s[1]}, {t[0], t[1]}, 0.001, &lr);

    // Distances run from the end of the centre line into the beam.
    const ZxPoint3d ca = pt(h->cntz[tanb == 0 ? 0 : 3]), cb = pt(h->cntz[tanb == 0 ? 1 : 2]);
    const double cp[2] = {ca.x, ca.y}, cq[2] = {cb.x, cb.y};
    double v[2];
    plan_dir(cp, cq, v);

    double r = 0.0;
    if (!plan_cut(s, t, cp, v, &r)) {
        clear();
        return;
    }
    face[1] = r;

    int ud = 0;
    const int hflg = std::abs(qor_hunchari(ncr, nec, &ud));
    double bw = 0.0, dep = 0.0, cc = 0.0, t1 = 0.0, t2 = 0.0;
    qor_KZhari(ncr, c->glist, hflg % 10 == 1 ? 2 : nec, &bw, &dep, &cc, &t1, &t2);
    if (yoko != 0) bw = dep;

    for (int k = 0; k < 2; ++k) {
        const double off = (k == 0 ? -lr : lr) * bw / 2.0;
        const double p[2] = {s[0] - t[1] * off, s[1] + t[0] * off};
        if (!plan_cut(p, t, cp, v, &r)) return;
        face[k == 0 ? 0 : 2] = r;
    }
    double sl = 0.0;
    if (!plan_cut(zs, t0, cp, v, &sl)) return;

    // A crane-girder joint at the end closes on the far face.
    const int slot = qor_harijnt_LCR(nhari, h->glist, tanb);
    const int j = slot >= 0 && slot < 3 ? h->jlist[slot] : -1;
    if ((tanb > 1 || h->tugitype[tanb] < 2) && j >= 0) {
        const T_kj_tugitelist* jl = ntb_tugitelist(j);
        if (jl != nullptr && qor_harijnttype_dir(nhari, tanb, jl->jtype) == 11) face[2] = face[0];
    }
    *saktori = face[2];
    *st = sl;
}

// qor_haricenter_hawase2: moves an end of a beam segment off its gable partner's face by a flange thickness.
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "libc/etc/qor_etc.h"
#include "platform/numeric.h"

#include <cmath>

namespace {
constexpr unsigned kYokoBit = 5;  // buzaiflg[0]: beam used sideways
constexpr int kPasses = 3;
constexpr double kParaLo = 0.9999;
constexpr double kParaHi = 1.0001;
const double kCutTol = static_cast<double>(1e-4f);
}  // namespace

// The end slides along the partner's face normal until it lies the flange
// thickness beyond its old place, measured square to the partner's axis and
// the beam; as the end moves the beam's direction turns, so the step is
// repeated (at most three times) until the direction settles.
void qor_haricenter_hawase2(int seflg, int hari, int tori, double* cs, double* ce)
{
    using namespace ntbvec;
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    const T_kj_inphari* in = h != nullptr ? ntb_inphari(h->inpP) : nullptr;
    const T_kj_harih* t = tori >= 0 ? ntb_harih(tori) : nullptr;
    if (in == nullptr || t == nullptr || seflg < 0 || seflg > 1) return;
    const int fla = in->flatype[seflg];
    if (fla == 0) return;
    double* ss = seflg == 0 ? cs : ce;
    const double* ee = seflg == 0 ? ce : cs;
    const int pos = qor_haripos_zone(tori, ss);
    if (pos == 2 || pos == 12 || pos == 50) {
        qor_haricenter_plate_error(*h, "qor_haricenter_hawase2", __LINE__);
        return;
    }
    ZxVector3d u = dir(pt(ss), pt(ee));
    int zone = 0, hon = 0, d = 0;
    qor_hari_dir(pos, &zone, &hon, &d);
    const ZxVector3d u2 = pt(t->buzaiz[hon][0]);
    ZxVector3d n = pt(t->buzaiz[hon][qor_bit_get(t->buzaiflg[0], kYokoBit) != 0 ? 2 : 1]);
    if (dot(u, n) < 0.0) n = neg(n);
    double f[4] = {};
    qor_hari_flnsize(hari, f);
    const double full = f[seflg == 0 ? 2 : 3];
    const double fatu = fla == 1 ? full : (fla == 2 ? full / 2.0 : 0.0);
    if (!(fatu > qor::kTolBatch)) return;
    const ZxPoint3d s0 = pt(ss);
    const ZxPoint3d e0 = pt(ee);
    bool moved = false;
    ZxPoint3d q{};
    for (int pass = 0; pass < kPasses; ++pass) {
        ZxVector3d p = cross(u, u2);
        if (p.z < 0.0) p = neg(p);
        p = unit(p);
        const ZxPoint3d pp = add(s0, p, fatu);
        ZxPoint3d cut{};
        if (zxe030a(pp, u, s0, n, kCutTol, &cut) != 0) break;
        q = cut;
        moved = true;
        const ZxVector3d nu = dir(q, e0);
        const double c = std::fabs(dot(u, nu));
        if (c >= kParaLo && c <= kParaHi) break;
        u = nu;
    }
    if (moved) put(q, ss);
}

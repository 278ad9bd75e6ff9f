// qor_harikoubai: the cross axes of a beam segment.
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line2d.h"
#include "libc/etc/qor_etc.h"
#include "platform/numeric.h"

#include <cmath>

namespace {
constexpr unsigned kGableBit = 4;  // buzaiflg[0]: gable beam
constexpr unsigned kYokoBit = 5;   // buzaiflg[0]: beam used sideways
constexpr double kVertTol = 0.001;
constexpr double kParaLo = 0.99;
constexpr double kParaHi = 1.01;

using ntbvec::pt;
using ntbvec::put;

void cross(const double* a, const double* b, double* out) { put(ntbvec::cross(pt(a), pt(b)), out); }
double dot(const double* a, const double* b) { return ntbvec::dot(pt(a), pt(b)); }
void unit(double* a) { put(ntbvec::unit(pt(a)), a); }
void negate(double* a) { put(ntbvec::neg(pt(a)), a); }
void copy(const double* a, double* out)
{
    for (int k = 0; k < 3; ++k) out[k] = a[k];
}

// v = unit(Z x u), w = u x v; a vertical u gives v = (+-1, 0, 0), w = (0, 1, 0).
void base_axes(const double* u, double* v, double* w)
{
    if (std::hypot(u[0], u[1]) <= kVertTol) {
        v[0] = u[2] < 0.0 ? -1.0 : 1.0;
        v[1] = v[2] = 0.0;
        w[0] = w[2] = 0.0;
        w[1] = 1.0;
        return;
    }
    const double z[3] = {0.0, 0.0, 1.0};
    cross(z, u, v);
    unit(v);
    cross(u, v, w);
    unit(w);
}
}  // namespace

void qor_harikoubai(int hari, int lr, int ifix, const double* u, double* v, double* w)
{
    base_axes(u, v, w);
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h == nullptr) return;
    const bool zflg = std::fabs(u[2]) > kVertTol;
    const bool yoko = qor_bit_get(h->buzaiflg[0], kYokoBit) != 0;
    const int cls = qor_hari_group(hari, -1);
    const bool ud = h->udflg == 1;
    if (h->enchoku == 2 || h->enchoku == 3) ifix = 0;
    if (h->enchoku == 1) ifix = 1;

    if (yoko) {
        double nv[3], nw[3];
        if (qor_group_yoko_turns(cls) && h->udflg == 0) {
            copy(w, nv);
            negate(nv);
            copy(v, nw);
        } else {
            copy(w, nv);
            copy(v, nw);
            negate(nw);
        }
        copy(nv, v);
        copy(nw, w);
    } else if (qor_group_ud_turns(cls) && ud) {
        negate(v);
        negate(w);
    }
    if (qor_hari_rotate(hari, u, v, w) == 1) return;
    if (ifix == 1) return;
    qor_yane_kobari(hari, 0, u, v, w);
    if (lr != 0 && lr != 1) return;

    // The gable partner on which the aligned end sits.
    const int tori = lr == 1 ? h->etorif[1] : h->storif[1];
    const T_kj_harih* t = tori >= 0 ? ntb_harih(tori) : nullptr;
    if (t == nullptr) return;
    const bool gas2 = qor_bit_get(t->buzaiflg[0], kGableBit) != 0;
    const bool yoko2 = qor_bit_get(t->buzaiflg[0], kYokoBit) != 0;
    const int ud2 = t->udflg;
    const int cls2 = qor_hari_group(tori, 0);
    const bool hantei = (yoko2 && ud2 == 0 && qor_group_yoko_turns(cls2)) || (!yoko2 && ud2 == 1 && qor_group_ud_turns(cls2));
    const int segs[2][2] = {{0, gas2 ? 2 : 1}, {2, 1}};
    const double* p = h->zahyo[lr];
    int k = -1;
    for (int s = 0; s < (gas2 ? 2 : 1) && k < 0; ++s) {
        const double* a = t->zahyo[segs[s][0]];
        const double* b = t->zahyo[segs[s][1]];
        const int r = zxa311_xy(a[0], a[1], b[0], b[1], p[0], p[1], qor::kTolBatch);
        if (r == 2 || r == 3 || r == 4) k = s;
    }
    if (k < 0) return;
    const double* ut = t->buzaiz[k][0];
    double vt[3];
    copy(t->buzaiz[k][yoko2 ? 1 : 2], vt);
    if (hantei) negate(vt);
    if (!zflg) {
        double vv[3];
        cross(ut, u, vv);
        unit(vv);
        const double d = std::fabs(dot(vt, vv));
        if (d < kParaLo || d > kParaHi) return;
    }
    if (yoko) {
        cross(u, vt, w);
        if (qor_group_yoko_turns(cls) && h->udflg == 0) negate(w);
    } else {
        cross(vt, u, v);
        cross(u, v, w);
        if (qor_group_ud_turns(cls) && ud) {
            negate(v);
            negate(w);
        }
    }
    unit(v);
    unit(w);
}

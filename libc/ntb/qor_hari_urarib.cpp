// qor_hari_urarib: whether a crossing beam gets a back rib on the far side
// of the beam it meets.
#include "libc/ntb/qor_ntb_beamcross.h"
#include "libc/ntb/qor_ntb_boltlay.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line2d.h"
#include "libc/db/qor_db.h"

#include <cmath>

using namespace ntbvec;

namespace {
constexpr double kParTol = static_cast<double>(0.001f);
constexpr double kSame = static_cast<double>(0.1f);
constexpr int kTanbSkip = 6;

ZxVector2d plan_dir(const double* d)
{
    const ZxPoint3d v = pt(d);
    const double l = std::hypot(v.x, v.y);
    return l > 0 ? ZxVector2d{v.x / l, v.y / l} : ZxVector2d{0.0, 0.0};
}
ZxPoint2d plan(const ZxPoint3d& p) { return {p.x, p.y}; }
bool differ(const ZxPoint2d& a, const ZxPoint2d& b) { return std::abs(a.x - b.x) > kSame || std::abs(a.y - b.y) > kSame; }
double plan_dist(const ZxPoint2d& a, const ZxPoint2d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Where L0 meets the plan line of beam x through its gusset centre at end
// `at`, along its axis at end z; *parallel the flag.
ZxPoint2d meet(const ZxPoint2d& p0, const ZxVector2d& d0, int x, const T_kj_harih& hx, int at, int z, int* parallel)
{
    double g[3];
    put(pt(hx.cntz[3 * at]), g);
    qor_buzai_guscntz(1, x, at, g);
    ZxPoint2d q{};
    zx_line_intersect_pd2d(p0, d0, plan(pt(g)), plan_dir(hx.buzaiz[z][0]), kParTol, &q, parallel);
    return q;
}

int answer(int rbuz, int rib, int make0, int make1, int* prib, int* imake)
{
    *prib = rib;
    imake[0] = make0;
    imake[1] = make1;
    return rbuz;
}
}  // namespace

int qor_hari_urarib(int mode, int hari, int elno, int kousa, int seflg, int* rib, int* imake)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    const T_kj_harih* k = kousa >= 0 ? ntb_harih(kousa) : nullptr;
    if (h == nullptr || k == nullptr || seflg < 0 || seflg > 1 || elno < 0 || elno > 1) {
        QOR_DB_OUT;
        return answer(-1, 0, 0, 0, rib, imake);
    }
    const std::int32_t* tori = seflg == 0 ? k->storif : k->etorif;
    const int rtyp = tori[2], rbuz = tori[3];
    const int digit = seflg == 0 ? (k->uraribflg / 10) % 10 : k->uraribflg % 10;
    if (trace) qor_printf(2, __FILE__, __LINE__, "hari,kousa,seflg,rtyp,rbuz,digit=%d %d %d %d %d %d\n", hari, kousa, seflg, rtyp, rbuz, digit);
    if (digit == 1 || (mode == 0 && rbuz >= 0 && (rtyp == 3 || rtyp == 4))) {
        QOR_DB_OUT;
        return answer(rbuz, 0, 0, 0, rib, imake);
    }
    const T_kj_comspec* spec = ntb_comspec();
    const double near = (spec != nullptr ? spec->urarib[1] : 0) + 0.001;

    const ZxPoint2d p0 = plan(pt(h->cntz[3 * elno]));
    const ZxVector2d d0 = plan_dir(h->buzaiz[elno][0]);
    ZxPoint2d q1{};
    int pa = 0;
    zx_line_intersect_pd2d(p0, d0, plan(pt(k->cntz[3 * seflg])), plan_dir(k->buzaiz[seflg][0]), kParTol, &q1, &pa);
    double o1a[3] = {};
    int st = qor_hari_haricrp(1, hari, kousa, seflg, o1a);
    const bool found = st == 0;
    const ZxPoint2d o1 = plan(pt(o1a));

    if (k->nosetori[seflg] != 0) {
        for (int i = 0; i < h->xc; ++i) {
            const T_kj_kousa* x = qor_hari_kousarec(*h, false, i);
            if (x == nullptr || (x->syu != 3 && x->syu != 4) || x->haichip == kousa || x->selfg < 0 || x->selfg > 1) continue;
            const T_kj_harih* hx = x->haichip >= 0 ? ntb_harih(x->haichip) : nullptr;
            if (hx == nullptr || hx->nosetori[x->selfg] != 0) continue;
            int pb = 0;
            const ZxPoint2d q2 = meet(p0, d0, x->haichip, *hx, 0, x->selfg, &pb);
            if (pb == 0 && (mode != 1 || differ(q1, q2)) && plan_dist(q1, q2) < near) {
                QOR_DB_OUT;
                return answer(rbuz, 0, 0, 0, rib, imake);
            }
        }
        QOR_DB_OUT;
        return answer(rbuz, 1, 1, 1, rib, imake);
    }

    const bool hyoko = qor_hari_yoko(*h) != 0, kyoko = qor_hari_yoko(*k) != 0;
    for (int i = 0; i < h->xc; ++i) {
        const T_kj_kousa* x = qor_hari_kousarec(*h, false, i);
        if (x == nullptr || x->selfg < 0 || x->selfg > 1) continue;
        const int z = x->selfg;
        if (hyoko && x->syu == 2) {
            if (!found || st != 0) continue;
            const T_kj_hashirah* s = x->haichip >= 0 ? ntb_hashirah(x->haichip) : nullptr;
            double q2a[3] = {};
            if (s == nullptr || qor_hari_mabacrp(1, 0, hari, x->haichip, z, q2a) != 0) continue;
            const ZxPoint2d q2 = plan(pt(q2a));
            if (differ(o1, q2) && plan_dist(o1, q2) < near && s->tugitype[z] != kTanbSkip) {
                QOR_DB_OUT;
                return answer(rbuz, 0, 0, 0, rib, imake);
            }
        } else if ((x->syu == 3 || x->syu == 4) && x->haichip != kousa) {
            const T_kj_harih* hx = x->haichip >= 0 ? ntb_harih(x->haichip) : nullptr;
            if (hx == nullptr || pa != 0 || hx->nosetori[z] != 0) continue;
            const bool xyoko = qor_hari_yoko(*hx) != 0;
            if (hyoko && !kyoko && (xyoko || kousa < x->haichip)) {
                QOR_DB_OUT;
                return answer(rbuz, 1, 1, 0, rib, imake);
            }
            const ZxPoint2d q2 = meet(p0, d0, x->haichip, *hx, z, z, &st);
            if (st == 0 && (mode != 1 || differ(q1, q2)) && plan_dist(q1, q2) < near) {
                QOR_DB_OUT;
                return answer(rbuz, 0, 0, 0, rib, imake);
            }
        }
    }
    QOR_DB_OUT;
    return answer(rbuz, 1, 1, 0, rib, imake);
}

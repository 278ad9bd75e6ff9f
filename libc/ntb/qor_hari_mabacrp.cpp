// qor_hari_mabacrp: where a beam's axis meets the plane of a stud.
#include "libc/ntb/qor_ntb_beamcross.h"
#include "libc/ntb/qor_ntb_boltlay.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"

#include <cmath>

using namespace ntbvec;

namespace {
constexpr double kTol = static_cast<double>(0.0001f);
constexpr unsigned kRhariBit = 6;  // buzaiflg[2]: curved beam

// A curved beam: the point where the stud's axis meets the element's plane,
// with the arc's axes there, lifted to the upper flange.
void on_arc(int hari, const T_kj_harih& h, const T_kj_hashirah& c, int elno, int pos, ZxPoint3d* p1,
            ZxVector3d* u, ZxVector3d* v, ZxVector3d* w)
{
    ZxPoint3d x{};
    if (zxe030a(pt(h.cntz[3 * elno]), *w, pt(c.cntz), pt(c.buzaiz[0]), kTol, &x) == 0) *p1 = x;
    double ss[3], ee[3], mm[3], at[3], tan[3], rad[3];
    put(pt(h.cntz[0]), ss);
    put(pt(h.cntz[3]), ee);
    put(pt(h.cntz[1]), mm);
    put(*p1, at);
    qor_Rhari_vector(ss, ee, mm, at, tan, rad);
    ZxVector3d u2 = pt(tan), v2 = pt(rad);
    ZxVector3d w2 = cross(u2, v2);
    if (w2.z < 0) {
        w2 = neg(w2);
        v2 = cross(w2, u2);
    }
    if (dot(u2, *u) < 0) {
        u2 = neg(u2);
        v2 = neg(v2);
    }
    *u = u2;
    *v = v2;
    *w = w2;
    int lr = 0, e = 0, dr = 0;
    qor_hari_dir(pos, &lr, &e, &dr);
    double bb = 0, hh = 0, cc = 0, t1 = 0, t2 = 0;
    qor_KZhari(hari, h.glist, lr, &bb, &hh, &cc, &t1, &t2);
    *p1 = add(*p1, *w, hh / 2.0);
}
}  // namespace

int qor_hari_mabacrp(int mode, int mabasu, int hari, int maba, int sekind, double* cr)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    const T_kj_hashirah* c = maba >= 0 ? ntb_hashirah(maba) : nullptr;
    const int pos = c != nullptr ? qor_maba_endpos(*c, sekind) : -1;
    if (trace) qor_printf(2, __FILE__, __LINE__, "mabasu,hari,maba,sekind,pos=%d %d %d %d %d\n", mabasu, hari, maba, sekind, pos);
    if (h == nullptr || c == nullptr || pos < 0) {
        QOR_DB_OUT;
        return 1;
    }
    int dr = 0;
    int elno = qor_hari_zaino(hari, pos, &dr);
    if (elno != 1) elno = 0;
    double ua[3], va[3], wa[3];
    qor_brazahyokei(hari, dr, ua, va, wa);
    ZxVector3d u = pt(ua), v = pt(va), w = pt(wa);

    ZxPoint3d p1{};
    if (qor_hari_yoko_cross(hari, *h)) {
        p1 = pt(h->cntz[0]);
    } else {
        double f[3] = {}, fw[3] = {};
        qor_hari_Fpoint(hari, 0, pos, 1, f, fw, 0);
        p1 = pt(f);
        if (qor_bit_get(h->buzaiflg[2], kRhariBit) != 0) on_arc(hari, *h, *c, elno, pos, &p1, &u, &v, &w);
    }

    ZxPoint3d o = pt(c->cntz);
    if (mode == 1) {
        double g[3];
        put(o, g);
        qor_buzai_guscntz(0, maba, 0, g);
        o = pt(g);
    }
    ZxVector3d n = pt(c->buzaiz[2]);
    const ZxVector3d b1 = pt(c->buzaiz[1]);
    const ZxVector3d a1 = unit({b1.x, b1.y, 0.0});
    const ZxVector3d a2 = unit({u.x, u.y, 0.0});
    if (std::abs(dot(a1, a2)) >= 0.707) n = pt(c->buzaiz[1]);

    ZxPoint3d x{};
    const int st = zxe030a(o, n, p1, u, kTol, &x);
    if (st == 0) put(x, cr);
    if (trace) qor_printf(2, __FILE__, __LINE__, "st=%d cr=%f %f %f\n", st, x.x, x.y, x.z);
    QOR_DB_OUT;
    return st;
}

// qor_slvzahyo: the centre of a sleeve on its beam.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"

#include <cmath>

namespace {

constexpr double kCosTol = 0.00001;  // line and plane taken as parallel below this cosine

ZxPoint3d pt(const double* v) { return {v[0], v[1], v[2]}; }
ZxPoint3d add(const ZxPoint3d& a, double s, const ZxPoint3d& d) { return {a.x + s * d.x, a.y + s * d.y, a.z + s * d.z}; }

void trace3(int line, const char* fmt, const ZxPoint3d& p) { qor_printf(1, __FILE__, line, fmt, p.x, p.y, p.z); }

}  // namespace

void qor_slvzahyo(int hari, int gassyou, int nks, double sei, int nslv, double z[3])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, " >>> hari,gassyou=%d %d\n", hari, gassyou);
        qor_printf(1, __FILE__, __LINE__, " >>> nks,nslv=%d %d\n", nks, nslv);
        qor_printf(1, __FILE__, __LINE__, " >>> sei=%f\n", sei);
    }
    ZxPoint3d result{0.0, 0.0, 0.0};
    const T_kj_harih* h = ntb_harih(hari);
    const T_kj_sleeve* sl = QorValidAt(kj_sleeve, ntb_inp_entry(KJ_SLEEVE_MEMNO), nslv);
    if (nks != 0 && nks != 1) nks = 0;
    if (h && sl) {
        const double slv = sl->slv;
        const double lev = sl->lev;
        const int zhoko = sl->zhoko;
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, " --- slv,lev=%f %f\n", slv, lev);
            qor_printf(1, __FILE__, __LINE__, " --- zhoko(%d)\n", zhoko);
        }
        const ZxPoint3d u = pt(h->buzaiz[nks][0]);
        ZxPoint3d w = pt(h->buzaiz[nks][2]);
        const bool sideways = (h->buzaiflg[0] & (0x80 >> 5)) != 0;
        if (!sideways && h->udflg == 1) w = {-w.x, -w.y, -w.z};
        const ZxPoint3d vt{0.0, 0.0, 1.0};
        if (trace) {
            trace3(__LINE__, " ---  u=%f %f %f\n", u);
            trace3(__LINE__, " ---  w=%f %f %f\n", w);
            trace3(__LINE__, " --- vt=%f %f %f\n", vt);
        }
        ZxPoint3d uu{h->buzaiz[0][0][0], h->buzaiz[0][0][1], 0.0};
        const double ul = std::hypot(uu.x, uu.y);
        if (ul > 0.0) uu = {uu.x / ul, uu.y / ul, 0.0};
        const ZxPoint3d p3{h->cntz[0][0], h->cntz[0][1], 0.0};
        const ZxPoint3d p0 = add(p3, slv, uu);
        result = p0;
        if (trace) {
            trace3(__LINE__, "p3=%f %f %f\n", p3);
            trace3(__LINE__, "p0=%f %f %f\n", p0);
        }
        ZxPoint3d p1{};
        if (zxe030a(p0, uu, pt(h->cntz[3 * nks]), u, kCosTol, &p1) == 0) {
            if (trace) trace3(__LINE__, "p1=%f %f %f\n", p1);
            const T_kj_comspec* spec = ntb_comspec();
            const int specBasis = spec ? spec->slvlevel : 0;
            const int b = sl->levflg == 1 ? 3 : specBasis;
            const ZxPoint3d d = zhoko == 1 ? vt : w;
            if (b == 2) {
                result = add(p1, lev, d);
            } else if (b == 1) {
                const ZxPoint3d q = add(p1, sei / 2.0, w);
                ZxPoint3d p1b{};
                if (zxe030a(p0, uu, q, u, kCosTol, &p1b) == 0) {
                    if (trace) {
                        trace3(__LINE__, "p2=%f %f %f\n", q);
                        trace3(__LINE__, "p3=%f %f %f\n", p1b);
                    }
                    result = add(p1b, lev, d);
                }
            } else if (b == 0 || b == 3) {
                const int js = (gassyou && nks == 1) ? 1 : 0;
                const int je = gassyou ? 2 : 1;
                if (trace) qor_printf(1, __FILE__, __LINE__, "js,je=%d %d\n", js, je);
                ZxPoint3d A = pt(h->zahyo[js]);
                ZxPoint3d B = pt(h->zahyo[je]);
                if (specBasis == 3 && sl->levflg != 1) {
                    if (const T_kj_kihtouri* s = QorValidAt(kj_kihtouriz, ntb_inp_entry(KJ_KIHTOURIZ_MEMNO), h->kai)) {
                        A.z = B.z = s->glz;
                    }
                }
                ZxPoint3d t{B.x - A.x, B.y - A.y, B.z - A.z};
                const double tl = std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z);
                if (tl > 0.0) t = {t.x / tl, t.y / tl, t.z / tl};
                ZxPoint3d p33{};
                if (zxe030a(p0, uu, A, t, kCosTol, &p33) == 0) {
                    if (trace) {
                        trace3(__LINE__, "p0=%f %f %f\n", p0);
                        trace3(__LINE__, "uu=%f %f %f\n", uu);
                        trace3(__LINE__, "t=%f %f %f\n", t);
                        trace3(__LINE__, "vt=%f %f %f\n", vt);
                        qor_printf(1, __FILE__, __LINE__, "zahyo[%d]=%f %f %f\n", js, A.x, A.y, A.z);
                        trace3(__LINE__, "p33=%f %f %f\n", p33);
                    }
                    if (zhoko == 1) {
                        result = {p1.x, p1.y, p33.z + lev};
                    } else {
                        const ZxPoint3d px{p1.x, p1.y, p33.z};
                        if (trace) trace3(__LINE__, "px=%f %f %f\n", px);
                        result = add(px, lev, w);
                    }
                }
            }
        }
    }
    z[0] = result.x;
    z[1] = result.y;
    z[2] = result.z;
    if (trace) qor_printf(1, __FILE__, __LINE__, " <<< z=%f %f %f\n", z[0], z[1], z[2]);
    QOR_DB_OUT;
}

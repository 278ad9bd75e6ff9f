// qor_haricenter: the centre line of a beam.
#include "libc/ntb/qor_ntb_beamline.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"

#include <cmath>
#include <cstring>

namespace {

using namespace ntbvec;

constexpr unsigned kGableBit = 4;    // buzaiflg[0]: gable beam
constexpr unsigned kPassBit = 4;     // buzaiflg[2]: the centre line was computed
constexpr unsigned kMoveBit = 5;     // buzaiflg[2]: the beam has vertical move input
constexpr unsigned kCurvedBit = 6;   // buzaiflg[2]: curved beam
const double kLevelTol = static_cast<double>(0.1f);
const double kParallelTol = static_cast<double>(1e-4f);

void set_bit(std::uint8_t& flags, unsigned n) { qor_bit('1', &flags, n); }

bool is_gable(int hari)
{
    const T_kj_harih* p = hari >= 0 ? ntb_harih(hari) : nullptr;
    return p != nullptr && qor_bit_get(p->buzaiflg[0], kGableBit) != 0;
}

// The line through p along d cut with the plane through o of normal n; a
// line parallel to the plane leaves *out.
void cut(const ZxPoint3d& p, const ZxVector3d& d, const ZxPoint3d& o, const ZxVector3d& n, ZxPoint3d* out)
{
    ZxPoint3d r = *out;
    if (zxe030a(o, n, p, d, kParallelTol, &r) == 0) *out = r;
}

// A point of the record read by bytes (design points need not be 8-aligned).
ZxPoint3d ld(const void* p)
{
    double v[3];
    std::memcpy(v, p, sizeof v);
    return {v[0], v[1], v[2]};
}

bool on_beam(int t) { return t == 0 || t == 3 || t == 4; }

}  // namespace

void qor_haricenter(int hari, double (*cen)[3], double (*uvw)[3][3], int kyousei)
{
    T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h == nullptr || qor_bit_get(h->buzaiflg[2], kCurvedBit) != 0) return;
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    int hoko = 0, gas = 0, yoko = 0, rh = 0;
    qor_harizoku(hari, &hoko, &gas, &yoko, &rh);
    if (gas != 1) gas = 0;
    double zrc = 0.0;
    if (gas != 0) qor_hari_gaszure(hari, &zrc);
    int imove = 0;
    const int seinp = qor_hari_moveinp(hari, QOR_MOVE_LEVEL, &imove);
    const T_kj_inphari* inp = h->inpP >= 0 ? ntb_inphari(h->inpP) : nullptr;
    const int nera[2] = {inp != nullptr ? inp->neraitype[0] : 0, inp != nullptr ? inp->neraitype[1] : 0};
    const int fla[2] = {inp != nullptr ? inp->flatype[0] : 0, inp != nullptr ? inp->flatype[1] : 0};
    if (trace) qor_printf(2, __FILE__, __LINE__, "hari(%d), gas(%d), yoko(%d), seinp(%d)\n", hari, gas, yoko, seinp);

    const int nseg = gas != 0 ? 2 : 1;
    const int spnt[2] = {0, 2}, epnt[2] = {gas != 0 ? 2 : 1, 1};
    const double tenba0 = h->tenba;
    double tenba = tenba0, stlevel = h->stlevel, stlevel2 = gas != 0 ? h->stlevel2 : 0.0;
    int lr = -1;
    for (int i = 0; i < nseg; ++i) {
        const bool first = i == 0, last = i == nseg - 1;
        const auto point = [&](int p, bool moved) {
            if (!moved) return ld(h->dzahyo[p]);
            return gas != 0 && p == 2 ? ld(h->dzahyo[2]) : ld(h->zahyo[p]);
        };
        ZxPoint3d cs = point(spnt[i], seinp == 1 || seinp == 3);
        ZxPoint3d ce = point(epnt[i], seinp == 2 || seinp == 3);
        const ZxPoint3d svcs = cs, svce = ce;
        ZxVector3d u = dir(cs, ce);
        const bool zflg = std::fabs(cs.z - ce.z) <= kLevelTol;

        int storit = h->storif[0], etorit = h->etorif[0];
        if (nera[0] == 0 || nera[0] == 2) storit = 0;
        if (nera[1] == 0 || nera[1] == 2) etorit = 0;
        int stori = -1, etori = -1;
        if (kyousei == 0) {
            if ((etorit == 3 || etorit == 4) && is_gable(h->etorif[1])) etori = h->etorif[1];
            if ((storit == 3 || storit == 4) && is_gable(h->storif[1])) stori = h->storif[1];
        }
        set_bit(h->buzaiflg[2], kPassBit);
        if (imove == 1) set_bit(h->buzaiflg[2], kMoveBit);
        int smove = 0, emove = 0, sntype = 0, entype = 0, awase = 0;
        lr = -1;
        const bool tawase = on_beam(storit) && on_beam(etorit) && !(((storit != 0) != (etorit != 0)) && h->setgo != 0);
        double a[3], b[3];
        const auto load = [&] {
            put(cs, a);
            put(ce, b);
        };
        const auto keep = [&] {
            cs = pt(a);
            ce = pt(b);
        };
        if (last) {
            if (etori >= 0 && (seinp == 2 || seinp == 3)) {
                int ir = 1;
                load();
                qor_haricenter_hawase(1, hari, etori, a, b, &entype, &ir);
                keep();
                if (ir == 0) {
                    emove = 1;
                    lr = 1;
                    awase = 1;
                }
            }
            if (tawase) {
                load();
                const int r = qor_haricenter_tawase(1, hari, &entype, a, b);
                keep();
                if (r == 0 && gas == 0) emove = 1;
            }
        }
        if (first) {
            if (stori >= 0 && (seinp == 1 || seinp == 3)) {
                int ir = 1;
                load();
                qor_haricenter_hawase(0, hari, stori, a, b, &sntype, &ir);
                keep();
                if (ir == 0) {
                    smove = 1;
                    lr = 0;
                    awase = 1;
                }
            }
            if (tawase) {
                load();
                const int r = qor_haricenter_tawase(0, hari, &sntype, a, b);
                keep();
                if (r == 0 && gas == 0) smove = 1;
            }
        }
        if (seinp != 0) {
            const ZxPoint3d cs0 = cs, ce0 = ce;
            double ccs[3], cce[3], ccc[3];
            const auto from_start = [&](const ZxPoint3d& s0, const double* other) {
                put(s0, ccs);
                for (int k = 0; k < 3; ++k) ccc[k] = other[k];
                qor_haricenter_hawase2(0, hari, stori, ccs, ccc);
            };
            const auto from_end = [&](const ZxPoint3d& e0) {
                for (int k = 0; k < 3; ++k) ccc[k] = ccs[k];
                put(e0, cce);
                qor_haricenter_hawase2(1, hari, etori, ccc, cce);
            };
            put(cs, ccs);
            put(ce, cce);
            if (first) {
                double other[3];
                put(ce, other);
                from_start(cs0, other);
            }
            if (last) from_end(ce0);
            if (gas == 0 && stori >= 0 && etori >= 0 && fla[0] > 0 && fla[1] > 0) {
                for (int k = 0; k < 2; ++k) {
                    const double dd = std::fabs(dot(dir(pt(ccs), pt(cce)), u));
                    if (dd >= 0.9999 && dd <= 1.0001) break;
                    const double other[3] = {cce[0], cce[1], cce[2]};
                    from_start(cs0, other);
                    from_end(ce0);
                }
            }
            cs = pt(ccs);
            ce = pt(cce);
        }
        if (smove == 1 || emove == 1 || sntype == 6 || entype == 6) {
            const ZxVector3d uv = unit({u.x, u.y, 0.0});
            if (smove == 1 && emove == 0 && entype != 2 && zflg) {
                cut(cs, u, svce, uv, &ce);
                awase = 1;
            } else {
                if (!zflg && entype == 6) {
                    cut(cs, uv, svce, uv, &ce);
                    awase = 1;
                }
                if (emove == 1 && smove == 0 && sntype != 2 && zflg) {
                    cut(ce, u, svcs, uv, &cs);
                    awase = 1;
                } else if (!zflg && sntype == 6) {
                    cut(ce, uv, svcs, uv, &cs);
                    awase = 1;
                }
            }
            u = dir(cs, ce);
            const ZxPoint3d c0 = cs, e0 = ce;
            cut(c0, u, svcs, uv, &cs);
            cut(e0, u, svce, uv, &ce);
        }
        if (trace) {
            qor_printf(2, __FILE__, __LINE__, "smove,emove,sntype,entype,awase,lr=%d %d %d %d %d %d\n", smove, emove,
                       sntype, entype, awase, lr);
        }

        const bool seg2 = gas != 0 && i == 1;
        double lvs = h->level[0], lve = h->level[2];
        if (gas != 0 && i == 0) lve = h->glevel[0];
        if (seg2) lvs = h->glevel[1];
        if (!(smove != 0 && awase != 0)) lvs += tenba0;
        if (!(emove != 0 && awase != 0)) lve += tenba0;
        tenba = (smove != 0 || emove != 0) && awase != 0 ? 0.0 : tenba0;
        const int st = seg2 ? h->sttype2 : h->sttype;
        const double stv = seg2 ? h->stlevel2 : h->stlevel;
        if (st == 0) {
            lvs += stv;
            lve += stv;
        }
        double zr1 = h->zure[0], zr2 = h->zure[1];
        if (gas != 0 && i == 0) zr2 = zrc;
        if (seg2) zr1 = zrc;
        if (trace) qor_printf(2, __FILE__, __LINE__, "lvs,lve,zr1,zr2=%f %f %f %f\n", lvs, lve, zr1, zr2);

        double uu[3], v[3], w[3], s3[3], e3[3], ps[3], pe[3];
        put(u, uu);
        qor_harikoubai(hari, lr, kyousei, uu, v, w);
        put(cs, s3);
        put(ce, e3);
        qor_hari_cntz(hari, s3, e3, uu, v, w, lvs, lve, zr1, zr2, ps, pe);
        put(dir(pt(ps), pt(pe)), uu);
        for (int k = 0; k < 3; ++k) {
            cen[2 * i][k] = ps[k];
            cen[2 * i + 1][k] = pe[k];
        }
        qor_harikoubai(hari, lr, kyousei, uu, v, w);
        for (int k = 0; k < 3; ++k) {
            uvw[i][0][k] = uu[k];
            uvw[i][1][k] = v[k];
            uvw[i][2][k] = w[k];
        }
        double kept = stv;
        if (st == 1) {
            cen[2 * i][2] += stv;
            cen[2 * i + 1][2] += stv;
            const ZxVector3d ax = pt(yoko != 0 ? v : w);
            ZxPoint3d q = pt(ps);
            cut(pt(ps), ax, pt(cen[2 * i]), ax, &q);
            kept = dist(pt(ps), q);
            if (stv < 0.0) kept = -kept;
        }
        if (st == 0 || st == 1) {
            if (seg2) stlevel2 = kept;
            else stlevel = kept;
        }
    }
    if (gas == 0) {
        for (int k = 0; k < 3; ++k) {
            cen[2][k] = cen[0][k];
            cen[3][k] = cen[1][k];
            for (int m = 0; m < 3; ++m) uvw[1][m][k] = uvw[0][m][k];
        }
    }
    double v0[3], w0[3], v1[3], w1[3];
    qor_harikoubai(hari, -1, kyousei, uvw[0][0], v0, w0);
    qor_harikoubai(hari, -1, kyousei, uvw[1][0], v1, w1);
    const double slen = dot(pt(yoko != 0 ? v0 : w0), sub(pt(cen[0]), ld(h->dzahyo[0])));
    const double elen = dot(pt(yoko != 0 ? v1 : w1), sub(pt(cen[3]), ld(h->dzahyo[1])));
    h->level[0] = slen;
    h->level[1] = slen;
    h->level[2] = elen;
    h->glevel[0] = slen;
    h->glevel[1] = elen;
    h->tenba = tenba;
    h->sttype = 1;
    h->stlevel = stlevel;
    h->sttype2 = 1;
    h->stlevel2 = gas != 0 ? stlevel2 : 0.0;
    if (trace) qor_printf(2, __FILE__, __LINE__, "slen,elen,tenba=%f %f %f\n", slen, elen, tenba);
    QOR_DB_OUT;
}

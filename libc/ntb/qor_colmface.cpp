// qor_colmface: the faces of a column along a beam that ends at it, the
// outline edge the beam meets and the fit checks of the beam's flange.
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned kRhariBit = 6;  // buzaiflg[2]: curved beam
constexpr double kTol01 = static_cast<double>(0.1f);
// out_error marks: the column outline is not met, a flange runs off the flat
// of the face (start, end), the beam axis misses a stud's axis (start, end).
constexpr int kErrNoEdge = 1;
constexpr int kErrFlange[2] = {10, 100};
constexpr int kErrSkew[2] = {1000, 10000};
// Room of the column outline (steel section or SRC skeleton).
constexpr int kFacePoints = std::max(KZDAN_POINT_MAX, SRC_GAIKEI_POINTS);

double dot2(const ZxPoint2d& a, const ZxPoint2d& b) { return a.x * b.x + a.y * b.y; }
ZxPoint2d sub2(const ZxPoint2d& a, const ZxPoint2d& b) { return {a.x - b.x, a.y - b.y}; }

// The corner allowance of a column face: a box column's corner radius, or
// for a radius below the wall thickness two (depth below 400) or three
// thicknesses; 0 for group 30 and for other sections.
double corner_allowance(const T_kj_hashiralist& l, int kjo)
{
    if (kjo != KZM_KJO_COLM || _KQ(l.kcode, _KZM) == 30) return 0.0;
    const double depth = l.size[0][0], t = l.size[0][2], r = l.size[0][3];
    if (r < t) return depth < 400.0 ? 2.0 * t : 3.0 * t;
    return r;
}

}  // namespace

int qor_colmface(int echk, int kflg, int ncol, int nhari, int tanb, const double* sxyz, const double* exyz,
                 double* face, double* saks)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "echk,kflg,tanb=%d %d\n", echk, kflg);
        qor_printf(1, __FILE__, __LINE__, "ncol,nhari=%d %d\n", ncol, nhari);
        qor_printf(1, __FILE__, __LINE__, "sxyz=%f %f %f\n", sxyz[0], sxyz[1], sxyz[2]);
        qor_printf(1, __FILE__, __LINE__, "exyz=%f %f %f\n", exyz[0], exyz[1], exyz[2]);
    }
    const T_kj_hashirah* col = ntb_hashirah(ncol);
    const T_kj_hashiralist* cl = col != nullptr ? ntb_hashiralist(col->clistp) : nullptr;
    T_kj_harih* h = ntb_harih(nhari);
    if (col == nullptr || cl == nullptr || h == nullptr || (tanb != 0 && tanb != 1)) {
        QOR_DB_OUT;
        return -1;
    }

    // 1. The beam line; a curved beam by its tangent at the column.
    double S[3] = {sxyz[0], sxyz[1], sxyz[2]}, E[3] = {exyz[0], exyz[1], exyz[2]};
    if (qor_bit_get(h->buzaiflg[2], kRhariBit) != 0) {
        const double* ss = h->cntz[0];
        const double* mm = h->cntz[1];
        const double* ee = h->cntz[3];
        const double* at = tanb == 0 ? ss : ee;
        double tv[3] = {}, rv[3] = {};
        qor_Rhari_vector(ss, ee, mm, at, tv, rv);
        const ZxPoint3d a = ntbvec::pt(at);
        const ZxVector3d t = ntbvec::unit(ntbvec::pt(tv));
        const ZxPoint3d foot = ntbvec::add(a, t, ntbvec::dot(ntbvec::sub(ntbvec::pt(mm), a), t));
        double* near = tanb == 0 ? S : E;
        double* far = tanb == 0 ? E : S;
        for (int k = 0; k < 3; ++k) near[k] = at[k];
        ntbvec::put(foot, far);
    }

    // 2. The column section.
    int syu = 0, kjo = 0, mai = 0;
    qor_kouzai(_KQ(cl->kcode, _KZM), &syu, &kjo, &mai);
    const bool maru = kjo == KZM_KJO_PIPE;
    if (trace) qor_printf(1, __FILE__, __LINE__, "maru=%d\n", maru ? 1 : 0);
    const ZxPoint2d C{col->zure[0], col->zure[1]};
    if (trace) qor_printf(1, __FILE__, __LINE__, "zx,zy=%f %f\n", C.x, C.y);

    // 3. The column end nearer to the beam's joint point.
    const ZxPoint3d jp = ntbvec::pt(h->zahyo[tanb]);
    const int csflg = ntbvec::dist(jp, ntbvec::pt(col->zahyo[0])) > ntbvec::dist(jp, ntbvec::pt(col->zahyo[1])) ? 1 : 0;
    if (trace) qor_printf(1, __FILE__, __LINE__, "csflg=%d\n", csflg);

    // 4. The beam's direction away from the column, its end and offsets.
    const double* pt = tanb == 0 ? S : E;
    const double* other = tanb == 0 ? E : S;
    ZxPoint2d v{other[0] - pt[0], other[1] - pt[1]};
    if (const double l = std::hypot(v.x, v.y); l > 0.0) v = {v.x / l, v.y / l};
    const ZxVector3d uv3 = ntbvec::dir(ntbvec::pt(other), ntbvec::pt(pt));
    double uv[3];
    ntbvec::put(uv3, uv);
    double re = 0.0;
    qor_harikijun(nhari, tanb, &re);
    double b = 0.0, hh = 0.0, cc = 0.0, t1 = 0.0, t2 = 0.0;
    qor_KZhari(nhari, h->glist, tanb, &b, &hh, &cc, &t1, &t2);
    const double fln = b / 2.0;
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "xy=(%f,%f)-(%f,%f)\n", S[0], S[1], E[0], E[1]);
        qor_printf(1, __FILE__, __LINE__, "vx,vy=%f %f\n", v.x, v.y);
        qor_printf(1, __FILE__, __LINE__, "re=%f\n", re);
        qor_printf(1, __FILE__, __LINE__, "pt=(%f, %f, %f)\n", pt[0], pt[1], pt[2]);
        qor_printf(1, __FILE__, __LINE__, "uv=(%f, %f, %f)\n", uv[0], uv[1], uv[2]);
        qor_printf(1, __FILE__, __LINE__, "fln=%f \n", fln);
    }
    const ZxPoint2d Q{pt[0], pt[1]};
    const ZxPoint2d base{col->zahyo[csflg][0], col->zahyo[csflg][1]};
    const double cv = dot2(C, v);

    // 5. A round column: the faces a radius either side of its centre, the
    //    near one where an off-centre beam meets the circle.
    if (maru) {
        int n0 = 0;
        double t0[KZDAN_POINT_MAX][2] = {};
        qor_colmdan(0, ncol, &n0, t0);
        const double r = n0 >= 2 ? t0[1][0] / 2.0 : 0.0;
        face[0] = cv - r + re;
        face[1] = cv + re;
        face[2] = cv + r + re;
        const ZxPoint2d cen{base.x + C.x, base.y + C.y};
        const ZxPoint2d d = sub2(cen, Q);
        const double r3 = std::fabs(d.x * v.y - d.y * v.x);
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, " r=%f\n", r);
            qor_printf(1, __FILE__, __LINE__, " face[2]=%f\n", face[2]);
            qor_printf(1, __FILE__, __LINE__, " czahyo=(%f,%f)\n", cen.x, cen.y);
            qor_printf(1, __FILE__, __LINE__, " gzahyo=(%f,%f)\n", Q.x, Q.y);
            qor_printf(1, __FILE__, __LINE__, " r3=%f, face[2]=%f\n", r3, face[2]);
        }
        if (r > r3 - kTol01) {
            // A line within the tolerance outside the circle touches it.
            const double rl = std::sqrt(std::max(0.0, r * r - r3 * r3));
            const double f2 = cv + rl + re;
            if (trace) qor_printf(1, __FILE__, __LINE__, " r4=%f, rl=%f, face[2]=%f\n", r, rl, f2);
            if (f2 < face[2]) face[2] = f2;
            if (trace) qor_printf(1, __FILE__, __LINE__, " >>> face[2] = %f\n", face[2]);
        }
    }

    // 6. The outline about the column's axis.
    if (trace) qor_printf(1, __FILE__, __LINE__, " --- SRC=[%c]\n", col->SRC != 0 ? col->SRC : ' ');
    ZxPoint2d txy[kFacePoints] = {};
    int nt = 0;
    if (col->SRC == 'C') {
        int dropped = 0;
        double g[3][SRC_GAIKEI_POINTS][3];
        qor_ntb_SRCgaikei(1, 1, 2, ncol, &nt, g, &dropped);
        nt = std::clamp(nt, 0, SRC_GAIKEI_POINTS);
        if (trace) qor_printf(1, __FILE__, __LINE__, " <SRC> cgaic(%d)\n", nt);
        for (int i = 0; i < nt; ++i) {
            txy[i] = {g[1][i][0], g[1][i][1]};
            if (trace)
                qor_printf(1, __FILE__, __LINE__, " <SRC> cgai[1][%d]=(%f, %f, %f)\n", i, g[1][i][0], g[1][i][1],
                           g[1][i][2]);
        }
    } else {
        double t[KZDAN_POINT_MAX][2] = {};
        qor_colmdan(1, ncol, &nt, t);
        nt = std::clamp(nt, 0, KZDAN_POINT_MAX);
        if (trace) qor_printf(1, __FILE__, __LINE__, " < 元 >  nt=%d\n", nt);
        for (int i = 0; i < nt; ++i) {
            txy[i] = {t[i][0], t[i][1]};
            if (trace) qor_printf(1, __FILE__, __LINE__, " < 元 >  txy[%d]=%f %f\n", i, t[i][0], t[i][1]);
        }
    }

    // 7. The far face from the outline; then the outline in place.
    if (!maru) {
        double smin0 = 999999.9;
        for (int i = 0; i < nt; ++i) smin0 = std::min(smin0, dot2(txy[i], v));
        face[0] = smin0 + re;
        face[1] = cv + re;
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "face[0]=%f\n", face[0]);
            qor_printf(1, __FILE__, __LINE__, "face[1]=%f\n", face[1]);
        }
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "nt=%d\n", nt);
    for (int i = 0; i < nt; ++i) {
        txy[i] = {txy[i].x + base.x, txy[i].y + base.y};
        if (trace) qor_printf(1, __FILE__, __LINE__, "txy[%d]=%f %f\n", i, txy[i].x, txy[i].y);
    }

    // 8. The edges the beam line crosses: the nearest to the beam (hen) and
    //    the farthest (hen2).
    const ZxPoint2d Q2{Q.x + v.x, Q.y + v.y};
    int hen = -1, hen2 = -1;
    double smax = -9999999.0, smin = 9999999.0;
    ZxPoint2d pp{};
    for (int i = 0; i + 1 < nt; ++i) {
        ZxPoint2d p{};
        const int par = zx_line_intersect2d(Q, Q2, txy[i], txy[i + 1], 0.001, &p);
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "----i,ir=%d %d\n", i, par);
            qor_printf(1, __FILE__, __LINE__, "t=%f %f\n", txy[i].x, txy[i].y);
            qor_printf(1, __FILE__, __LINE__, "p=%f %f\n", p.x, p.y);
        }
        if (par != 0) continue;
        const int ir = zxa311(txy[i], txy[i + 1], p, 0.01);
        if (trace) qor_printf(1, __FILE__, __LINE__, "ir=%d\n", ir);
        if (ir <= 1) continue;
        const double scl = dot2(sub2(p, Q), v);
        if (trace) qor_printf(1, __FILE__, __LINE__, "scl=%f\n", scl);
        if (scl > smax) {
            smax = scl;
            hen = i;
        }
        if (scl < smin) {
            smin = scl;
            hen2 = i;
            pp = p;
        }
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "hen,hen2=%d %d\n", hen, hen2);
        qor_printf(1, __FILE__, __LINE__, "smax,smin=%f %f\n", smax, smin);
        qor_printf(1, __FILE__, __LINE__, "pp=%f %f\n", pp.x, pp.y);
    }
    if (hen2 >= 0 && !maru) face[0] = smin;

    // 9. The edge met, by the outline's own edge finder; the checks of the
    //    beam end against the column.
    hen = qor_colmhenno(ncol, 0, pt, uv);
    if (h->out_error == 0 && echk == 1) {
        const int ind = qor_colmhenno(ncol, 10, pt, uv);
        if (trace) qor_printf(1, __FILE__, __LINE__, "*********************ind=%d nhari=%d ncol=%d\n", ind, nhari, ncol);
        if (ind == -1) {
            h->out_error = kErrNoEdge;
        } else if (qor_colm_HMtype(0, ncol, csflg) == 2) {
            const ZxPoint3d p0 = ntbvec::pt(pt);
            const ZxSeg3d beam{p0, ntbvec::add(p0, uv3, 1000.0)};
            const ZxPoint3d c0 = ntbvec::pt(col->cntz);
            const ZxSeg3d axis{c0, ntbvec::add(c0, ntbvec::pt(col->buzaiz[0]), 1000.0)};
            ZxPoint3d x{};
            int st = 0;
            zx_seg_intersect3d(0, beam, axis, kTol01, &x, &st);
            if (st == -3) h->out_error = static_cast<std::int16_t>(h->out_error + kErrSkew[tanb]);
        }
        if (trace) qor_printf(1, __FILE__, __LINE__, " -内- hen(%d)\n", hen);
        if (trace) qor_printf(1, __FILE__, __LINE__, " ERROR(%d)\n", static_cast<int>(h->out_error));
    }

    // 10. No edge: the edge most square to the beam (the running maximum
    //     carries on from step 8); else a corner hit may step to the
    //     neighbouring edge.
    if (hen == -1) {
        double best = smax;
        for (int i = 0; i + 1 < nt; ++i) {
            ZxPoint2d t = sub2(txy[i + 1], txy[i]);
            if (const double l = std::hypot(t.x, t.y); l > 0.0) t = {t.x / l, t.y / l};
            const double scl = t.x * v.y - t.y * v.x;
            if (trace) qor_printf(1, __FILE__, __LINE__, "i,scl=%d %f\n", i, scl);
            if (scl > best) {
                best = scl;
                hen = i;
            }
        }
    } else if (hen + 1 < nt) {
        ZxPoint2d p{};
        if (zx_line_intersect2d(Q, Q2, txy[hen], txy[hen + 1], 0.001, &p) == 0) {
            const int ir = zxa311(txy[hen], txy[hen + 1], p, 0.01);
            if (trace) {
                qor_printf(1, __FILE__, __LINE__, "hen,ir=%d %d\n", hen, ir);
                qor_printf(1, __FILE__, __LINE__, "p=%f %f\n", p.x, p.y);
            }
            if (ir == 3 || ir == 4) {
                double t[kFacePoints][2];
                for (int i = 0; i < nt; ++i) {
                    t[i][0] = txy[i].x;
                    t[i][1] = txy[i].y;
                }
                qor_colmhen_reset(nhari, tanb, S, E, ir == 3 ? 0 : 1, nt, t, &hen);
            }
        }
    }

    // 11. The near face on edge hen.
    if (trace) qor_printf(1, __FILE__, __LINE__, "*hen =%d\n", hen);
    ZxPoint2d p{};
    double ss = 0.0;
    bool crossed = false;
    if (hen >= 0 && hen + 1 < nt && zx_line_intersect2d(Q, Q2, txy[hen], txy[hen + 1], 0.001, &p) == 0) {
        crossed = true;
        ss = dot2(sub2(p, Q), v);
        if (!maru) face[2] = ss;
        *saks = ss;
    }

    // 12. The flange must sit on the flat of the face, clear of the corners.
    if (crossed && echk == 1 && h->out_error != kErrNoEdge) {
        const int fix = qor_fixorpin(nhari, tanb);
        if (fix != 0 && fix != 4) {
            const double N = corner_allowance(*cl, kjo);
            const T_kj_harilist* gl = ntb_harilist(h->glist);
            const double O = gl != nullptr && h->endflg[tanb][0] == 1 && h->endflg[tanb][1] == 1 ? gl->wingw : 0.0;
            ZxPoint2d a{}, b2{};
            int st = 0;
            zx_trim_seg2d(0, N, txy[hen].x, txy[hen].y, txy[hen + 1].x, txy[hen + 1].y, kTol01, &a.x, &a.y, &b2.x,
                          &b2.y, &st);
            const ZxPoint2d left{-v.y, v.x};
            bool off = false;
            for (const double side : {O + fln, -(fln + O)}) {
                const ZxPoint2d m{p.x + left.x * side, p.y + left.y * side};
                ZxPoint2d q{};
                if (zx_line_intersect2d(m, {m.x + v.x, m.y + v.y}, txy[hen], txy[hen + 1], 0.001, &q) != 0) continue;
                const int ir = zxa311(a, b2, q, kTol01);
                if (ir == 0 || ir == 1) off = true;
            }
            if (off) h->out_error = static_cast<std::int16_t>(h->out_error + kErrFlange[tanb]);
        }
    }

    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "★★★★★hen=%d\n", hen);
        qor_printf(1, __FILE__, __LINE__, "p =%f %f\n", p.x, p.y);
        qor_printf(1, __FILE__, __LINE__, "ss=%f\n", ss);
        qor_printf(1, __FILE__, __LINE__, "face[0]=%f\n", face[0]);
        qor_printf(1, __FILE__, __LINE__, "face[1]=%f\n", face[1]);
        qor_printf(1, __FILE__, __LINE__, "face[2]=%f\n", face[2]);
        qor_printf(1, __FILE__, __LINE__, "saks=%f\n", *saks);
    }
    QOR_DB_OUT;
    return hen;
}

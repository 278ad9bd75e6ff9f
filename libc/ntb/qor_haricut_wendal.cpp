// qor_haricut_wendal: the Wendal cut of a beam end against a reference plane.
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_beamsec.h"

#include "geometry/zx_line3d.h"
#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"

namespace {
constexpr double kTol = 0.0001;
}  // namespace

void qor_haricut_wendal(int cuttype, const double* hp, const double* hv, int hari, int seflg, double* cutp,
                        double* cutv, double* clr)
{
    using namespace ntbvec;
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const T_kj_harih* h = hari >= 0 && (seflg == 0 || seflg == 1) ? ntb_harih(hari) : nullptr;
    if (!h) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "qor_haricut_wendal: no beam end hari,seflg=%d %d\n", hari, seflg);
        QOR_DB_OUT;
        return;
    }
    // The joint clearance moves the reference plane; a type-11 joint moves it the other way.
    const int nec = qor_harijnt_LCR(hari, h->glist, seflg);
    double d = 0;
    qor_harijnt_clear(hari, seflg, 1, h->glist, nec, &d);
    const int jl = nec >= 0 && nec <= 2 ? h->jlist[nec] : -1;
    const T_kj_tugitelist* j = h->glist >= 0 && jl >= 0 && ntb_harilist(h->glist) ? ntb_tugitelist(jl) : nullptr;
    if (j && h->tugitype[seflg] < 2 && j->jtype == 11) d = -d;
    // The axis pointing into the beam.
    ZxVector3d u = ntbsec::axis(*h, seflg, 0);
    if (seflg == 1) u = neg(u);
    const ZxPoint3d centre = ntbsec::cntz(*h, 3 * seflg);
    const ZxVector3d n = pt(hv);
    const ZxPoint3d q = add(pt(hp), n, d);
    if (trace) qor_printf(1, __FILE__, __LINE__, "hari,seflg,cuttype,d=%d %d %d %f\n", hari, seflg, cuttype, d);

    // Where the section's corner lines along u meet the moved plane.
    double wk[HARI_LEVEL_POINT_MAX][3];
    int nw = 0;
    qor_hariglvdan(0, hari, seflg * 3, &nw, wk);
    ZxPoint3d c[4]{}, p[4]{};
    bool met = nw >= 4;
    for (int k = 0; met && k < 4; ++k) {
        c[k] = pt(wk[k]);
        met = zxe030a(q, n, c[k], u, kTol, &p[k]) == 0;
    }
    ZxVector3d v{};
    if (met) {
        const ZxVector3d dirA = cuttype == 2 ? dir(c[0], c[3]) : dir(c[0], c[1]);
        const ZxVector3d dirB = cuttype == 2 ? dir(p[0], p[1]) : dir(p[0], p[3]);
        v = cross(dirA, dirB);
        if (dot(v, u) < 0) v = neg(v);
        v = unit(v);
    }
    // The cut plane runs through the crossing deepest into the beam.
    ZxPoint3d at{}, m{};
    if (met && len(v) > 0) {
        double deepest = -1000000;
        ZxPoint3d r{};
        for (int k = 0; k < 4; ++k) {
            const double s = dot(sub(p[k], c[k]), u);
            if (s > deepest) {
                deepest = s;
                r = p[k];
            }
        }
        met = zxe030a(r, v, centre, u, kTol, &at) == 0 && zxe030a(pt(hp), n, centre, u, kTol, &m) == 0;
    } else {
        met = false;
    }
    if (!met) {
        // A plane along the beam (or a beam without a section) leaves the end as it is.
        put(centre, cutp);
        put(u, cutv);
        if (trace) qor_printf(1, __FILE__, __LINE__, "qor_haricut_wendal: no cut, nw=%d\n", nw);
        QOR_DB_OUT;
        return;
    }
    put(at, cutp);
    put(v, cutv);
    zx_signed_dist3d_xyz(m.x, m.y, m.z, at.x, at.y, at.z, v, clr);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, " cutp=%f %f %f\n", cutp[0], cutp[1], cutp[2]);
        qor_printf(1, __FILE__, __LINE__, " cutv=%f %f %f\n", cutv[0], cutv[1], cutv[2]);
        qor_printf(1, __FILE__, __LINE__, " clr=%f\n", *clr);
    }
    QOR_DB_OUT;
}

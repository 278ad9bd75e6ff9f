// qor_Rharicross: where lines of a straight beam meet the inner or outer face of a curved beam.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_beamsec.h"

#include "geometry/zx_circle.h"
#include "libc/db/qor_db.h"

namespace {

using namespace ntbvec;

// Tolerances of the circle crossings (single precision).
constexpr double kTol = static_cast<double>(0.1f);
constexpr double kTolPar = static_cast<double>(0.001f);
// A distance at or beyond this never governs.
constexpr double kFarAxis = 99999.0;
constexpr double kFarCorner = 99999.9;

// The circle of one face of the curved beam.
struct Face {
    ZxPoint3d c;
    ZxVector3d n;
    double r;
};

// The crossings of the line through q along the unit direction d with a face;
// the one nearer to `near` (the second when both are as near) into *x and
// the kernel's direction there into *xd. False when the line misses the face.
bool crossing(const Face& f, const ZxPoint3d& q, const ZxVector3d& d, const ZxPoint3d& near, ZxPoint3d* x,
              ZxVector3d* xd)
{
    if (len(d) == 0.0) return false;
    ZxPoint3d pts[2]{};
    ZxVector3d dirs[2]{};
    const int k = zx_line_circle_intersect3d(q, d, f.r, f.c, f.n, kTol, kTolPar, pts, dirs);
    if (k < 1) return false;
    int pick = 0;
    if (k == 2 && !(dist(pts[0], near) < dist(pts[1], near))) pick = 1;
    *x = pts[pick];
    *xd = dirs[pick];
    return true;
}

ZxPoint3d mid(const ZxPoint3d& a, const ZxPoint3d& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

}  // namespace

int qor_Rharicross(int mode, int hari, int seflg, int pair, int c, const double (*gtz)[3], int tori, double (*crz)[3],
                   int* corner, double* dist_out)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    for (int i = 0; i < 3; ++i) crz[i][0] = crz[i][1] = crz[i][2] = 0;
    *corner = 0;
    *dist_out = 0;
    int face = 0;
    const T_kj_harih* t = tori >= 0 ? ntb_harih(tori) : nullptr;
    const T_kj_harih* h = hari >= 0 && (seflg == 0 || seflg == 1) ? ntb_harih(hari) : nullptr;
    if (!t || ((mode == 1 || mode == 2) && !h) || (mode == 0 && pair != 0 && pair != 1) || mode < 0 || mode > 2) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "qor_Rharicross: nothing for mode,hari,seflg,pair,tori=%d %d %d %d %d\n", mode, hari, seflg, pair, tori);
        QOR_DB_OUT;
        return face;
    }
    // The arc of the curved beam and its two faces.
    double ss[3], ee[3], mm[3], centre[3], hvec[3];
    put(ntbsec::cntz(*t, 0), ss);
    put(ntbsec::cntz(*t, 3), ee);
    put(ntbsec::cntz(*t, 1), mm);
    qor_Rhari_normal(ss, ee, mm, centre, hvec);
    double bb = 0, hh = 0, cc = 0, t1 = 0, t2 = 0;
    qor_KZhari(tori, t->glist, 2, &bb, &hh, &cc, &t1, &t2);
    const double radius = t->Rradius;
    const Face faces[2] = {{pt(centre), pt(hvec), radius - bb / 2}, {pt(centre), pt(hvec), radius + bb / 2}};
    if (trace) qor_printf(1, __FILE__, __LINE__, "mode,hari,seflg,tori,R,bb=%d %d %d %d %f %f\n", mode, hari, seflg, tori, radius, bb);

    if (mode == 1 || mode == 2) {
        // The end's axis, through the end point or through the point given.
        const ZxPoint3d end = ntbsec::cntz(*h, 3 * seflg), other = ntbsec::cntz(*h, 3 - 3 * seflg);
        const ZxPoint3d q = mode == 1 ? end : ZxPoint3d{gtz[0][0], gtz[0][1], gtz[0][2]};
        const ZxVector3d u = ntbsec::axis(*h, seflg, 0);
        double best = kFarAxis;
        for (int f = 0; f < 2; ++f) {
            ZxPoint3d x{};
            ZxVector3d xd{};
            if (!crossing(faces[f], q, u, end, &x, &xd)) continue;
            const double d = dist(x, other);
            if (trace) qor_printf(1, __FILE__, __LINE__, " face,x,d=%d %f %f %f %f\n", f, x.x, x.y, x.z, d);
            if (d < best) {
                best = d;
                face = f;
                put(x, crz[0]);
                put(xd, crz[1]);
            }
        }
    } else {
        // The two corner lines of the pair and their middle line, from section 1 to section 0.
        const int k0 = pair == 0 ? 0 : 1, k1 = pair == 0 ? 3 : 2;
        auto at = [&](int s, int k) { return ZxPoint3d{gtz[s * 5 + k][0], gtz[s * 5 + k][1], gtz[s * 5 + k][2]}; };
        const ZxPoint3d first[3] = {at(1, k0), at(1, k1), mid(at(1, k0), at(1, k1))};
        const ZxPoint3d last[3] = {at(0, k0), at(0, k1), mid(at(0, k0), at(0, k1))};
        ZxPoint3d hits[2][3]{};
        double dists[2][2] = {{kFarCorner, kFarCorner}, {kFarCorner, kFarCorner}};
        for (int f = 0; f < 2; ++f) {
            for (int j = 0; j < 3; ++j) {
                const ZxPoint3d& from = c == 0 ? first[j] : last[j];
                const ZxPoint3d& to = c == 0 ? last[j] : first[j];
                ZxPoint3d x{};
                ZxVector3d xd{};
                if (!crossing(faces[f], first[j], dir(first[j], last[j]), to, &x, &xd)) continue;
                hits[f][j] = x;
                if (j < 2) dists[f][j] = dist(x, from);
                if (trace) qor_printf(1, __FILE__, __LINE__, " face,line,x=%d %d %f %f %f\n", f, j, x.x, x.y, x.z);
            }
        }
        double best = kFarCorner;
        for (int f = 0; f < 2; ++f) {
            for (int j = 0; j < 2; ++j) {
                if (dists[f][j] < best) {
                    best = dists[f][j];
                    face = f;
                    *corner = j;
                    *dist_out = best;
                }
            }
        }
        if (best < kFarCorner) {
            for (int j = 0; j < 3; ++j) put(hits[face][j], crz[j]);
        }
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "face,corner,dist=%d %d %f\n", face, *corner, *dist_out);
    QOR_DB_OUT;
    return face;
}

// qor_Chenno: the side of a closed outline that a ray crosses.
//
// Candidates are the sides that face against the ray and whose plane it
// meets; only the first two in side order count. A hit is at a corner
// (kind 1), inside the side (2) or beyond its ends (0). Of two candidates the
// one hit properly wins; two proper hits (the ray passes a corner or crosses
// both sides) are decided by how squarely each side faces the ray.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_vec3.h"

#include "geometry/zx_line3d.h"
#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"

#include <cmath>

namespace {
// Facing and parallel tolerance, 1e-4 in single precision.
constexpr double kFaceTol = static_cast<double>(1e-4f);
// A hit this close to a corner (mm) counts as at the corner.
constexpr double kCornerDist = 1.0;
// The cosine of 45 degrees that decides between two proper hits.
constexpr double kCos45 = 0.7071;

struct Cand {
    int is;        // side number
    int ih;        // hit kind
    ZxPoint3d q;   // where the ray meets the side's plane
    ZxVector3d vt; // the side's normal in the outline's plane
};
}  // namespace

int qor_Chenno(int ichk, const double* pt, const double* uv, int count, const double (*ctz)[3], const double* cv)
{
    using namespace ntbvec;
    QOR_DB_IN;
    const ZxPoint3d p = ntbvec::pt(pt);
    const ZxVector3d u = ntbvec::pt(uv), n = ntbvec::pt(cv), nu = unit(n);
    Cand cand[2]{};
    int nc = 0;
    bool full = false;
    for (int e = 0; e + 1 < count && !full; ++e) {
        const ZxPoint3d a = ntbvec::pt(ctz[e]), b = ntbvec::pt(ctz[e + 1]);
        const ZxVector3d vt = unit(cross(n, dir(a, b)));
        if (!(dot(vt, u) < -kFaceTol)) continue;
        ZxPoint3d q{};
        if (zxe030a(a, vt, p, u, kFaceTol, &q) != 0) continue;
        if (nc == 2) {
            full = true;
            break;
        }
        const double r1 = len(cross(sub(a, q), nu)), r2 = len(cross(sub(b, q), nu));
        int ih = 0;
        if (r1 <= kCornerDist || r2 <= kCornerDist) {
            ih = 1;
        } else {
            const double sc1 = dot(cross(n, sub(q, a)), vt), sc2 = dot(cross(n, sub(q, b)), vt);
            ih = sc1 > 0.0 && sc2 < 0.0 ? 2 : 0;
        }
        cand[nc++] = {e, ih, q, vt};
    }
    int hen = -1;
    if (nc == 1) {
        hen = ichk == 1 && cand[0].ih == 0 ? -1 : cand[0].is;
    } else if (nc == 2) {
        const Cand &c1 = cand[0], &c2 = cand[1];
        if (c1.ih == 0 && c2.ih == 0) {
            if (ichk != 1) {
                auto mid_dist = [&](const Cand& c) {
                    const ZxPoint3d a = ntbvec::pt(ctz[c.is]), b = ntbvec::pt(ctz[c.is + 1]);
                    return dist(c.q, {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2});
                };
                hen = mid_dist(c1) < mid_dist(c2) ? c1.is : c2.is;
            }
        } else if (c1.ih == 0) {
            hen = c2.is;
        } else if (c2.ih == 0) {
            hen = c1.is;
        } else {
            ZxVector3d w{};
            zx_perp_in_plane3d(n, u, kFaceTol, &w);
            w = neg(w);
            const double s1 = dot(w, c1.vt), s2 = dot(w, c2.vt);
            const bool second = c2.is - c1.is < 2 ? (s2 >= kCos45 || s1 < -kFaceTol) : (s1 < kCos45 && s2 >= -kFaceTol);
            hen = second ? c2.is : c1.is;
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(1, __FILE__, __LINE__, "hen=%d\n", hen);
    QOR_DB_OUT;
    return hen;
}

// kih_setten_yanehit2: the roof faces at a plan point (type 0) or at the two
// ends of a segment (types 1 and 2), and whether an end lies on the boundary
// of two faces whose heights there differ (a ridge, valley or step): then
// the result is 1 and the higher face comes first.
#include "libc/kih/qor_kih.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_polygon.h"
#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"
#include "libc/kih/kih_yane.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/numeric.h"

#include <cmath>
#include <utility>

namespace {

// Notes a face at a test point: inside fills both slots, on the outline the
// first free one.
void note(int c, int face, int* p1, int* p2)
{
    if (c == kZxPipRight) {
        *p1 = *p2 = face;
    } else if (c == kZxPipOnEdge || c == kZxPipAtVertex) {
        if (*p1 == -1) *p1 = face;
        else if (*p2 == -1) *p2 = face;
    }
}

}  // namespace

int kih_setten_yanehit2(int type, double kaiz, double sx, double sy, double ex, double ey, int* sp1, int* sp2,
                        int* ep1, int* ep2)
{
    QOR_DB_IN;
    *sp1 = *sp2 = *ep1 = *ep2 = -1;
    int ret = 0;
    const auto faces = QorValid(std::as_const(kj_inpYmen), ntb_inp_entry(KJ_INPYMEN_MEMNO));
    const int n = static_cast<int>(faces.size());
    auto face = [&faces](int i) -> const T_kj_inpYmen& { return faces[static_cast<std::size_t>(i)]; };
    const double tol = qor::kTolBatch;

    if (type == 0) {
        double best = static_cast<double>(-99999.9f);
        for (int i = 0; i < n; ++i) {
            if (!kih::yane_at_level(face(i), kaiz)) continue;
            const int c = kih::yane_class(face(i), sx, sy);
            if (c == kZxPipLeft) continue;
            if (c == kZxPipRight) {
                *sp1 = i;
                break;
            }
            const double h = kih::yane_height(face(i), sx, sy, false);
            if (h - best > tol) {
                if (*sp1 != -1) {
                    *sp2 = *sp1;
                    ret = 1;
                }
                *sp1 = i;
                best = h;
            } else if (*sp1 != -1 && best - h > tol) {
                *sp2 = i;
                ret = 1;
            }
        }
    } else {
        bool kind2 = false;
        for (int i = 0; i < n && !kind2; ++i) kind2 = face(i).syubetu == 2;
        // The test points lie inside the segment: 2 mm from its ends, or with
        // offset faces in the job at its middle (type 1) or its quarters (type 2).
        double dist = 2;
        if (kind2) {
            double len = 0;
            int flag = 0;
            zx_dist2d_tol(sx, sy, ex, ey, tol, &len, &flag);
            dist = len * (type == 1 ? 0.5 : 0.25);
        }
        double tsx = sx, tsy = sy, tex = ex, tey = ey;
        int status = 0;
        zx_trim_seg2d(0, dist, sx, sy, ex, ey, tol, &tsx, &tsy, &tex, &tey, &status);
        for (int i = 0; i < n; ++i) {
            if (!kih::yane_at_level(face(i), kaiz)) continue;
            note(kih::yane_class(face(i), tsx, tsy), i, sp1, sp2);
            note(kih::yane_class(face(i), tex, tey), i, ep1, ep2);
        }
        if (!kind2) {
            const bool start_free = *sp1 == -1 && *sp2 == -1, end_free = *ep1 == -1 && *ep2 == -1;
            for (int i = 0; i < n; ++i) {
                if (!kih::yane_at_level(face(i), kaiz)) continue;
                if (start_free) note(kih::yane_class(face(i), sx, sy), i, sp1, sp2);
                if (end_free) note(kih::yane_class(face(i), ex, ey), i, ep1, ep2);
            }
        }
        // Pair the ends so that a face shared by both ends stands first.
        if (*sp1 != -1 && *sp2 != -1 && *ep1 != -1 && *ep2 != -1) {
            if (*sp1 == *sp2 && *ep1 != *ep2 && *sp1 != *ep1) std::swap(*ep1, *ep2);
            if (*sp1 != *sp2 && *ep1 == *ep2 && *sp1 != *ep1) std::swap(*sp1, *sp2);
        }
        if (*sp1 != -1 && *sp2 != -1 && *sp1 != *sp2) {
            const double z1 = kih::yane_height(face(*sp1), sx, sy, true);
            const double z2 = kih::yane_height(face(*sp2), sx, sy, true);
            if (std::fabs(z1 - z2) > tol) {
                ret = 1;
                if (z2 - z1 > tol) std::swap(*sp1, *sp2);
                *sp2 = -1;
            }
        }
        if (*ep1 != -1 && *ep2 != -1 && *ep1 != *ep2) {
            if (ret == 1) {
                if (*ep2 == *sp1) *ep1 = *ep2;
                *ep2 = -1;
            } else {
                const double z1 = kih::yane_height(face(*ep1), ex, ey, true);
                const double z2 = kih::yane_height(face(*ep2), ex, ey, true);
                if (std::fabs(z1 - z2) > tol) {
                    ret = 1;
                    if (z2 - z1 > tol) std::swap(*ep1, *ep2);
                    *ep2 = -1;
                    if (*sp2 == *ep1) *sp1 = *sp2;
                    *sp2 = -1;
                }
            }
        }
    }
    if (QOR_DB_CHK(1))
        qor_printf(1, __FILE__, __LINE__, "yanehit2 RETURN %d sp1=%d sp2=%d ep1=%d ep2=%d\n", ret, *sp1, *sp2, *ep1,
                   *ep2);
    QOR_DB_OUT;
    return ret;
}

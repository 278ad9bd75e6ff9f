// qor_colm_corner: where a line meets a side of a box column whose corners
// are rounded: on the flat of the side or on a corner's arc.
#include "libc/ntb/qor_ntb_column.h"

#include "geometry/zx_circle.h"
#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_vec3.h"
#include "platform/numeric.h"

namespace {
constexpr int kRoundedBoxGroup = 5;  // the section group of box columns with rounded corners
constexpr double kTolInto = 0.0001;  // the line must run into the side by more than this
}  // namespace

int qor_colm_corner(int colm, int henno, const double* pt0, const double* uv, double* cmp, double* cmv)
{
    QOR_DB_IN;
    using namespace ntbvec;
    for (int k = 0; k < 3; ++k) cmp[k] = cmv[k] = 0.0;
    int icr = -2;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    const T_kj_hashiralist* l = c != nullptr ? ntb_hashiralist(c->clistp) : nullptr;
    if (l == nullptr || _KQ(l->kcode, _KZM) != kRoundedBoxGroup || henno < 0 || henno > 3) {
        QOR_DB_OUT;
        return icr;
    }
    const double rr = l->size[0][3];
    int nt = 0;
    double ctz[COLM_LEVEL_POINT_MAX][3];
    qor_colmglvdan(1, 0, 0, colm, &nt, ctz);
    if (henno + 1 >= nt) {
        QOR_DB_OUT;
        return icr;
    }
    const ZxVector3d cv = pt(c->buzaiz[0]);
    const ZxPoint3d p1 = pt(ctz[henno]), p2 = pt(ctz[henno + 1]);
    const ZxVector3d et = dir(p1, p2);
    const ZxVector3d vt = unit(cross(cv, et));
    const ZxPoint3d p = pt(pt0);
    const ZxVector3d u = pt(uv);
    if (!(dot(vt, u) < -kTolInto)) {
        QOR_DB_OUT;
        return icr;
    }
    ZxPoint3d q1{};
    if (zxe030a(p1, vt, p, u, kTolInto, &q1) != 0) {
        QOR_DB_OUT;
        return icr;
    }
    put(q1, cmp);
    put(vt, cmv);
    icr = -1;
    double r1 = 0.0, r2 = 0.0;
    zx_point_line_dist3d(q1, p1, unit(cv), &r1);
    zx_point_line_dist3d(q1, p2, unit(cv), &r2);
    ZxPoint3d cc{};
    if (r1 < rr - qor::kTolBatch) {
        icr = henno;
        cc = add(add(p1, et, rr), vt, -rr);
    }
    if (r2 < rr - qor::kTolBatch) {
        icr = henno == 3 ? 0 : henno + 1;
        cc = add(add(pt(ctz[icr]), et, -rr), vt, -rr);
    }
    if (icr >= 0) {
        ZxPoint3d pts[2]{};
        ZxVector3d dirs[2]{};
        const int k = zx_line_circle_intersect3d(p, u, rr, cc, unit(cv), qor::kTolBatch, kTolInto, pts, dirs);
        if (k == 0) {
            icr = -2;
        } else {
            // Of two crossings the first met along the line; its tangent.
            const int pick = k == 2 && dot(sub(pts[1], p), u) < dot(sub(pts[0], p), u) ? 1 : 0;
            put(pts[pick], cmp);
            put(unit(cross(unit(cv), dirs[pick])), cmv);
        }
    }
    if (QOR_DB_CHK(3)) qor_printf(2, __FILE__, __LINE__, "colm(%d) henno(%d) icr(%d)\n", colm, henno, icr);
    QOR_DB_OUT;
    return icr;
}

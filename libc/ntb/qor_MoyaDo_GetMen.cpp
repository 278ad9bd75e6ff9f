// qor_MoyaDo_GetMen, qor_MoyaDo_ChkIttai, qor_MoyaDo_GetIttaiOyako,
// qor_MoyaDo_GetMenLoop: side faces of purlins and girts, the test whether
// two members may be made as one piece, the members of a one-piece group,
// and the face polygon between two plan segments.
#include "libc/ntb/qor_ntb_cleat.h"

#include "geometry/zx_clip.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_offset.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_pointlist.h"
#include "geometry/zx_polygon.h"
#include "geometry/zx_segrel2d.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"
#include "platform/numeric.h"

#include <cmath>
#include <utility>

namespace {

// Face corners that coincide in the frame (an edge-on face) and the cut of
// one face's edges against the other face, within 0.1.
constexpr double kTol = qor::kTolBatch;
// A face edge lies along the member when |cos| is within 0.9 to 1.1.
constexpr double kAlongMin = 0.9;
constexpr double kAlongMax = 1.1;
// zxc402 keeps at most three pieces of an edge.
constexpr int kPieces = 3;

// Points of the packed records are read element by element.
#define REC_PT(a) (ZxPoint3d{(a)[0], (a)[1], (a)[2]})

ZxPoint2d in_frame(const ZxMatrix3& mat, const ZxPoint3d& p)
{
    ZxPoint3d l{};
    zxd010(p, {0.0, 0.0, 0.0}, mat, &l);
    return {l.x, l.y};
}

// The member's axes as the rows of a matrix.
ZxMatrix3 axes_rows(const T_kj_moyadouh& m)
{
    ZxMatrix3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[3 * i + j] = m.buzaiz[i][j];
    return r;
}

// Unit direction of a plan edge; (0, 0) for a point.
ZxVector2d edge_dir(const ZxPoint2d& a, const ZxPoint2d& b)
{
    ZxVector2d u{b.x - a.x, b.y - a.y};
    zx_normalize2d(&u);
    return u;
}

}  // namespace

void qor_MoyaDo_GetMen(const ZxMatrix3& mat, const QorRecords<T_kj_moyadouh>& moyado_h, int moya,
                       ZxPoint2d loop[5])
{
    const T_kj_moyadouh* m = moya < 0 ? nullptr : moyado_h.at(moya);
    if (!m) return;
    for (int c = 0; c < 4; ++c) {
        const int d = (c + 1) % 4;
        const ZxPoint2d c1 = in_frame(mat, REC_PT(m->gaiz[c][0]));
        const ZxPoint2d c2 = in_frame(mat, REC_PT(m->gaiz[c][1]));
        const ZxPoint2d d1 = in_frame(mat, REC_PT(m->gaiz[d][0]));
        const ZxPoint2d d2 = in_frame(mat, REC_PT(m->gaiz[d][1]));
        double dist = 0.0;
        int flag = 0;
        zx_dist2d_tol(c1.x, c1.y, d1.x, d1.y, kTol, &dist, &flag);
        if (flag == 1) continue;
        loop[0] = c1;
        loop[1] = c2;
        loop[2] = d2;
        loop[3] = d1;
        loop[4] = c1;
        break;
    }
    zxc219(5, loop, kZxClockwise, loop);
}

int qor_MoyaDo_ChkIttai(const QorRecords<T_kj_moyadouh>& moyado_h, int a, int b)
{
    const T_kj_moyadouh* ma = a < 0 ? nullptr : moyado_h.at(a);
    if (!ma) return 0;
    ZxMatrix3 frame{};
    zx_transpose3x3(axes_rows(*ma), &frame);
    const ZxPoint2d p0 = in_frame(frame, REC_PT(ma->cntz[0]));
    const ZxPoint2d p1 = in_frame(frame, REC_PT(ma->cntz[1]));
    ZxVector2d dir{};
    zx_unit_vector2d(p0, p1, &dir);

    ZxPoint2d A[5] = {};
    ZxPoint2d B[5] = {};
    qor_MoyaDo_GetMen(frame, moyado_h, a, A);
    qor_MoyaDo_GetMen(frame, moyado_h, b, B);

    int count = 0;
    int mode = kZxOrientUnknown;
    for (int e = 0; e < 4; ++e) {
        ZxSeg2d pieces[kPieces] = {};
        int codes[kPieces] = {};
        int np = kPieces;
        int status = 0;
        zxc402(1, 5, A, B[e].x, B[e].y, B[e + 1].x, B[e + 1].y, kTol, &mode, &np, pieces, codes, &status);
        const ZxVector2d u = edge_dir(B[e], B[e + 1]);
        for (int p = 0; p < np && p < kPieces; ++p) {
            if (codes[p] == kZxPieceRight) return -1;
            if (codes[p] != kZxPieceOnEdge) continue;
            const double c = std::fabs(u.x * dir.x + u.y * dir.y);
            if (c < kAlongMin || c > kAlongMax) return -1;
            ++count;
        }
    }
    return count;
}

void qor_MoyaDo_GetIttaiOyako(const void* /*rec*/, const QorRecords<T_kj_moyadouh>& moyado_h, int moya, int nmax,
                              int* n, int* list)
{
    if (nmax < 1) {
        *n = 0;
        return;
    }
    for (int i = 0; i < nmax; ++i) list[i] = -1;
    *n = 1;
    list[0] = moya;
    const T_kj_moyadouh* m = moya < 0 ? nullptr : moyado_h.at(moya);
    if (!m || m->itai[0] == 0) return;
    if (m->itai[0] == 2) list[0] = m->itai[1];
    // The chain from the parent: its first member, then each member's next;
    // the list bounds the walk, so a looped chain ends too.
    const T_kj_moyadouh* cur = list[0] < 0 ? nullptr : moyado_h.at(list[0]);
    int next = cur ? cur->itai[1] : -1;
    for (int i = 1; i < nmax; ++i) {
        list[i] = next;
        *n = i;
        if (next == -1) break;
        cur = next < 0 ? nullptr : moyado_h.at(next);
        next = cur ? cur->itai[2] : -1;
    }
}

int qor_MoyaDo_GetMenLoop(int mode, const double s1[4], const double s2[4], double offset, double tol,
                          ZxPoint2d loop[5])
{
    double x = 0.0;
    double y = 0.0;
    int icr = 0;
    int ier = 0;
    zxa510(s1[0], s1[1], s1[2], s1[3], s2[0], s2[1], s2[2], s2[3], tol, &x, &y, &icr, &ier);
    if (ier == 0 && icr >= kZxOverlapPartial) return 1;

    // A segment touching the other ends the test; a degenerate one too.
    const double pts[4][2] = {{s1[0], s1[1]}, {s1[2], s1[3]}, {s2[0], s2[1]}, {s2[2], s2[3]}};
    for (int i = 0; i < 4; ++i) {
        const double* seg = i < 2 ? s2 : s1;
        int code = 0;
        zx_point_on_seg2d(pts[i][0], pts[i][1], seg[0], seg[1], seg[2], seg[3], tol, &code);
        if (code != 0) return 2 + i;
    }

    const ZxPoint2d a0{s1[0], s1[1]};
    const ZxPoint2d a1{s1[2], s1[3]};
    ZxPoint2d b0{s2[0], s2[1]};
    ZxPoint2d b1{s2[2], s2[3]};
    const ZxVector2d ua = edge_dir(a0, a1);
    ZxVector2d ub = edge_dir(b0, b1);
    if (ua.x * ub.x + ua.y * ub.y < tol) {
        std::swap(b0, b1);
        ub = {-ub.x, -ub.y};
    }
    ZxPoint2d L[5] = {a0, a1, b1, b0, a0};

    if (mode == 1) {
        // Each corner moves out to the foot of the opposite corner when that
        // foot lies beyond the segment.
        ZxPoint2d f{};
        double d = 0.0;
        zx_perp_foot2d(b0, a0, ua, &f, &d);
        if (zxa311(a0, a1, f, tol) == 0) L[0] = f;
        zx_perp_foot2d(b1, a0, ua, &f, &d);
        if (zxa311(a0, a1, f, tol) == 1) L[1] = f;
        zx_perp_foot2d(a1, b0, ub, &f, &d);
        if (zxa311(b0, b1, f, tol) == 1) L[2] = f;
        zx_perp_foot2d(a0, b0, ub, &f, &d);
        if (zxa311(b0, b1, f, tol) == 0) L[3] = f;
        L[4] = L[0];
    }
    for (int i = 0; i < 5; ++i) loop[i] = L[i];

    int flag = 0;
    zx_polygon_self_intersects2d(5, loop, tol, &flag);
    if (flag == 1) return 6;
    double area = 0.0;
    int orient = 0;
    zx_polygon_area2d(5, loop, &area, &orient);
    if (orient != kZxClockwise) zx_reverse_points2d(5, loop);

    if (std::fabs(offset) > tol) {
        ZxPoint2d moved[5] = {};
        int status = 0;
        zx_offset_closed_polygon2d(offset, 5, loop, tol, moved, &status);
        if (status != kZxCornerMet) return 7;
        for (int i = 0; i < 5; ++i) loop[i] = moved[i];
        zx_polygon_self_intersects2d(5, loop, tol, &flag);
        if (flag == 1) return 8;
        zx_polygon_area2d(5, loop, &area, &orient);
        if (orient != kZxClockwise) zx_reverse_points2d(5, loop);
    }
    zx_polygon_area2d(5, loop, &area, &orient);
    return std::fabs(area) < tol ? 9 : 0;
}

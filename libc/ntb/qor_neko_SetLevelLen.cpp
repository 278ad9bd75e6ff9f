// qor_neko_SetLevelLen: the length of a purlin or girt cleat that bridges a
// level difference between its owning member and the member it crosses.
#include "libc/ntb/qor_ntb_cleat.h"

#include "geometry/zx_line3d.h"
#include "geometry/zx_vector.h"
#include "libc/db/qor_db.h"
#include "platform/numeric.h"

#include <cmath>

namespace {

// Cuts, lengths and levels compare within the single-precision 0.001;
// distances taken as zero and face-plane tests within 0.1; an outline edge
// runs along the cleat when |1 - |u.v|| is below 0.1.
constexpr double kTol = qor::kSingle0_001;
constexpr double kNear = qor::kTolBatch;
constexpr double kAlong = qor::kTolBatch;
// Edges shorter than this have no direction to compare.
constexpr double kEdgeMin = qor::kSingle0_001;

// Points of the packed records are read and written element by element.
#define REC_PT(a) (ZxPoint3d{(a)[0], (a)[1], (a)[2]})
#define REC_PUT(a, p) ((a)[0] = (p).x, (a)[1] = (p).y, (a)[2] = (p).z)

// The distance of two points, taken as 0 within kNear.
double dist_or_zero(const ZxPoint3d& a, const ZxPoint3d& b)
{
    double d = 0.0;
    int flag = 0;
    zx_dist3d_tol(a.x, a.y, a.z, b.x, b.y, b.z, kNear, &d, &flag);
    return flag == 1 ? 0.0 : d;
}

}  // namespace

int qor_neko_SetLevelLen(QorRecords<T_kj_moyadouh>& moyado_h, QorRecords<T_kj_nekoh>& neko, int nNeko, int upd,
                         int czflg, double dKousaGaizPnt[3])
{
    QOR_DB_IN;
    T_kj_nekoh* k = nNeko < 0 ? nullptr : neko.at(nNeko);
    const int nMoya = k ? k->syuzaip[1] : -1;
    const int nKousa = k ? k->syuzaip[2] : -1;
    const T_kj_moyadouh* M = nMoya < 0 ? nullptr : moyado_h.at(nMoya);
    const T_kj_moyadouh* C = nKousa < 0 ? nullptr : moyado_h.at(nKousa);
    if (!k || !M || !C) {
        QOR_DB_OUT;
        return -1;
    }
    int nErrFlg = k->npflg % 10 != 2 ? 1 : 0;
    if (M->state() == 2 || C->state() == 2) nErrFlg = -1;
    if (std::fabs(M->level / 10.0) <= kTol && std::fabs(C->level / 10.0) <= kTol) {
        QOR_DB_OUT;
        return -1;
    }
    if (nErrFlg != 0) {
        QOR_DB_OUT;
        return nErrFlg;
    }

    // The cleat's plane against the crossing member's four outline lines.
    const ZxPoint3d zahyo = REC_PT(k->zahyo);
    const ZxVector3d cu = REC_PT(k->buzaiz[0]);
    const ZxVector3d cv = REC_PT(k->buzaiz[1]);
    ZxPoint3d dDanPnt[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (zxe030a(zahyo, cv, REC_PT(C->gaiz[i][0]), REC_PT(C->buzaiz[0]), kTol, &dDanPnt[i]) != 0) {
            QOR_DB_OUT;
            return -1;
        }
    }

    // The end of the owning member the cleat belongs to.
    int end = -1;
    for (int s = 0; s < 4; ++s)
        if (M->nekoslot[s] == nNeko) {
            end = s < 2 ? 0 : 1;
            break;
        }
    if (end < 0) end = upd == 0 ? 0 : 1;
    const ZxPoint3d ref = REC_PT(M->cntz[end == 0 ? 1 : 0]);
    ZxVector3d dir = REC_PT(M->buzaiz[0]);
    if (end == 0) dir = {-dir.x, -dir.y, -dir.z};

    // The near face of the crossing member along that direction.
    const ZxVector3d fn = C->mukiflg == 1 ? REC_PT(C->buzaiz[2]) : REC_PT(C->buzaiz[1]);
    ZxPoint3d x1 = zahyo;
    ZxPoint3d x2 = zahyo;
    zxe030a(REC_PT(C->gaiz[0][0]), fn, zahyo, dir, kTol, &x1);
    zxe030a(REC_PT(C->gaiz[2][0]), fn, zahyo, dir, kTol, &x2);
    const double dLen1 = dist_or_zero(ref, x1);
    const double dLen2 = dist_or_zero(ref, x2);
    const bool first = dLen1 < dLen2 + kTol;
    const ZxPoint3d xp1 = first ? x1 : x2;
    const int F = first ? 0 : 2;

    // The outline edge of the crossing member on that face.
    const ZxPoint3d G = dDanPnt[F];
    int I = -1;
    for (int j = 0; j < 4 && I < 0; ++j) {
        if (j == F) continue;
        double d = 0.0;
        zx_plane_distance3d(dDanPnt[j], xp1, fn, &d);
        if (std::fabs(d) <= kNear) I = j;
    }
    if (I < 0) {
        QOR_DB_OUT;
        return -1;
    }
    const ZxPoint3d Ip = dDanPnt[I];
    double dG = 0.0;
    double dI = 0.0;
    zx_dist3d(G, xp1, &dG);
    zx_dist3d(Ip, xp1, &dI);
    ZxPoint3d gaizPnt = dI > dG + kTol ? Ip : G;
    ZxPoint3d dOp2{};
    zx_midpoint3d(G, Ip, &dOp2);
    ZxVector3d henVec{};
    zx_sub3d(G, Ip, &henVec);
    zx_normalize3d(&henVec);
    REC_PUT(dKousaGaizPnt, gaizPnt);

    // An extended cleat keeps its offset from that edge.
    const ZxPoint3d czahyo = REC_PT(k->czahyo);
    ZxPoint3d foot{};
    double d = 0.0;
    zx_perp_foot3d(czahyo, dOp2, henVec, &foot, &d);
    if (std::fabs(d) > kTol && k->nobiflg == 1) {
        ZxVector3d off{};
        zx_sub3d(foot, czahyo, &off);
        zx_normalize3d(&off);
        zx_move_point3d(dOp2, off, 1, d, &dOp2);
        zx_move_point3d(gaizPnt, off, 1, d, &gaizPnt);
        REC_PUT(dKousaGaizPnt, gaizPnt);
    }
    ZxPoint3d dApoint{};
    zx_line_plane_point3d(czahyo, henVec, dOp2, henVec, &dApoint);

    // The reach along the cleat to the owning member's outline.
    ZxPoint3d V{};
    zx_line_plane_point3d(gaizPnt, cu, zahyo, cu, &V);
    double dMaxlen = 0.0;
    zx_dist3d(zahyo, V, &dMaxlen);
    double dMinlen = dMaxlen;
    for (int n = 0; n < 4; ++n) {
        ZxPoint3d cut{};
        if (zxe030a(REC_PT(M->gaiz[n][0]), cu, V, cu, kTol, &cut) != 0) continue;
        double Y = 0.0;
        zx_dist3d(V, cut, &Y);
        if (Y > dMaxlen + kTol)
            dMaxlen = Y;
        else if (Y <= dMinlen + kTol)
            dMinlen = Y;
    }

    // A cleat shorter than an outline edge of the crossing member along it
    // keeps what it has.
    for (int e = 0; e < 4; ++e) {
        const ZxPoint3d a = REC_PT(C->gaiz[e][0]);
        const ZxPoint3d b = REC_PT(C->gaiz[(e + 1) % 4][0]);
        ZxVector3d u{};
        zx_sub3d(a, b, &u);
        double L = 0.0;
        zx_dist3d(a, b, &L);
        if (L < kEdgeMin) continue;
        zx_normalize3d(&u);
        if (zx_is_parallel3d(u, cu, kAlong) == 1 && dMinlen < L - kTol) {
            QOR_DB_OUT;
            return 0;
        }
    }

    if (upd == 1 && (dMaxlen > k->len + kTol || k->nobiflg == 1)) {
        k->len = dMaxlen;
        k->nobiflg = 1;
        if (qor_neko_typeclass(k->type) == 3) k->type = static_cast<std::int16_t>(k->type - 2);
    }
    if (czflg == 1) REC_PUT(k->czahyo, dApoint);
    QOR_DB_OUT;
    return 0;
}

// qor_bragaikei: the 3D outline of the bracket at a beam end (four cross
// sections along the beam), or the stored outline of a body piece.
#include "libc/ntb/qor_ntb_beam.h"
#include "libc/ntb/qor_ntb_beamface.h"
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_dia.h"

#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_vec3.h"
#include "platform/numeric.h"

#include <cmath>

namespace {
using namespace ntbvec;

constexpr int kPieceSlots = 6;    // harigaip slots: start bracket, four body pieces, end bracket
constexpr int kSectionPoints = 5;  // points per section of the outline

bool same(double a, double b) { return std::fabs(a - b) <= qor::kSingle0_001; }

// The outline code of a bracket end: hundreds for any haunch, tens for a
// depth haunch, units for a widened width haunch, by whether the opening
// starts at the haunch start (A) and the haunch ends at the joint (B).
int outline_code(int K, int P, double hls, double sl, double hle, double lj, double be, double bc)
{
    const bool A = same(sl, hls), B = same(hle, lj);
    int ir = 0;
    if (K >= 10) ir += 10 * (A && B ? 1 : A ? (same(hle, hls) ? 0 : 2) : B ? 3 : 4);
    if (P > 0 && be - bc > qor::kSingle0_001) ir += B ? 1 : 2;
    if (K > 0) ir += A && B ? 100 : A ? 200 : B ? 300 : 400;
    return ir;
}
}  // namespace

int qor_bragaikei(int hari, int INseflg, int nj, const double* jnt, int* np, double (*gtz)[5][3], double (*cen)[3],
                  int* sflg, double* sdeha, double (*sdcen)[3], int* UDhunch)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    const int m = INseflg / 100 == 1 ? INseflg % 100 : INseflg;
    int psno = m / 10;
    const int seflg = m % 10;
    if (psno == 0) psno = 5 * seflg;
    if (trace) qor_printf(2, __FILE__, __LINE__, " >>> hari,INseflg,seflg,psno=%d %d %d %d\n", hari, INseflg, seflg, psno);
    *np = 0;
    *sflg = 0;
    *sdeha = 0.0;
    *UDhunch = 0;
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) {
            cen[i][k] = 0.0;
            for (int j = 0; j < kSectionPoints; ++j) gtz[i][j][k] = 0.0;
        }
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k) sdcen[i][k] = 0.0;
    const T_kj_harih* h = ntb_harih(hari);
    if (h == nullptr || psno < 0 || psno >= kPieceSlots || ((psno == 0 || psno == 5) && seflg != 0 && seflg != 1)) {
        QOR_DB_OUT;
        return -1;
    }

    if (psno != 0 && psno != 5) {
        // A body piece: its stored outline, the middle sections repeated.
        const T_buh_harigai* g = QorValidAt(buh_harigai, ntb_buh_entry(BUH_HARIGAI_MEMNO), h->harigaip[psno]);
        if (g == nullptr) {
            QOR_DB_OUT;
            return -1;
        }
        for (int i = 0; i < 4; ++i) {
            const int s = i < 3 ? 1 : 0;
            for (int j = 0; j < kSectionPoints; ++j)
                for (int k = 0; k < 3; ++k) gtz[i][j][k] = g->outline[s][j][k];
            for (int k = 0; k < 3; ++k) cen[i][k] = (gtz[i][0][k] + gtz[i][2][k]) / 2;
        }
        *np = kSectionPoints;
        QOR_DB_OUT;
        return 0;
    }

    // ---- A bracket end ----
    const int ir0 = qor_hunchari(hari, seflg, UDhunch);
    const int K = std::abs(ir0);
    const bool osame = ir0 < 0;
    const int glist = h->glist;
    const T_kj_harilist* own = ntb_harilist(glist);
    const T_kj_comspec* cs = ntb_comspec();
    int X = glist, ne = -1, epcode = 0, G = glist, nc = -1, cpcode = 0;
    qor_bracket_IttaiLCR(&X, &ne, &epcode, &G, &nc, &cpcode, hari, glist, seflg);
    const T_kj_harilist* lx = ntb_harilist(X);
    const T_kj_harilist* lg = ntb_harilist(G);
    if (own == nullptr || lx == nullptr || lg == nullptr || ne < 0 || ne >= 3 || nc < 0 || nc >= 3) {
        if (trace) qor_printf(1, __FILE__, __LINE__, "no list entry: glist,X,G=%d %d %d\n", glist, X, G);
        QOR_DB_OUT;
        return -1;
    }
    double yoc = own->desnpV[seflg];
    if (yoc < -qor::kTolBatch) yoc = cs != nullptr ? cs->yoc_def() : 0.0;
    if (yoc < qor::kTolBatch) yoc = 0.1005;
    const double tf = lx->size[ne][3];
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "yoc=%f\n", yoc);
        qor_printf(1, __FILE__, __LINE__, "ne,nc=%d %d\n", ne, nc);
        qor_printf(1, __FILE__, __LINE__, "kcode=%d\n", _KQ(lx->su[ne].kcode, _KZM));
        qor_printf(1, __FILE__, __LINE__, "tf=%f\n", tf);
    }

    // The column of the end and the diaphragms there.
    int pzno = -1, colm = -1, sdiafp = -1;
    qor_hariPZ(hari, seflg, &pzno);
    if (pzno >= 0) {
        int ucolm = -1, dcolm = -1, udia = -1;
        qor_PZcolm(pzno, &ucolm, &dcolm, &colm);
        qor_PZcolmDia(0, 0, pzno, &udia, &sdiafp);
    } else {
        int type = -1, tori = -1;
        qor_haritori(hari, seflg, &type, &tori);
        if (type == 1 || type == 2) colm = tori;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "pzno,colm=%d %d\n", pzno, colm);
    double u[3], v[3], w[3];
    qor_brazahyokei(hari, seflg, u, v, w);
    double dh1 = 0.0, dh2 = 0.0;
    if (colm >= 0) {
        for (int side = 0; side < 2; ++side) {
            const int diafp = h->diadtp[seflg][side];
            const T_kj_diadetail* d = ntb_diadetail(diafp);
            if (d == nullptr) continue;
            double hvec[3], dh = 0.0, dehaba = 0.0;
            for (int k = 0; k < 3; ++k) hvec[k] = d->hvec[k];
            const int ownflg = side == 1 && diafp == sdiafp ? 1 : 0;
            qor_diaDDehaba(hari, seflg, side, colm, d->type % 10, hvec, h->buzaiz[seflg][2], tf, 1, 0, d->t, ownflg, &dh,
                           &dehaba);
            (side == 0 ? dh1 : dh2) = dh;
        }
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "dh1=%f\ndh2=%f\n", dh1, dh2);

    // Sections at the centre and at the end.
    double bc = 0, dc = 0, be = 0, de = 0, c = 0, t1 = 0, t2 = 0;
    qor_KZhari(G == glist ? hari : -1, G, 2, &bc, &dc, &c, &t1, &t2);
    qor_KZhari(X == glist ? hari : -1, X, X == glist ? seflg : h->thrupse[seflg], &be, &de, &c, &t1, &t2);
    double dc2 = dc, bc2 = bc;
    if (osame) {
        dc = lx->size[ne][0];
        bc = lx->size[ne][1];
        dc2 = lg->size[nc][0];
        bc2 = lg->size[nc][1];
    }
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "高 de,dc=%f %f\n", de, dc);
        qor_printf(1, __FILE__, __LINE__, "幅 be,bc=%f %f\n", be, bc);
        qor_printf(1, __FILE__, __LINE__, "幅 dc2,bc2=%f %f\n", dc2, bc2);
    }
    const int dropflg = K == 0 ? h->dropflg() : 0;

    double hls = 0, hle = 0, lj = 0, fe = 0;
    int ecode = -1;
    qor_bracketL((INseflg / 100) * 100, hari, seflg, nj, jnt, &hls, &hle, &lj, &fe, &ecode);
    if (trace) qor_printf(1, __FILE__, __LINE__, "bc=%f, hle=%f, hls=%f, be=%f\n", bc, hle, hls, be);

    // Width haunch: its straight start and the width it opens to.
    const double dh = *UDhunch == 1 ? dh1 : dh2;
    if (K % 10 == 1) {
        double desnp = own->desnpH[seflg];
        if (desnp < -qor::kTolBatch) desnp = cs != nullptr ? cs->desnp_def : 0.0;
        if (desnp > qor::kTolBatch) {
            double skyori = hls + dh + desnp;
            *sflg = 1;
            *sdeha = desnp;
            if (skyori >= hle - qor::kTolBatch) {
                *sflg = 0;
                *sdeha = 0.0;
                skyori = 0.0;
            }
            if (*sflg == 1) {
                const double bclen = hle - skyori, alen = skyori - hls, ylen = (be - bc) / 2;
                if (std::fabs(bclen) > qor::kTolBatch && std::fabs(alen) > qor::kTolBatch) {
                    const double belen = alen * ylen / bclen;
                    be = 2 * (belen + be / 2);
                }
            }
            if (trace) qor_printf(1, __FILE__, __LINE__, "*sflg=%d, skyori = %f\n", *sflg, skyori);
        }
    }

    double sl = hls;
    if (K > 9) sl += dh + yoc;
    const ZxPoint3d p0 = pt(h->cntz[3 * seflg]);
    const ZxVector3d uu = pt(u), vv = pt(v), ww = pt(w);
    const double along[4] = {hls, sl, hle, lj};
    for (int i = 0; i < 4; ++i) put(add(p0, uu, along[i]), cen[i]);
    put(add(p0, uu, hls), sdcen[0]);
    put(add(p0, uu, *sflg == 1 ? hls + *sdeha + dh : hls), sdcen[1]);

    int nt = 0;
    double txyz[HARI_LEVEL_POINT_MAX][3];
    qor_hariglvdan(0, hari, 3 * seflg, &nt, txyz);
    if (nt > kSectionPoints) nt = kSectionPoints;
    *np = nt;

    // The opening of the depth (h2, M) and of the width (O, Q).
    double h2 = K > 9 || dropflg != 0 ? de - dc : (de - dc) / 2;
    double M = 0.0;
    if (osame && K > 9) {
        M = (dc - dc2) / 2;
        h2 = de - dc2 - M;
    }
    const double O = osame ? (be - bc2) / 2 : (be - bc) / 2;
    const int P = K % 10;
    double Q = O;
    if (P == 1 && hle - hls != 0.0) Q = (hle - sl) * O / (hle - hls);
    if (trace) qor_printf(1, __FILE__, __LINE__, "h,b,b2,h2=%.1f %.1f %.1f %.1f\n", h2, O, Q, M);

    const bool moveM = osame && std::fabs(M) > qor::kTolBatch;
    for (int i = 0; i < 4; ++i) {
        const double half = i == 1 ? Q : i == 0 || P == 0 ? O : 0.0;
        for (int j = 0; j < nt; ++j) {
            const bool top = j == 0 || j == 3 || j == 4;  // points 1 and 2 are the lower corners
            const double R = j == 2 || j == 3 ? -half : half;
            double z = 0.0;
            if (i < 2) {
                if (*UDhunch == 1) {
                    z = top ? h2 : (K >= 10 || dropflg != 0 ? 0.0 : -h2);
                    if (moveM && !top) z -= M;
                } else {
                    z = top ? (K >= 10 || dropflg != 0 ? 0.0 : h2) : -h2;
                    if (moveM && top) z += M;
                }
            } else {
                if (K < 10 || dropflg == 1) {
                    if (*UDhunch == 1)
                        z = top ? h2 : (dropflg == 1 ? 0.0 : -h2);
                    else
                        z = top ? (dropflg == 1 ? 0.0 : h2) : -h2;
                }
                if (moveM) z += top ? M : -M;
            }
            ZxPoint3d q = add(add(add(pt(txyz[j]), uu, along[i]), vv, R), ww, z);
            put(q, gtz[i][j]);
            if (trace) qor_printf(1, __FILE__, __LINE__, "gtz[%d][%d]=%f, %f, %f\n", i, j, q.x, q.y, q.z);
        }
    }
    const int ir = outline_code(K, P, hls, sl, hle, lj, be, bc);
    if (trace) qor_printf(2, __FILE__, __LINE__, " <<< ir=%d\n", ir);
    QOR_DB_OUT;
    return ir;
}

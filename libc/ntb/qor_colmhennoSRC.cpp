// qor_colmhennoSRC: the inner and outer outline and edge of an SRC column's
// concrete that a plan line meets.
#include "libc/ntb/qor_ntb_column.h"

#include "geometry/zx_line2d.h"
#include "libc/db/qor_db.h"
#include "platform/numeric.h"

int qor_colmhennoSRC(int mode, int colm, int khen, const double* pt, const double* uv, int* zai, int* hen,
                     double* fc)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " >>> mode(%d), colm(%d), khen(%d)\n", mode, colm, khen);
        qor_printf(2, __FILE__, __LINE__, " >>> pt=(%f, %f)\n", pt[0], pt[1]);
        qor_printf(2, __FILE__, __LINE__, " >>> uv=(%f, %f)\n", uv[0], uv[1]);
    }
    zai[0] = zai[1] = hen[0] = hen[1] = 0;
    fc[0] = fc[1] = 0.0;
    int ret = 1;
    const T_kj_hashirah* c = colm < 0 ? nullptr : ntb_hashirah(colm);
    if (c == nullptr) {
        QOR_DB_OUT;
        return ret;
    }
    double cxy[2];
    if (mode != 0) {
        cxy[0] = c->zahyo2[0];
        cxy[1] = c->zahyo2[1];
    } else {
        cxy[0] = c->zahyo[0][0] + c->zure[0];
        cxy[1] = c->zahyo[0][1] + c->zure[1];
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, " --- cxy=(%.1f, %.1f)\n", cxy[0], cxy[1]);
    int gc[3] = {0, 0, 0};
    double gai[3][5][2] = {};
    qor_kzdanSRC(0, 0, colm, gc, gai);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < gc[i]; ++j) {
            gai[i][j][0] += cxy[0];
            gai[i][j][1] += cxy[1];
            if (trace) qor_printf(2, __FILE__, __LINE__, " --> gai[%d][%d]=(%.1f, %.1f)\n", i, j, gai[i][j][0], gai[i][j][1]);
        }
    const bool sflg = (khen == 2 && gc[1] > 0) || (khen == 0 && gc[2] > 0);
    const bool jflg = khen % 2 != 0;
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " --- gc=(%d, %d, %d)\n", gc[0], gc[1], gc[2]);
        qor_printf(2, __FILE__, __LINE__, " --- sflg(%d)\n", sflg ? 1 : 0);
        qor_printf(2, __FILE__, __LINE__, " --- jflg(%d)\n", jflg ? 1 : 0);
    }
    double smin = 1e9, smax = -1e9;
    int izai = -1, ozai = -1, ihen = -1, ohen = -1;
    const ZxPoint2d p{pt[0], pt[1]}, q{pt[0] + uv[0], pt[1] + uv[1]};
    for (int i = 0; i < 3; ++i) {
        if (gc[i] < 2) continue;
        for (int j = 0; j + 1 < gc[i]; ++j) {
            const ZxPoint2d a{gai[i][j][0], gai[i][j][1]}, b{gai[i][j + 1][0], gai[i][j + 1][1]};
            ZxPoint2d gp{};
            if (zx_line_intersect2d(p, q, a, b, qor::kSingle0_001, &gp) != 0) continue;
            const int ir = zxa311(a, b, gp, qor::kTolBatch);
            if (trace) {
                qor_printf(2, __FILE__, __LINE__, " --> i(%d), j(%d)\n", i, j);
                qor_printf(2, __FILE__, __LINE__, " --- gp=(%.1f, %.1f)\n", gp.x, gp.y);
                qor_printf(2, __FILE__, __LINE__, " --- ir(%d)\n", ir);
            }
            if (ir < 2) continue;
            const double scl = (gp.x - pt[0]) * uv[0] + (gp.y - pt[1]) * uv[1];
            if (trace) qor_printf(2, __FILE__, __LINE__, " --- scl(%f), smin(%f), smax(%f)\n", scl, smin, smax);
            if (scl > smax) {
                ozai = i;
                ohen = j;
                smax = scl;
            }
            const bool barred = i == 0 ? sflg : jflg;
            if (!barred && scl < smin) {
                izai = i;
                ihen = j;
                smin = scl;
                if (trace) qor_printf(2, __FILE__, __LINE__, " ==> i(%d) sflg(%d), jflg(%d)\n", i, sflg ? 1 : 0, jflg ? 1 : 0);
            }
        }
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " ==> izai(%d), ozai(%d)\n", izai, ozai);
        qor_printf(2, __FILE__, __LINE__, " ==> ihen(%d), ohen(%d)\n", ihen, ohen);
    }
    if (izai >= 0 && ozai >= 0) {
        zai[0] = izai;
        zai[1] = ozai;
        hen[0] = ihen;
        hen[1] = ohen;
        fc[0] = -smin;
        fc[1] = -smax;
        ret = 0;
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, " <<< 取り合う材主 内面(%d), 外面(%d)\n", zai[0], zai[1]);
        qor_printf(2, __FILE__, __LINE__, " <<< 取り合う材辺 内面(%d), 外面(%d)\n", hen[0], hen[1]);
        qor_printf(2, __FILE__, __LINE__, " <<< 端部の柱寸法 内面(%.1f), 外面(%.1f)\n", fc[0], fc[1]);
        qor_printf(2, __FILE__, __LINE__, " <<< ret(%d)\n", ret);
    }
    QOR_DB_OUT;
    return ret;
}

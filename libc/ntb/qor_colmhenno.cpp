// qor_colmhenno: the edge of a column's plan outline that a line meets.
#include "libc/ntb/qor_ntb_brace.h"
#include "libc/ntb/qor_ntb_column.h"
#include "libc/ntb/qor_ntb_dia.h"

#include "geometry/zx_offset.h"
#include "geometry/zx_polygon.h"
#include "libc/db/qor_db.h"

#include <algorithm>

namespace {
// Room of the outlines: the level outline, the SRC skeleton and the box.
constexpr int kHennoPoints = std::max(COLM_LEVEL_POINT_MAX, SRC_GAIKEI_POINTS);
}  // namespace

int qor_colmhenno(int colm, int mmode, const double* pt, const double* uv)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(1, __FILE__, __LINE__, "colm=%d\n", colm);
        qor_printf(1, __FILE__, __LINE__, "mmode=%d\n", mmode);
        qor_printf(1, __FILE__, __LINE__, "pt=%f,%f,%f\n", pt[0], pt[1], pt[2]);
        qor_printf(1, __FILE__, __LINE__, "uv=%f,%f,%f\n", uv[0], uv[1], uv[2]);
    }
    const int c = mmode < 100 ? mmode : mmode - 100;
    const bool idia = mmode > 99;
    const int mode = c % 10, ichk = c / 10;
    if (trace) qor_printf(1, __FILE__, __LINE__, " --- idia(%d), mode(%d), ichk(%d)\n", idia ? 1 : 0, mode, ichk);

    int hen = -1;
    const T_kj_hashirah* col = ntb_hashirah(colm);
    if (col != nullptr) {
        double ctz[kHennoPoints][3]{};
        int nt = 0;
        if (mode != 0) {
            qor_colmhougan(1, 0, colm, &nt, ctz);
        } else if (col->SRC == 'C') {
            int dropped = 0;
            double g[3][SRC_GAIKEI_POINTS][3];
            qor_ntb_SRCgaikei(1, 1, 1, colm, &nt, g, &dropped);
            nt = std::clamp(nt, 0, SRC_GAIKEI_POINTS);
            for (int i = 0; i < nt; ++i) {
                ctz[i][0] = g[1][i][0];
                ctz[i][1] = g[1][i][1];
                ctz[i][2] = 0.0;
            }
        } else {
            qor_colmglvdan(1, 0, 0, colm, &nt, ctz);
        }
        nt = std::clamp(nt, 0, kHennoPoints);
        if (idia && nt >= 2) {
            // Every edge moves out by the column's diaphragm projection; the
            // first four edges by that of their own side.
            double all = 0.0;
            qor_diadehaba2(0, colm, -1, -1, &all);
            double dist[kHennoPoints];
            std::fill(dist, dist + nt, all);
            for (int s = 0; s < 4 && s < nt - 1; ++s) {
                double deS = 0.0;
                qor_diadehaba2(0, colm, -1, s, &deS);
                if (trace) qor_printf(1, __FILE__, __LINE__, " -1- deS[%d] = %f\n", s, deS);
                dist[s] = deS;
            }
            ZxPoint2d p2[kHennoPoints], o2[kHennoPoints];
            for (int i = 0; i < nt; ++i) p2[i] = {ctz[i][0], ctz[i][1]};
            // Outwards is to the left of a clockwise outline.
            double area = 0.0;
            int orient = 0;
            zx_polygon_area2d(nt, p2, &area, &orient);
            if (orient != kZxClockwise)
                for (int i = 0; i < nt; ++i) dist[i] = -dist[i];
            zx_offset_polygon2d(nt, p2, dist, static_cast<double>(0.01f), o2);
            for (int i = 0; i < nt; ++i) {
                ctz[i][0] = o2[i].x;
                ctz[i][1] = o2[i].y;
            }
        }
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, " ==> nt(%d)\n", nt);
            for (int i = 0; i < nt; ++i)
                qor_printf(1, __FILE__, __LINE__, " ==> ctz[%d]=(%.1f, %.1f, %.1f)\n", i, ctz[i][0], ctz[i][1],
                           ctz[i][2]);
        }
        hen = qor_Chenno(ichk, pt, uv, nt, ctz, col->buzaiz[0]);
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "hen=%d\n", hen);
    QOR_DB_OUT;
    return hen;
}

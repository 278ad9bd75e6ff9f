// qor_colmhougan: the plan box of a column's outline.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"

#include <algorithm>

void qor_colmhougan(int kflg, int side, int colm, int* nt, double (*ctz)[3])
{
    QOR_DB_IN;
    *nt = 0;
    const T_kj_hashirah* c = colm >= 0 ? ntb_hashirah(colm) : nullptr;
    double pts[COLM_LEVEL_POINT_MAX][3];
    int n = 0;
    if (c && c->SRC == 'C') {
        // The concrete outline in place, on its plane at full extent.
        int gc = 0, dropped = 0;
        double g[3][SRC_GAIKEI_POINTS][3];
        qor_ntb_SRCgaikei(1, 1, 1, colm, &gc, g, &dropped);
        for (n = 0; n < gc && n < SRC_GAIKEI_POINTS; ++n) {
            pts[n][0] = g[1][n][0];
            pts[n][1] = g[1][n][1];
            pts[n][2] = 0.0;
        }
    } else if (c) {
        qor_colmglvdan(kflg, side, 0, colm, &n, pts);
    }
    if (n >= 2) {
        // The last point repeats the first.
        double x0 = pts[0][0], x1 = x0, y0 = pts[0][1], y1 = y0;
        for (int i = 1; i < n - 1; ++i) {
            x0 = std::min(x0, pts[i][0]);
            x1 = std::max(x1, pts[i][0]);
            y0 = std::min(y0, pts[i][1]);
            y1 = std::max(y1, pts[i][1]);
        }
        const double box[5][2] = {{x1, y1}, {x1, y0}, {x0, y0}, {x0, y1}, {x1, y1}};
        for (int i = 0; i < 5; ++i) {
            ctz[i][0] = box[i][0];
            ctz[i][1] = box[i][1];
            ctz[i][2] = i < n ? pts[i][2] : pts[n - 1][2];
        }
        *nt = 5;
    }
    if (QOR_DB_CHK(3))
        for (int i = 0; i < *nt; ++i)
            qor_printf(1, __FILE__, __LINE__, " ctz[%d]=%f %f %f\n", i, ctz[i][0], ctz[i][1], ctz[i][2]);
    QOR_DB_OUT;
}

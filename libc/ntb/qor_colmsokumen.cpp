// qor_colmsokumen: a point and the normal of a column's side face.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

#include <cmath>

int qor_colmsokumen(int colm, int hen, int nTaiko, double* p, double* v)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "colm,hen,nTaiko=%d %d %d\n", colm, hen, nTaiko);
    for (int k = 0; k < 3; ++k) p[k] = v[k] = 0.0;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    if (c == nullptr) {
        QOR_DB_OUT;
        return 0;
    }
    int nt = 0, edge = hen;
    double txyz[COLM_LEVEL_POINT_MAX][3] = {};
    if (c->SRC == 'C') {
        int tflg = -1, then = -1, cboxc = 0;
        double cbox[5][2] = {};
        qor_colmdanSRC(0, 0, colm, hen, &tflg, &then, &cboxc, cbox);
        if (trace) qor_printf(2, __FILE__, __LINE__, " <SRC> nt(%d), then(%d)\n", cboxc, then);
        for (int i = 0; i < cboxc && i < 5; ++i) {
            txyz[i][0] = cbox[i][0] + c->zahyo2[0];
            txyz[i][1] = cbox[i][1] + c->zahyo2[1];
            txyz[i][2] = 0.0;
            if (trace) qor_printf(2, __FILE__, __LINE__, " <SRC> gai[%d]=(%f, %f)\n", i, txyz[i][0], txyz[i][1]);
        }
        nt = cboxc < 5 ? cboxc : 5;
        edge = then;
    } else {
        qor_colmglvdan(1, 0, nTaiko, colm, &nt, txyz);
        if (trace) {
            qor_printf(2, __FILE__, __LINE__, " --- nt(%d)\n", nt);
            for (int i = 0; i < nt; ++i) qor_printf(2, __FILE__, __LINE__, " --- txyz[%d]=(%f, %f)\n", i, txyz[i][0], txyz[i][1]);
        }
    }
    int ir = 1;
    if (edge >= 0 && edge + 1 < nt) {
        const double* a = txyz[edge];
        const double* b = txyz[edge + 1];
        double e[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double len = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
        if (len > 0.0) {
            for (double& x : e) x /= len;
            const double* ax = c->buzaiz[0];
            v[0] = ax[1] * e[2] - ax[2] * e[1];
            v[1] = ax[2] * e[0] - ax[0] * e[2];
            v[2] = ax[0] * e[1] - ax[1] * e[0];
            for (int k = 0; k < 3; ++k) p[k] = a[k];
            ir = 0;
        }
    }
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "p=%f %f %f\n", p[0], p[1], p[2]);
        qor_printf(2, __FILE__, __LINE__, "v=%f %f %f\n", v[0], v[1], v[2]);
        qor_printf(2, __FILE__, __LINE__, "ir=%d\n", ir);
    }
    QOR_DB_OUT;
    return 0;
}

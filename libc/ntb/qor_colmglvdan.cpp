// qor_colmglvdan: the section outline of a column placed in space.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

void qor_colmglvdan(int kind, int side, int nTaiko, int colm, int* nt, double (*txyz)[3])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "kind,side,nTaiko,colm=%d %d %d %d\n", kind, side, nTaiko, colm);
    *nt = 0;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    if (c != nullptr && (kind == 1 || kind == 4)) {
        double txy[KZDAN_POINT_MAX][2];
        int n = 0;
        qor_colmdan(1, colm, &n, txy);
        for (int i = 0; i < n; ++i) {
            txyz[i][0] = c->zahyo[0][0] + txy[i][0];
            txyz[i][1] = c->zahyo[0][1] + txy[i][1];
            txyz[i][2] = c->zahyo[0][2];
        }
        *nt = n;
    }
    if (trace)
        for (int i = 0; i < *nt; ++i)
            qor_printf(2, __FILE__, __LINE__, "txyz[%d]=%f %f %f\n", i, txyz[i][0], txyz[i][1], txyz[i][2]);
    QOR_DB_OUT;
}

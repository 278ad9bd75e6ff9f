// qor_colm_ZahMove, qor_colm_ZahMoveOne, qor_colm_ZahGet: the end points of
// a column moved by the input's move vectors.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

namespace {
void moved(const T_kj_inphashira& inp, int se, double* zah, bool trace)
{
    if (trace) qor_printf(2, __FILE__, __LINE__, "nSe(%d)\n", se);
    for (int k = 0; k < 3; ++k) zah[k] = inp.xzahyo[se][k] + inp.idovec[se][k];
    if (trace) qor_printf(2, __FILE__, __LINE__, "dZahyo(%.1f, %.1f, %.1f)\n", zah[0], zah[1], zah[2]);
}
}  // namespace

void qor_colm_ZahMove(const T_kj_inphashira& inp, double* zah)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    moved(inp, 0, zah, trace);
    moved(inp, 1, zah + 3, trace);
    QOR_DB_OUT;
}

int qor_colm_ZahMoveOne(const T_kj_inphashira& inp, int nSe, double* zah)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    int ret = 0;
    if (nSe == 0 || nSe == 1) {
        moved(inp, nSe, zah, trace);
    } else {
        zah[0] = zah[1] = zah[2] = 0.0;
        ret = 1;
    }
    QOR_DB_OUT;
    return ret;
}

int qor_colm_ZahGet(int nColmp, int nSe, double* zah)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "nColmp(%d), nSe(%d)\n", nColmp, nSe);
    zah[0] = zah[1] = zah[2] = 0.0;
    const T_kj_hashirah* c = ntb_hashirah(nColmp);
    if (c == nullptr || (nSe != 0 && nSe != 1)) {
        QOR_DB_OUT;
        return 1;
    }
    for (int k = 0; k < 3; ++k) zah[k] = c->dMoveZahyo[nSe][k];
    if (trace) qor_printf(2, __FILE__, __LINE__, "dZahyo(%.1f, %.1f, %.1f)\n", zah[0], zah[1], zah[2]);
    QOR_DB_OUT;
    return 0;
}

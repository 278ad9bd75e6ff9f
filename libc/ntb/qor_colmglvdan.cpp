// qor_colmglvdan: the steel outline of a column in place, at the level of one of its ends.
#include "libc/ntb/qor_ntb_beamaux.h"
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

#include <cstring>

void qor_colmglvdan(int kflg, int side, int nTaiko, int colm, int* nt, double (*txyz)[3])
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *nt = 0;
    const T_kj_hashirah* c = colm >= 0 ? ntb_hashirah(colm) : nullptr;
    if (c && (side == 0 || side == 1 || (side >= 4 && side <= 7)) && nTaiko == 0) {
        double txy[KZDAN_POINT_MAX][2];
        int n = 0;
        qor_colmdan(kflg, colm, &n, txy);
        double base[2][3];
        std::memcpy(base, c->zahyo, sizeof base);
        // A face side (side + 4) takes the outline at the lower end.
        const double* o = base[side == 1 ? 1 : 0];
        for (int i = 0; i < n && i < COLM_LEVEL_POINT_MAX; ++i) {
            txyz[i][0] = o[0] + txy[i][0];
            txyz[i][1] = o[1] + txy[i][1];
            txyz[i][2] = o[2];
        }
        *nt = n;
    } else if (trace) {
        qor_printf(1, __FILE__, __LINE__, "qor_colmglvdan: no outline for kflg,side,nTaiko,colm=%d %d %d %d\n", kflg,
                   side, nTaiko, colm);
    }
    QOR_DB_OUT;
}

// qor_brazahyokei: the axes of a beam end pointing into the beam;
// qor_brazahyokei_gaps: the weld gaps of a bracket's plates.
#include "libc/ntb/qor_ntb_brace.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"

int qor_brazahyokei(int hari, int seflg, double* u, double* v, double* w)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "梁,端部位置=%d %d\n", hari, seflg);
    for (int k = 0; k < 3; ++k) u[k] = v[k] = w[k] = 0;
    const T_kj_harih* h = hari >= 0 ? ntb_harih(hari) : nullptr;
    if (h) {
        const int e = seflg != 0 ? 1 : 0;
        std::uint8_t flags = h->buzaiflg[0];
        const int yoko = qor_bit('?', &flags, 5);
        if (trace) qor_printf(1, __FILE__, __LINE__, "yoko=%d\n", yoko);
        for (int k = 0; k < 3; ++k) {
            u[k] = h->buzaiz[e][0][k];
            v[k] = h->buzaiz[e][1][k];
            w[k] = h->buzaiz[e][2][k];
        }
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "u=%f %f %f\n", u[0], u[1], u[2]);
            qor_printf(1, __FILE__, __LINE__, "v=%f %f %f\n", v[0], v[1], v[2]);
            qor_printf(1, __FILE__, __LINE__, "w=%f %f %f\n", w[0], w[1], w[2]);
        }
        if (e == 1) {
            double* side = yoko ? w : v;
            for (int k = 0; k < 3; ++k) {
                u[k] = -u[k];
                side[k] = -side[k];
            }
        }
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "*u=%f %f %f\n", u[0], u[1], u[2]);
            qor_printf(1, __FILE__, __LINE__, "*v=%f %f %f\n", v[0], v[1], v[2]);
            qor_printf(1, __FILE__, __LINE__, "*w=%f %f %f\n", w[0], w[1], w[2]);
        }
    }
    QOR_DB_OUT;
    return 0;
}

void qor_brazahyokei_gaps(double thick, int* kinds, double* gaps, double* angles)
{
    const int kind[2] = {'s', 't'};
    for (int k = 0; k < 2; ++k) {
        kinds[k] = kind[k];
        double tidimi = 0, sasikomi = 0;
        int muki = 0;
        gaps[k] = angles[k] = 0;
        buh_gap(kind[k], thick, &gaps[k], &angles[k], &tidimi, &muki, &sasikomi);
    }
}

// qor_mabacross: whether a stud end lies above (1) or below (0) the beam it
// crosses, by the stud's axis against the beam's vertical section axis.
#include "libc/ntb/qor_ntb.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"

int qor_mabacross(int hari, int colm, int seflg)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(1, __FILE__, __LINE__, "被交差梁,間柱,端部=%d %d %d\n", hari, colm, seflg);
    if (seflg == 2) {
        seflg = 1;
        if (trace) qor_printf(1, __FILE__, __LINE__, "seflg=%d\n", seflg);
    }
    int ir = 0;
    const T_kj_harih* beam = ntb_harih(hari);
    const T_kj_hashirah* col = ntb_hashirah(colm);
    if (beam && col) {
        std::uint8_t flags = beam->buzaiflg[0];
        const int yoko = qor_bit('?', &flags, 5);
        if (trace) qor_printf(1, __FILE__, __LINE__, "yoko=%d\n", yoko);
        // The beam's start axes: v (index 1) when the section lies sideways, else w (index 2).
        const int axis = yoko ? 1 : 2;
        double scl = 0;
        for (int i = 0; i < 3; ++i) scl += col->buzaiz[0][i] * beam->buzaiz[0][axis][i];
        if (trace) qor_printf(1, __FILE__, __LINE__, "scl=%f\n", scl);
        if ((seflg == 0 && scl > 0) || (seflg == 1 && scl < 0)) ir = 1;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "ir(0:下,1:上)=%d\n", ir);
    QOR_DB_OUT;
    return ir;
}

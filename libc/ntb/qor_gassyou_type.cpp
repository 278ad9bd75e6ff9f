// qor_gassyou_type: the gable type of a beam.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"

#include <cmath>

namespace {
constexpr unsigned kGableBit = 4;  // buzaiflg[0]: a gable beam
constexpr unsigned kArcBit = 6;    // buzaiflg[2]: an arc beam
}  // namespace

// A gable beam's pieces are its joints, plus 2 for beam types 3 and 7 and 1
// for type 5: 2 pieces type 1, 3 pieces type 2 (3 when the joint past the
// first lies beyond the apex), 4 pieces type 4; other counts 0. The apex
// piece is 0 for types 1 and 3, 1 for 2 and 4. Anything else: all 0.
void qor_gassyou_type(int mode, int hari, int* type, int* nps, int* psno)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    *type = *nps = *psno = 0;
    const T_kj_harih* h = ntb_harih(hari);
    if (trace) qor_printf(1, __FILE__, __LINE__, "hari=%d\n", hari);
    bool gas = h != nullptr && qor_bit_get(h->buzaiflg[0], kGableBit) != 0;
    if (gas && mode == 1 && qor_bit_get(h->buzaiflg[2], kArcBit) != 0) gas = false;
    if (trace) qor_printf(1, __FILE__, __LINE__, "gasflg=%d\n", gas ? 1 : 0);
    if (gas) {
        int nj = 0;
        double jlen[4];
        int jinfo[4][2];
        qor_harijntsort2(hari, &nj, jlen, jinfo);
        if (trace) {
            qor_printf(1, __FILE__, __LINE__, "nj=%d\n", nj);
            for (int i = 0; i < nj; ++i) qor_printf(1, __FILE__, __LINE__, "jlen[%d]=%f\n", i, jlen[i]);
        }
        const int gtype = qor_hari_type(0, hari);
        int jp = 1;
        if (gtype == 3 || gtype == 7) {
            nj += 2;
            jp = 0;
        } else if (gtype == 5) {
            nj += 1;
        }
        if (trace) qor_printf(1, __FILE__, __LINE__, " --> nj(%d), jp(%d) \n", nj, jp);
        *nps = nj;
        const double gsl = std::hypot(h->zahyo[2][0] - h->zahyo[0][0], h->zahyo[2][1] - h->zahyo[0][1]);
        if (trace) qor_printf(1, __FILE__, __LINE__, "gsl=%f\n", gsl);
        switch (nj) {
        case 2: *type = 1; break;
        case 3: *type = jlen[jp] > gsl ? 3 : 2; break;
        case 4: *type = 4; break;
        default: *type = 0; break;
        }
        if (*type == 2 || *type == 4) *psno = 1;
    }
    if (trace) qor_printf(1, __FILE__, __LINE__, "type,nps,psno=%d %d %d\n", *type, *nps, *psno);
    QOR_DB_OUT;
}

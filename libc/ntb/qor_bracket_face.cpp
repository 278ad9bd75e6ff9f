// qor_bracket_face: how far along a beam, from its end point, the column
// face (or the diaphragm projected from it) lies.
#include "libc/ntb/qor_ntb_boltlay.h"
#include "libc/ntb/qor_ntb_column.h"

#include "geometry/zx_line3d.h"
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb_vec3.h"
#include "platform/numeric.h"

#include <algorithm>

namespace {
constexpr double kTolParallel = 0.00001;  // beam line parallel to the face
}

void qor_bracket_face(int dia, int colm, int hari, int seflg, double* fe)
{
    QOR_DB_IN;
    using namespace ntbvec;
    *fe = 0.0;
    const T_kj_harih* h = colm >= 0 ? ntb_harih(hari) : nullptr;
    if (h == nullptr || (seflg != 0 && seflg != 1)) {
        QOR_DB_OUT;
        return;
    }
    const ZxPoint3d gp = pt(h->cntz[3 * seflg]);
    ZxVector3d gv = pt(h->buzaiz[seflg][0]);
    if (seflg == 1) gv = neg(gv);  // measured into the beam from either end
    double cp[3] = {}, cv[3] = {};
    if (qor_colm_cutp(hari, seflg, colm, cp, cv) < 0) {
        QOR_DB_OUT;
        return;
    }
    ZxPoint3d o = pt(cp);
    if (dia == 1) {
        const double d0 = h->diade[seflg][0], d1 = h->diade[seflg][1];  // by value: the record is packed
        double e = std::max(d0, d1);
        if (e < qor::kTolBatch) {
            e = (h->ikeide[seflg][0] + h->ikeide[seflg][1]) / 2.0;
            const double lower = (h->ikeideD[seflg][0] + h->ikeideD[seflg][1]) / 2.0;
            if (lower >= e) e = lower;
        }
        if (e > qor::kTolBatch) o = add(o, pt(cv), e);
    }
    ZxPoint3d x{};
    if (zxe030a(o, pt(cv), gp, gv, kTolParallel, &x) == 0) *fe = dot(sub(x, gp), gv);
    if (QOR_DB_CHK(3))
        qor_printf(2, __FILE__, __LINE__, "dia(%d) colm(%d) hari(%d) seflg(%d) fe(%f)\n", dia, colm, hari, seflg, *fe);
    QOR_DB_OUT;
}

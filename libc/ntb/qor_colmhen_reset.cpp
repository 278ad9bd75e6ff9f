// qor_colmhen_reset: the choice between the two edges at a corner of a
// column outline that a beam line meets exactly.
#include "libc/ntb/qor_ntb_column.h"

#include "geometry/zx_line2d.h"
#include "libc/db/qor_db.h"

#include <cstdlib>

namespace {
// The side (1 or -1) from which the beam end is inserted, before the beam's
// direction is applied.
int insert_side(int harai, int hoko, bool flag, const T_kj_comspec* spec)
{
    const bool f2 = std::abs(hoko) == 1;
    if (harai != 0) {
        if (harai < 0) return f2 ? -1 : 1;
        return f2 ? 1 : -1;
    }
    const int e = spec != nullptr ? spec->harai_def[f2 ? 1 : 0] : 0;
    if (f2) {
        if (flag && (e == 2 || e == 3)) return hoko < 0 ? 1 : -1;
        return e % 2 != 0 ? -1 : 1;
    }
    if (flag && (e == 2 || e == 3)) return hoko < 1 ? 1 : -1;
    return e % 2 != 0 ? 1 : -1;
}
}  // namespace

void qor_colmhen_reset(int hari, int tanb, const double* ss, const double* ee, int jse, int nt,
                       const double (*txy)[2], int* hen)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) {
        qor_printf(2, __FILE__, __LINE__, "hari,tanb,jse=%d %d %d\n", hari, tanb, jse);
        qor_printf(2, __FILE__, __LINE__, "ss=%f %f\n", ss[0], ss[1]);
        qor_printf(2, __FILE__, __LINE__, "ee=%f %f\n", ee[0], ee[1]);
        for (int i = 0; i < nt; ++i) qor_printf(2, __FILE__, __LINE__, "txy[%d]=%f %f\n", i, txy[i][0], txy[i][1]);
        qor_printf(2, __FILE__, __LINE__, "hen=%d\n", *hen);
    }
    const T_kj_harih* h = ntb_harih(hari);
    const T_kj_harilist* l = h != nullptr ? ntb_harilist(h->glist) : nullptr;
    const int last = nt - 2;
    if (l == nullptr || last < 0 || *hen < 0 || *hen > last || (tanb != 0 && tanb != 1)) {
        QOR_DB_OUT;
        return;
    }
    const int group = _KQ(_KQ(l->su[0].kcode, _KCODE), _KZM);
    const bool flag = group == 7 || group == 10 || group == 13;
    const T_kj_inphari* in = ntb_inphari(h->inpP);
    const int hoko = in != nullptr ? in->hoko : 0;
    const int harai = in != nullptr ? in->harai[tanb] : 0;
    if (trace) qor_printf(2, __FILE__, __LINE__, "dir,hkomi=%d %d\n", hoko, harai);
    int d = insert_side(harai, hoko, flag, ntb_comspec());
    if (hoko < 0) d = -d;
    if (trace) qor_printf(2, __FILE__, __LINE__, "jd=%d\n", d);
    int cand = *hen;
    if (jse == 1 && ((d == -1 && tanb == 0) || (d == 1 && tanb == 1))) cand = *hen == last ? 0 : *hen + 1;
    else if (jse == 0 && ((d == 1 && tanb == 0) || (d == -1 && tanb == 1))) cand = *hen == 0 ? last : *hen - 1;
    if (trace) qor_printf(2, __FILE__, __LINE__, "jhen=%d\n", cand);
    ZxPoint2d x{};
    const int ir = zx_line_intersect2d({ss[0], ss[1]}, {ee[0], ee[1]}, {txy[cand][0], txy[cand][1]},
                                       {txy[cand + 1][0], txy[cand + 1][1]}, 0.0001, &x);
    if (ir == 0) *hen = cand;
    if (trace) qor_printf(2, __FILE__, __LINE__, "ir,hen=%d %d\n", ir, *hen);
    QOR_DB_OUT;
}

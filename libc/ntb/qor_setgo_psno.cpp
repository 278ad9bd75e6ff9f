// qor_setgo_psno: joint count and piece numbers at an end of a gable beam.
#include "libc/ntb/qor_ntb_joints.h"

#include "libc/db/qor_db.h"

namespace {
struct Triple {
    int jc, np1, np2;
};
// Beam types 3 and 7 in gables of type 1 to 4: start, end.
constexpr Triple kType37[4][2] = {
    {{2, 1, 2}, {0, 2, 1}}, {{1, 1, 1}, {1, 3, 2}}, {{1, 1, 2}, {1, 3, 3}}, {{1, 1, 1}, {1, 4, 4}}};
// Other beam types in gables of type 1 to 4: the end (the start is 0, 0, 0).
constexpr Triple kOtherEnd[4] = {{0, 2, 1}, {1, 3, 2}, {1, 3, 3}, {1, 4, 4}};
}  // namespace

// By the gable type g (qor_gassyou_type), the beam's joint count nj and its
// type t; e and f are 5 and 2 at the end (seflg 1), 0 at the start. Types
// the table has no row for (t outside 1 to 7 of a plain beam, a gable type
// outside 0 to 4) give 0, 0, 0.
void qor_setgo_psno(int hari, int seflg, int* jc, int* np1, int* np2)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "hari,seflg=%d %d\n", hari, seflg);
    int g = 0, nps = 0, psno = 0;
    qor_gassyou_type(0, hari, &g, &nps, &psno);
    const T_kj_harih* h = ntb_harih(hari);
    const int nj = h != nullptr ? h->jointc : 0;
    const int t = qor_hari_type(0, hari);
    if (trace) qor_printf(2, __FILE__, __LINE__, "gastype,haritype,nj=%d %d %d\n", g, t, nj);
    const bool end = seflg == 1;
    const int e = end ? 5 : 0, f = end ? 2 : 0;
    Triple r{0, 0, 0};
    if (g == 0) {
        switch (t) {
        case 1:
        case 2: r = {f, e, e}; break;
        case 3:
        case 7: r = end ? Triple{nj <= 0 ? 0 : 1, nj + 1, nj + 1} : Triple{nj <= 0 ? 2 : 1, 1, 1}; break;
        case 4: r = end ? Triple{2, 0, 0} : Triple{-1, 0, 0}; break;
        case 5: r = end ? Triple{nj > 0 ? 1 : 0, nj, nj} : Triple{0, 0, 0}; break;
        case 6: r = {0, e, e}; break;
        default: break;
        }
    } else if (g >= 1 && g <= 4) {
        if (t <= 2) {
            r = {f, e, e};
        } else if (t == 3 || t == 7) {
            r = kType37[g - 1][end ? 1 : 0];
        } else if (end) {
            r = kOtherEnd[g - 1];
        }
    }
    *jc = r.jc;
    *np1 = r.np1;
    *np2 = r.np2;
    if (trace) qor_printf(2, __FILE__, __LINE__, "jc,np1,np2=%d %d %d\n", *jc, *np1, *np2);
    QOR_DB_OUT;
}

// qor_hari_StoG: one record for two beams joined end to end.
#include "libc/ntb/qor_ntb_beam.h"

namespace {
// Centre point i of out from point j of a record (fields are read by value:
// the record is packed).
void copy_cntz(T_kj_harih& out, int i, const T_kj_harih& from, int j)
{
    for (int k = 0; k < 3; ++k) out.cntz[i][k] = from.cntz[j][k];
}
void copy_zahyo(T_kj_harih& out, int i, const T_kj_harih& from, int j)
{
    for (int k = 0; k < 3; ++k) out.zahyo[i][k] = from.zahyo[j][k];
}
// The three axes of one end, negated or not.
void copy_axes(T_kj_harih& out, int e, const T_kj_harih& from, int f, double sign)
{
    for (int a = 0; a < 3; ++a) {
        for (int k = 0; k < 3; ++k) out.buzaiz[e][a][k] = sign * from.buzaiz[f][a][k];
    }
}
}  // namespace

// setgo 1 and 2 mark the first record of a pair (the joint at its start or
// end, partner in storif[3] or etorif[3]), -1 and -2 the second. The result
// runs from the first record's far point to the second record's far point:
// the first record's joint half turned to start the combined beam, then the
// second record's half (by its gable flag and whether its joint is at its
// start). 1 (out untouched) when the beam is in no pair or its partner is
// missing.
int qor_hari_StoG(int hari, T_kj_harih* out)
{
    const T_kj_harih* self = ntb_harih(hari);
    if (self == nullptr) return 1;
    const int b = self->setgo;
    int ai = -1, hi = -1;
    switch (b) {
    case 1: ai = hari, hi = self->storif[3]; break;
    case 2: ai = hari, hi = self->etorif[3]; break;
    case -1: ai = self->storif[3], hi = hari; break;
    case -2: ai = self->etorif[3], hi = hari; break;
    default: return 1;
    }
    const T_kj_harih* ap = ai >= 0 ? ntb_harih(ai) : nullptr;
    const T_kj_harih* hp = hi >= 0 ? ntb_harih(hi) : nullptr;
    if (ap == nullptr || hp == nullptr) return 1;
    const T_kj_harih a = *ap;
    const T_kj_harih h = *hp;
    T_kj_harih r = a;
    r.setgo = 0;
    r.gplatu[0] = a.splatu[0];
    r.gplatu[1] = a.splatu[1];
    if (a.setgo == 1) {
        copy_axes(r, 0, a, 0, -1.0);
        copy_cntz(r, 0, a, 1);
        copy_cntz(r, 1, a, 0);
        copy_zahyo(r, 2, a, 0);
    } else {
        copy_axes(r, 0, a, 1, 1.0);
        copy_cntz(r, 0, a, 2);
        copy_cntz(r, 1, a, 3);
        copy_zahyo(r, 2, a, 1);
    }
    copy_zahyo(r, 0, a, 2);
    int hoko = 0, gas = 0, yoko = 0, rh = 0;
    qor_harizoku(hi, &hoko, &gas, &yoko, &rh);
    const bool first = h.setgo == -1;
    if (first) {
        copy_axes(r, 1, h, 0, 1.0);
        copy_cntz(r, 2, h, 0);
        copy_cntz(r, 3, h, 1);
    } else if (gas == 1) {
        copy_axes(r, 1, h, 1, -1.0);
        copy_cntz(r, 2, h, 3);
        copy_cntz(r, 3, h, 2);
    } else {
        copy_axes(r, 1, h, 0, -1.0);
        copy_cntz(r, 2, h, 1);
        copy_cntz(r, 3, h, 0);
    }
    if (gas == 1) {
        copy_zahyo(r, 1, h, 2);
    } else {
        copy_zahyo(r, 1, h, first ? 1 : 0);
    }
    *out = r;
    return 0;
}

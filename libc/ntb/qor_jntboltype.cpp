// qor_jntboltype: the bolt division, bolt kind and part kind of a grade.
#include "libc/ntb/qor_ntb.h"

namespace {
// Relation records of this kind list the grades of the second bolt kind.
constexpr int kSecondKindRelation = 17;
constexpr int kPartHTB = 17;
constexpr int kPartBolt2 = 18;
}  // namespace

void qor_jntboltype(int kik, int* bolkubun, int* bolcode, int* buhin)
{
    *bolcode = _KQ(KZM_HTB_CODE, _KCODE);
    *bolkubun = 1;
    *buhin = kPartHTB;
    if (kik <= 0) return;
    for (const T_mas_relation& r : QorValid(mas_relation, ntb_mas_entry(MAS_RELATION_MEMNO))) {
        if (r.code != kSecondKindRelation) continue;
        for (const T_mas_relation_ent& e : r.ent) {
            if (e.v[1] == kik) {
                *bolcode = _KQ(KZM_BOLT2_CODE, _KCODE);
                *bolkubun = 2;
                *buhin = kPartBolt2;
                return;
            }
        }
    }
}

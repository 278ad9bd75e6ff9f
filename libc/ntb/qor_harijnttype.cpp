// qor_harijnttype: the type of a joint-list entry as seen from a beam end,
// with the double-cut setting of a type-4 joint.
#include "libc/ntb/qor_ntb_beam.h"

#include "libc/db/qor_db.h"

namespace {
constexpr int kCutJoint = 4;   // joint type that may be double-cut
constexpr int kNoValueGroup = 4;  // section group whose double cut has no value
}  // namespace

// A type-4 joint on a beam whose first section is of shape class 1 (H)
// carries the entry's double-cut flag and value; a set flag without a value
// takes the common settings' default. -1 for a missing entry.
int qor_harijnttype(int hari, int seflg, int jlist, int* doubleCut, int* doubleCutV)
{
    QOR_DB_IN;
    *doubleCut = *doubleCutV = 0;
    const T_kj_tugitelist* j = jlist >= 0 ? ntb_tugitelist(jlist) : nullptr;
    const int rettype = j != nullptr ? qor_harijnttype_dir(hari, seflg, j->jtype) : -1;
    const T_kj_harih* h = rettype == kCutJoint ? ntb_harih(hari) : nullptr;
    const T_kj_harilist* g = h != nullptr ? ntb_harilist(h->glist) : nullptr;
    if (g != nullptr) {
        const int group = qor_kouzaiQ(g->su[0].kcode, _KZM);
        int syu = 0, kjo = 0, mai = 0;
        qor_kouzai(group, &syu, &kjo, &mai);
        if (kjo == KZM_KJO_H) {
            *doubleCut = j->dcutflg;
            *doubleCutV = j->dcutval;
            if (*doubleCut == 1 && *doubleCutV <= 0) {
                const T_kj_comspec* spec = ntb_comspec();
                *doubleCutV = spec != nullptr ? spec->dcutdef : 0;
            }
            if (group == kNoValueGroup) *doubleCutV = 0;
        }
    }
    if (QOR_DB_CHK(3))
        qor_printf(1, __FILE__, __LINE__, "hari,seflg,jlist,type,dcut,dcutv=%d %d %d %d %d %d\n", hari, seflg, jlist,
                   rettype, *doubleCut, *doubleCutV);
    QOR_DB_OUT;
    return rettype;
}

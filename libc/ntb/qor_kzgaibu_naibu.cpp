// qor_kzgaibu_naibu and qor_GroupRegCode: registry records by their
// external code.
#include "libc/ntb/qor_ntb_standard.h"

#include "inc/qor_mas.h"
#include "libc/ntb/qor_ntb.h"

#include <utility>

namespace {

// The first valid registry record whose external code is `gaibu`, -1 none.
int find_gaibu(int gaibu)
{
    const auto regs = QorValid(std::as_const(kzm_touroku), ntb_mas_entry(KZM_TOUROKU_MEMNO));
    for (std::size_t i = 0; i < regs.size(); ++i)
        if (regs[i].gaibu == gaibu) return static_cast<int>(i);
    return -1;
}

int lookup(int gaibu, int* naibu, int* index, int* first, int* last)
{
    *index = *first = *last = -1;
    const int i = find_gaibu(gaibu);
    if (i < 0) return 1;
    const T_kzm_touroku& r = kzm_touroku[static_cast<std::size_t>(i)];
    *naibu = r.naibu;
    *index = i;
    *first = r.extra1;
    *last = r.extra2;
    return 0;
}

}  // namespace

int qor_kzgaibu_naibu(int gaibu, int* naibu, int* index, int* first, int* last)
{
    *naibu = gaibu == 0 ? 0 : -1;
    if (gaibu == 0) {
        *index = *first = *last = -1;
        return 0;
    }
    return lookup(gaibu, naibu, index, first, last);
}

int qor_GroupRegCode(int group, int* code, int* index, int* first, int* last)
{
    *code = 0;
    if (lookup(group, code, index, first, last) != 0) return 1;
    if (group == 0) *code = 0;
    return 0;
}

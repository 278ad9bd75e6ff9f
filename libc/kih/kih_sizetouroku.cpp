// kih_sizetouroku: a steel code's entry in the steel-kind registry, found by
// its internal code.
#include "libc/kih/qor_kih.h"

#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"

#include <utility>

int kih_sizetouroku(int kzcode, int* index, int* first, int* last)
{
    const int number = qor_kouzaiQ(kzcode, 2);
    int found = -1;
    const auto regs = QorValid(std::as_const(kzm_touroku), ntb_mas_entry(KZM_TOUROKU_MEMNO));
    for (std::size_t i = 0; i < regs.size(); ++i) {
        if (regs[i].naibu == number) {
            found = static_cast<int>(i);
            break;
        }
    }
    *index = found;
    if (first) *first = found >= 0 ? regs[static_cast<std::size_t>(found)].extra1 : -1;
    if (last) *last = found >= 0 ? regs[static_cast<std::size_t>(found)].extra2 : -1;
    return found >= 0 ? 0 : 1;
}

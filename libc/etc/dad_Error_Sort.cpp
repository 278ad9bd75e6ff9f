// dad_Error_Sort: orders the structure adjustment's findings by member.
#include "libc/etc/dad_error.h"

#include "libc/db/qor_db.h"

#include "platform/stable_sort.h"

#include <algorithm>

namespace {

// The entries the list holds: dad_ec, kept inside the array.
std::size_t entries() { return QorValidCount(dad_errwk, dad_ec); }

void dump(const char* title)
{
    qor_printf(1, __FILE__, __LINE__, "%s", title);
    qor_printf(1, __FILE__, __LINE__, "dad_ec=%d\n", dad_ec);
    const std::size_t n = entries();
    for (std::size_t i = 0; i < n; ++i) {
        const T_dad_errwk& e = dad_errwk[i];
        qor_printf(1, __FILE__, __LINE__, "[%zu]  no=%d  mode=%d  point=%d\n", i, e.no, e.syu, e.point);
    }
}

}  // namespace

// Sorts entries 0 .. dad_ec - 1 of dad_errwk by syu, point and no, all
// ascending; entries equal in all three keep their order.
void dad_Error_Sort()
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) dump("SORT BEFORE\n");
    qor::stable_sort(dad_errwk.begin(), dad_errwk.begin() + entries(), [](const T_dad_errwk& a, const T_dad_errwk& b) {
        if (a.syu != b.syu) return a.syu < b.syu ? -1 : 1;
        if (a.point != b.point) return a.point < b.point ? -1 : 1;
        return a.no < b.no ? -1 : (a.no > b.no ? 1 : 0);
    });
    if (trace) dump("SORT AFTER\n");
    QOR_DB_OUT;
}

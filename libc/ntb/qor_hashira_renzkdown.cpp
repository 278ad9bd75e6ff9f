// qor_hashira_renzkdown: the lowest column of a chain of continuous columns.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"

#include <vector>

// Follows renzk[0] downwards. The walk visits each column at most once: a
// link back to a column already reached (damaged data) ends it there, and a
// link to a column that does not exist ends it at the last real column.
int qor_hashira_renzkdown(int colm)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "colm = %d\n", colm);
    int last = -1;
    const T_kj_hashirah* c = ntb_hashirah(colm);
    if (c != nullptr) {
        std::vector<bool> seen(kj_hashirah.size(), false);
        seen[static_cast<std::size_t>(colm)] = true;
        int next = c->renzk[0];
        while (next >= 0) {
            const T_kj_hashirah* n = ntb_hashirah(next);
            if (n == nullptr || seen[static_cast<std::size_t>(next)]) break;
            seen[static_cast<std::size_t>(next)] = true;
            last = next;
            next = n->renzk[0];
        }
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "nRenFp=%d\n", last);
    QOR_DB_OUT;
    return last;
}

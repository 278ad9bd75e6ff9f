// qor_brace_ribkikaku: the standard of a brace rib.
#include "libc/ntb/qor_ntb_column.h"

#include "libc/db/qor_db.h"
#include "libc/fil/qor_filkikgaibu.h"

#include <algorithm>

int qor_brace_ribkikaku(int blist, int cg, int hp, int jpos)
{
    QOR_DB_IN;
    const bool trace = QOR_DB_CHK(3);
    if (trace) qor_printf(2, __FILE__, __LINE__, "blist,cg,hp,jpos=%d %d %d %d\n", blist, cg, hp, jpos);
    const T_kj_comspec* s = ntb_comspec();
    const T_kj_bracelist* b = blist >= 0 ? ntb_bracelist(blist) : nullptr;
    int kik = s != nullptr ? s->braceribkik : 0;
    if (kik == 47) kik = b != nullptr ? b->ribkik() : 0;
    if (kik == 46 || kik == 48) {
        qor_bozai_kikaku(2, blist, 0, &kik, -1, 0);
    } else if (kik == 49) {
        qor_bozai_kikaku(cg, hp, std::min(jpos / 10, 2), &kik, -1, 0);
    }
    if (kik >= 46 && kik <= 49) {
        int rel = 0;
        if (b != nullptr) qor_filkikgaibu_relcode(b->kcode, b->kikaku[0], &rel);
        kik = rel;
    }
    if (trace) qor_printf(2, __FILE__, __LINE__, "ribkik(%d)\n", kik);
    QOR_DB_OUT;
    return kik;
}

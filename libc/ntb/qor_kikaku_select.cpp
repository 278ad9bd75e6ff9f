// qor_kikaku_select: the standard that a selection mode, type and fixed
// shape group take by default. The selection tables are not part of this
// tree; every selection answers "no standard" and says so once.
#include "libc/ntb/qor_ntb_standard.h"

#include "libc/db/qor_db.h"
#include "platform/reset.h"

namespace {
bool g_logged = false;
const bool g_registered = qor::register_reset([] { g_logged = false; });
}  // namespace

int qor_kikaku_select(int mode, int type, int fixedgroup, const T_kj_comspec*)
{
    if (!g_logged) {
        qor_printf(1, __FILE__, __LINE__, "qor_kikaku_select: no selection table (mode %d type %d group %d)\n", mode,
                   type, fixedgroup);
        g_logged = true;
    }
    return -1;
}

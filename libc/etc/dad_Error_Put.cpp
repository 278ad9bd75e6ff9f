// dad_Error_Put: one entry of the adjustment's error work list.
#include "libc/etc/dad_error.h"

#include "inc/qor_inp.h"
#include "inc/qor_kanri.h"
#include "libc/db/qor_db.h"

#include <atomic>

namespace {
std::atomic<bool> g_overflow_logged{false};  // the overflow is logged once per process
}  // namespace

void dad_Error_Put(int no, int syu, int point, int msgno)
{
    if (dad_error_suppress == 1) return;
    int limit = 0;
    if (static_cast<std::size_t>(KJ_DAD_ERRP_MEMNO) < inp_kanri.size()) {
        limit = inp_kanri[static_cast<std::size_t>(KJ_DAD_ERRP_MEMNO)].limit;
    }
    if (dad_ec < limit) {
        const int i = QorAddRecord(dad_errwk, dad_ec, "dad_errwk", "dad_Error_Put", 46);
        T_dad_errwk& e = dad_errwk[static_cast<std::size_t>(i)];
        e.no = static_cast<std::int16_t>(no);
        e.syu = static_cast<std::int16_t>(syu);
        e.point = point;
        e.msgno = static_cast<std::int16_t>(msgno);
    } else if (!g_overflow_logged.exchange(true)) {
        qor_printf(1, __FILE__, __LINE__, "ｴﾗｰｶｳﾝﾄ(%d) LIMIT OVER\n", dad_ec);
    }
}

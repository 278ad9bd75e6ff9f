// The structure adjustment's work arrays and process-wide flags.
#include "dadc/dad_adjust.h"
#include "dadc/dad_work.h"

#include "platform/reset.h"

QorArray<T_kj_xwk> kj_xwk("kj_xwk");
QorArray<std::int32_t> next_xwk("next_xwk");
QorArray<T_dad_point> dad_point("dad_point");
QorArray<T_dad_point> dad_pointBR("dad_pointBR");
int kj_xwk_cnt = 0;
int dad_point_cnt = 0;
int dad_pointBR_cnt = 0;
int BHBEFORE_CHK = 0;
int dad_hari_check_flags[2] = {0, 0};

namespace {
const bool g_registered = qor::register_reset([] {
    dad_point_cnt = dad_pointBR_cnt = 0;
    kj_xwk_cnt = 0;
    BHBEFORE_CHK = 0;
    dad_hari_check_flags[0] = dad_hari_check_flags[1] = 0;
});
}  // namespace

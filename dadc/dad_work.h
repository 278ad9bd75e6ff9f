// The structure adjustment's own work arrays, sized by the driver in each run.
#pragma once

#include "inc/qor_template.h"
#include "inc/records/T_dad_point.h"
#include "inc/records/T_kj_xwk.h"

#include <cstdint>

extern QorArray<T_kj_xwk> kj_xwk;          // crossing count + 1 records
extern QorArray<std::int32_t> next_xwk;    // crossing count + 1 links
extern int kj_xwk_cnt;                     // crossings filled; next_xwk[x] jumps to the next level
extern QorArray<T_dad_point> dad_point;    // member-end candidates
extern QorArray<T_dad_point> dad_pointBR;  // member-end candidates of the braces
extern int dad_point_cnt;                  // records of dad_point filled
extern int dad_pointBR_cnt;                // records of dad_pointBR filled

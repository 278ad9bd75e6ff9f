// T_kj_yousetsu_page: the 800-byte page record of input file 167
// (`kj_yousetsu_page`): ten weld application items of 80 bytes.
#pragma once

#include "inc/records/T_kj_yousetsu.h"

#include <cstddef>

#pragma pack(push, 4)
struct T_kj_yousetsu_page {
    static constexpr int kItems = 10;
    T_kj_yousetsu item[kItems];  // item k of the file sits at byte 80 * k
};
#pragma pack(pop)
static_assert(sizeof(T_kj_yousetsu_page) == 800);
static_assert(offsetof(T_kj_yousetsu_page, item) == 0);

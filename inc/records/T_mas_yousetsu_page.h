// T_mas_yousetsu_page (800 bytes): Weld master page of ten 80-byte lines (master file 87, `mas_yousetsu_page`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_yousetsu_page {
    std::uint8_t rsv_0[800];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_yousetsu_page) == 800);
static_assert(offsetof(T_mas_yousetsu_page, rsv_0) == 0);

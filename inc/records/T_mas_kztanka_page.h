// T_mas_kztanka_page (760 bytes): Steel unit-price page (master file 89, `mas_kztanka_page`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_kztanka_page {
    std::uint8_t rsv_0[760];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_kztanka_page) == 760);
static_assert(offsetof(T_mas_kztanka_page, rsv_0) == 0);

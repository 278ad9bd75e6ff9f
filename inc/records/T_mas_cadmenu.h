// T_mas_cadmenu (40 bytes): CAD menu record (master file 77, `mas_cadmenu`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_cadmenu {
    std::uint8_t rsv_0[40];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_cadmenu) == 40);
static_assert(offsetof(T_mas_cadmenu, rsv_0) == 0);

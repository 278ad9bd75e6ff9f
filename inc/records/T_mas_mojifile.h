// T_mas_mojifile (640 bytes): Drawing text-file record (master file 74, `mas_mojifile`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_mojifile {
    std::uint8_t rsv_0[640];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_mojifile) == 640);
static_assert(offsetof(T_mas_mojifile, rsv_0) == 0);

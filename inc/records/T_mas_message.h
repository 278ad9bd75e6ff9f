// T_mas_message (80 bytes): Message master record (system file 18, `mas_message`), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_message {
    std::uint8_t rsv_0[80];
};
#pragma pack(pop)

static_assert(sizeof(T_mas_message) == 80);
static_assert(offsetof(T_mas_message, rsv_0) == 0);

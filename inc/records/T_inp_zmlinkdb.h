// T_inp_zmlinkdb (136 bytes): Drawing-link record of job data file 199 (inp_zmlinkdb), held whole.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_inp_zmlinkdb {
    std::uint8_t rsv_0[136];
};
#pragma pack(pop)

static_assert(sizeof(T_inp_zmlinkdb) == 136);
static_assert(offsetof(T_inp_zmlinkdb, rsv_0) == 0);

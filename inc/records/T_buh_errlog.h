// T_buh_errlog (8 bytes): one entry of the overflow counter tables of files
// 480 (bh_errorlog.dat, part development) and 481 (sk_errorlog.dat, estimate
// run). Entry i counts how often the part array of management index i ran out
// of room; the other four bytes are carried unchanged from the file.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_buh_errlog {
    std::int32_t count;     // 0: overflows counted
    std::uint8_t rsv_4[4];  // 4: carried unchanged
};
#pragma pack(pop)

static_assert(sizeof(T_buh_errlog) == 8);
static_assert(offsetof(T_buh_errlog, count) == 0);
static_assert(offsetof(T_buh_errlog, rsv_4) == 4);

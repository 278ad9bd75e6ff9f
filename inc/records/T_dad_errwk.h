// T_dad_errwk (12 bytes, in memory only): one entry of the structure
// adjustment's error work list `dad_errwk`, the finding and the member it
// belongs to, until the list is sorted and stored as file 182.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_dad_errwk {
    std::int16_t no;         // 0: the finding's line in ERROR_LOG.dadc, counting from 0
    std::int16_t syu;        // 2: member kind, -1 a finding about the whole job
    std::int32_t point;      // 4: the member's record index within its kind
    std::int16_t msgno;      // 8: the error number
    std::uint8_t rsv_10[2];  // 10
};
#pragma pack(pop)

static_assert(sizeof(T_dad_errwk) == 12);
static_assert(offsetof(T_dad_errwk, no) == 0);
static_assert(offsetof(T_dad_errwk, syu) == 2);
static_assert(offsetof(T_dad_errwk, point) == 4);
static_assert(offsetof(T_dad_errwk, msgno) == 8);
static_assert(offsetof(T_dad_errwk, rsv_10) == 10);

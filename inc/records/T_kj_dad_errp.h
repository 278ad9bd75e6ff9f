// T_kj_dad_errp: the 16-byte record of input file 182 (`kj_dad_errp`), one
// finding of the structure adjustment linked to its member (files 180, 181
// and 189 share the layout).
//
// offset type   field
//   0    int16  no: the finding's line in ERROR_LOG.dadc, counting from 0
//   2    int16  syu: member kind, -1 a finding about the whole job
//   4    2 bytes not set by the adjustment
//   6    int16  msgno: the error number
//   8    int32  point: the member's record index within its kind
//   12   4 bytes not set by the adjustment
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kj_dad_errp {
    std::int16_t no;
    std::int16_t syu;
    std::uint8_t rsv_4[2];
    std::int16_t msgno;
    std::int32_t point;
    std::uint8_t rsv_12[4];
};
#pragma pack(pop)
static_assert(sizeof(T_kj_dad_errp) == 16);
static_assert(offsetof(T_kj_dad_errp, no) == 0);
static_assert(offsetof(T_kj_dad_errp, syu) == 2);
static_assert(offsetof(T_kj_dad_errp, rsv_4) == 4);
static_assert(offsetof(T_kj_dad_errp, msgno) == 6);
static_assert(offsetof(T_kj_dad_errp, point) == 8);
static_assert(offsetof(T_kj_dad_errp, rsv_12) == 12);

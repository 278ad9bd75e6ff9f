// T_mas_shikaku_rec (48 bytes): one entry of the qualification master (master
// file 75, `mas_shikaku`) as the name master writes it; the batch library
// reads the same file in blocks of twenty entries (T_mas_shikaku, 960 bytes).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_shikaku_rec {
    char text1[17];   // 0: at most 16 bytes and a zero
    char text2[31];   // 17: at most 30 bytes and a zero
};
#pragma pack(pop)

static_assert(sizeof(T_mas_shikaku_rec) == 48);
static_assert(offsetof(T_mas_shikaku_rec, text1) == 0);
static_assert(offsetof(T_mas_shikaku_rec, text2) == 17);

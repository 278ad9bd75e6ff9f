// T_mas_tokui (40 bytes): one customer name of the name master (master file
// 15, `mas_tokui`). The name master writes it: a text and a zero, the rest zero.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_tokui {
    char name[40];   // 0: the name, at most 39 bytes and a zero
};
#pragma pack(pop)

static_assert(sizeof(T_mas_tokui) == 40);
static_assert(offsetof(T_mas_tokui, name) == 0);

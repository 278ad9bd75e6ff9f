// T_mas_youto (24 bytes): one purpose name of the name master (master file 14,
// `mas_youto`). The name master writes it: a text and a zero, the rest zero.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_youto {
    char name[24];   // 0: the name, at most 23 bytes and a zero
};
#pragma pack(pop)

static_assert(sizeof(T_mas_youto) == 24);
static_assert(offsetof(T_mas_youto, name) == 0);

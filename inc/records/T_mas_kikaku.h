// T_mas_kikaku (16 bytes): Standards master record (master file 17, `mas_kikaku`);
// record k - 1 names standard number k. The name is read bounded by the record.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_kikaku {
    char name[16];  // 0: the standard name, up to 16 bytes

    // The output order (last two digits), the int16 at byte 10 of the same bytes.
    std::int16_t kikout() const noexcept { return qor::rec::get<std::int16_t, 10>(*this); }
};
#pragma pack(pop)

static_assert(sizeof(T_mas_kikaku) == 16);
static_assert(offsetof(T_mas_kikaku, name) == 0);

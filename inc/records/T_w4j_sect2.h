// T_w4j_sect2: a section-2 record of a .w4j fitting view file as held in
// memory: 288 bytes. Version-2 files store it whole; versions 0 and 1 store
// its first 160 bytes (kSize01), and the rest stays zero.
#pragma once

#include <cstddef>
#include <cstdint>

struct T_w4j_sect2 {
    std::uint8_t rsv_0[288];

    // The bytes a version-0 or version-1 file stores of a record.
    static constexpr std::size_t kSize01 = 160;
};
static_assert(sizeof(T_w4j_sect2) == 288);
static_assert(offsetof(T_w4j_sect2, rsv_0) == 0);

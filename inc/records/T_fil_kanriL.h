// T_fil_kanriL: the 16-byte management entry of management files 2 (input),
// 4 (estimate), 5 (parts) and 6 (faces), four little-endian int32.
#pragma once

#include <cstddef>
#include <cstdint>

struct T_fil_kanriL {
    std::int32_t max;    // 0: records to allocate for the file's array
    std::int32_t yuk;    // 4: valid records in the file
    std::int32_t limit;  // 8: the most records a job may hold in the file
    std::int32_t spare;  // 12: carried with the entry, not interpreted
};
static_assert(sizeof(T_fil_kanriL) == 16);
static_assert(offsetof(T_fil_kanriL, max) == 0);
static_assert(offsetof(T_fil_kanriL, yuk) == 4);
static_assert(offsetof(T_fil_kanriL, limit) == 8);
static_assert(offsetof(T_fil_kanriL, spare) == 12);

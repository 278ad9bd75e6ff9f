// CQorKanri: the 8-byte management entry of management files 1 (masters) and
// 3 (drawings), four little-endian int16.
#pragma once

#include <cstddef>
#include <cstdint>

struct CQorKanri {
    std::int16_t max;    // 0: records to allocate for the file's array
    std::int16_t yuk;    // 2: valid records in the file
    std::int16_t limit;  // 4: the most records a job may hold in the file
    std::int16_t spare;  // 6: carried with the entry, not interpreted
};
static_assert(sizeof(CQorKanri) == 8);
static_assert(offsetof(CQorKanri, max) == 0);
static_assert(offsetof(CQorKanri, yuk) == 2);
static_assert(offsetof(CQorKanri, limit) == 4);
static_assert(offsetof(CQorKanri, spare) == 6);

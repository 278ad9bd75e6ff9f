// T_kzm_size (76 bytes): one steel size of a steel-size master file; the
// global `kzm_size` holds the sizes of every registered kind (the master
// sizes merged with the job's own). The layout is the size master writer's.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_kzm_size {
    std::int16_t s[6];         // 0: size values s1..s6 (tenths of a millimetre or whole numbers)
    double f[7];               // 12: f1..f7, further values (f1 the unit weight in kg/m)
    std::int16_t group;        // 68: the kind's registry number within its shape class: the size's group
    std::int16_t inuse;        // 70: non-zero when the size may be offered
    std::uint8_t rsv_72[4];    // 72: zero
};
#pragma pack(pop)

static_assert(sizeof(T_kzm_size) == 76);
static_assert(offsetof(T_kzm_size, s) == 0);
static_assert(offsetof(T_kzm_size, f) == 12);
static_assert(offsetof(T_kzm_size, group) == 68);
static_assert(offsetof(T_kzm_size, inuse) == 70);
static_assert(offsetof(T_kzm_size, rsv_72) == 72);

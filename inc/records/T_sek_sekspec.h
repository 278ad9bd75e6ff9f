// T_sek_sekspec (496 bytes): Estimate spec record of estimate file 401 (sek_sekspec), written by its editing dialog.
// The record belongs to its writer; the bytes are carried unchanged and the
// fields below are read by offset (qor::rec::get / text).
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_sek_sekspec {
    std::uint8_t rsv_0[148];    // 0
    std::int16_t bgrp[14];      // 148: group settings; -1 not grouped (bgrp[11], bgrp[12] double as a main-body / attached pair)
    std::uint8_t rsv_176[96];   // 176
    std::int16_t slvpl_hon;     // 272: sleeve reinforcement plate: main body
    std::uint8_t rsv_274[62];   // 274
    std::int16_t deck_hon;      // 336: deck receiver: main body
    std::int16_t dandeck_hon;   // 338: step deck: main body
    std::int16_t kasa_hon;      // 340: raised deck: main body
    std::int16_t orib_hon;      // 342: folded-plate receiver: main body
    std::int16_t uraate_hon;    // 344: weld backing: main body
    std::int16_t cap_hon;       // 346: hemispherical cap: main body
    std::int16_t deck_fut;      // 348: deck receiver: attached
    std::int16_t dandeck_fut;   // 350: step deck: attached
    std::int16_t kasa_fut;      // 352: raised deck: attached
    std::int16_t orib_fut;      // 354: folded-plate receiver: attached
    std::uint8_t rsv_356[8];    // 356
    std::int16_t slvpl_fut;     // 364: sleeve reinforcement plate: attached
    std::uint8_t rsv_366[124];  // 366
    std::int16_t pair490[2];    // 490: a further main-body / attached pair
    std::uint8_t rsv_494[2];    // 494
};
#pragma pack(pop)

static_assert(sizeof(T_sek_sekspec) == 496);
static_assert(offsetof(T_sek_sekspec, rsv_0) == 0);
static_assert(offsetof(T_sek_sekspec, bgrp) == 148);
static_assert(offsetof(T_sek_sekspec, rsv_176) == 176);
static_assert(offsetof(T_sek_sekspec, slvpl_hon) == 272);
static_assert(offsetof(T_sek_sekspec, rsv_274) == 274);
static_assert(offsetof(T_sek_sekspec, deck_hon) == 336);
static_assert(offsetof(T_sek_sekspec, dandeck_hon) == 338);
static_assert(offsetof(T_sek_sekspec, kasa_hon) == 340);
static_assert(offsetof(T_sek_sekspec, orib_hon) == 342);
static_assert(offsetof(T_sek_sekspec, uraate_hon) == 344);
static_assert(offsetof(T_sek_sekspec, cap_hon) == 346);
static_assert(offsetof(T_sek_sekspec, deck_fut) == 348);
static_assert(offsetof(T_sek_sekspec, dandeck_fut) == 350);
static_assert(offsetof(T_sek_sekspec, kasa_fut) == 352);
static_assert(offsetof(T_sek_sekspec, orib_fut) == 354);
static_assert(offsetof(T_sek_sekspec, rsv_356) == 356);
static_assert(offsetof(T_sek_sekspec, slvpl_fut) == 364);
static_assert(offsetof(T_sek_sekspec, rsv_366) == 366);
static_assert(offsetof(T_sek_sekspec, pair490) == 490);
static_assert(offsetof(T_sek_sekspec, rsv_494) == 494);

// T_mas_relation: the 256-byte relation record of the relation master (master
// file 96, `mas_relation`), also held by input file 146 (`kj_relation`). A
// record relates, for the steel group of its code, standard numbers to codes.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 2)
// One entry: v[1] is a standard number (0 = an empty entry); v[0], v[2] and
// v[3] are the values related to it (name code, related code, strength).
struct T_mas_relation_ent {
    std::int16_t v[4];
};
#pragma pack(pop)
static_assert(sizeof(T_mas_relation_ent) == 8);
static_assert(offsetof(T_mas_relation_ent, v) == 0);

#pragma pack(push, 4)
struct T_mas_relation {
    std::int16_t code;               // 0: steel code or group; its group is the record's
    std::uint8_t rsv_2[2];           // 2
    T_mas_relation_ent ent[30];      // 4
    std::uint8_t rsv_244[12];        // 244
};
#pragma pack(pop)
static_assert(sizeof(T_mas_relation) == 256);
static_assert(offsetof(T_mas_relation, code) == 0);
static_assert(offsetof(T_mas_relation, rsv_2) == 2);
static_assert(offsetof(T_mas_relation, ent) == 4);
static_assert(offsetof(T_mas_relation, rsv_244) == 244);

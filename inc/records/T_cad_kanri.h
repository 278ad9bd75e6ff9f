// T_cad_kanri: the 256-byte header of a .cad drawing file, followed in the
// file by `datac` element records (T_cad_data). The layer keeps one header per
// drawing slot (`cad_kanri`).
//
// offset type      field
//   0    char[32]  name: the drawing name (the file name without its
//                  extension), zero-padded
//   32   int32     datac: the number of element records
//   36   int32     datamax: records the element block in memory holds
//                  (datac + 10000 after an allocation or growth); written
//                  with the rest of the header
//   40   48 bytes  carried unchanged
//   88   char[16]  cdate: creation date "yyyy/mm/dd", set at the first write
//   104  char[16]  udate: update date, same form, set at every write
//   120  136 bytes carried unchanged
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_cad_kanri {
    char name[32];
    std::int32_t datac;
    std::int32_t datamax;
    std::uint8_t rsv_40[48];
    char cdate[16];
    char udate[16];
    std::uint8_t rsv_120[136];
};
#pragma pack(pop)
static_assert(sizeof(T_cad_kanri) == 256);
static_assert(offsetof(T_cad_kanri, name) == 0);
static_assert(offsetof(T_cad_kanri, datac) == 32);
static_assert(offsetof(T_cad_kanri, datamax) == 36);
static_assert(offsetof(T_cad_kanri, rsv_40) == 40);
static_assert(offsetof(T_cad_kanri, cdate) == 88);
static_assert(offsetof(T_cad_kanri, udate) == 104);
static_assert(offsetof(T_cad_kanri, rsv_120) == 120);

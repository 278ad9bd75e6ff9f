// T_kj_sakzdef: the 3400-byte drawing definition record of input file 170
// (`kj_sakzdef`). Seen as bytes from the start of the array, it holds 16-bit
// items at byte 2 * k and 5-byte items at byte 960 + 5 * k; single items are
// written back to the same byte of the file.
// Fields are named as the code that reads them needs them; the rest is carried unchanged.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct T_kj_sakzdef {
    std::uint8_t rsv_0[3400];

    // Byte offset of the 16-bit item k and of the 5-byte item k.
    static constexpr std::int64_t item16_at(std::int64_t k) { return 2 * k; }
    static constexpr std::int64_t item5_at(std::int64_t k) { return 960 + 5 * k; }
    static constexpr int kItem16Size = 2;
    static constexpr int kItem5Size = 5;
};
#pragma pack(pop)
static_assert(sizeof(T_kj_sakzdef) == 3400);

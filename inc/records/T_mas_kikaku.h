// T_mas_kikaku (16 bytes): Standards master record (master file 17, `mas_kikaku`);
// record k - 1 names standard number k. The name is read bounded by the record.
//
// The standards master writes the 16 bytes as a name of at most 8 bytes and a
// zero (bytes 0-8), then mark4 (9), kikakuCode (10-11, the output order read
// as kikout), mark1 (12), mark3 (13), mark2 (14) and mark5 (15); the bytes are
// declared once, as the readers of the name see them, with an accessor per
// meaning.
#pragma once

#include "inc/records/record_access.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)
struct T_mas_kikaku {
    char name[16];  // 0: the standard name, up to 16 bytes

    // The output order (last two digits), the int16 at byte 10 of the same bytes.
    std::int16_t kikout() const noexcept { return qor::rec::get<std::int16_t, 10>(*this); }

    // The fields of the standards master's row.
    static constexpr std::size_t kNameWidth = 9;   // kikakuName: 8 bytes and a zero
    std::int16_t kikakuCode() const noexcept { return qor::rec::get<std::int16_t, 10>(*this); }
    void set_kikakuCode(std::int16_t v) noexcept { qor::rec::put<std::int16_t, 10>(*this, v); }
    // Mark n (1 to 5): one character each; 0 for another n.
    char mark(int n) const noexcept
    {
        const int at = mark_offset(n);
        return at < 0 ? '\0' : qor::rec::get_at<char>(*this, static_cast<std::size_t>(at));
    }
    void set_mark(int n, char c) noexcept
    {
        const int at = mark_offset(n);
        if (at >= 0) name[at] = c;
    }

private:
    static constexpr int mark_offset(int n) noexcept
    {
        switch (n) {
        case 1: return 12;
        case 2: return 14;
        case 3: return 13;
        case 4: return 9;
        case 5: return 15;
        default: return -1;
        }
    }
};
#pragma pack(pop)

static_assert(sizeof(T_mas_kikaku) == 16);
static_assert(offsetof(T_mas_kikaku, name) == 0);

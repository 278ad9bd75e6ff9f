// qor_bit16 and the 32-bit qor_bit: set, clear or read one bit of a flag
// word, the bits numbered from the most significant end.
#include "libc/etc/qor_etc.h"

#include <cstdio>

int qor_bit16(char mode, std::uint16_t* word, unsigned int n)
{
    switch (mode) {
    case '0':
    case '1':
        if (n <= 15) {
            const auto mask = static_cast<std::uint16_t>(0x8000u >> n);
            *word = static_cast<std::uint16_t>(*word & ~mask);
            if (mode == '1') *word = static_cast<std::uint16_t>(*word | mask);
        }
        return 0;
    case '?':
        return n <= 15 ? (*word >> (15 - n)) & 1 : 0;
    default:
        // Straight to standard output, not through the log printer.
        std::printf("qor_bit MODE ERR(%c)\n", mode);
        return 0;
    }
}

int qor_bit(char mode, std::uint32_t* word, unsigned int n)
{
    switch (mode) {
    case '0':
    case '1':
        if (n <= 31) {
            const std::uint32_t mask = 0x80000000u >> n;
            *word &= ~mask;
            if (mode == '1') *word |= mask;
        }
        return 0;
    case '?':
        return n <= 31 ? static_cast<int>((*word >> (31 - n)) & 1u) : 0;
    default:
        // Straight to standard output, not through the log printer.
        std::printf("qor_bit MODE ERR(%c)\n", mode);
        return 0;
    }
}

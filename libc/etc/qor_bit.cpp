// qor_bit: sets, clears or reads one bit of a flag byte, the bits numbered
// from the most significant end (bit 0 has the value 0x80).
#include "libc/etc/qor_etc.h"

#include <cstdio>

int qor_bit(char mode, std::uint8_t* flags, unsigned int n)
{
    switch (mode) {
    case '0':
    case '1':
        if (n <= 7) {
            const auto mask = static_cast<std::uint8_t>(0x80u >> n);
            *flags = static_cast<std::uint8_t>(*flags & ~mask);
            if (mode == '1') *flags = static_cast<std::uint8_t>(*flags | mask);
        }
        return 0;
    case '?': return qor_bit_get(*flags, n);
    default:
        // Straight to standard output, not through the log printer.
        std::printf("qor_bit MODE ERR(%c)\n", mode);
        return 0;
    }
}

int qor_bit_get(std::uint8_t flags, unsigned int n)
{
    return n <= 7 ? (flags >> (7 - n)) & 1 : 0;
}

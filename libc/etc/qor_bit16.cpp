// qor_bit16: sets, clears or reads one bit of a 16-bit flag word, the bits
// numbered from the most significant end (bit 0 has the value 0x8000).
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

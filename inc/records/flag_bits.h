// Bits of the flag bytes that records carry (`buzaiflg` and the like),
// counted as the system's qor_bit counts them: bit 0 is the most significant
// bit of the byte. The byte is passed by value, read from its named field.
#pragma once

#include <cstdint>

namespace qor::rec {

// Bit n (0 to 7) of a flag byte; false for any other n.
constexpr bool flag_bit(std::uint8_t byte, int n) noexcept
{
    return n >= 0 && n <= 7 && (byte & (0x80u >> n)) != 0;
}

static_assert(flag_bit(0x80, 0) && flag_bit(0x01, 7) && !flag_bit(0x7F, 0) && !flag_bit(0xFF, 8) &&
              !flag_bit(0xFF, -1));

}  // namespace qor::rec

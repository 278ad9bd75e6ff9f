// Shift-JIS (cp932) text helpers: every text inside the system is cp932.
// Multibyte rules: lead bytes 0x81-0x9F and 0xE0-0xFC; a trail byte
// (0x40-0x7E, 0x80-0xFC) is never an ASCII character, even when it is '\\'.
// Every other byte, half-width katakana 0xA1-0xDF included, is a character of
// its own. A lead byte that is not followed by a trail byte (at the end of a
// text, or before a blank, a digit, '/' ...) is a stray byte standing alone:
// it never swallows the byte after it, in these helpers as in the conversions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qor::cp932 {

// True when b starts a double-byte character.
constexpr bool is_lead(unsigned char b) noexcept
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// True when b can follow a lead byte.
constexpr bool is_trail(unsigned char b) noexcept
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Byte length of the character at s[i]: 2 for a lead byte followed by a trail
// byte, else 1 (0 past the end).
std::size_t char_len(std::string_view s, std::size_t i) noexcept;

// True when s[i] is the trail byte of a double-byte character that starts before it.
bool is_trail_at(std::string_view s, std::size_t i) noexcept;

// Largest length <= max_bytes that does not split a double-byte character and
// does not end in a stray lead byte (which would take the next byte, or the
// zero byte after a field, for its trail byte).
std::size_t cut_length(std::string_view s, std::size_t max_bytes) noexcept;

// s cut to at most max_bytes without splitting a character.
std::string cut(std::string_view s, std::size_t max_bytes);

// Copies s into a fixed field of n bytes: cut on a character boundary so that
// a terminating zero fits, rest zero-filled. n == 0 writes nothing.
void copy_to_field(char* field, std::size_t n, std::string_view s) noexcept;

// Reads a fixed text field of n bytes, bounded by n when it holds no zero byte.
std::string from_field(const char* field, std::size_t n);

// ASCII-only case folding; double-byte characters are left untouched.
std::string to_upper_ascii(std::string_view s);
std::string to_lower_ascii(std::string_view s);
// Compares without regard to ASCII letter case; trail bytes compare exactly.
int compare_nocase(std::string_view a, std::string_view b) noexcept;
bool equals_nocase(std::string_view a, std::string_view b) noexcept;
// True when s holds an ASCII lower-case letter 'a'..'z' as a character of
// its own; the trail bytes of double-byte characters are stepped over.
bool has_ascii_lower(std::string_view s) noexcept;

// Finds needle in s starting at pos, only at character boundaries; npos when absent.
std::size_t find(std::string_view s, std::string_view needle, std::size_t pos = 0) noexcept;
// Finds the byte c (ASCII) at a character boundary; never matches a trail byte.
std::size_t find_char(std::string_view s, char c, std::size_t pos = 0) noexcept;
std::size_t rfind_char(std::string_view s, char c) noexcept;

// Conversions at the edges. An invalid sequence is substituted (U+FFFD towards
// UTF-8, '?' towards cp932); the rest of the text is always kept. As on
// Windows, the single bytes 0x80, 0xA0 and 0xFD-0xFF convert to U+0080 and
// U+F8F0-U+F8F3 and back, so a file name holding them survives the trip.
std::string to_utf8(std::string_view cp932_text);
std::string from_utf8(std::string_view utf8_text);
std::u16string to_utf16(std::string_view cp932_text);
std::string from_utf16(std::u16string_view utf16_text);

}  // namespace qor::cp932

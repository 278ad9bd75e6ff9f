// The private-profile INI calls (GetPrivateProfileString/Int/Section and
// WritePrivateProfileString) over cp932 INI files, with the Win32 results the
// callers rely on.
//
// File form: lines end in LF, CR LF or a lone CR; "[name]" opens a section;
// inside a section "key=value" lines hold the entries (key and value trimmed of
// blanks); lines starting with ';' are comments. Section and key names compare without
// regard to ASCII letter case; every scan steps over double-byte characters, so
// a ']' or '=' trail byte is never taken for the ASCII character. Lines before
// the first section are ignored. When a section or key occurs twice, the
// first one is the one read and written. Zero bytes that end the file are
// no part of its last line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qor::ini {

// GetPrivateProfileString.
//  - section and key given: the key's value (trimmed; one pair of matching
//    single or double quotes around it removed), else `def` (null = "") with
//    its trailing blanks removed. Returns the length copied. When the text
//    does not fit, it is cut on a character boundary and size - 1 is returned.
//  - key null: the section's key names, each ending with a zero byte, the
//    list ending with a second zero byte.
//  - section null: the section names, in the same form.
//    For the two lists a buffer that is too small gives size - 2.
// `out` always ends with a zero byte when size > 0; size 0 returns 0.
std::uint32_t get_string(const char* section, const char* key, const char* def,
                         char* out, std::uint32_t size, std::string_view path);

// GetPrivateProfileSection: every non-comment line of the section, in file
// order, as "key=value" (key and value trimmed) or the trimmed line itself when
// it holds no '=', each ending with a zero byte, the list ending with a second
// zero byte. Returns the length without the last zero byte; 0 for a missing
// file or section. When the lines do not fit, the last one is cut (on a
// character boundary) and size - 2 is returned: "buffer too small".
std::uint32_t get_section(std::string_view section, char* out, std::uint32_t size,
                          std::string_view path);
// The same list for a section of any size, read once: what get_section gives
// with a large enough buffer, without the closing zero byte (so its size is
// what get_section returns); empty for a missing file or section.
std::string get_section(std::string_view section, std::string_view path);

// GetPrivateProfileInt: the leading decimal integer of the value (blanks, sign,
// digits; 0 when none; saturated at the int range), or `def` when the key is
// missing.
int get_int(std::string_view section, std::string_view key, int def, std::string_view path);

// WritePrivateProfileString.
//  - key null: removes the whole section (whatever the value);
//  - value null: removes every line of the key from the section;
//  - otherwise sets key=value: the first line of the key is replaced (further
//    lines of the same key are removed, so no reader sees an old value), or
//    the entry is added after the section's last line; a missing section is added
//    at the end of the file, a missing file is created.
// Other lines are kept byte for byte, and the file keeps its line ends: an
// added line ends as the file's first line does, and a new file or one without
// any line end yet gets CR LF, as Windows writes it. Removing what is missing
// succeeds. The file is replaced through a temporary file. Returns false for a
// null section, for names or a value that would break the file's lines (a line
// end anywhere, ']' in a section name, '=' in a key, an empty key or one that
// starts with '[' or ';'), or when the file cannot be read or written.
bool write_string(const char* section, const char* key, const char* value, std::string_view path);

// One key to set: section, key and value as write_string takes them.
struct Assignment {
    std::string section;
    std::string key;
    std::string value;
};
// Sets every key, in order, as write_string would, and writes the file once
// through a temporary file and a rename. False when any change is refused or
// the file cannot be read or written; the file is then left as it was.
bool write_strings(std::string_view path, const std::vector<Assignment>& changes);

}  // namespace qor::ini

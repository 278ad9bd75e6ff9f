// Paths inside the system are cp932 texts with '/' as separator. Every helper
// accepts '/' and '\\' (a 0x5C trail byte is not a separator) and produces '/'.
// Only these helpers hand a path to the operating system, converted to UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace qor::path {

// The path with every real separator turned into '/'.
std::string normalize(std::string_view p);
// True when the last character is a separator (not a trail byte).
bool ends_with_sep(std::string_view p) noexcept;
// folder + '/' + name (no separator added when the folder is empty or ends with one).
std::string join(std::string_view folder, std::string_view name);
// The folder ending with '/', unless it is empty.
std::string with_sep(std::string_view folder);
// Everything before the last separator (without it); "" when there is none.
std::string dirname(std::string_view p);
// Everything after the last separator.
std::string basename(std::string_view p);
// Extension of the base name including its '.', or "" (".tar.gz" gives ".gz").
std::string extension(std::string_view p);

// The UTF-8 path for the operating system, exactly as named.
std::string to_os(std::string_view p);
// The UTF-8 path of an existing file or folder: the exact name when it exists,
// else a case-insensitive match found one component at a time; when nothing
// matches, the exact name (so that creating it works as named).
std::string resolve(std::string_view p);

// Existence tests, with the case-insensitive fallback.
bool exists(std::string_view p);
bool is_file(std::string_view p);
bool is_dir(std::string_view p);

}  // namespace qor::path

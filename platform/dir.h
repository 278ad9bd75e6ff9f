// Listing the entries of a folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qor::dir {

// The names (cp932) of the entries of a folder (case-insensitive fallback for
// its path), without "." and "..", in byte order so that every run lists them
// alike. Empty when the folder cannot be read.
std::vector<std::string> list(std::string_view folder);

}  // namespace qor::dir

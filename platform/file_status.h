// The status of a file as the file layers ask for it: its access and
// modification times in local time, and folders created where a layer keeps
// its files. Paths are cp932 with the case-insensitive fallback of
// platform/path.h. Every function returns 0 or an errno value.
#pragma once

#include <ctime>
#include <string_view>

namespace qor::file_status {

// The last-access and last-modification time of an existing file or folder,
// broken down in local time. On failure both are zeroed.
int local_times(std::string_view path, std::tm& access, std::tm& modify);

// Creates the folder unless it exists (its parent must exist). 0 also when a
// folder of that name was there already; ENOTDIR when a file holds the name.
int make_folder(std::string_view path);

}  // namespace qor::file_status

// The status of a file as the file layers ask for it: its access and
// modification times in local time. Paths are cp932 with the case-insensitive fallback of
// platform/path.h. Every function returns 0 or an errno value.
#pragma once

#include <ctime>
#include <string_view>

namespace qor::file_status {

// The last-access and last-modification time of an existing file or folder,
// broken down in local time. On failure both are zeroed.
int local_times(std::string_view path, std::tm& access, std::tm& modify);

}  // namespace qor::file_status

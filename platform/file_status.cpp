#include "platform/file_status.h"

#include "platform/path.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace qor::file_status {

int local_times(std::string_view path, std::tm& access, std::tm& modify)
{
    access = std::tm{};
    modify = std::tm{};
    struct stat st;
    if (::stat(path::resolve(path).c_str(), &st) != 0) return errno;
    std::tm a{};
    std::tm m{};
    // localtime_r fails only for times beyond the range of a broken-down year.
    if (!::localtime_r(&st.st_atim.tv_sec, &a) || !::localtime_r(&st.st_mtim.tv_sec, &m)) return EOVERFLOW;
    access = a;
    modify = m;
    return 0;
}

}  // namespace qor::file_status

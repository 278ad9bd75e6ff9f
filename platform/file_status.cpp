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

int make_folder(std::string_view path)
{
    // The path without a trailing separator names the folder itself.
    std::string p = path::normalize(path);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    const std::string os = path::resolve(p);
    if (::mkdir(os.c_str(), 0777) == 0) return 0;
    const int err = errno;
    if (err != EEXIST) return err;
    struct stat st;
    if (::stat(os.c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

}  // namespace qor::file_status

#include "platform/dir.h"

#include "platform/cp932.h"
#include "platform/path.h"

#include <dirent.h>

#include <algorithm>
#include <memory>

namespace qor::dir {

std::vector<std::string> list(std::string_view folder)
{
    std::vector<std::string> names;
    std::string os = path::resolve(folder.empty() ? std::string_view(".") : folder);
    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(os.c_str()), ::closedir);
    if (!d) return names;
    while (dirent* e = ::readdir(d.get())) {
        std::string_view n = e->d_name;
        if (n == "." || n == "..") continue;
        names.push_back(cp932::from_utf8(n));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace qor::dir

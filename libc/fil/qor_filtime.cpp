// qor_filtime: the last-access and last-modification time of a file, in
// local time.
#include "libc/fil/qor_filcad.h"

#include "platform/file_status.h"

#include <ctime>

namespace {

QorFileTime from_tm(const std::tm& t)
{
    return QorFileTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace

int qor_filtime(const char* path, QorFileTime* access, QorFileTime* modify)
{
    if (access) *access = QorFileTime{};
    if (modify) *modify = QorFileTime{};
    std::tm a{};
    std::tm m{};
    const int err = qor::file_status::local_times(path ? path : "", a, m);
    if (err != 0) return err;
    if (access) *access = from_tm(a);
    if (modify) *modify = from_tm(m);
    return 0;
}

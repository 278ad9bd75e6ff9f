// qor_delete_trigger: removes a trigger file.
//
// The trigger is first renamed onto a fresh temporary name in its own folder,
// so that its name disappears in one step, and then deleted under that name.
#include "libc/etc/qor_etc.h"

#include "libc/db/qor_db.h"
#include "platform/cp932.h"
#include "platform/file.h"
#include "platform/path.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {
// Creates a unique empty "del*.tmp" in the folder; "" when that fails.
std::string make_temp(const std::string& folder)
{
    std::string tmpl = qor::path::to_os(qor::path::join(folder, "delXXXXXX.tmp"));
    const int fd = ::mkstemps(tmpl.data(), 4);
    if (fd < 0) return std::string();
    ::close(fd);
    return qor::cp932::from_utf8(tmpl);
}
}  // namespace

// Returns 1 when folder/name did not exist; otherwise 1 when it was deleted and
// 0 when deleting failed (logged).
int qor_delete_trigger(const char* folder, const char* name)
{
    const std::string path = name ? qor::path::join(folder ? folder : "", name)
                                  : qor::path::normalize(folder ? folder : "");
    if (!qor::path::exists(path)) return 1;
    const std::string actual = qor::cp932::from_utf8(qor::path::resolve(path));

    std::string doomed = actual;
    std::string dir = qor::path::dirname(actual);
    if (dir.empty()) dir.assign(1, actual.starts_with('/') ? '/' : '.');
    const std::string temp = make_temp(dir);
    if (!temp.empty()) {
        const int err = qor::file::rename(actual, temp);
        if (err == 0) {
            doomed = temp;
        } else {
            qor_printf(1, __FILE__, __LINE__, "qor_delete_triggerMoveFileEx(%s→%s)に失敗(%d)\n", actual.c_str(),
                       temp.c_str(), err);
            qor::file::remove(temp);
        }
    }
    const int err = qor::file::remove(doomed);
    if (err != 0) {
        qor_printf(1, __FILE__, __LINE__, "qor_delete_trigger DeleteFile(%s)に失敗(%d)\n", doomed.c_str(), err);
        return 0;
    }
    return 1;
}

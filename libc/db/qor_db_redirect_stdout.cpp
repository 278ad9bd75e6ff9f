// qor_db_redirect_stdout: standard output onto a file for "-OUT".
#include "libc/db/qor_db_out.h"

#include "platform/path.h"
#include "platform/reset.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int db_saved_stdout = -1;

namespace {
const bool g_registered = qor::register_reset([] { qor_db_restore_stdout(); });
}  // namespace

// Opens the file first, so that a failure leaves standard output untouched;
// then makes it descriptor 1. The original is kept for qor_db_restore_stdout.
int qor_db_redirect_stdout(const char* file, bool append)
{
    if (!file || !*file) return ENOENT;
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    const int fd = ::open(qor::path::resolve(file).c_str(), flags, 0666);
    if (fd < 0) return errno;
    std::fflush(stdout);
    if (db_saved_stdout < 0) {
        db_saved_stdout = ::fcntl(1, F_DUPFD_CLOEXEC, 3);
        if (db_saved_stdout < 0) {
            const int err = errno;
            ::close(fd);
            return err;
        }
    }
    ::dup2(fd, 1);
    ::close(fd);
    return 0;
}

void qor_db_restore_stdout()
{
    if (db_saved_stdout < 0) return;
    std::fflush(stdout);
    ::dup2(db_saved_stdout, 1);
    ::close(db_saved_stdout);
    db_saved_stdout = -1;
}

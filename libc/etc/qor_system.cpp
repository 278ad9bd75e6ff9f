// qor_system: the batch side's process launcher.
//
// The command line is split into words the way the Windows run-time splits
// it (blanks separate, double quotes group) and started directly, without a
// shell, so nothing in the line (a folder name, a job name) acts as shell
// syntax. Windows hid or showed the child's console by mode; a child here
// shares ours. The separators of the line stay as given: '/' is already the
// separator here, so the backslash conversion of mode 0 has nothing to do.
#include "libc/etc/qor_etc.h"

#include "libc/db/qor_db.h"
#include "platform/path.h"
#include "platform/process.h"

#include <cerrno>

// Mode % 10 == 2: logs "TEST COMMAND=[...]" and returns 0 without starting
// anything. Otherwise starts the command line, waits for it and returns its
// exit code, or the error code when it could not be started (logged in the
// batch flavour).
int qor_system(int mode, char* command_line)
{
    const char* line = command_line ? command_line : "";
    if (mode % 10 == 2) {
        qor_printf(1, __FILE__, __LINE__, "TEST COMMAND=[%s]\n", line);
        return 0;
    }
    const bool batch = qor_get_flavour() == QOR_FLAVOUR_BATCH;
    if (batch && qor::path::exists(qor_gethomepath("tenvik.trc"))) {
        qor_printf(1, __FILE__, __LINE__, "qor_system command=[%s]\n", line);
    }

    const std::vector<std::string> argv = qor::process::split_command_line(line);
    qor::process::Result r;
    if (argv.empty()) {
        r.error = ENOENT;
    } else {
        r = qor::process::run(argv);
    }
    if (!r.started) {
        const int err = r.error ? r.error : ENOENT;
        if (batch) {
            qor_printf(1, __FILE__, __LINE__, "[%s]の実行に失敗しました [ｿｰｽ:%s] [ｴﾗｰ:%d]\n", line, db_last_in, err);
        }
        return err;
    }
    return r.code;
}

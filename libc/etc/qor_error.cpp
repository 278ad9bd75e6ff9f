// qor_error: the general error list.
//
// A list line reads "%4d %s %s:%s": the line number (continued across the
// lists of one process), the message, the tag of the code and the name of the
// reporting function. Errors raise ERROR_COUNT; warnings are left out of the
// list while QOR_KOZO is non-zero. Without an open list the entry goes to the
// log and the debugger output as "[<code>] <name>:<message>".
#include "libc/etc/qor_etc.h"

#include "libc/db/qor_db.h"
#include "platform/cp932.h"
#include "platform/env.h"
#include "platform/reset.h"
#include "platform/workers.h"

#include <cerrno>
#include <mutex>
#include <string_view>

int ERROR_COUNT = 0;

namespace {
QorErrorList g_list;
const bool g_registered = qor::register_reset([] {
    std::lock_guard<std::mutex> g(qor_error_lists_lock());
    qor_error_list_end(g_list);
    g_list = QorErrorList{};
    ERROR_COUNT = 0;
});

void to_log(const std::string& name, const std::string& msg, int code)
{
    qor_printf(1, __FILE__, __LINE__, "[%d] %s:%s\n", code, name.c_str(), msg.c_str());
    qor_debug_printf("[%d] %s:%s\n", code, name.c_str(), msg.c_str());
}

// A command or an entry, with the message already cut.
int write_entry(const std::string& nm, const std::string& msg, int code)
{
    std::lock_guard<std::mutex> g(qor_error_lists_lock());
    if (qor_error_list_command(g_list, nm, msg)) return g_list.lines - 1;

    std::string tag;
    const int kind = qor_error_kind(code, tag);
    if (g_list.state == 0) {
        to_log(nm, msg, code);
        return g_list.lines - 1;
    }
    if (!qor_error_list_open(g_list)) {
        // The entry is not lost, and an error still counts as one.
        const int err = errno;
        qor_printf(1, __FILE__, __LINE__, "qor_error ERROR_FILE[%s] open err(%d)\n", g_list.path.c_str(), err);
        to_log(nm, msg, code);
        if (kind == 1) ++ERROR_COUNT;
        return g_list.lines - 1;
    }
    if (kind == 2 && qor::env::get_int("QOR_KOZO") != 0) return g_list.lines - 1;

    std::fprintf(g_list.fp, "%4d %s %s:%s\n", g_list.lines + 1, msg.c_str(), tag.c_str(), nm.c_str());
    std::fflush(g_list.fp);
    ++g_list.lines;
    if (kind == 1) ++ERROR_COUNT;
    return g_list.lines - 1;
}
}  // namespace

// name "INIT_ERROR_FILE": the list becomes the job folder (qor_wkinp_path)
// followed by the message; it is opened for appending at its first entry.
// name "END_ERROR_FILE": closes the list.
// Any other name: an entry with the message and the code.
// Returns the number of the last line written, counting from 0 (-1: none yet).
// Inside a work item of run_workers the entry (or command) is written after
// the join, in work order; the call returns the last line written so far.
int qor_error(const char* name, const char* message, int code)
{
    std::string msg = qor::cp932::cut(message ? message : "", 1023);
    if (!msg.empty() && msg.back() == '\n') msg.pop_back();
    std::string nm = name ? name : "";

    if (qor::workers::in_work_item()) {
        qor::workers::emit([nm = std::move(nm), msg = std::move(msg), code] { write_entry(nm, msg, code); });
        std::lock_guard<std::mutex> g(qor_error_lists_lock());
        return g_list.lines - 1;
    }
    return write_entry(nm, msg, code);
}

// qor_db_rtc_error: reports a failed run-time check and ends the run.
#include "libc/db/qor_db.h"

#include "platform/cp932.h"
#include "platform/stop.h"
#include "platform/terminal.h"

#include <cstdarg>
#include <cstdio>

// Writes "★異常 module[..] file[..(line)] <message>" to standard output when
// the message is not empty, then ends the run with code -240.
void qor_db_rtc_error(int /*kind*/, const char* file, int line, const char* module, const char* format, ...)
{
    char buf[4096];
    va_list ap;
    va_start(ap, format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int n = std::vsnprintf(buf, sizeof buf, format ? format : "", ap);
#pragma GCC diagnostic pop
    va_end(ap);
    if (n > 0) {
        // A longer message is cut on a character boundary.
        const std::string text = qor::cp932::cut(buf, sizeof buf - 1);
        char head[256];
        std::snprintf(head, sizeof head, "(%d)] ", line);
        const std::string out = std::string("★異常 module[") + (module ? module : "") + "] file[" + (file ? file : "") +
                                head + text + "\n";
        qor::terminal::write(stdout, out);
    }
    qor::stop(-240);
}

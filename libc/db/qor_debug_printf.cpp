// qor_debug_printf: printf-style text to the debugger output (the qor_debug channel).
#include "libc/db/qor_db.h"

#include "platform/debug_channel.h"
#include "platform/workers.h"

#include <cstdarg>
#include <cstdio>
#include <string>

// Formats into a 4096-byte text and sends it to the qor_debug channel, where
// a listener sees it with the log lines. Returns its length, or -1 when the
// text does not fit or the format fails (nothing is sent then).
int qor_debug_printf(const char* format, ...)
{
    char text[4096];
    va_list ap;
    va_start(ap, format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int n = std::vsnprintf(text, sizeof text, format ? format : "", ap);
#pragma GCC diagnostic pop
    va_end(ap);
    if (n < 0 || n >= static_cast<int>(sizeof text)) return -1;
    if (qor::workers::in_work_item()) {
        // A work item's message waits for the join, with its log lines.
        qor::workers::emit([message = std::string(text, static_cast<std::size_t>(n))] {
            qor::debug_channel::send("qor_debug", message);
        });
    } else {
        qor::debug_channel::send("qor_debug", std::string_view(text, static_cast<std::size_t>(n)));
    }
    return n;
}

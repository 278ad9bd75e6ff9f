// qor_debug_printf: printf-style text to the debugger output (the qor_debug channel).
#include "libc/db/qor_db.h"

#include "platform/debug_channel.h"

#include <cstdarg>
#include <cstdio>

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
    qor::debug_channel::send("qor_debug", std::string_view(text, static_cast<std::size_t>(n)));
    return n;
}

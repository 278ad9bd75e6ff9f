// qor_mem2str: a fixed-length character field as a terminated text.
#include "libc/etc/qor_etc.h"

#include "libc/db/qor_db.h"
#include "platform/cp932.h"

#include <cstring>
#include <string_view>

// Copies the first min(length, 79) bytes (cut on a character boundary) into
// an 80-byte buffer of the calling thread and returns it; the next call
// overwrites it. A length of 80 or more is logged.
char* qor_mem2str(const char* chars, int length)
{
    thread_local char buf[80];
    if (length >= 80) qor_printf(1, __FILE__, __LINE__, "qor_mem2str CHAR MAX OVER (%d)>=80\n", length);
    std::memset(buf, 0, sizeof buf);
    if (!chars || length <= 0) return buf;
    std::string_view field(chars, static_cast<std::size_t>(length));
    field = field.substr(0, field.find('\0'));
    const std::size_t n = field.size() > 79 ? qor::cp932::cut_length(field, 79) : field.size();
    std::memcpy(buf, chars, n);
    return buf;
}

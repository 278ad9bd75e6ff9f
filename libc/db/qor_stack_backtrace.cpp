// qor_stack_backtrace: the machine call stack as text.
#include "libc/db/qor_db.h"

#include "platform/signals.h"

// One line "<i>: <symbol> - 0x<address>\n" per frame, the outermost numbered
// 0. With 0 < n < frames only frame n - 1, frame 0 being this routine, so
// that n = 4 from a routine names the function two calls above it.
[[gnu::noinline]] std::string qor_stack_backtrace(int n)
{
    // The platform routine counts itself as frame 0: skip it.
    return qor::signals::stack_backtrace(n > 0 ? n + 1 : n);
}

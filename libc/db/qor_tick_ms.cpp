// qor_tick_ms: the millisecond tick of the batch start-up and end.
#include "libc/db/qor_db.h"

#include <time.h>

// Milliseconds of the monotonic clock.
std::int64_t qor_tick_ms()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

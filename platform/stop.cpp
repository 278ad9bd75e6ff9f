#include "platform/stop.h"

#include "platform/env.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qor {

namespace {
thread_local bool g_engine_scope = false;
// The exit file name, captured in UTF-8 so the signal path needs no allocation.
char g_exit_file[4096];

void capture_exit_file() noexcept
{
    const char* v = std::getenv("QOR_EXIT_FILE");
    if (!v) {
        g_exit_file[0] = '\0';
        return;
    }
    std::strncpy(g_exit_file, v, sizeof g_exit_file - 1);
    g_exit_file[sizeof g_exit_file - 1] = '\0';
}

bool write_code(const char* file, int code) noexcept
{
    if (!file || !*file) return true;
    int fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    char buf[16];
    int n = 0;
    // Decimal text without stdio (also used from signal handlers).
    long long v = code;
    bool neg = v < 0;
    unsigned long long u = neg ? static_cast<unsigned long long>(-v) : static_cast<unsigned long long>(v);
    char tmp[16];
    int t = 0;
    do {
        tmp[t++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u > 0);
    if (neg) buf[n++] = '-';
    while (t > 0) buf[n++] = tmp[--t];
    buf[n++] = '\n';
    bool ok = ::write(fd, buf, static_cast<std::size_t>(n)) == n;
    ::close(fd);
    return ok;
}
}  // namespace

int exit_status(int code) noexcept
{
    if (code <= -250 && code >= -255) return -code;
    return code & 0xFF;
}

bool status_agrees(int status, int code) noexcept
{
    return (code & 0xFF) == status || exit_status(code) == status;
}

bool write_exit_file(int code) noexcept
{
    capture_exit_file();
    return write_code(g_exit_file, code);
}

void stop(int code)
{
    if (g_engine_scope) throw StopRequest{code};
    std::fflush(stdout);
    std::fflush(stderr);
    write_exit_file(code);
    std::exit(exit_status(code));
}

void stop_from_signal(int code) noexcept
{
    // The name was captured by an earlier write_exit_file/prepare call or is read here;
    // getenv does not allocate.
    if (!g_exit_file[0]) capture_exit_file();
    write_code(g_exit_file, code);
    ::_exit(exit_status(code));
}

EngineScope::EngineScope() noexcept : previous_(g_engine_scope)
{
    g_engine_scope = true;
}

EngineScope::~EngineScope()
{
    g_engine_scope = previous_;
}

}  // namespace qor

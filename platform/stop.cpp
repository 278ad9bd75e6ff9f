#include "platform/stop.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qor {

namespace {

thread_local bool g_engine_scope = false;

// Statuses of the exit-code rule.
constexpr int kUnattendedBase = 10000;      // an unattended run's success; 10001..19999 carry an error
constexpr int kUnattendedLast = 19999;
constexpr int kLastOwnStatus = 247;         // 1..247 exit as they are
constexpr int kOtherFailure = 248;          // every other failure

// The exit file name for the signal path, captured in UTF-8 beforehand so a
// handler needs no allocation; g_exit_file_ready tells whether it was.
char g_exit_file[4096];
std::atomic<bool> g_exit_file_ready{false};

// Decimal text and a line end, without stdio (also used from signal handlers).
int format_code(int code, char (&buf)[16]) noexcept
{
    long long v = code;
    const bool neg = v < 0;
    unsigned long long u = neg ? static_cast<unsigned long long>(-v) : static_cast<unsigned long long>(v);
    char tmp[16];
    int t = 0;
    do {
        tmp[t++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u > 0);
    int n = 0;
    if (neg) buf[n++] = '-';
    while (t > 0) buf[n++] = tmp[--t];
    buf[n++] = '\n';
    return n;
}

// Replaces the file's content with the code. Async-signal-safe.
bool write_code(const char* file, int code) noexcept
{
    if (!file || !*file) return true;
    const int fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    char buf[16];
    const int n = format_code(code, buf);
    int done = 0;
    while (done < n) {
        const ssize_t w = ::write(fd, buf + done, static_cast<std::size_t>(n - done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) break;
        done += static_cast<int>(w);
    }
    return ::close(fd) == 0 && done == n;
}

}  // namespace

int exit_status(int code) noexcept
{
    if (code == 0 || code == kUnattendedBase) return 0;
    if (code <= -250 && code >= -255) return -code;
    int c = code;
    if (c > kUnattendedBase && c <= kUnattendedLast) c -= kUnattendedBase;
    return c >= 1 && c <= kLastOwnStatus ? c : kOtherFailure;
}

bool status_agrees(int status, int code) noexcept
{
    return exit_status(code) == status;
}

bool write_exit_file(int code) noexcept
{
    return write_code(std::getenv("QOR_EXIT_FILE"), code);
}

void prepare_exit_file() noexcept
{
    // Not ready while the name changes, so that a handler running meanwhile
    // reads the environment instead of a half-copied name.
    g_exit_file_ready.store(false);
    const char* v = std::getenv("QOR_EXIT_FILE");
    std::strncpy(g_exit_file, v ? v : "", sizeof g_exit_file - 1);
    g_exit_file[sizeof g_exit_file - 1] = '\0';
    g_exit_file_ready.store(true);
}

bool write_exit_file_from_signal(int code) noexcept
{
    // getenv neither allocates nor locks; it is the fallback for a handler
    // installed without prepare_exit_file().
    return write_code(g_exit_file_ready.load() ? g_exit_file : std::getenv("QOR_EXIT_FILE"), code);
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
    write_exit_file_from_signal(code);
    ::_exit(exit_status(code));
}

bool engine_scope_active() noexcept
{
    return g_engine_scope;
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

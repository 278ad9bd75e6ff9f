#include "mox/MoxDebug.h"

#include "mox/MoxCLocale.h"
#include "platform/cp932.h"
#include "platform/debug_channel.h"
#include "platform/env.h"
#include "platform/file.h"
#include "platform/reset.h"

#include <sys/random.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

constexpr const char* kConsoleChannel = "mox_console";
constexpr const char* kDebuggerChannel = "qor_debug";
constexpr std::string_view kSetLogPath = "SetMoxPrintfLogFilePath";
// The printer's buffers are 64 KiB with their terminating zero.
constexpr std::size_t kLineBuffer = 65536;
// MoxDebugPrintf's buffer, with its terminating zero.
constexpr std::size_t kDebugBuffer = 512;

std::mutex& log_path_lock()
{
    static std::mutex m;
    return m;
}
std::string& log_path()
{
    static std::string p;
    return p;
}

// The start mark of MoxElapsedTimeLog, in counter ticks (0 at start).
std::atomic<std::int64_t> g_elapsedStart{0};

const bool g_registered = qor::register_reset([] {
    std::lock_guard<std::mutex> g(log_path_lock());
    log_path().clear();
    g_elapsedStart.store(0);
});

// The high-resolution counter: nanoseconds of the steady clock.
constexpr std::int64_t kFrequency = 1000000000;
std::int64_t counter_now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Microseconds between two counter values. Dividing the tick difference first
// keeps the arithmetic inside 64 bits whatever the clock's uptime.
std::int64_t micros_between(std::int64_t from, std::int64_t to, std::int64_t frequency)
{
    std::int64_t ticks = to - from;
    std::int64_t whole = ticks / frequency;
    std::int64_t rest = ticks % frequency;
    return whole * 1000000 + rest * 1000000 / frequency;
}

// "<text> <ms>ﾐﾘ秒\n", the milliseconds printed with "%f".
std::string lap_line(std::string_view prefix, const char* text, std::int64_t micros)
{
    char ms[64];
    {
        MoxCLocale c;
        std::snprintf(ms, sizeof ms, "%f", static_cast<double>(micros) / 1000.0);
    }
    std::string line(prefix);
    line += text ? text : "";
    line += ' ';
    line += ms;
    line += "ﾐﾘ秒\n";
    return line;
}

}  // namespace

int MoxPrintf(const char* function, int line, const char* format, ...)
{
    (void)g_registered;
    std::vector<char> buf(kLineBuffer);
    int n;
    {
        MoxCLocale c;
        va_list ap;
        va_start(ap, format);
        n = std::vsnprintf(buf.data(), buf.size(), format, ap);
        va_end(ap);
    }
    if (n < 0 || static_cast<std::size_t>(n) >= kLineBuffer - 1) return -1;
    std::string_view text(buf.data(), static_cast<std::size_t>(n));

    if (text.substr(0, kSetLogPath.size()) == kSetLogPath) {
        std::lock_guard<std::mutex> g(log_path_lock());
        log_path() = std::string(text.substr(kSetLogPath.size()));
        return 0;
    }

    std::string out;
    if (function) {
        std::string_view body = text;
        if (!body.empty() && body.back() == '\n') body.remove_suffix(1);
        out.reserve(body.size() + std::strlen(function) + 24);
        out.append(body);
        out += " [";
        out += function;
        out += '(';
        out += std::to_string(line);
        out += ")]\n";
    } else {
        out.assign(text);
    }
    // The line with its terminating zero fits the 64 KiB buffer.
    out.resize(qor::cp932::cut_length(out, kLineBuffer - 1));

    std::string message = out;
    message.push_back('\0');
    qor::debug_channel::send(kConsoleChannel, message);

    std::string path;
    {
        std::lock_guard<std::mutex> g(log_path_lock());
        path = log_path();
    }
    if (!path.empty()) qor::file::append(path, out.data(), out.size());
    return n;
}

void MoxOutputDebugString(std::string_view text)
{
    qor::debug_channel::send(kDebuggerChannel, text);
}

void MoxDebugPrintf(const char* format, ...)
{
    char buf[kDebugBuffer] = {};
    int n;
    {
        MoxCLocale c;
        va_list ap;
        va_start(ap, format);
        n = std::vsnprintf(buf, sizeof buf, format, ap);
        va_end(ap);
    }
    if (n < 0 || static_cast<std::size_t>(n) >= kDebugBuffer) return;
    MoxOutputDebugString(std::string_view(buf, static_cast<std::size_t>(n)));
}

int MoxElapsedTimeLog(const char* text)
{
    (void)g_registered;
    std::int64_t now = counter_now();
    if (!text) {
        g_elapsedStart.store(now);
        return 0;
    }
    std::int64_t micros = micros_between(g_elapsedStart.load(), now, kFrequency);
    MoxPrintf(nullptr, -1, "%s", lap_line("", text, micros).c_str());
    return static_cast<int>(micros / 1000);
}

CMoxStopWatch::CMoxStopWatch(const char* name) : m_frequency(kFrequency), m_start(0)
{
    if (name) {
        m_prefix = "[";
        m_prefix += name;
        m_prefix += "] ";
    }
    Restart();
}

void CMoxStopWatch::Restart() { m_start = counter_now(); }

int CMoxStopWatch::LapLog(const char* text, bool restart)
{
    std::int64_t micros = micros_between(m_start, counter_now(), m_frequency);
    MoxPrintf(nullptr, -1, "%s", lap_line(m_prefix, text, micros).c_str());
    if (restart) Restart();
    return static_cast<int>(micros / 1000);
}

int MoxGetProcessorCount()
{
    int forced = qor::env::get_int("QOR_THREADS", 0);
    if (forced > 0) return forced;
    long n = ::sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

MoxGUID MoxCreateGuid(MoxGUID& guid, std::string* text)
{
    std::memset(&guid, 0, sizeof guid);
    unsigned char bytes[16];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        ssize_t r = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return guid;  // no randomness: the GUID stays zero
        got += static_cast<std::size_t>(r);
    }
    std::memcpy(&guid, bytes, sizeof guid);
    // A version 4 (random) GUID of the standard variant.
    guid.Data3 = static_cast<std::uint16_t>((guid.Data3 & 0x0FFF) | 0x4000);
    guid.Data4[0] = static_cast<std::uint8_t>((guid.Data4[0] & 0x3F) | 0x80);
    if (text) {
        char s[40];
        std::snprintf(s, sizeof s, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                      static_cast<unsigned>(guid.Data1), static_cast<unsigned>(guid.Data2),
                      static_cast<unsigned>(guid.Data3), guid.Data4[0], guid.Data4[1], guid.Data4[2],
                      guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
        *text = s;
    }
    return guid;
}

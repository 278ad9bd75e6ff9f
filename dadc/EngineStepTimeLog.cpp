// EngineStepTimeLog and PrintProcessMemoryUsage: the engine's step timing
// and memory lines on the debug channel.
#include "dadc/qor_engine.h"

#include "libc/db/qor_db.h"
#include "platform/file.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The tick of the previous timing line: 0 at process start, never reset, so
// the first step of a run measures from the last step of the run before.
std::atomic<std::uint32_t> g_previous{0};

// A "<key>: <n> kB" line of /proc/self/status, in bytes; 0 when missing.
long long status_bytes(const std::string& status, const char* key)
{
    const std::size_t at = status.find(key);
    if (at == std::string::npos) return 0;
    return std::atoll(status.c_str() + at + std::char_traits<char>::length(key)) * 1024;
}

}  // namespace

void PrintProcessMemoryUsage(const char* text)
{
    std::string status;
    qor::file::read_all("/proc/self/status", status);
    const long long now = status_bytes(status, "VmRSS:");
    const long long peak = status_bytes(status, "VmHWM:");
    qor_debug_printf("%s min:%d max:%d(MB)\n", text ? text : "", static_cast<int>(now >> 20),
                     static_cast<int>(peak >> 20));
}

void EngineStepTimeLog(std::uint32_t start, const char* label)
{
    const std::uint32_t now = static_cast<std::uint32_t>(qor_tick_ms());
    const std::uint32_t previous = g_previous.load();
    char text[512];
    std::snprintf(text, sizeof text, "%s 経過時間:%d 処理時間:%d", label ? label : "",
                  static_cast<int>(now - start), static_cast<int>(now - (previous ? previous : start)));
    PrintProcessMemoryUsage(text);
    g_previous = now;
}

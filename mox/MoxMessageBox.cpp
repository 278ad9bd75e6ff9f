#include "mox/MoxMessageBox.h"

#include "platform/reset.h"
#include "platform/terminal.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace {

std::mutex& handler_lock()
{
    static std::mutex m;
    return m;
}
MoxMessageBoxHandler& handler()
{
    static MoxMessageBoxHandler h;
    return h;
}
const bool g_registered = qor::register_reset([] { MoxSetMessageBoxHandler(nullptr); });

// The answer of the first (default) button of the style's button set:
// abort-retry-ignore gives IDABORT, yes-no(-cancel) IDYES, retry-cancel
// IDRETRY, the others IDOK.
int default_answer(unsigned style)
{
    switch (style & 0xF) {
    case 0x2: return 3;
    case 0x3:
    case 0x4: return 6;
    case 0x5: return 4;
    default: return 1;
    }
}

}  // namespace

int MoxMessageBox(std::string_view text, std::string_view caption, unsigned style)
{
    (void)g_registered;
    MoxMessageBoxHandler h;
    {
        std::lock_guard<std::mutex> g(handler_lock());
        h = handler();
    }
    if (h) return h(text, caption, style);
    std::string line(text);
    line += '\n';
    qor::terminal::write(stdout, line);
    std::fflush(stdout);
    return default_answer(style);
}

void MoxSetMessageBoxHandler(MoxMessageBoxHandler h)
{
    std::lock_guard<std::mutex> g(handler_lock());
    handler() = std::move(h);
}


// dad_ProgressSend: one progress report of the structure adjustment.
#include "dadc/dad_adjust.h"

#include "libc/db/qor_db.h"
#include "libc/etc/qor_etc.h"
#include "platform/process.h"
#include "platform/reset.h"

#include <mutex>
#include <string>
#include <vector>

namespace {

std::mutex g_lock;
std::string g_program;  // built once per process

const bool g_registered = qor::register_reset([] {
    std::lock_guard<std::mutex> g(g_lock);
    g_program.clear();
});

std::string program()
{
    std::lock_guard<std::mutex> g(g_lock);
    if (g_program.empty()) g_program = qor_gettoolpath("MoxProgressSlotSendPrg");
    return g_program;
}

void start_program(int step, int total, unsigned char sub)
{
    std::vector<std::string> argv{program(), std::to_string(step)};
    if (total >= 0) argv.push_back(std::to_string(total));
    if (sub) argv.emplace_back("sub");
    const qor::process::Result r = qor::process::run(argv);
    if (!r.started) {
        std::string line = argv[0];
        for (std::size_t i = 1; i < argv.size(); ++i) line += " " + argv[i];
        qor_printf(1, __FILE__, __LINE__, "[%s]の実行に失敗しました [ｿｰｽ:%s] [ｴﾗｰ:%d]\n", line.c_str(), db_last_in,
                   r.error);
    }
}

void send_messages(int step, int total, QorWindow* window)
{
    if (!window || step < 0) return;
    if (total > 0) {
        const std::intptr_t l = static_cast<std::intptr_t>((static_cast<std::uint32_t>(total) & 0xFFFFu) << 16 |
                                                           (static_cast<std::uint32_t>(step) & 0xFFFFu));
        window->send(QOR_WM_USER + 1, 0, l);
    } else if (total < 0) {
        window->send(QOR_WM_USER + 2, static_cast<std::uintptr_t>(step), 0);
    } else if (step > 0) {
        window->send(QOR_WM_USER + 4, static_cast<std::uintptr_t>(step), 0);
    } else {
        window->send(QOR_WM_APP + 5, 0, 0);
    }
}

}  // namespace

int dad_ProgressSend(int mode, int step, int total, unsigned char sub, QorWindow* window)
{
    if (mode == 0) start_program(step, total, sub);
    else if (mode == 1) send_messages(step, total, window);
    return 0;
}

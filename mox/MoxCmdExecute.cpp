#include "mox/MoxCmdExecute.h"

#include "mox/MoxDebug.h"
#include "platform/cp932.h"
#include "platform/process.h"
#include "platform/reset.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace {

// How often a waiting run looks at its child while it keeps the window alive:
// mode 1 polls every 100 ms as the system does; mode 2 repaints more often.
constexpr auto kPollDiscardInput = std::chrono::milliseconds(100);
constexpr auto kPollRepaint = std::chrono::milliseconds(20);

std::mutex g_help_lock;
MoxHtmlHelpHandler& help_handler()
{
    static MoxHtmlHelpHandler h;
    return h;
}
const bool g_registered = qor::register_reset([] { MoxSetHtmlHelpHandler(nullptr); });

// Position of `ext` in the lower-cased text when it is a batch extension there.
bool batch_extension(const std::string& lower, std::string_view ext)
{
    const std::size_t at = qor::cp932::find(lower, ext);
    if (at == std::string::npos || at == 0) return false;
    const std::size_t after = at + ext.size();
    return after == lower.size() || lower[after] == ' ' || lower[after] == '\t';
}

void log_line(const std::string& line, int cmd_mode, int wait_flg, int ret, std::uint32_t code)
{
    MoxPrintf(nullptr, -1, "MoxCmdExecute CmdLine=[%s] cmd_mode=%d wait_flg=%d nRet=%d dwExitCode=%d\n",
              line.c_str(), cmd_mode, wait_flg, ret, static_cast<int>(code));
}

}  // namespace

bool MoxIsBatchFile(std::string_view cmdLine)
{
    const std::string lower = qor::cp932::to_lower_ascii(cmdLine);
    return batch_extension(lower, ".bat") || batch_extension(lower, ".cmd");
}

std::intptr_t MoxHtmlHelp(MoxWindow* window, const char* file, unsigned command, std::uintptr_t data)
{
    (void)g_registered;
    MoxHtmlHelpHandler h;
    {
        std::lock_guard<std::mutex> g(g_help_lock);
        h = help_handler();
    }
    return h ? h(window, file, command, data) : 0;
}

void MoxSetHtmlHelpHandler(MoxHtmlHelpHandler handler)
{
    std::lock_guard<std::mutex> g(g_help_lock);
    help_handler() = std::move(handler);
}

int MoxCmdExecute(const std::vector<std::string>& argv_in, int cmd_mode, int wait_flg, const char* dir,
                  std::uint32_t* pExitCode, MoxWindow* hWnd, const char* /*mailslot*/, bool /*forceBatchForm*/)
{
    const int wait_units = wait_flg % 10;
    const int wait_tens = wait_flg / 10;
    if (wait_units == 2 && !hWnd) {
        MoxOutputDebugString("wait_flg=2では必ずhWndを指定してください\n");
        log_line(std::string(), cmd_mode, wait_flg, 2, 0);
        return 2;
    }

    std::vector<std::string> argv = argv_in;
    if (!argv.empty()) argv[0] = qor::process::program_path(argv[0]);
    const std::string line = qor::process::quote_command_line(argv);

    qor::process::Options options;
    if (dir && *dir) options.cwd = dir;

    if (wait_units != 0 && wait_tens != 1) MoxHtmlHelp(nullptr, nullptr, kMoxHhCloseAll, 0);

    std::uint32_t code = 0;
    int ret = 0;
    qor::process::Child child = qor::process::start(argv, options);
    if (!child.started()) {
        ret = 1;
    } else if (wait_units == 1 || wait_units == 2) {
        qor::process::Result r;
        if (wait_units == 1 && !hWnd) {
            r = child.wait();
        } else if (wait_units == 1) {
            for (;;) {
                hWnd->DiscardInput();
                if (auto done = child.wait_for(static_cast<int>(kPollDiscardInput.count()))) {
                    r = *done;
                    break;
                }
            }
        } else {
            hWnd->EnableInput(false);
            for (;;) {
                if (auto done = child.wait_for(static_cast<int>(kPollRepaint.count()))) {
                    r = *done;
                    break;
                }
                hWnd->ProcessPaint();
            }
            hWnd->ProcessPending();
        }
        code = static_cast<std::uint32_t>(r.code);
        if (pExitCode) *pExitCode = code;
        if (wait_units == 2) {
            hWnd->EnableInput(true);
            MoxForceForegroundWindow(hWnd);
        }
    }
    // Without a wait the handle's end lets the child run on.
    log_line(line, cmd_mode % 10, wait_flg, ret, code);
    return ret;
}

int MoxCmdExecute(const char* CmdLine, int cmd_mode, int wait_flg, const char* dir, std::uint32_t* pExitCode,
                  MoxWindow* hWnd, const char* mailslot, bool forceBatchForm)
{
    return MoxCmdExecute(qor::process::split_command_line(CmdLine ? CmdLine : ""), cmd_mode, wait_flg, dir,
                         pExitCode, hWnd, mailslot, forceBatchForm);
}

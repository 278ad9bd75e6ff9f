// qor_db_on_signal: the crash report of the batch programs.
//
// Tells the user what crashed and where the trace stood, asks them to save
// the console window and to consult the manual. The run then ends with the
// signal's code (-250 abort .. -255 terminate).
//
// The report runs after the crash handlers (platform/signals.h) have written
// the exit file and the signal's line with write(2), bounded by an alarm; it
// runs in normal context instead when a program acts on a termination request
// at a poll point. The signal's line is therefore prepared beforehand
// (qor_db_prepare_crash_lines) and the report leaves it off standard output.
#include "libc/db/qor_db.h"

#include "libc/etc/qor_etc.h"
#include "platform/signals.h"
#include "platform/terminal.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {
std::string signal_line(int signo)
{
    switch (signo) {
    case SIGABRT: return "ABRT エラーが発生しました\n";
    case SIGFPE: return "FPE エラーが発生しました\n";
    case SIGILL: return "ILL エラーが発生しました\n";
    case SIGINT: return "INT エラーが発生しました\n";
    case SIGSEGV: return "SEGV エラーが発生しました[" + qor_wkinp_path + "]\n";
    case SIGTERM: return "TERM エラーが発生しました\n";
    default: return "SIGNAL(" + std::to_string(signo) + ") エラーが発生しました\n";
    }
}

void print(const std::string& line)
{
    qor_printf(1, __FILE__, __LINE__, "%s", line.c_str());
}
}  // namespace

void qor_db_prepare_crash_lines()
{
    for (int signo : {SIGABRT, SIGFPE, SIGILL, SIGINT, SIGSEGV, SIGTERM}) {
        qor::signals::set_crash_line(signo, signal_line(signo));
    }
}

void qor_db_on_signal(int signo)
{
    const std::string first = signal_line(signo);
    const std::vector<std::string> head = {
        std::string("EXE[") + db_program_path + "] IN[" + db_last_in + "] OUT[" + db_last_out + "]\n",
        "マニュアル エラー発生時の対処を参照して下さい\n",
    };
    std::vector<std::string> stack;
    if (db_call_stack) {
        for (int i = 0; i < db_call_depth && i < MAX_DB_FUNC; ++i) {
            if (db_call_stack[i].used) stack.push_back(std::to_string(i) + " [" + db_call_stack[i].path + "]\n");
        }
    }
    const std::vector<std::string> tail = {
        std::string("db_error_msg=[") + db_error_msg + "]\n",
        "\n",
        "この画面の内容を『ファイル』『上書き保存』で\n",
        "デスクトップへ無題で登録して下さい\n",
    };

    // The signal's line is on standard output already: level 11 sends it
    // only to the debug channel and the log file.
    qor_printf(11, __FILE__, __LINE__, "%s", first.c_str());
    for (const auto& l : head) print(l);
    for (const auto& l : stack) print(l);
    for (const auto& l : tail) print(l);
    if (signo == SIGSEGV) {
        qor::terminal::write(stdout, first);
        for (const auto& l : head) qor::terminal::write(stdout, l);
        for (const auto& l : tail) qor::terminal::write(stdout, l);
        for (const auto& l : stack) print(l);
    }
    std::fflush(stdout);
    std::fflush(stderr);
}

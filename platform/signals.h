// Crash signals and stack back-traces.
#pragma once

#include <string>

namespace qor::signals {

// The system's code for a crash signal: SIGABRT -250, SIGFPE -251, SIGILL -252,
// SIGINT -253, SIGSEGV -254, SIGTERM -255; 0 for any other signal.
int crash_code(int signo) noexcept;

// Installs handler for SIGABRT, SIGFPE, SIGILL, SIGINT, SIGSEGV and SIGTERM
// (on an alternate stack, so a stack overflow is reported too). The handler
// receives the signal number and must end the process (qor::stop_from_signal).
using Handler = void (*)(int signo);
void install_crash_handlers(Handler handler);

// One line per captured frame of the calling thread: "<i>: <symbol> - 0x<addr>\n",
// numbered from the outermost (0) to the innermost (F-1). With 0 < n < F only
// frame n-1 (0 is this function itself); otherwise all frames.
std::string stack_backtrace(int n);

}  // namespace qor::signals

// Crash signals and stack back-traces.
#pragma once

#include <string>

namespace qor::signals {

// The system's code for a crash signal: SIGABRT -250, SIGFPE -251, SIGILL -252,
// SIGINT -253, SIGSEGV -254, SIGTERM -255; 0 for any other signal.
int crash_code(int signo) noexcept;

// Installs handler for SIGABRT, SIGFPE, SIGILL, SIGINT, SIGSEGV and SIGTERM.
// The handler runs on an alternate signal stack of the calling thread (so a
// stack overflow there is reported too) and receives the signal number; it
// must end the process (qor::stop_from_signal). Should it return, the process
// ends with crash_code(signo). A crash raised while a handler is already
// running ends the process at once with the code of the first crash.
// Installing again replaces the handler. In the sanitizer build the handler
// takes precedence over AddressSanitizer's own SIGSEGV/SIGFPE reports
// (its default allow_user_segv_handler=1 is relied upon).
using Handler = void (*)(int signo);
void install_crash_handlers(Handler handler);

// One line per captured frame of the calling thread (at most 100):
//   "<i>: <symbol> - 0x<start address, upper-case hex>\n"
// numbered from the outermost (0) to the innermost (F-1). With 0 < n < F only
// the frame with capture index n-1 is listed (index 0 is this function itself,
// index 1 its caller); otherwise all frames. Names are demangled; a function
// without a symbol shows as "<module>+0x<offset>" with its return address.
// Not async-signal-safe (it allocates and reads the program file's symbols).
std::string stack_backtrace(int n);

}  // namespace qor::signals

// Crash signals and stack back-traces.
#pragma once

#include <string>
#include <string_view>

namespace qor::signals {

// The system's code for a crash signal: SIGABRT -250, SIGFPE -251, SIGILL -252,
// SIGINT -253, SIGSEGV -254, SIGTERM -255; 0 for any other signal.
int crash_code(int signo) noexcept;

// Installs the handlers for SIGABRT, SIGFPE, SIGILL, SIGINT, SIGSEGV, SIGTERM
// and SIGALRM, and captures the exit file's name (qor::prepare_exit_file).
// The handlers run on an alternate signal stack of the calling thread (so a
// stack overflow there is reported too) and restart interrupted calls.
//
// A crash signal (and a second SIGTERM or SIGINT) does, in this order, only
// what is safe in a handler: writes the full code to the exit file and the
// signal's crash line (set_crash_line) to standard output with write(2); then
// starts an alarm of bound_seconds and calls `handler` (may be null) for the
// longer report; then ends the process with crash_code(signo). The report may
// allocate, lock or print: should it hang (a crash inside malloc) the alarm
// ends the process with the code already in the exit file. A crash raised
// while a handler is already running ends the process at once with the code
// of the first crash.
//
// The first SIGTERM or SIGINT only records the request (termination_requested)
// and starts an alarm of bound_seconds: the program acts on it at its next
// poll point (stop_if_terminating). When it has not ended by then, the alarm
// takes the crash path above for that signal.
//
// The handlers own SIGALRM; an alarm that finds no crash and no termination
// is ignored. Installing again replaces the handler and the bound (at least
// 1 second). In the sanitizer build the handler takes precedence over
// AddressSanitizer's own SIGSEGV/SIGFPE reports (its default
// allow_user_segv_handler=1 is relied upon).
using Handler = void (*)(int signo);
constexpr unsigned kDefaultBoundSeconds = 5;
void install_crash_handlers(Handler handler, unsigned bound_seconds = kDefaultBoundSeconds);

// Sets the line written first when the signal ends the run (cp932, normally
// ending with a line end); an empty text writes nothing. Converted to UTF-8
// now when standard output is a terminal, so the handler only copies bytes.
// Lines longer than about 1,300 bytes are cut on a character boundary. May be
// called at any time from any thread; a handler always sees a whole line.
void set_crash_line(int signo, std::string_view cp932_line);

// The termination signal (SIGTERM or SIGINT) received and not yet acted on,
// else 0. Async-signal-safe; any thread may ask.
int termination_requested() noexcept;

// The poll point: when a termination is pending, writes its crash line, calls
// the installed handler for the report (here in normal context, so the handler
// should print and return), and stops with the signal's crash code (qor::stop:
// the process ends; inside an engine scope a StopRequest unwinds to the
// engine's entry, and the request stays pending with its alarm running unless
// the program calls clear_termination). Returns when none is pending.
void stop_if_terminating();

// Forgets a pending termination and cancels its alarm (for a program that
// handled the request in its own way).
void clear_termination() noexcept;

// One line per captured frame of the calling thread (at most 100):
//   "<i>: <symbol> - 0x<start address, upper-case hex>\n"
// numbered from the outermost (0) to the innermost (F-1). With 0 < n < F only
// the frame with capture index n-1 is listed (index 0 is this function itself,
// index 1 its caller); otherwise all frames. Names are demangled; a function
// without a symbol shows as "<module>+0x<offset>" with its return address.
// Not async-signal-safe (it allocates and reads the program file's symbols).
std::string stack_backtrace(int n);

}  // namespace qor::signals

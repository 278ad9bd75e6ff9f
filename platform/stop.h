// Ending the run with the system's exit code. Library code never calls exit():
// it calls qor::stop. A console program writes its full code to the file named
// by QOR_EXIT_FILE and exits with the status of exit_status(); inside an
// in-process engine run the stop unwinds to the engine's entry instead.
#pragma once

#include <string>

namespace qor {

// Thrown by stop() while an engine scope is active.
struct StopRequest {
    int code;
};

// The 8-bit exit status for a system code. Only the success codes 0 and 10000
// give 0, so that a failure never looks like success to a script. The crash
// codes -250..-255 give 250..255; an unattended code from 10001 to 19999 first
// loses its 10000; a code from 1 to 247 is its own status; everything else
// (negative, 248 or more, a multiple of 256 such as 1024) gives 248.
int exit_status(int code) noexcept;

// True when a status seen by the runner is exactly the status the code read
// from an exit file maps to (exit_status(code) == status). A file inherited by
// a script's other children then never overrides the script's own status.
bool status_agrees(int status, int code) noexcept;

// Writes the full code to the file QOR_EXIT_FILE names now, when that variable
// is set. Returns false when writing failed.
bool write_exit_file(int code) noexcept;

// Captures the name QOR_EXIT_FILE holds now for stop_from_signal, so that a
// signal handler needs neither the environment nor an allocation. The crash
// handlers call it when they are installed.
void prepare_exit_file() noexcept;

// Ends the run: throws StopRequest inside an engine scope, otherwise flushes,
// writes the exit file and ends the process.
[[noreturn]] void stop(int code);

// The same for signal handlers: writes the exit file captured by
// prepare_exit_file() (read from the environment when none was captured) with
// write(2) and ends with _exit. Async-signal-safe, never throws.
[[noreturn]] void stop_from_signal(int code) noexcept;

// Writes `code` to the exit file captured by prepare_exit_file() (or read
// from the environment when none was captured). Async-signal-safe.
bool write_exit_file_from_signal(int code) noexcept;

// True while an engine scope is active on the calling thread.
bool engine_scope_active() noexcept;

// While alive, stop() on this thread unwinds (throws StopRequest) instead of
// ending the process. Worker threads of run_workers run their work inside one.
class EngineScope {
public:
    EngineScope() noexcept;
    ~EngineScope();
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;

private:
    bool previous_;
};

}  // namespace qor

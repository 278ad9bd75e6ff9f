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

// The 8-bit exit status for a system code: 0 for 0, the crash statuses 250-255
// for -250..-255, otherwise the low 8 bits of the code.
int exit_status(int code) noexcept;

// True when a status seen by the runner agrees with a code read from the exit file.
bool status_agrees(int status, int code) noexcept;

// Writes the full code to QOR_EXIT_FILE when that variable is set. Returns false when writing failed.
bool write_exit_file(int code) noexcept;

// Ends the run: throws StopRequest inside an engine scope, otherwise flushes,
// writes the exit file and ends the process.
[[noreturn]] void stop(int code);

// The same for signal handlers: async-signal-safe path, never throws.
[[noreturn]] void stop_from_signal(int code) noexcept;

// While alive, stop() unwinds (throws StopRequest) instead of ending the process.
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

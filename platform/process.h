// Starting child processes (posix_spawn with an argument vector; /bin/sh -c
// only where a command line is the input). Each child gets its own
// QOR_EXIT_FILE, and the runner reads the child's full 32-bit code back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor::process {

struct Result {
    bool started = false;   // false: the program could not be started (error holds errno)
    int error = 0;          // errno of a failed start
    int status = 0;         // 8-bit exit status, or 128 + signal for a child killed by a signal
    int code = 0;           // the system's full exit code (from the exit file when it agrees with the status)
};

struct Options {
    std::string cwd;        // cp932 folder to start in; empty = the current folder
    bool wait = true;       // false: start and return at once (code and status stay 0)
};

// Runs argv[0] with the arguments as given (cp932, converted to UTF-8 at the
// boundary). A program name without a separator is searched in PATH; one with
// a separator ('/' or '\\') is a path, found with the case-insensitive fallback
// and, when relative, taken from the caller's current folder (also with cwd).
// The child inherits stdin/stdout/stderr (flushed first), no other descriptor,
// default signal dispositions and an empty signal mask; its environment is
// ours with QOR_EXIT_FILE replaced by a fresh file of its own (removed after
// the wait).
// Result: status is the 8-bit exit status; code is the full code from the exit
// file when qor::status_agrees(status, code) (platform/stop.h), else the status. A child
// killed by a signal gives status 128 + signal and code crash_code(signal)
// (-250..-255) for the six crash signals, -signal for any other.
// With wait == false the child runs on without QOR_EXIT_FILE and is reaped by
// a later call; status and code stay 0.
// A start that fails (missing program, missing cwd, empty argv) gives
// started == false and error set to errno.
Result run(const std::vector<std::string>& argv, const Options& options = {});

// A started child: its handle for callers that keep working while it runs (a
// window that repaints, a list of viewers). The child is set up as run() sets
// it up, with its own QOR_EXIT_FILE, so its result carries the full code.
// Moving transfers the handle. A handle destroyed while its child still runs
// lets the child run on; it is reaped (and its exit file removed) by a later
// start or run.
class Child {
public:
    Child() = default;
    Child(Child&& other) noexcept;
    Child& operator=(Child&& other) noexcept;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    // False when the start failed; error() then holds the errno value.
    bool started() const { return pid_ > 0; }
    int error() const { return error_; }
    int pid() const { return pid_; }

    // The result once the child has ended, without blocking; nullopt while it
    // runs (and for a child that never started). The result is kept, so later
    // calls give it again.
    std::optional<Result> poll();
    // True while the child runs.
    bool running() { return started() && !poll(); }
    // Waits for the end (no time limit) and gives the result; a child that
    // never started gives started == false with the error.
    Result wait();
    // Waits at most timeout_ms; nullopt when the child still runs then.
    std::optional<Result> wait_for(int timeout_ms);
    // Ends the child: SIGTERM, and SIGKILL when it has not ended within
    // grace_ms. Returns its result (that of its own end when it ended first).
    Result terminate(int grace_ms = 2000);

private:
    friend Child start(const std::vector<std::string>& argv, const Options& options);
    friend Result run(const std::vector<std::string>& argv, const Options& options);
    static Child launch(const std::vector<std::string>& argv, const Options& options, bool with_exit_file);
    Result finish(int wait_status);
    void detach();

    int pid_ = -1;
    int error_ = 0;
    std::string exit_file_;  // UTF-8 path; empty for a child started without one
    std::optional<Result> done_;
};

// Starts argv[0] as run() does (Options::wait plays no part) and returns its handle.
Child start(const std::vector<std::string>& argv, const Options& options = {});

// Runs a command line through /bin/sh -c, as run() does. Only for callers whose
// input is a command line (a user's tool command, a script line); never build
// one from data.
Result run_shell(const std::string& command_line, const Options& options = {});

// Splits a command line into words the way the Windows run-time does:
// blanks (space, tab) separate words outside double quotes; a double quote
// toggles quoting and is dropped; "" inside quotes is one literal quote;
// 2k backslashes before a quote give k backslashes (the quote acts), 2k+1 give
// k backslashes and a literal quote; other backslashes stay as they are.
// cp932-aware: a trail byte 0x5C is never a backslash. Used where a program
// name and its arguments arrive as one line but no shell is wanted.
std::vector<std::string> split_command_line(const std::string& command_line);

// The command line that split_command_line splits back into exactly these
// words: a word holding a blank, a tab or a double quote, or an empty word, is
// set in double quotes; a double quote becomes \" and the backslashes right
// before a quote (or before the closing quote) are doubled. cp932-aware: a
// trail byte 0x5C is left alone. Used for log lines and where a program takes
// its arguments as one line.
std::string quote_command_line(const std::vector<std::string>& words);

// The program to start for a program path as the system names it (a Windows
// path such as "%QOR_HOME%QorDraw\QorDraw.exe"): "%VAR%" references are
// expanded from the environment (env::expand) and the separators become '/'.
// The path is kept when it names an existing file (case-insensitive
// fallback) or, without a separator, a program found in PATH. Otherwise a
// name ending in ".exe" (any case) maps to the stand-in installed under the
// same name without the extension, when that exists. Anything else is
// returned as expanded, so that the start fails as for a missing program.
std::string program_path(std::string_view windows_path);

}  // namespace qor::process

// Starting child processes (posix_spawn with an argument vector; /bin/sh -c
// only where a command line is the input). Each child gets its own
// QOR_EXIT_FILE, and the runner reads the child's full 32-bit code back.
#pragma once

#include <string>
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

}  // namespace qor::process

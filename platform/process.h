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

// Runs argv[0] (searched in PATH when it holds no '/') with the arguments as
// given (cp932, converted to UTF-8 at the boundary).
Result run(const std::vector<std::string>& argv, const Options& options = {});

// Runs a command line through /bin/sh -c. Only for callers whose input is a
// command line (a user's tool command, a script line); never build one from data.
Result run_shell(const std::string& command_line, const Options& options = {});

// Splits a command line into words the way the Windows run-time does for
// simple cases: blanks separate, double quotes group. Used where a program
// name and its arguments arrive as one line but no shell is wanted.
std::vector<std::string> split_command_line(const std::string& command_line);

}  // namespace qor::process

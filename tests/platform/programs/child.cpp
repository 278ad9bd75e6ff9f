// A child program for the platform tests. The first argument picks what it does:
//   args A B ...   prints each argument after the first two, cp932, as "[A]\n"
//   cwd            prints the current folder
//   env NAME       prints the value of NAME (cp932) or "(unset)"
//   exit N         returns N from main (no exit file is written)
//   stop N         ends through qor::stop(N)
//   raise S        raises signal S with its default action
//   fd N           exits 1 when descriptor N is open, 0 when it is not
//   crash MODE S   installs a crash handler, then raises signal S (11: by
//                  dereferencing a null pointer; "overflow": by running out of
//                  stack). MODE "report": the handler
//                  prints "crash handler <S>" and calls qor::stop_from_signal with
//                  the signal's crash code; "return": it prints and returns;
//                  "nested": it dereferences a null pointer itself; "none": no
//                  handler function is given.
#include "platform/args.h"
#include "platform/env.h"
#include "platform/signals.h"
#include "platform/stop.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string g_mode;

__attribute__((noinline, no_sanitize("address", "undefined"))) int read_null()
{
    int* volatile null_pointer = nullptr;
    return *null_pointer;
}

volatile int g_depth_limit = 1 << 30;  // never reached: the stack runs out first

__attribute__((noinline, no_sanitize("address", "undefined"))) int recurse(int depth)
{
    volatile char pad[1024];
    pad[0] = static_cast<char>(depth);
    if (depth >= g_depth_limit) return pad[0];
    return recurse(depth + 1) + pad[0];  // not a tail call
}

void on_crash(int signo)
{
    if (g_mode == "nested") read_null();
    char line[64];
    int n = std::snprintf(line, sizeof line, "crash handler %d\n", signo);
    if (::write(1, line, static_cast<std::size_t>(n)) < 0) {
        // nothing to do: the process ends below in any case
    }
    if (g_mode == "report") qor::stop_from_signal(qor::signals::crash_code(signo));
}

}  // namespace

int main(int argc, char** argv)
{
    qor::Args args(argc, argv);
    const auto& a = args.list();
    if (a.size() < 2) return 2;
    const std::string& what = a[1];
    int n = a.size() > 2 ? std::atoi(a[2].c_str()) : 0;

    if (what == "args") {
        for (std::size_t i = 2; i < a.size(); ++i) std::printf("[%s]\n", a[i].c_str());
        return 0;
    }
    if (what == "cwd") {
        char buf[4096];
        std::printf("%s\n", ::getcwd(buf, sizeof buf) ? buf : "?");
        return 0;
    }
    if (what == "env") {
        auto v = qor::env::get(a.at(2));
        std::printf("%s\n", v ? v->c_str() : "(unset)");
        return 0;
    }
    if (what == "exit") return n;
    if (what == "stop") qor::stop(n);
    if (what == "raise") {
        ::signal(n, SIG_DFL);
        ::raise(n);
        return 3;
    }
    if (what == "fd") return ::fcntl(n, F_GETFD) >= 0 ? 1 : 0;
    if (what == "crash" && a.size() > 3) {
        g_mode = a[2];
        qor::signals::install_crash_handlers(g_mode == "none" ? nullptr : on_crash);
        if (a[3] == "overflow") return recurse(0);
        int signo = std::atoi(a[3].c_str());
        if (signo == SIGSEGV) return read_null();
        ::raise(signo);
        return 3;
    }
    return 2;
}

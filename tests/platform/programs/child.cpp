// A child program for the platform tests. The first argument picks what it does:
//   args A B ...   prints each argument after the first two, cp932, as "[A]\n"
//   cwd            prints the current folder
//   env NAME       prints the value of NAME (cp932) or "(unset)"
//   exit N         returns N from main (no exit file is written)
//   stop N         ends through qor::stop(N)
//   raise S        raises signal S with its default action
//   fd N           exits 1 when descriptor N is open, 0 when it is not
//   crash MODE S   installs the crash handlers (bound 1 s) with the crash line
//                  "line <S>" for each signal, then raises signal S (11: by
//                  dereferencing a null pointer; "overflow": by running out of
//                  stack). MODE "report": the handler prints "crash handler <S>"
//                  and calls qor::stop_from_signal with the signal's crash
//                  code; "return": it prints and returns; "nested": it
//                  dereferences a null pointer itself; "hang": it never
//                  returns; "none": no handler function is given.
//   term MODE S    installs the handlers as "crash return" does and raises the
//                  termination signal S. MODE "poll": polls the request, prints
//                  "flag <S>" and acts on it (stop_if_terminating); "ignore":
//                  never polls (sleeps up to 30 s); "twice": raises S again.
//   term wait FILE the same as "poll", but writes its process id to FILE and
//                  waits up to 30 s for a signal sent from outside.
//   sleep MS       sleeps MS milliseconds, then returns 0
//   hold-term MS   ignores SIGTERM, prints "holding" and sleeps MS milliseconds
//   window CLASS   registers a window endpoint of CLASS, prints "ready" and
//                  waits up to 30 s for WM_CLOSE (returns 0) or another
//                  message (printed, keeps waiting)
//   workers-stop   runs 8 work items (QOR_THREADS threads) that report
//                  "item <i>"; item 3 stops with 77. At exit it prints whether
//                  the exit came from the calling thread.
//   workers-term   installs the handlers as "term" does and runs 6 work items
//                  that report "item <i>"; item 2 raises SIGTERM.
#include "platform/args.h"
#include "platform/env.h"
#include "platform/signals.h"
#include "platform/stop.h"
#include "platform/window.h"
#include "platform/workers.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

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

void say(const char* what, int signo)
{
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%s %d\n", what, signo);
    if (::write(1, line, static_cast<std::size_t>(n)) < 0) {
        // nothing to do: the process ends in any case
    }
}

void on_crash(int signo)
{
    if (g_mode == "nested") read_null();
    say("crash handler", signo);
    if (g_mode == "report") qor::stop_from_signal(qor::signals::crash_code(signo));
    while (g_mode == "hang") ::pause();
}

void install(const std::string& mode)
{
    g_mode = mode;
    qor::signals::install_crash_handlers(g_mode == "none" ? nullptr : on_crash, 1);
    for (int s : {SIGABRT, SIGFPE, SIGILL, SIGINT, SIGSEGV, SIGTERM}) {
        qor::signals::set_crash_line(s, "line " + std::to_string(s) + "\n");
    }
}

void sleep_ms(int ms)
{
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    ::nanosleep(&t, nullptr);
}

// Polls the termination request for up to 30 s and acts on it.
int poll_termination()
{
    for (int i = 0; i < 30000; ++i) {
        if (int s = qor::signals::termination_requested()) {
            say("flag", s);
            qor::signals::stop_if_terminating();
            return 5;  // not reached: the stop ends the process
        }
        sleep_ms(1);
    }
    return 4;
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
    if (what == "sleep") {
        sleep_ms(n);
        return 0;
    }
    if (what == "hold-term") {
        ::signal(SIGTERM, SIG_IGN);
        std::printf("holding\n");
        std::fflush(stdout);
        sleep_ms(n);
        return 0;
    }
    if (what == "window" && a.size() > 2) {
        qor::window::Endpoint w(a[2]);
        if (!w.ok()) return 6;
        std::printf("ready\n");
        std::fflush(stdout);
        std::string msg;
        for (int i = 0; i < 300; ++i) {
            if (!w.receive(msg, 100)) continue;
            if (msg == qor::window::kClose) return 0;
            std::printf("%s\n", msg.c_str());
            std::fflush(stdout);
        }
        return 4;
    }
    if (what == "stop") qor::stop(n);
    if (what == "raise") {
        ::signal(n, SIG_DFL);
        ::raise(n);
        return 3;
    }
    if (what == "fd") return ::fcntl(n, F_GETFD) >= 0 ? 1 : 0;
    if (what == "crash" && a.size() > 3) {
        install(a[2]);
        if (a[3] == "overflow") return recurse(0);
        int signo = std::atoi(a[3].c_str());
        if (signo == SIGSEGV) return read_null();
        ::raise(signo);
        return 3;
    }
    if (what == "workers-stop") {
        static const std::thread::id caller = std::this_thread::get_id();
        std::atexit([] {
            std::printf("exit on %s\n", std::this_thread::get_id() == caller ? "the calling thread" : "a worker");
        });
        qor::run_workers(8, [](int i) {
            qor::workers::emit([i] { std::printf("item %d\n", i); });
            sleep_ms(8 - i);
            if (i == 3) qor::stop(77);
        });
        return 3;
    }
    if (what == "workers-term") {
        install("return");
        qor::run_workers(6, [](int i) {
            qor::workers::emit([i] { std::printf("item %d\n", i); });
            if (i == 2) ::raise(SIGTERM);
        });
        return 3;
    }
    if (what == "term" && a.size() > 3) {
        install("return");
        if (a[2] == "wait") {
            const std::string part = a[3] + ".part";
            FILE* f = std::fopen(part.c_str(), "w");
            if (!f) return 6;
            std::fprintf(f, "%d", static_cast<int>(::getpid()));
            std::fclose(f);
            std::rename(part.c_str(), a[3].c_str());
            return poll_termination();
        }
        const int signo = std::atoi(a[3].c_str());
        ::raise(signo);
        if (a[2] == "poll") return poll_termination();
        if (a[2] == "twice") ::raise(signo);
        for (int i = 0; i < 30000; ++i) sleep_ms(1);
        return 4;
    }
    return 2;
}

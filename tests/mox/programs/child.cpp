// A child program for the class-library tests. The first argument picks what it does:
//   args A B ...   prints each further argument, cp932, as "[A]\n"
//   stop N         ends through qor::stop(N) (the full code reaches the runner)
//   sleep MS       sleeps MS milliseconds, then returns 0
//   window CLASS   registers a window endpoint of CLASS and waits up to 30 s for
//                  WM_CLOSE (returns 0); "ignore" as a third argument ignores
//                  WM_CLOSE and SIGTERM (the viewer that must be terminated)
#include "platform/args.h"
#include "platform/stop.h"
#include "platform/window.h"

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv)
{
    qor::Args args(argc, argv);
    const auto& a = args.list();
    if (a.size() < 2) return 2;
    const std::string& what = a[1];
    if (what == "args") {
        for (std::size_t i = 2; i < a.size(); ++i) std::printf("[%s]\n", a[i].c_str());
        return 0;
    }
    if (what == "stop" && a.size() > 2) qor::stop(std::atoi(a[2].c_str()));
    if (what == "sleep" && a.size() > 2) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(a[2].c_str())));
        return 0;
    }
    if (what == "window" && a.size() > 2) {
        const bool ignore = a.size() > 3 && a[3] == "ignore";
        if (ignore) ::signal(SIGTERM, SIG_IGN);
        qor::window::Endpoint w(a[2]);
        if (!w.ok()) return 6;
        std::string msg;
        for (int i = 0; i < 300; ++i) {
            if (w.receive(msg, 100) && msg == qor::window::kClose && !ignore) return 0;
        }
        return 4;
    }
    return 2;
}

#include "platform/window.h"

#include "platform/process.h"

#include "tests/support/test_support.h"

#include <unistd.h>

#include <chrono>
#include <thread>

namespace win = qor::window;

namespace {

std::vector<std::string> classes_of(const std::vector<win::Info>& ws, int pid)
{
    std::vector<std::string> out;
    for (const auto& w : ws) {
        if (w.pid == pid) out.push_back(w.class_name);
    }
    return out;
}

}  // namespace

TEST(Window, EndpointsAreListedWhileTheyLiveNewestFirst)
{
    qortest::TempDir run;
    qortest::EnvGuard rt("XDG_RUNTIME_DIR", run.path());
    const int me = static_cast<int>(::getpid());
    EXPECT_TRUE(win::list(me).empty());
    {
        win::Endpoint a("QorDraw_ClassName");
        ASSERT_TRUE(a.ok());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        win::Endpoint b("Mox3DViewer_ClassName");
        ASSERT_TRUE(b.ok());
        EXPECT_EQ(classes_of(win::list(me), me), (std::vector<std::string>{"Mox3DViewer_ClassName", "QorDraw_ClassName"}));
        EXPECT_EQ(win::list(me + 1).size(), 0u);

        ASSERT_TRUE(win::post({me, "QorDraw_ClassName"}, win::kActivate));
        std::string msg;
        ASSERT_TRUE(a.receive(msg, 1000));
        EXPECT_EQ(msg, win::kActivate);
        EXPECT_FALSE(b.receive(msg, 0));
    }
    EXPECT_TRUE(win::list(me).empty());
    EXPECT_FALSE(win::post({me, "QorDraw_ClassName"}, win::kClose));
    EXPECT_FALSE(win::Endpoint("a/b").ok());
}

TEST(Window, EndpointOfAKilledProcessIsNotListed)
{
    qortest::TempDir run;
    qortest::EnvGuard rt("XDG_RUNTIME_DIR", run.path());
    qortest::CaptureStdout capture;
    qor::process::Child c = qor::process::start({qortest::helper_program("platform", "child"), "window", "Viewer_Class"});
    ASSERT_TRUE(c.started());
    for (int i = 0; i < 500 && win::list(c.pid()).empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(classes_of(win::list(c.pid()), c.pid()), std::vector<std::string>{"Viewer_Class"});
    ::kill(c.pid(), SIGKILL);  // leaves its socket file behind
    c.wait();
    capture.finish();
    EXPECT_TRUE(win::list(c.pid()).empty());
}

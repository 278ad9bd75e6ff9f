#include "mox/MoxViewerProcess.h"

#include "tests/support/test_support.h"

#include <signal.h>

#include <chrono>
#include <thread>

namespace {

std::vector<std::string> viewer(const std::string& cls, const char* extra = nullptr)
{
    std::vector<std::string> a{qortest::helper_program("mox", "child"), "window", cls};
    if (extra) a.emplace_back(extra);
    return a;
}

// Viewers register their windows in a runtime folder of the test's own.
struct RuntimeFolder {
    qortest::TempDir dir;
    qortest::EnvGuard env{"XDG_RUNTIME_DIR", dir.path()};
};

// A desktop whose windows the test lists; records what is asked of them.
class FakeDesktop : public MoxDesktop {
public:
    std::vector<MoxTopWindow> TopLevelWindows() override { return windows; }
    bool PostClose(const MoxTopWindow& w) override
    {
        closed.push_back(w.pid);
        return true;
    }
    void Activate(const MoxTopWindow& w) override { activated.push_back(w.pid); }
    std::vector<MoxTopWindow> windows;
    std::vector<int> closed, activated;
};

}  // namespace

TEST(MoxViewerProcess, StartFindsTheWindowAndCloseEndsTheViewer)
{
    RuntimeFolder rt;
    MoxViewerList list;
    ASSERT_EQ(MoxStartViewerProcess(list, 0, "a.v3d", "QorDraw_Class", viewer("QorDraw_ClassName")), 0u);
    ASSERT_EQ(list.size(), 1u);
    ASSERT_TRUE(list[0].window);
    EXPECT_EQ(list[0].window->className, "QorDraw_ClassName");  // found by its class prefix
    EXPECT_EQ(list[0].windowClass, "QorDraw_Class");
    auto process = list[0].process;

    // Another class: found through its first unowned titled window.
    ASSERT_EQ(MoxStartViewerProcess(list, 0, "b.v3d", "Mox3DViewer_ClassName", viewer("Other")), 0u);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[MoxFindViewer(list, 0, "b.v3d")].windowClass, "");

    EXPECT_EQ(MoxActivateViewer(list, 0, "a.v3d"), 0);
    EXPECT_EQ(MoxActivateViewer(list, 1, "a.v3d"), 1);  // another kind
    EXPECT_EQ(MoxFindViewer(list, 0, "A.v3d"), -1);     // names compare exactly

    EXPECT_EQ(MoxCloseViewer(list, 0, "a.v3d"), 0);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(process->running());
    EXPECT_EQ(process->poll()->code, 0);  // it ended on WM_CLOSE
    EXPECT_EQ(MoxCloseViewer(list, -1), 1);
    MoxCloseAllViewers(list);
    EXPECT_TRUE(list.empty());
}

TEST(MoxViewerProcess, StartFailures)
{
    RuntimeFolder rt;
    MoxViewerList list;
    EXPECT_EQ(MoxStartViewerProcess(list, 0, "x", "C", {"/nonexistent/Viewer.exe"}), 1u);
    // A viewer that shows no window: 2, nothing listed.
    EXPECT_EQ(MoxStartViewerProcess(list, 0, "x", "C", {qortest::helper_program("mox", "child"), "sleep", "1000"}, 300),
              2u);
    EXPECT_TRUE(list.empty());
}

TEST(MoxViewerProcess, AViewerThatEndedIsDroppedAndOneThatHangsIsTerminated)
{
    RuntimeFolder rt;
    MoxViewerList list;
    ASSERT_EQ(MoxStartViewerProcess(list, 0, "a", "V_Class", viewer("V_Class")), 0u);
    ASSERT_EQ(MoxStartViewerProcess(list, 0, "b", "V_Class", viewer("V_Class", "ignore")), 0u);
    // Started last, "b" is on top.
    EXPECT_EQ(MoxFindViewer(list, 0, "b"), 0);
    // The user closes viewer "a" by hand.
    auto a = list[MoxFindViewer(list, 0, "a")].process;
    ::kill(a->pid(), SIGKILL);
    a->wait();
    EXPECT_EQ(MoxRefreshViewers(list), 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "b");
    EXPECT_EQ(MoxActivateViewer(list, 0, "a"), 1);  // the next request starts a new one

    // "b" ignores WM_CLOSE and SIGTERM: it is killed after the waits.
    auto hung = list[0].process;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(MoxCloseViewer(list, 0), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(kMoxViewerCloseMs));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(hung->poll()->status, 128 + SIGKILL);
}

TEST(MoxViewerProcess, SecondRegistrationOfTheSameViewerAndWindowlessRecords)
{
    FakeDesktop desk;
    MoxSetDesktop(&desk);
    auto p1 = std::make_shared<qor::process::Child>(qor::process::start({qortest::helper_program("mox", "child"), "sleep", "5000"}));
    auto p2 = std::make_shared<qor::process::Child>(qor::process::start({qortest::helper_program("mox", "child"), "sleep", "5000"}));
    ASSERT_TRUE(p1->started() && p2->started());
    const MoxTopWindow w1{p1->pid(), "V", "one", false}, w2{p2->pid(), "V", "two", false};
    desk.windows = {w2, w1};  // p2 on top

    MoxViewerList list;
    list.push_back({0, "same", "V", 0, w1, p1});
    list.push_back({0, "same", "V", 0, w2, p2});
    EXPECT_EQ(MoxRefreshViewers(list), 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].process, p2);  // ordered by Z order
    EXPECT_EQ(list[0].order, 0);
    EXPECT_EQ(list[1].order, 1);

    // The first of two records is the one found, activated and closed.
    EXPECT_EQ(MoxFindViewer(list, 0, "same"), 0);
    EXPECT_EQ(MoxActivateViewer(list, 0, "same"), 0);
    EXPECT_EQ(desk.activated, std::vector<int>{p2->pid()});
    p2->terminate(100);
    EXPECT_EQ(MoxCloseViewer(list, 0, "same"), 0);
    EXPECT_EQ(desk.closed, std::vector<int>{p2->pid()});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].process, p1);

    // A record without a window shows nothing and is not closed.
    list[0].window.reset();
    EXPECT_EQ(MoxActivateViewer(list, 0, "same"), 0);
    EXPECT_EQ(desk.activated.size(), 1u);
    EXPECT_EQ(MoxCloseViewer(list, 0), 0);
    EXPECT_EQ(list.size(), 1u);

    // Its process ends: the refresh drops it even while a window is listed.
    p1->terminate(100);
    MoxRefreshViewers(list);
    EXPECT_TRUE(list.empty());
    MoxSetDesktop(nullptr);
}

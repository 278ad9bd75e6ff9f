#include "mox/MoxWindow.h"

#include "platform/reset.h"
#include "platform/window.h"

#include <atomic>

namespace {

// The windows of other programs as their endpoints give them.
class EndpointDesktop final : public MoxDesktop {
public:
    std::vector<MoxTopWindow> TopLevelWindows() override
    {
        std::vector<MoxTopWindow> out;
        for (auto& w : qor::window::list()) out.push_back({w.pid, w.class_name, w.class_name, false});
        return out;
    }
    bool PostClose(const MoxTopWindow& w) override { return qor::window::post({w.pid, w.className}, qor::window::kClose); }
    void Activate(const MoxTopWindow& w) override { qor::window::post({w.pid, w.className}, qor::window::kActivate); }
};

std::atomic<MoxWindow*> g_main{nullptr};
std::atomic<MoxDesktop*> g_desktop{nullptr};

const bool g_registered = qor::register_reset([] {
    g_main = nullptr;
    g_desktop = nullptr;
});

}  // namespace

MoxWindow* MoxGetMainWindow()
{
    (void)g_registered;
    return g_main.load();
}

void MoxSetMainWindow(MoxWindow* window)
{
    g_main = window;
}

void MoxForceForegroundWindow(MoxWindow* window)
{
    if (window) window->ForceForeground();
}

MoxDesktop& MoxGetDesktop()
{
    static EndpointDesktop endpoints;
    MoxDesktop* d = g_desktop.load();
    return d ? *d : endpoints;
}

void MoxSetDesktop(MoxDesktop* desktop)
{
    g_desktop = desktop;
}

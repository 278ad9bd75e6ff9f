#include "mox/MoxViewerProcess.h"

#include "platform/stable_sort.h"

#include <chrono>
#include <thread>

namespace {

constexpr const char* kCompatClass = "CompatWindowDesktopReplacement";
// How often a start looks for the viewer's window.
constexpr auto kReadyStep = std::chrono::milliseconds(20);

// The first window of the process that the class (prefix) selects, in Z order.
std::optional<MoxTopWindow> find_window(const std::vector<MoxTopWindow>& windows, int pid, const std::string& cls)
{
    for (const auto& w : windows) {
        if (w.pid != pid) continue;
        // A prefix is compared over whole bytes; a class name cannot end inside
        // a character of the wanted prefix without differing in that byte.
        if (!cls.empty() ? w.className.starts_with(cls) : (!w.owned && !w.title.empty())) return w;
    }
    return std::nullopt;
}

}  // namespace

unsigned MoxStartViewerProcess(MoxViewerList& list, int kind, const std::string& name,
                               const std::string& windowClass, const std::vector<std::string>& argv_in, int readyMs)
{
    MoxViewerRec rec;
    rec.name = name;
    rec.windowClass = windowClass;
    rec.kind = kind;
    std::vector<std::string> argv = argv_in;
    if (!argv.empty()) argv[0] = qor::process::program_path(argv[0]);
    auto child = std::make_shared<qor::process::Child>(qor::process::start(argv));
    if (!child->started()) return 1;

    // Ready when a window of the process shows (or it ended); the search follows in any case.
    MoxDesktop& desktop = MoxGetDesktop();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(readyMs);
    std::vector<MoxTopWindow> windows;
    for (;;) {
        windows = desktop.TopLevelWindows();
        bool shown = false;
        for (const auto& w : windows) shown = shown || w.pid == child->pid();
        if (shown || !child->running() || std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(kReadyStep);
    }
    for (const std::string& cls : {windowClass, std::string(kCompatClass), std::string()}) {
        rec.windowClass = cls;
        rec.window = find_window(windows, child->pid(), cls);
        if (rec.window) break;
        if (cls.empty()) return 2;
    }
    rec.process = std::move(child);
    list.push_back(std::move(rec));
    MoxRefreshViewers(list);
    return 0;
}

int MoxFindViewer(const MoxViewerList& list, int kind, const std::string& name)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].kind == kind && list[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int MoxActivateViewer(MoxViewerList& list, int kind, const std::string& name)
{
    const int i = MoxFindViewer(list, kind, name);
    if (i < 0) return 1;
    const MoxViewerRec& rec = list[static_cast<std::size_t>(i)];
    if (rec.window) MoxGetDesktop().Activate(*rec.window);
    return 0;
}

int MoxCloseViewer(MoxViewerList& list, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return 1;
    MoxViewerRec& rec = list[static_cast<std::size_t>(index)];
    if (!rec.window) return 0;
    MoxGetDesktop().PostClose(*rec.window);
    if (rec.process && !rec.process->wait_for(kMoxViewerCloseMs)) rec.process->terminate(kMoxViewerCloseMs / 2);
    list.erase(list.begin() + index);
    return 0;
}

int MoxCloseViewer(MoxViewerList& list, int kind, const std::string& name)
{
    return MoxCloseViewer(list, MoxFindViewer(list, kind, name));
}

void MoxCloseAllViewers(MoxViewerList& list)
{
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i < list.size()) MoxCloseViewer(list, list[i].kind, list[i].name);
    }
    list.clear();
}

int MoxRefreshViewers(MoxViewerList& list)
{
    MoxViewerList copy = list;
    for (auto& r : copy) r.order = -1;
    int counter = 0;
    for (const auto& w : MoxGetDesktop().TopLevelWindows()) {
        for (auto& r : copy) {
            if (r.process && r.process->pid() == w.pid && !(r.process->poll())) {
                r.order = counter++;  // ends as its process's lowest window in Z order
                break;
            }
        }
    }
    list.clear();
    for (auto& r : copy) {
        if (r.order >= 0) list.push_back(std::move(r));
    }
    qor::stable_sort(list.begin(), list.end(), [](const MoxViewerRec& a, const MoxViewerRec& b) {
        return a.order < b.order ? -1 : (a.order > b.order ? 1 : 0);
    });
    return 1;
}

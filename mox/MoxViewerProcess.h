// The list of outside viewers a document, frame or tool has started (the 3D
// viewer, the drawing viewer), so that a viewer already showing a file is
// brought to the front instead of started again, and the viewers are closed
// with their owner. Windows of the viewers are reached through the desktop
// (MoxWindow.h); each record owns the handle of its viewer process.
#pragma once

#include "mox/MoxWindow.h"
#include "platform/process.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct MoxViewerRec {
    int order = 0;               // Z-order position at the last refresh; -1 while one runs
    std::string name;            // the caller's key, as a rule the file shown
    std::string windowClass;     // the class name (prefix) of the viewer's main window
    int kind = 0;                // the caller's viewer kind (0 for the 3D viewer)
    std::optional<MoxTopWindow> window;  // the main window; none when unknown
    std::shared_ptr<qor::process::Child> process;
};

using MoxViewerList = std::vector<MoxViewerRec>;

// How long a start waits for the viewer's window.
inline constexpr int kMoxViewerReadyMs = 10000;
// How long a close waits for the viewer to end before it is terminated.
inline constexpr int kMoxViewerCloseMs = 2000;

// Starts a viewer (program and arguments as a list; the program as the system
// names it, mapped by program_path) and finds its main window: a window of its
// process whose class begins with `windowClass`, else one of the class
// "CompatWindowDesktopReplacement", else its first unowned window with a
// title; the first in Z order wins. Waits up to readyMs for a window to show.
// 0: started, found, appended (and the list refreshed); 1: the start failed;
// 2: no window was found (nothing added; the viewer runs on).
unsigned MoxStartViewerProcess(MoxViewerList& list, int kind, const std::string& name,
                               const std::string& windowClass, const std::vector<std::string>& argv,
                               int readyMs = kMoxViewerReadyMs);
// Index of the first record of this kind with exactly this name, or -1.
int MoxFindViewer(const MoxViewerList& list, int kind, const std::string& name);
// 1 when no such viewer is listed; 0 when it is (its window, when known, is
// brought to the front and shown normally).
int MoxActivateViewer(MoxViewerList& list, int kind, const std::string& name);
// Closes record `index`: 1 for -1 (or any index outside the list); 0 otherwise.
// A record without a window stays listed. One with a window is sent WM_CLOSE,
// given kMoxViewerCloseMs to end, then terminated, and removed.
int MoxCloseViewer(MoxViewerList& list, int index);
int MoxCloseViewer(MoxViewerList& list, int kind, const std::string& name);
// Closes every viewer, last first, then empties the list.
void MoxCloseAllViewers(MoxViewerList& list);
// Drops the records whose viewer has ended or has no top-level window any
// more, and orders the others by Z order. Always 1.
int MoxRefreshViewers(MoxViewerList& list);

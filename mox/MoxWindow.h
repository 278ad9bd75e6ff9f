// The windows that the class library's non-GUI code deals with, as small
// interfaces the GUI implements over its toolkit (tests use recording fakes):
//   MoxWindow       a window of this program (the caller's window of a command
//                   run, the main frame with its message bar);
//   MoxProgressCtrl a progress bar with a text (the folder copy);
//   MoxDesktop      the top-level windows of other programs (the viewers).
// Without a GUI there is no window of this program; the desktop defaults to
// the window endpoints of platform/window.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class MoxWindow {
public:
    virtual ~MoxWindow() = default;
    // Enables or disables the window's input (EnableWindow).
    virtual void EnableInput(bool enable) = 0;
    // Takes the queued keyboard and mouse input of the window away without
    // acting on it, so clicks and keys during a run have no effect.
    virtual void DiscardInput() = 0;
    // Handles what is pending for painting (and messages sent to the window),
    // so that the window repaints while its thread waits.
    virtual void ProcessPaint() = 0;
    // Handles every queued message.
    virtual void ProcessPending() = 0;
    // Brings the window to the foreground, even when another program owns it.
    virtual void ForceForeground() = 0;
    // Shows a text in the window's message bar (the main frame's status bar)
    // in a Windows colour value (-1: the bar's default); an empty text clears it.
    virtual void SetMessageText(std::string_view text, int colour) = 0;
};

// The main frame (AfxGetMainWnd); null when there is none (console runs).
MoxWindow* MoxGetMainWindow();
void MoxSetMainWindow(MoxWindow* window);

// MoxForceForegroundWindow: brings the window to the foreground; nothing for null.
void MoxForceForegroundWindow(MoxWindow* window);

class MoxProgressCtrl {
public:
    virtual ~MoxProgressCtrl() = default;
    virtual void SetRange(int lower, int upper) = 0;
    virtual void SetPos(int pos) = 0;
    virtual void SetStep(int step) = 0;
    virtual void StepIt() = 0;
    virtual void SetText(std::string_view text) = 0;
};

// A top-level window of another program.
struct MoxTopWindow {
    int pid = 0;
    std::string className;  // cp932
    std::string title;      // cp932
    bool owned = false;     // has an owner window
    bool operator==(const MoxTopWindow&) const = default;
};

class MoxDesktop {
public:
    virtual ~MoxDesktop() = default;
    // Every top-level window, from the top of the Z order down.
    virtual std::vector<MoxTopWindow> TopLevelWindows() = 0;
    // Posts WM_CLOSE; false when the window is gone.
    virtual bool PostClose(const MoxTopWindow& window) = 0;
    // Forces the window to the foreground and shows it normally.
    virtual void Activate(const MoxTopWindow& window) = 0;
};

// The desktop in use: the one set, else the window endpoints (whose windows
// are unowned and carry their class name as title).
MoxDesktop& MoxGetDesktop();
// Sets the desktop (null: back to the window endpoints). The object must
// outlive its use.
void MoxSetDesktop(MoxDesktop* desktop);

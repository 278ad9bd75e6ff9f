// The window a caller gives the engine and the structure adjustment for their
// progress reports (the progress dialog of the main program). Messages are
// sent synchronously: send() returns when the window has handled it.
#pragma once

#include <cstdint>

class QorWindow {
public:
    virtual ~QorWindow() = default;
    virtual std::intptr_t send(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) = 0;
};

// The message numbers the progress reports use.
inline constexpr unsigned QOR_WM_SETTEXT = 0x000C;  // lParam: the text (cp932)
inline constexpr unsigned QOR_WM_USER = 0x0400;
inline constexpr unsigned QOR_WM_APP = 0x8000;

// The message box and the warning sounds of the class library's non-GUI code. Without a handler (console
// and unattended runs) the text is printed to standard output and the default
// answer is returned; the GUI installs a handler that shows a real box.
#pragma once

#include <functional>
#include <string_view>

using MoxMessageBoxHandler = std::function<int(std::string_view text, std::string_view caption, unsigned style)>;

// Shows a cp932 text with a style of Windows MB_ flags; returns the button
// pressed (a Windows ID value).
int MoxMessageBox(std::string_view text, std::string_view caption, unsigned style);
// Installs the GUI's handler (an empty one restores printing).
void MoxSetMessageBoxHandler(MoxMessageBoxHandler handler);

// A warning sound: with `systemSound` the system sound of the kind, else a tone
// of 50 ms (kind 1 error 400 Hz, 2 warning 500 Hz, 3 question 600 Hz,
// 4 information 700 Hz, any other 1000 Hz). The GUI installs the handler that
// plays it; without one (console and unattended runs) nothing sounds.
using MoxBeepHandler = std::function<void(bool systemSound, int kind, int frequency)>;
void MoxBeep(bool systemSound, int kind);
void MoxSetBeepHandler(MoxBeepHandler handler);

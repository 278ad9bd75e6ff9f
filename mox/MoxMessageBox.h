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


// The command runner of the GUI programs: the one place where they start the
// command scripts and outside programs.
//
// The program and its arguments are a list: a command line given as one text
// is split into words the way the Windows run-time splits it (blanks
// separate, double quotes group) and never handed to a shell, so nothing in a
// folder or job name acts as shell syntax. The first word is the program as
// the system names it; platform's program_path maps it to the installed
// program (%VAR% references, '\\' separators, the stand-in of an ".exe").
// The command scripts ("AdjustData.cmd", ...) are executable sh scripts under
// their Windows names, so the interpreter forms of cmd_mode (units 0) and the
// batch-file form run the script directly as well, and a script's exit code
// reaches the caller without the interpreter's help; `ComSpec` is not read.
// The child inherits the environment, so folders exported before the call
// reach it. The child's window shows or hides as its own program decides.
#pragma once

#include "mox/MoxWindow.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// cmd_mode: units 0 = through the interpreter, else direct; hidden for 0 and
// tens 2 (both only logged here). wait_flg: units 0 (and 3 to 9) = no wait,
// 1 = wait, taking the input of `hWnd` away meanwhile (without a window: a
// plain wait), 2 = wait with `hWnd` disabled, repainting it (a window is then
// required); tens 1 = leave the help windows open (else a waiting run closes
// them first).
// `dir` (null or empty: ours) is the child's folder. `pExitCode` receives the
// child's full exit code after a wait and is left alone otherwise. `mailslot`
// is not read. `forceBatchForm` has nothing to change here (see above).
// Returns 0 when started (and waited, if asked), 1 when the start failed (a
// missing program or folder; nothing shown), 2 when wait_flg units is 2 and
// no window was given (nothing started). Every call ends with one log line
// through MoxPrintf: "MoxCmdExecute CmdLine=[...] cmd_mode=%d wait_flg=%d
// nRet=%d dwExitCode=%d", the command line as run (quoted words).
int MoxCmdExecute(const char* CmdLine, int cmd_mode, int wait_flg, const char* dir = nullptr,
                  std::uint32_t* pExitCode = nullptr, MoxWindow* hWnd = nullptr, const char* mailslot = nullptr,
                  bool forceBatchForm = false);
// The same with the program and its arguments as a list (the form to use for
// anything built from names or folders).
int MoxCmdExecute(const std::vector<std::string>& argv, int cmd_mode, int wait_flg, const char* dir = nullptr,
                  std::uint32_t* pExitCode = nullptr, MoxWindow* hWnd = nullptr, const char* mailslot = nullptr,
                  bool forceBatchForm = false);

// True when the command line, lower-cased, holds ".bat" at a position above 0
// followed by the end or a blank, or else ".cmd" under the same rule; only the
// first occurrence of each extension is examined.
bool MoxIsBatchFile(std::string_view cmdLine);

// The help viewer's entry (HtmlHelpA's arguments and result). The GUI installs
// its help viewer; without one help is not available and the result is 0.
using MoxHtmlHelpHandler = std::function<std::intptr_t(MoxWindow* window, const char* file, unsigned command,
                                                       std::uintptr_t data)>;
std::intptr_t MoxHtmlHelp(MoxWindow* window, const char* file, unsigned command, std::uintptr_t data);
void MoxSetHtmlHelpHandler(MoxHtmlHelpHandler handler);

// HH_CLOSE_ALL: closes every help window of the program.
inline constexpr unsigned kMoxHhCloseAll = 0x12;

// Three small file services of the main program over a folder the caller
// names (as a rule the job folder):
//  - trigger files: empty files whose presence tells the batch passes what is
//    due; MakeTriggerFiles raises the set of a code, TriggerFileExists tests one;
//  - job-in-use markers: "load_koji_code.dat.<computer>" lies in the job folder
//    while that computer holds the job; KojiCodeFileOp creates, removes and
//    lists them and reads and writes the job file "load_koji_code.dat"
//    (line 1 the job code, line 2 the computer holding it);
//  - text-file slots: ten process-wide open text files, slot 0 to 9.
// The markers are advisory: nothing here locks a file.
#pragma once

#include <string>

// The job file and the prefix of the markers.
inline constexpr const char* kKojiCodeFile = "load_koji_code.dat";

// Raises the trigger files of a code (1 part pass, 2 estimate, 3 adjustment,
// 4 re-derivation, 5 parts expansion, 6 and 7 mark fixing, 10 to 19 the first
// five together, any other the first three). An existing file stays as it is;
// one that cannot be created is logged. Returns 0.
int MakeTriggerFiles(int code, const std::string& folder);
// Whether the trigger file of kind 0 (adjustment) to 4 (parts expansion)
// exists; false for any other kind.
bool TriggerFileExists(const int& kind, const std::string& folder);

// The job file and the markers (results as the system gives them):
//   0   text = line 1; 0, or 1 when the file is missing or empty
//   1, 11  with a name, 2 and text = line 2 when the job is held by another
//       computer; else writes text and the name: 0, or 1 when the write fails
//   2   writes text alone: 0 or 1
//   3   text = line 2; 1 unreadable, 2 held by another computer, else 0
//   101, 102  creates / removes the caller's marker; 1 without a name, else 0
//   103 text = the other computers' markers, ","-separated; 2 when any, else 0
//   other  0
// `name` may be null.
int KojiCodeFileOp(int op, const std::string& folder, const char* name, std::string& text);
// Mode 0 reads the job file in `folder` (a missing second line reads as
// empty; line ends removed; each line at most 255 bytes), mode 1 rewrites it
// whole (line 2 only when not empty; each line cut at a line end and to 254
// bytes). True on success; false for any other mode.
bool KojiCodeFileIO(int mode, const std::string& folder, std::string& line1, std::string& line2);

// Results of TextFileSlot beyond the system's 0, 1 and -1.
inline constexpr int kTextSlotInvalid = -2;  // slot outside 0 to 9, or not open

// code = slot * 10 + operation:
//   0 open `text` for reading, 1 for writing (0, or 1 when it cannot be opened;
//     a file open in the slot is closed first)
//   2 next line into `text`, without its line end, at most 255 bytes (-1 at the end)
//   3 write `text` as it is (0, or 1 when the write fails)
//   4 close (0, or 1 when the last writes fail)
//   5 0 when the file `text` exists, else 1
//   6 to 9: 0
// A code whose slot lies outside the table, and reading, writing or closing a
// slot that is not open, give kTextSlotInvalid.
int TextFileSlot(int code, std::string& text);

// Small services of the batch library: job folders and environment, the
// field splitter, error lists, trigger files, file copy, process launch,
// the message box and fixed-field texts.
//
// Folders are cp932 texts with '/' as separator and always end with '/'
// (backslashes in variable values are accepted and turned into '/').
#pragma once

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

// ---- Job folders and environment -------------------------------------------

// The variable's value (cp932), or an empty text when it is not set.
std::string qor_getenv(const char* name);

// Folder routines. Each returns its own buffer (one per thread), overwritten
// by the next call of the same routine; `file` (may be null) is appended.
//   home:   QOR_HOME, else "/u/qor/"
//   system: QOR_SYSTEM, else home + "system/"   (kept once computed)
//   master: QOR_MASTER, else home + "master/"   (kept once computed)
//   tool:   QOR_TOOL, else home + "tool/"
// An empty folder text is returned as it is (no separator, no file name).
const char* qor_gethomepath(const char* file = nullptr);
const char* qor_getsystempath(const char* file = nullptr);
const char* qor_getmasterpath(const char* file = nullptr);
const char* qor_gettoolpath(const char* file = nullptr);
// QOR_MASTER_ROOT followed directly by "master/" (the value ends with a
// separator; none is inserted), else home + "master/". Computed on every call.
const char* qor_getmasterrootpath();
// The default job folder: QOR_DATA_ROOT (else the home folder), a separator,
// "wkinp/", then `file`.
const char* qor_getwkinppath(const char* file = nullptr);

// The job folder every file-layer call resolves names against ("" or a folder
// ending with '/'), and the two integer settings read beside it.
extern std::string qor_wkinp_path;
extern int QOR_GCOLM;
extern int QOR_GCOLM_SAUTO;
// Sets the job folder from QOR_WKINP (empty when unset) and reads QOR_GCOLM
// and QOR_GCOLM_SAUTO when they are set.
void qor_initworkpath();

// Splits `text` at any of the `delimiters` into 80-byte fields (79 bytes kept
// per field, cut on a character boundary, always terminated). At most
// `max_fields` fields are filled; the text behind the delimiter that would
// start one more field is dropped. Returns the number of fields filled
// (delimiters met + 1), or 0 for an empty text (the first field is then empty).
int qor_strsplit(const char* text, const char* delimiters, char (*fields)[80], int max_fields);

// Releases a block from malloc unless it is null; the pointer is not cleared.
void qor_free(void* block);

// ---- Error lists --------------------------------------------------------------

// Reserved codes of the error lists and their tags.
constexpr int QOR_ERR_E0 = 123456789;  // "[Ｅ０**]" error
constexpr int QOR_ERR_E1 = 123456788;  // "[Ｅ１**]" error
constexpr int QOR_ERR_W0 = 123456787;  // "[Ｗ０**]" warning
constexpr int QOR_ERR_W1 = 123456786;  // "[Ｗ１**]" warning
constexpr int QOR_ERR_W2 = 123456785;  // "[Ｗ２**]" warning

// Errors written to either list since the count was last cleared.
extern int ERROR_COUNT;

// One list writer (the general list and the member list each keep one).
struct QorErrorList {
    int state = 0;            // 0 no list, 1 named, 2 open
    std::string path;         // the list file (cp932)
    std::FILE* fp = nullptr;  // the open stream in state 2
    int lines = 0;            // lines written since the process started
};

// Held while an error list or ERROR_COUNT changes. Inside a work item of
// run_workers both writers keep their entries with the item's findings and
// write them after the join, in work order.
std::mutex& qor_error_lists_lock();

// The kind of a code: 0 plain, 1 error, 2 warning; `tag` receives the
// reserved tag, or "[<code>]" for a plain code.
int qor_error_kind(int code, std::string& tag);
// Names the list (state 1); an open stream is closed first.
void qor_error_list_name(QorErrorList& list, const std::string& path);
// Closes an open list; later entries go to the log until the next name.
void qor_error_list_end(QorErrorList& list);
// Opens a named list for appending (state 2). False when it cannot be opened.
bool qor_error_list_open(QorErrorList& list);
// "INIT_ERROR_FILE" names the list (job folder + message), "END_ERROR_FILE"
// ends it; true when `name` was one of these commands.
bool qor_error_list_command(QorErrorList& list, const std::string& name, const std::string& message);

// The general error list. "INIT_ERROR_FILE" names the list (job folder +
// message), "END_ERROR_FILE" closes it; any other name is an entry.
// Returns the number of the last line written, counting from 0 (-1: none).
int qor_error(const char* name, const char* message, int code);
// The reserved code whose tag equals `tag` exactly, else -1.
int qor_error_tagcode(const char* tag);

// The member list (the part pass writes "WARNING_LOG.buhc" through it): a
// second, independent list writer with lines "%-6s %06d %s %s %s" (member-kind
// label, member number, message, tag, name). "INIT_ERROR_FILE" and
// "END_ERROR_FILE" work as for qor_error. The member number is read from the
// loaded input arrays by kind (0 to 11) and record index; index -1 makes the
// entry one about no member (full-width blank label, number -1). A code of 0
// counts as QOR_ERR_W1. Returns the number of this writer's last line,
// counting from 0 (-1: none).
int qor_error_member(const char* name, const char* message, int code, int kind, int index);
// The member kind 0 to 12 whose label equals `label` exactly, else -1.
int qor_error_kindno(const char* label);
// The label of member kind 0 to 12, else null.
const char* qor_error_kindlabel(int kind);

// ---- Trigger files, copy, launch, message box -----------------------------------

// Creates the empty file folder/name unless it exists. 1 when it exists
// afterwards, 0 when creating it failed (logged).
int qor_make_trigger(const char* folder, const char* name);
// Removes folder/name: renamed onto a fresh "del*.tmp" in the same folder,
// which is then deleted. 1 when it did not exist, else 1 on success, 0 on failure.
int qor_delete_trigger(const char* folder, const char* name);
// 1 when folder/name exists (file or folder), else 0.
int qor_exist_file(const char* folder, const char* name);
// Copies a file, replacing the target. 0, or the error code (logged).
int qor_copy(const char* source, const char* target);
// Runs a command line and waits for it. Mode % 10 == 2 only logs the line and
// returns 0. Otherwise the child's exit code, or the error code of a failed start.
int qor_system(int mode, char* command_line);

// Message box styles and answers.
constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
              MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5, MB_CANCELTRYCONTINUE = 0x6;
constexpr int MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7,
              IDTRYAGAIN = 10, IDCONTINUE = 11;
// Shows a message. The batch library has no window: the box is printed and
// answered with its default button; with QOR_AUTO_MODE non-zero it is logged
// and answered with IDOK.
int qor_MessageBox(void* owner, const char* text, const char* caption, int style);

// The first min(length, 79) bytes as a terminated text, in a buffer (one per
// thread) overwritten by the next call. 80 or more is logged.
char* qor_mem2str(const char* chars, int length);

// ---- Flag bits and mark strings ---------------------------------------------------

// One bit of a 16-bit flag word, bit 0 being the most significant (0x8000):
// mode '0' clears it, '1' sets it (both return 0), '?' returns it (0 or 1).
// A bit number above 15 changes nothing and gives 0. Any other mode prints
// "qor_bit MODE ERR(<mode>)" on standard output and returns 0.
int qor_bit16(char mode, std::uint16_t* word, unsigned int n);
// The same on a 32-bit word (the direction flags of a beam), bit 0 being
// 0x80000000; a bit number above 31 changes nothing and gives 0.
int qor_bit(char mode, std::uint32_t* word, unsigned int n);

// One bit of a flag byte (the members' buzaiflg and the like), bit 0 being
// the most significant (0x80): mode '0' clears it, '1' sets it (both return
// 0), '?' returns it (0 or 1). A bit number above 7 changes nothing and gives
// 0. Any other mode prints "qor_bit MODE ERR(<mode>)" on standard output and
// returns 0.
int qor_bit(char mode, std::uint8_t* flags, unsigned int n);
// Bit n of a flag byte (0 for n above 7); never writes.
int qor_bit_get(std::uint8_t flags, unsigned int n);

// Mark strings. Separators are '-' and '#' in every mode and '/' in every mode
// but 1; a slash counts only when a half-width katakana letter (0xB1 to 0xDD)
// follows it. Double-byte characters are never split nor taken for separators.
//
// The name part of `mark` (the prefix up to the separator that decides, plus
// one letter that follows it, or the text before the first digit) into `name`
// (which must hold the mark); returns its length. Modes: -1 (the usual call),
// 1 (the slash is an ordinary character) and -2 (writes nothing; 1 when a
// counting slash decides, else 0). With a non-zero kana flag a counting slash
// behind a '-' or '#' does not move the cut past that separator.
int qor_marksp(const char* mark, char* name, int kana, int mode);
// 1 when the byte at `position` of the mark is a half-width katakana letter,
// else 0 (also outside the mark). The kana flag is only traced.
int qor_markspchk(int kana, int position, const char* mark);
// qor_marksp with kana flag 0 in mode -2.
int qor_markspslash(const char* mark);

// Longest part of a mark that qor_markspTK keeps on each side of the slash.
constexpr int QOR_MARK_TK_MAX = 35;
// Splits a mark at its first slash: name1/no1 from the text before it, and
// (only with a slash) name2/no2 from the text from the slash on; a name is
// the text before its first digit, the number the value of the digits there
// (0 without). Each side is first cut to QOR_MARK_TK_MAX bytes, so the name
// buffers need QOR_MARK_TK_MAX + 1 bytes. Returns 1 with a slash, else 0.
int qor_markspTK(const char* mark, char* name1, char* name2, int* no1, int* no2);

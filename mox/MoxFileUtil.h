// File and folder utilities of the class library over cp932 paths: path
// assembly and trailing separators (multibyte-aware: the 0x5C trail byte of
// 表 or ソ is never a separator; '/' and '\\' are accepted, '/' is produced),
// %VAR% expansion, folder creation with the user's default rights, listing
// with wildcard patterns, folder copies and recursive deletion.
// Failures are results for the caller (and debugger output); nothing here
// shows a message box.
#pragma once

#include "mox/MoxWindow.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Windows file attributes as the find records carry them.
inline constexpr std::uint32_t kMoxFileAttributeReadOnly = 0x01;
inline constexpr std::uint32_t kMoxFileAttributeDirectory = 0x10;
inline constexpr std::uint32_t kMoxFileAttributeNormal = 0x80;

// One listed entry (the Windows find record): its name field holds the full path.
struct MoxFindData {
    std::uint32_t dwFileAttributes = 0;
    std::int64_t ftLastWriteTime = 0;  // nanoseconds since 1970
    std::uint64_t nFileSize = 0;
    std::string cFileName;             // full path, cp932
    bool IsDirectory() const { return (dwFileAttributes & kMoxFileAttributeDirectory) != 0; }
};

// Splits the path into drive ("X:"), folder (up to its last separator), file
// name and extension (from the name's last '.'), replaces each part given
// (non-null), joins them again (a separator added after a folder, a '.' before
// an extension when missing) and stores and returns the result.
std::string MoxChangePathParts(std::string& path, const char* drive, const char* dir, const char* fname,
                               const char* ext);
// folder + name: a name beginning with a separator first loses the folder's
// trailing separator; otherwise one separator is ensured between them.
std::string MoxPathAppend(std::string_view folder, std::string_view name);
// An empty path unchanged. A path whose last character is a separator loses it
// with flag 0 and keeps it with flag 1; any other last character (a double-byte
// one too) gets '/' with flag 1 and stays with flag 0.
std::string MoxSetTailBackslash(std::string_view path, int flag);
bool MoxIsPathSeparator(char c);
// The running program's full path (flag set) or its folder with '/' at the
// end; empty when it cannot be read.
void MoxGetModulePath(std::string& out, bool full);
// _access: 0 when the path exists with the access (mode 0, 2, 4, 6), else -1.
int MoxAccess(std::string_view path, int mode);
// Expands %VAR% references (qor::env::expand); returns the number of distinct
// references replaced by a value.
int MoxExpandEnvStrings(std::string& text);
// Creates every missing folder of the path (all of it); non-zero on success.
// Folders get the user's default rights, never write access for everyone.
int MoxMakeDirectoryPath(std::string_view path);

// Appends the entries of the folder: files matching the pattern, folders when
// includeFolders is set (a folder before its contents), searched recursively
// when recurse is set. Names matching an exclusion pattern are skipped (at the
// top level only). Returns the list's length.
int MoxListFiles(std::string_view folder, std::string_view pattern, std::vector<MoxFindData>& list, bool recurse,
                 bool includeFolders, const std::vector<std::string>* exclusions = nullptr);
// 1 when the name matches any pattern of the list (PathMatchSpec), else 0.
int MoxMatchAnyPattern(const std::vector<std::string>* patterns, std::string_view name);
// The entries of the folder matching the pattern: kind 0 files, 1 folders,
// other both; form 0 full paths, 1 bare names. 1 when anything matched (even
// if the kind then filtered it out), 0 for an empty folder text or no match.
int MoxFindFiles(std::string_view folder, std::string_view pattern, std::vector<std::string>& out, int kind,
                 int form);

// Copies the source folder's entries that MoxListFiles gives (pattern;
// recursion and folders by `recurse`) to the destination, each folder before
// its contents, showing progress when a control is given (runCount -1: the bar
// serves this copy alone; else this is run runIndex of runCount sharing it).
// Per entry, as asked: clear the target's read-only attribute before the copy
// or after it, give the owner full access. The copied-entries list receives
// the find records with the target paths, in order. Returns the number of
// entries, -1 when a folder could not be created, -2 when a file could not be
// copied (a read-only target is not replaced unless its attribute is cleared
// first; the text also in errorText); entries copied before stay.
// removeZoneMarker has nothing to remove here (no alternate data streams).
int MoxCopyFolder(std::string_view source, std::string_view dest, std::string_view pattern,
                  MoxProgressCtrl* progress, bool recurse, std::vector<MoxFindData>* copied, bool clearReadOnlyAfter,
                  bool grantFullAccess, bool clearReadOnlyBefore, bool removeZoneMarker, int runCount, int runIndex,
                  std::string* errorText);
// Full access to the path for its owner (the trustee is not widened to
// anybody else: a copied file never becomes writable by everyone). 0 or an
// errno value; nothing is shown.
int MoxSetAllAccessAcl(std::string_view path, std::string_view trustee);
// Copies the source folder into the destination, recursively; single failures
// (a read-only target among them) are skipped. The list receives the destination paths. 1 when the
// destination folder could not be created, else 0.
int MoxCopyTree(std::string_view source, std::string_view dest, std::vector<MoxFindData>* copied,
                bool failIfExists);
// Deletes the folder and everything in it, except read-only files (which keep
// their folders). 0 when it is gone or never existed, 1 when it stays.
int MoxDeleteFolder(std::string_view folder);
// -1 when the path does not exist; else a folder goes by MoxDeleteFolder and a
// file is deleted: 0 on success, non-zero on failure.
int MoxDeletePath(std::string_view path);

// Path assembly and environment references of the class library, over cp932
// texts. Separators: '/' and '\\' are both accepted (a 0x5C trail byte of a
// double-byte character is none); a separator these helpers add is '/'.
#pragma once

#include <string>
#include <string_view>

// True for '/' and '\\'.
bool MoxIsPathSeparator(char c);

// An empty path stays empty. When the last character is a single-byte
// separator it is removed (`keep` false) or kept as it is (`keep` true);
// otherwise, with `keep` true, '/' is appended.
std::string MoxSetTailBackslash(std::string_view path, bool keep);

// The folder and the name with exactly one separator between them: when the
// name begins with a separator the folder's trailing one is removed, otherwise
// one is ensured at the folder's end. An empty folder gives the name alone.
// Every separator of the result is '/'.
std::string MoxPathAppend(std::string_view folder, std::string_view name);

// Replaces each %NAME% reference, left to right, by the value of the
// environment variable NAME (at most 1024 bytes of it, cut on a character
// boundary); a reference to an unset or empty variable, or "%%", is removed.
// Inserted values are never scanned again; a lone '%' ends the scan and stays.
// Returns the number of distinct references replaced by a value.
int MoxExpandEnvStrings(std::string& text);

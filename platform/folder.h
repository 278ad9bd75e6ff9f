// Folders and file attributes on cp932 paths: listing, creation with the
// user's default rights, removal, the read-only attribute, access tests, a file
// copy that keeps the attributes, and the shell's wildcard match. Names are
// found with the case-insensitive fallback (platform/path.h).
// Functions returning int give 0 or an errno value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qor::folder {

struct Entry {
    std::string name;        // the bare name, cp932
    bool is_dir = false;
    bool read_only = false;  // nobody may write (the Windows read-only attribute)
    std::uint64_t size = 0;
    std::int64_t mtime_ns = 0;  // last write, nanoseconds since 1970
};

// The entries of a folder other than "." and "..", in byte order of their
// names (a symbolic link is described by what it points to).
int list(std::string_view folder, std::vector<Entry>& out);

// Creates one folder with the user's default rights (0777 less the umask):
// never wider, so a created folder is never writable by everyone.
// EEXIST when it exists.
int make(std::string_view path);
// Creates the folder and every missing parent as make() does; an existing
// folder is success. ENOTDIR when a part of the path is a file.
int make_all(std::string_view path);
// Creates the folder unless it exists (its parent must exist), as make()
// does. 0 also when a folder of that name is there already, under any case;
// ENOTDIR when a file holds the name.
int ensure(std::string_view path);
// Removes an empty folder.
int remove_empty(std::string_view path);

// The read-only attribute: no write permission for anybody. False for a
// missing path.
bool is_read_only(std::string_view path);
// Sets the attribute (takes every write permission away) or clears it (gives
// the owner write permission back).
int set_read_only(std::string_view path, bool read_only);
// Gives the owner read and write access (and search access on a folder);
// group and others keep what they had.
int grant_owner_access(std::string_view path);

// The run-time _access test: mode 0 existence, 2 write, 4 read, 6 both.
int access(std::string_view path, int mode);

// Copies a regular file through a temporary file and a rename, so the target
// is whole or untouched; the copy keeps the source's permission bits (a
// read-only file stays read-only). With fail_if_exists an existing target
// gives EEXIST.
int copy_file(std::string_view from, std::string_view to, bool fail_if_exists);

// The shell's PathMatchSpec: `spec` holds patterns separated by ';' (blanks
// before a pattern ignored); '*' matches any run of characters, '?' one
// character (a double-byte character is one), letters match without regard
// to ASCII case, and "*.*" matches every name, with or without a dot.
bool match_spec(std::string_view name, std::string_view spec);

// The full path of the running program (cp932), empty when it cannot be read.
std::string program_file();

}  // namespace qor::folder

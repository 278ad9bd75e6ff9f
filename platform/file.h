// Whole-file and in-place file I/O on cp932 paths. Whole-file writes go to a
// temporary file in the same folder and are renamed into place, so a failure
// leaves the old file; writes of a range change the file in place.
// Every function returns 0 or an errno value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qor::file {

// Reads the whole file (case-insensitive fallback for the name). The reads
// take regular files only: a folder, FIFO or device gives EISDIR.
int read_all(std::string_view path, std::string& out);
// Reads up to `size` bytes at `offset`; `got` receives the count read.
int read_at(std::string_view path, std::uint64_t offset, void* data, std::size_t size, std::size_t& got);
// Size of an existing regular file, -1 when it does not exist.
std::int64_t size_of(std::string_view path);

// Replaces the file with `size` bytes through a temporary file and a rename.
int write_atomic(std::string_view path, const void* data, std::size_t size);
// Writes `size` bytes at `offset` without truncating; creates the file when missing.
int write_at(std::string_view path, std::uint64_t offset, const void* data, std::size_t size);
// Appends `size` bytes (creates the file when missing).
int append(std::string_view path, const void* data, std::size_t size);

// Removes a file (case-insensitive fallback); ENOENT when it is absent.
int remove(std::string_view path);
// Renames, replacing the target.
int rename(std::string_view from, std::string_view to);
// Copies, replacing the target atomically.
int copy(std::string_view from, std::string_view to);

}  // namespace qor::file

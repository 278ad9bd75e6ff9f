// Read-only memory mapping of a whole existing file, for readers that walk a
// binary file in place (the 3D element cache). The mapping is private and
// read-only; its size is fixed when it is opened and bounded by the caller.
#pragma once

#include <cstdint>
#include <string_view>

namespace qor {

class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps the file (case-insensitive fallback for the name). Returns 0 or an
    // errno value: EISDIR for a folder, EFBIG for a file larger than maxSize.
    // An empty file opens with size 0 and no data.
    int open(std::string_view path, std::uint64_t maxSize = UINT32_MAX);
    void close();

    const std::uint8_t* data() const { return m_data; }
    std::uint64_t size() const { return m_size; }

private:
    const std::uint8_t* m_data = nullptr;
    std::uint64_t m_size = 0;
};

}  // namespace qor

#include "platform/mapped_file.h"

#include "platform/path.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qor {

MappedFile::~MappedFile() { close(); }

int MappedFile::open(std::string_view path, std::uint64_t maxSize)
{
    close();
    int fd = ::open(path::resolve(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st;
    int err = 0;
    if (::fstat(fd, &st) != 0) {
        err = errno;
    } else if (S_ISDIR(st.st_mode)) {
        err = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        err = EINVAL;
    } else if (static_cast<std::uint64_t>(st.st_size) > maxSize) {
        err = EFBIG;
    } else if (st.st_size > 0) {
        void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            err = errno;
        } else {
            m_data = static_cast<const std::uint8_t*>(p);
            m_size = static_cast<std::uint64_t>(st.st_size);
        }
    }
    ::close(fd);
    return err;
}

void MappedFile::close()
{
    if (m_data != nullptr) ::munmap(const_cast<std::uint8_t*>(m_data), static_cast<std::size_t>(m_size));
    m_data = nullptr;
    m_size = 0;
}

}  // namespace qor

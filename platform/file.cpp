#include "platform/file.h"

#include "platform/path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

namespace qor::file {

namespace {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release()
    {
        int f = fd_;
        fd_ = -1;
        return f;
    }

private:
    int fd_;
};

int write_fully(int fd, const void* data, std::size_t size, std::uint64_t offset, bool positional)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = positional ? ::pwrite(fd, p, size, static_cast<off_t>(offset)) : ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        p += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return 0;
}

// Opens an existing regular file for reading; -1 with errno set otherwise
// (EISDIR for a folder, FIFO or device: a FIFO would block the open, a device
// such as /dev/zero never ends). O_NONBLOCK keeps the open of a FIFO from
// waiting for a writer and is cleared again once the file is known regular.
int open_regular(std::string_view path)
{
    int fd = ::open(path::resolve(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st;
    int err = ::fstat(fd, &st) != 0 ? errno : (S_ISREG(st.st_mode) ? 0 : EISDIR);
    if (err == 0) {
        int fl = ::fcntl(fd, F_GETFL);
        if (fl == -1 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) == -1) err = errno;
    }
    if (err != 0) {
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

}  // namespace

int read_all(std::string_view path, std::string& out)
{
    out.clear();
    Fd fd(open_regular(path));
    if (fd.get() < 0) return errno;
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) return errno;
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    return 0;
}

int read_at(std::string_view path, std::uint64_t offset, void* data, std::size_t size, std::size_t& got)
{
    got = 0;
    Fd fd(open_regular(path));
    if (fd.get() < 0) return errno;
    char* p = static_cast<char*>(data);
    while (got < size) {
        ssize_t n = ::pread(fd.get(), p + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return 0;
}

std::int64_t size_of(std::string_view path)
{
    struct stat st;
    if (::stat(path::resolve(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

int write_atomic(std::string_view path, const void* data, std::size_t size)
{
    std::string target = path::resolve(path);
    // A fresh name beside the target, created with the permissions an ordinary
    // create gives (mode 0666 less the umask; the umask itself is never changed,
    // as other threads may be creating files).
    static std::atomic<unsigned> serial{0};
    std::string tmpl;
    int raw = -1;
    for (int attempt = 0; raw < 0 && attempt < 100; ++attempt) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".tmp%d.%u", static_cast<int>(::getpid()), serial.fetch_add(1));
        tmpl = target + suffix;
        raw = ::open(tmpl.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (raw < 0 && errno != EEXIST) return errno;
    }
    if (raw < 0) return EEXIST;
    Fd fd(raw);
    int err = write_fully(fd.get(), data, size, 0, false);
    if (err == 0 && ::fsync(fd.get()) != 0) err = errno;
    if (::close(fd.release()) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(tmpl.c_str(), target.c_str()) != 0) err = errno;
    if (err != 0) ::unlink(tmpl.c_str());
    return err;
}

int write_at(std::string_view path, std::uint64_t offset, const void* data, std::size_t size)
{
    Fd fd(::open(path::resolve(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666));
    if (fd.get() < 0) return errno;
    int err = write_fully(fd.get(), data, size, offset, true);
    if (::close(fd.release()) != 0 && err == 0) err = errno;
    return err;
}

int append(std::string_view path, const void* data, std::size_t size)
{
    Fd fd(::open(path::resolve(path).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (fd.get() < 0) return errno;
    int err = write_fully(fd.get(), data, size, 0, false);
    if (::close(fd.release()) != 0 && err == 0) err = errno;
    return err;
}

int remove(std::string_view path)
{
    if (::unlink(path::resolve(path).c_str()) != 0) return errno;
    return 0;
}

int rename(std::string_view from, std::string_view to)
{
    if (::rename(path::resolve(from).c_str(), path::resolve(to).c_str()) != 0) return errno;
    return 0;
}

int copy(std::string_view from, std::string_view to)
{
    std::string data;
    int err = read_all(from, data);
    if (err != 0) return err;
    return write_atomic(to, data.data(), data.size());
}

}  // namespace qor::file

#include "platform/archive.h"

#include "platform/path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

// ---------------------------------------------------------------- exception

CFileException::CFileException(int cause, int osError, std::string_view fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

const char* CFileException::what() const noexcept { return "CFileException"; }

int CFileException::OsErrorToCause(int err)
{
    switch (err) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case ESPIPE:
    case EOVERFLOW:
        return badSeek;
    case EIO:
        return hardIO;
    case EBUSY:
    case ETXTBSY:
        return sharingViolation;
    case ENOLCK:
    case EDEADLK:
        return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    default:
        return genericException;
    }
}

// --------------------------------------------------------------------- file

namespace {

int close_fd(int fd)
{
    return ::close(fd) == 0 ? 0 : errno;
}

}  // namespace

CFile::~CFile() { Abort(); }

bool CFile::Open(std::string_view path, unsigned flags, CFileException* err)
{
    Abort();
    auto refuse = [&](int cause, int os) {
        if (err) *err = CFileException(cause, os, path);
        return false;
    };
    if (path.empty()) return refuse(CFileException::badPath, 0);
    const bool create = (flags & modeCreate) != 0;
    const bool write = (flags & modeWrite) != 0;
    if (create != write) return refuse(CFileException::genericException, 0);

    std::string target = qor::path::resolve(path);
    if (!create) {
        // Only a regular file: a FIFO would block the open and a device such as
        // /dev/zero never ends. O_NONBLOCK keeps the open of a FIFO from
        // waiting for a writer; it means nothing for a regular file.
        int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) return refuse(CFileException::OsErrorToCause(errno), errno);
        struct stat st;
        int e = ::fstat(fd, &st) != 0 ? errno : 0;
        if (e != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            if (e == 0 && S_ISDIR(st.st_mode)) e = EISDIR;
            if (e == 0) return refuse(CFileException::accessDenied, 0);  // a FIFO, socket or device
            return refuse(CFileException::OsErrorToCause(e), e);
        }
        int fl = ::fcntl(fd, F_GETFL);
        if (fl != -1) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
        m_fd = fd;
        m_bCreated = false;
        m_strPath.assign(path);
        m_osTarget = target;
        return true;
    }

    // The target must be replaceable: not a folder, not a read-only file.
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return refuse(CFileException::accessDenied, EISDIR);
        if (::access(target.c_str(), W_OK) != 0) return refuse(CFileException::OsErrorToCause(errno), errno);
    }
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".tmp%d.%u", static_cast<int>(::getpid()), serial.fetch_add(1));
        std::string temp = target + suffix;
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_bCreated = true;
            m_strPath.assign(path);
            m_osTarget = target;
            m_osTemp = temp;
            return true;
        }
        if (errno == EEXIST) continue;
        // A missing folder is a bad path, not a missing file.
        int e = errno;
        int cause = e == ENOENT ? CFileException::badPath : CFileException::OsErrorToCause(e);
        return refuse(cause, e);
    }
    return refuse(CFileException::genericException, EEXIST);
}

void CFile::Fail(int err)
{
    throw CFileException(CFileException::OsErrorToCause(err), err, m_strPath);
}

unsigned CFile::Read(void* buf, unsigned count)
{
    if (m_fd < 0) throw CFileException(CFileException::invalidFile, EBADF, m_strPath);
    unsigned got = 0;
    char* p = static_cast<char*>(buf);
    while (got < count) {
        ssize_t n = ::read(m_fd, p + got, count - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        if (n == 0) break;
        got += static_cast<unsigned>(n);
    }
    return got;
}

void CFile::Write(const void* buf, unsigned count)
{
    if (m_fd < 0 || !m_bCreated) throw CFileException(CFileException::invalidFile, EBADF, m_strPath);
    const char* p = static_cast<const char*>(buf);
    while (count > 0) {
        ssize_t n = ::write(m_fd, p, count);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        if (n == 0) Fail(EIO);
        p += n;
        count -= static_cast<unsigned>(n);
    }
}

void CFile::Close()
{
    if (m_fd < 0) return;
    int fd = m_fd;
    m_fd = -1;
    if (!m_bCreated) {
        close_fd(fd);
        return;
    }
    int err = ::fsync(fd) == 0 ? 0 : errno;
    int cerr = close_fd(fd);
    if (err == 0) err = cerr;
    if (err == 0 && ::rename(m_osTemp.c_str(), m_osTarget.c_str()) != 0) err = errno;
    if (err != 0) ::unlink(m_osTemp.c_str());
    m_bCreated = false;
    m_osTemp.clear();
    if (err != 0) Fail(err);
}

void CFile::Abort()
{
    if (m_fd < 0) return;
    ::close(m_fd);
    m_fd = -1;
    if (m_bCreated) ::unlink(m_osTemp.c_str());
    m_bCreated = false;
    m_osTemp.clear();
}

// ------------------------------------------------------------------ archive

CArchive::CArchive(CFile* file, unsigned mode, int bufSize)
    : m_pFile(file), m_nMode(mode == load ? load : store),
      m_buf(static_cast<std::size_t>(std::max(bufSize, 1)))
{
}

CArchive::~CArchive() { Abort(); }

unsigned CArchive::Read(void* buf, unsigned count)
{
    if (m_pFile == nullptr || !IsLoading()) throw CFileException(CFileException::invalidFile, EBADF);
    unsigned char* out = static_cast<unsigned char*>(buf);
    unsigned done = 0;
    while (done < count) {
        if (m_pos == m_len) {
            if (m_bEof) break;
            // Large reads go straight to the caller once the buffer is empty.
            if (count - done >= m_buf.size()) {
                unsigned n = m_pFile->Read(out + done, count - done);
                done += n;
                if (done < count) m_bEof = true;
                break;
            }
            m_pos = 0;
            m_len = m_pFile->Read(m_buf.data(), static_cast<unsigned>(m_buf.size()));
            if (m_len < m_buf.size()) m_bEof = true;
            if (m_len == 0) break;
        }
        std::size_t n = std::min<std::size_t>(m_len - m_pos, count - done);
        std::memcpy(out + done, m_buf.data() + m_pos, n);
        m_pos += n;
        done += static_cast<unsigned>(n);
    }
    return done;
}

void CArchive::Write(const void* buf, unsigned count)
{
    if (m_pFile == nullptr || !IsStoring()) throw CFileException(CFileException::invalidFile, EBADF);
    const unsigned char* in = static_cast<const unsigned char*>(buf);
    while (count > 0) {
        if (m_pos == m_buf.size()) Flush();
        std::size_t n = std::min<std::size_t>(m_buf.size() - m_pos, count);
        std::memcpy(m_buf.data() + m_pos, in, n);
        m_pos += n;
        in += n;
        count -= static_cast<unsigned>(n);
    }
}

void CArchive::Flush()
{
    if (m_pFile == nullptr || !IsStoring() || m_pos == 0) return;
    std::size_t n = m_pos;
    m_pos = 0;
    m_pFile->Write(m_buf.data(), static_cast<unsigned>(n));
}

void CArchive::Close()
{
    if (m_pFile == nullptr) return;
    if (IsStoring()) Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    m_pos = 0;
    m_len = 0;
}

// The file exception, file and archive of MFC's serialisation, as the class
// library uses them to read and write record files byte for byte.
//
// CFile opens an existing file for reading, or creates a file for writing.
// A created file is written under a temporary name in the same folder and
// renamed over the target only by Close(): a failure at any point, or an
// Abort(), leaves the previous file as it was. Failures raise CFileException
// with the class library's cause numbers 0 to 14.
//
// CArchive is a buffered byte stream over an open CFile, loading or storing.
// Reading at the end of the file gives fewer bytes; a failing read or write
// raises the file's CFileException.
//
//   CFile f;
//   CFileException e;
//   if (!f.Open(path, CFile::modeCreate | CFile::modeWrite, &e)) return 10 + e.m_cause;
//   try {
//       CArchive ar(&f, CArchive::store);
//       ar.Write(&rec, sizeof rec);
//       ar.Close();
//       f.Close();          // the new file replaces the old one here
//   } catch (const CFileException& e) { f.Abort(); return 10 + e.m_cause; }
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

class CFileException : public std::exception {
public:
    enum {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    explicit CFileException(int cause = none, int osError = 0, std::string_view fileName = {});
    const char* what() const noexcept override;

    // The cause for an errno value (0 gives none).
    static int OsErrorToCause(int err);

    int m_cause;
    int m_lOsError;  // the errno behind the cause, 0 when there is none
    std::string m_strFileName;
};

class CFile {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        shareExclusive = 0x0010,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        typeBinary = 0x8000,
    };

    CFile() = default;
    ~CFile();  // a created file that was not closed is discarded
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // modeRead: an existing regular file (case-insensitive fallback for the
    // name); a folder, FIFO or device is refused with accessDenied.
    // modeCreate | modeWrite: a new file that replaces the target on Close().
    // Other combinations are refused (genericException). False with the
    // cause in `err` (when given) when the file cannot be opened.
    bool Open(std::string_view path, unsigned flags, CFileException* err = nullptr);

    // Reads up to `count` bytes; fewer only at the end of the file.
    unsigned Read(void* buf, unsigned count);
    // Writes all `count` bytes.
    void Write(const void* buf, unsigned count);
    // Flushes and closes; a created file is synced and renamed into place.
    // Raises CFileException when that fails (the target is then unchanged).
    void Close();
    // Closes without raising; a created file is discarded.
    void Abort();

    bool IsOpen() const { return m_fd >= 0; }
    const std::string& GetFilePath() const { return m_strPath; }

private:
    [[noreturn]] void Fail(int err);

    int m_fd = -1;
    bool m_bCreated = false;
    std::string m_strPath;  // as given
    std::string m_osTarget; // the target on disk (UTF-8)
    std::string m_osTemp;   // the temporary file of a created file
};

class CArchive {
public:
    enum Mode : unsigned { store = 0, load = 1 };

    // The file must stay open while the archive is used.
    CArchive(CFile* file, unsigned mode, int bufSize = 4096);
    ~CArchive();  // drops unwritten bytes of a storing archive that was not closed
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_nMode == load; }
    bool IsStoring() const { return m_nMode == store; }
    CFile* GetFile() const { return m_pFile; }

    // Loading: copies up to `count` bytes; fewer only at the end of the file.
    unsigned Read(void* buf, unsigned count);
    // Storing: appends `count` bytes, writing the buffer out when it is full.
    void Write(const void* buf, unsigned count);
    // Storing: writes the buffered bytes to the file.
    void Flush();
    // Flushes a storing archive and detaches from the file (which stays open).
    void Close();
    // Detaches without writing anything more.
    void Abort();

private:
    CFile* m_pFile;
    unsigned m_nMode;
    std::vector<unsigned char> m_buf;
    std::size_t m_pos = 0;  // loading: next byte; storing: bytes held
    std::size_t m_len = 0;  // loading: bytes held
    bool m_bEof = false;
};

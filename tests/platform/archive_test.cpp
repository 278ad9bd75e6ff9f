#include "platform/archive.h"

#include "tests/support/test_support.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace {

std::size_t entries_in(const std::string& dir)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

std::string pattern(std::size_t n)
{
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 23);
    return s;
}

}  // namespace

TEST(Archive, StoredBytesReadBackAcrossBufferBoundaries)
{
    qortest::TempDir dir;
    const std::string p = dir.file("data.bin");
    const std::string bytes = pattern(10000);
    {
        CFile f;
        ASSERT_TRUE(f.Open(p, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&f, CArchive::store, 4096);
        ar.Write(bytes.data(), 7);                    // small pieces first,
        ar.Write(bytes.data() + 7, 4093);             // one across the buffer end,
        ar.Write(bytes.data() + 4100, 5900);          // one larger than the buffer
        ar.Close();
        f.Close();
    }
    EXPECT_EQ(qortest::read_bytes(p), bytes);

    CFile f;
    ASSERT_TRUE(f.Open(p, CFile::modeRead | CFile::shareDenyNone));
    CArchive ar(&f, CArchive::load, 4096);
    std::string got(10000, '\0');
    EXPECT_EQ(ar.Read(got.data(), 5), 5u);
    EXPECT_EQ(ar.Read(got.data() + 5, 4096), 4096u);
    EXPECT_EQ(ar.Read(got.data() + 4101, 5899), 5899u);
    EXPECT_EQ(got, bytes);
    char more[8];
    EXPECT_EQ(ar.Read(more, sizeof more), 0u);  // the end of the file is no error
    EXPECT_TRUE(ar.IsLoading());
}

TEST(Archive, ShortReadAtTheEnd)
{
    qortest::TempDir dir;
    const std::string p = dir.file("short.bin");
    qortest::write_bytes(p, "abcdefghij");
    CFile f;
    ASSERT_TRUE(f.Open(p, CFile::modeRead));
    CArchive ar(&f, CArchive::load);
    char buf[8];
    EXPECT_EQ(ar.Read(buf, 8), 8u);
    EXPECT_EQ(ar.Read(buf, 8), 2u);
    EXPECT_EQ(std::string(buf, 2), "ij");
}

TEST(Archive, CreatedFileReplacesTheOldOnlyWhenClosed)
{
    qortest::TempDir dir;
    const std::string p = dir.file("keep.bin");
    qortest::write_bytes(p, "old content");
    {
        CFile f;
        ASSERT_TRUE(f.Open(p, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&f, CArchive::store);
        ar.Write("new", 3);
        ar.Close();
        EXPECT_EQ(qortest::read_bytes(p), "old content");  // not yet
        f.Abort();
    }
    EXPECT_EQ(qortest::read_bytes(p), "old content");
    {
        CFile f;  // destroyed without Close: discarded as well
        ASSERT_TRUE(f.Open(p, CFile::modeCreate | CFile::modeWrite));
        f.Write("x", 1);
    }
    EXPECT_EQ(qortest::read_bytes(p), "old content");
    EXPECT_EQ(entries_in(dir.path()), 1u);  // no temporary file left

    CFile f;
    ASSERT_TRUE(f.Open(p, CFile::modeCreate | CFile::modeWrite));
    f.Write("new", 3);
    f.Close();
    EXPECT_EQ(qortest::read_bytes(p), "new");
    EXPECT_EQ(entries_in(dir.path()), 1u);
}

TEST(Archive, OpenFailuresGiveTheirCauses)
{
    qortest::TempDir dir;
    qortest::write_bytes(dir.file("plain"), "x");
    std::filesystem::create_directory(dir.file("folder"));
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
        unsigned flags;
        int cause;
    };
    const unsigned rd = CFile::modeRead;
    const unsigned wr = CFile::modeCreate | CFile::modeWrite;
    const Case cases[] = {
        {"missing file", dir.file("none.dat"), rd, CFileException::fileNotFound},
        {"folder read", dir.file("folder"), rd, CFileException::accessDenied},
        {"FIFO read", dir.file("fifo"), rd, CFileException::accessDenied},  // would block
        {"device read", "/dev/zero", rd, CFileException::accessDenied},     // would never end
        {"folder written", dir.file("folder"), wr, CFileException::accessDenied},
        {"missing folder", dir.file("nodir/a.dat"), wr, CFileException::badPath},
        {"file as folder", dir.file("plain/a.dat"), wr, CFileException::badPath},
        {"file as folder read", dir.file("plain/a.dat"), rd, CFileException::badPath},
        {"empty path", "", rd, CFileException::badPath},
        {"write without create", dir.file("plain"), CFile::modeWrite, CFileException::genericException},
    };
    for (const Case& c : cases) {
        qortest::FifoWatch watch(dir.file("fifo"));
        CFile f;
        CFileException e;
        EXPECT_FALSE(f.Open(c.path, c.flags, &e)) << c.name;
        EXPECT_FALSE(watch.blocked()) << c.name;
        EXPECT_EQ(e.m_cause, c.cause) << c.name;
        EXPECT_FALSE(f.IsOpen()) << c.name;
    }
}

TEST(Archive, OsErrorsMapToCauses)
{
    const struct {
        int err;
        int cause;
    } cases[] = {
        {0, CFileException::none},          {ENOENT, CFileException::fileNotFound},
        {ENOTDIR, CFileException::badPath}, {EMFILE, CFileException::tooManyOpenFiles},
        {EACCES, CFileException::accessDenied}, {EISDIR, CFileException::accessDenied},
        {EBADF, CFileException::invalidFile}, {ESPIPE, CFileException::badSeek},
        {EIO, CFileException::hardIO},      {ETXTBSY, CFileException::sharingViolation},
        {ENOLCK, CFileException::lockViolation}, {ENOSPC, CFileException::diskFull},
        {EFBIG, CFileException::diskFull},  {EDQUOT, CFileException::diskFull},
        {ENOMEM, CFileException::genericException},
    };
    for (const auto& c : cases) EXPECT_EQ(CFileException::OsErrorToCause(c.err), c.cause) << c.err;
}

TEST(Archive, FullDiskRaisesDiskFullAndKeepsTheOldFile)
{
    qortest::TempDir dir;
    const std::string p = dir.file("full.bin");
    qortest::write_bytes(p, "old");
    const std::string bytes = pattern(9000);
    int cause = -1;
    {
        qortest::FileSizeLimit limit(1000);
        CFile f;
        ASSERT_TRUE(f.Open(p, CFile::modeCreate | CFile::modeWrite));
        try {
            CArchive ar(&f, CArchive::store);
            ar.Write(bytes.data(), static_cast<unsigned>(bytes.size()));
            ar.Close();
            f.Close();
        } catch (const CFileException& e) {
            cause = e.m_cause;
            f.Abort();
        }
    }
    EXPECT_EQ(cause, CFileException::diskFull);
    EXPECT_EQ(qortest::read_bytes(p), "old");
    EXPECT_EQ(entries_in(dir.path()), 1u);
}

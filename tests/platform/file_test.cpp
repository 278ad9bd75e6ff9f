#include "platform/file.h"

#include "tests/support/test_support.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace file = qor::file;

namespace {

std::size_t entries_in(const std::string& dir)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

}  // namespace

TEST(File, AtomicWriteReplacesTheWholeFile)
{
    qortest::TempDir dir;
    const std::string p = dir.file("a.dat");
    qortest::write_bytes(p, "a long old content");
    ASSERT_EQ(file::write_atomic(p, "new", 3), 0);
    EXPECT_EQ(qortest::read_bytes(p), "new");
    EXPECT_EQ(entries_in(dir.path()), 1u);  // no temporary file left
    struct stat st;
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    mode_t um = ::umask(0);
    ::umask(um);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~um);
    ASSERT_EQ(file::write_atomic(p, "", 0), 0);
    EXPECT_EQ(file::size_of(p), 0);
}

TEST(File, FailedAtomicWriteLeavesTheOldFile)
{
    // A write that runs into the file-size limit fails half way (works as root too).
    qortest::TempDir dir;
    const std::string p = dir.file("a.dat");
    qortest::write_bytes(p, "old");
    struct sigaction ign {}, old_sa {};
    ign.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ign, &old_sa);
    rlimit old_lim;
    ::getrlimit(RLIMIT_FSIZE, &old_lim);
    rlimit lim = old_lim;
    lim.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &lim);
    std::string big(100, 'x');
    int err = file::write_atomic(p, big.data(), big.size());
    ::setrlimit(RLIMIT_FSIZE, &old_lim);
    ::sigaction(SIGXFSZ, &old_sa, nullptr);
    EXPECT_EQ(err, EFBIG);
    EXPECT_EQ(qortest::read_bytes(p), "old");
    EXPECT_EQ(entries_in(dir.path()), 1u);
}

TEST(File, AtomicWriteIntoReadOnlyFolderFails)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    qortest::TempDir dir;
    const std::string p = dir.file("a.dat");
    qortest::write_bytes(p, "old");
    ::chmod(dir.path().c_str(), 0555);
    int err = file::write_atomic(p, "new", 3);
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(err, EACCES);
    EXPECT_EQ(qortest::read_bytes(p), "old");
}

TEST(File, WriteAtChangesBytesInPlace)
{
    qortest::TempDir dir;
    const std::string p = dir.file("r.dat");
    qortest::write_bytes(p, "abcdef");
    ASSERT_EQ(file::write_at(p, 2, "XY", 2), 0);
    EXPECT_EQ(qortest::read_bytes(p), "abXYef");  // not truncated
    ASSERT_EQ(file::write_at(p, 8, "Z", 1), 0);
    EXPECT_EQ(qortest::read_bytes(p), std::string("abXYef\0\0Z", 9));

    const std::string q = dir.file("new.dat");
    ASSERT_EQ(file::write_at(q, 3, "Z", 1), 0);  // created when missing
    EXPECT_EQ(qortest::read_bytes(q), std::string("\0\0\0Z", 4));

    char buf[4];
    std::size_t got = 0;
    ASSERT_EQ(file::read_at(p, 7, buf, sizeof buf, got), 0);
    EXPECT_EQ(std::string(buf, got), std::string("\0Z", 2));  // short read at the end
    EXPECT_EQ(file::read_at(dir.file("none"), 0, buf, sizeof buf, got), ENOENT);
}

TEST(File, OtherOperations)
{
    qortest::TempDir dir;
    const std::string a = dir.file("a"), b = dir.file("b");
    EXPECT_EQ(file::size_of(a), -1);
    EXPECT_EQ(file::size_of(dir.path()), -1);  // a folder is not a file
    ASSERT_EQ(file::append(a, "12", 2), 0);
    ASSERT_EQ(file::append(a, "3", 1), 0);
    EXPECT_EQ(file::size_of(a), 3);
    qortest::write_bytes(b, "old b");
    ASSERT_EQ(file::copy(a, b), 0);
    EXPECT_EQ(qortest::read_bytes(b), "123");
    ASSERT_EQ(file::rename(a, b), 0);
    EXPECT_FALSE(qortest::file_exists(a));
    EXPECT_EQ(file::remove(dir.path() + "B"), 0);  // case-insensitive fallback
    EXPECT_EQ(file::remove(b), ENOENT);
    EXPECT_EQ(file::copy(a, b), ENOENT);
    std::string data;
    EXPECT_EQ(file::read_all(a, data), ENOENT);
    EXPECT_EQ(file::read_all(dir.path(), data), EISDIR);
}

TEST(File, ReadsTakeRegularFilesOnly)
{
    // A FIFO would block the open, a device would never end.
    qortest::TempDir dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& p : {fifo, std::string("/dev/zero")}) {
        qortest::FifoWatch watch(fifo);
        std::string data;
        EXPECT_EQ(file::read_all(p, data), EISDIR) << p;
        EXPECT_FALSE(watch.blocked()) << p;
        qortest::FifoWatch watchAt(fifo);
        char buf[4];
        std::size_t got = 9;
        EXPECT_EQ(file::read_at(p, 0, buf, sizeof buf, got), EISDIR) << p;
        EXPECT_EQ(got, 0u);
        EXPECT_FALSE(watchAt.blocked()) << p;
    }
}

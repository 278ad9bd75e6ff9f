// Work text files on the two channels of qor_filwkfile.
#include "libc/etc/qor_etc.h"
#include "libc/fil/qor_fil.h"
#include "platform/reset.h"
#include "tests/libc/libc_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using libctest::LibcTest;

class Fil4WkfileTest : public LibcTest {
protected:
    qortest::TempDir other;
    qortest::EnvGuard wk{"QOR_WKINP", work.path()};

    void SetUp() override { qor_initworkpath(); }

    int call(int mode, const std::string& text)
    {
        std::vector<char> b(text.begin(), text.end());
        b.push_back('\0');
        return qor_filwkfile(mode, b.data(), 0);
    }
    // Reads every line of the channel (read mode rd) until -1.
    std::vector<std::string> lines(int rd, int size = 256)
    {
        std::vector<std::string> out;
        std::vector<char> b(static_cast<std::size_t>(size), 'x');
        while (qor_filwkfile(rd, b.data(), size) == 0) out.emplace_back(b.data());
        return out;
    }
};

TEST_F(Fil4WkfileTest, WritesAndReadsInTheJobFolderAndByFullPath)
{
    ASSERT_EQ(call(1, "WKLIST.CSV"), 0);
    EXPECT_EQ(call(3, "a,b"), 0);
    EXPECT_EQ(call(3, ""), 0);
    EXPECT_EQ(call(4, ""), 0);
    EXPECT_EQ(qortest::read_bytes(work.file("WKLIST.CSV")), "a,b\n\n");

    const std::string full = other.file("tool.csv");
    ASSERT_EQ(call(101, full), 0);
    EXPECT_EQ(call(103, "x"), 0);
    EXPECT_EQ(call(104, ""), 0);
    EXPECT_EQ(qortest::read_bytes(full), "x\n");
    EXPECT_FALSE(std::filesystem::exists(work.file("tool.csv")));

    ASSERT_EQ(call(100, full), 0);
    EXPECT_EQ(lines(2), std::vector<std::string>{"x"});  // full paths use channel 1
    EXPECT_EQ(call(4, ""), 0);

    // Writing empties an existing file.
    ASSERT_EQ(call(1, "WKLIST.CSV"), 0);
    EXPECT_EQ(call(4, ""), 0);
    EXPECT_EQ(qortest::read_bytes(work.file("WKLIST.CSV")), "");
}

TEST_F(Fil4WkfileTest, TwoChannelsAtOnce)
{
    qortest::write_bytes(work.file("one.txt"), "1a\n1b\n");
    qortest::write_bytes(work.file("two.txt"), "2a\n");
    ASSERT_EQ(call(0, "one.txt"), 0);
    ASSERT_EQ(call(10, "two.txt"), 0);
    char b[32];
    EXPECT_EQ(qor_filwkfile(12, b, sizeof b), 0);
    EXPECT_STREQ(b, "2a");
    EXPECT_EQ(qor_filwkfile(112, b, sizeof b), 0);  // mode 112 reads channel 1
    EXPECT_STREQ(b, "1a");
    EXPECT_EQ(qor_filwkfile(2, b, sizeof b), 0);
    EXPECT_STREQ(b, "1b");
    EXPECT_EQ(qor_filwkfile(12, b, sizeof b), -1);
    EXPECT_EQ(qor_filwkfile(2, b, sizeof b), -1);
    EXPECT_EQ(call(14, ""), 0);
    EXPECT_EQ(call(4, ""), 0);
}

TEST_F(Fil4WkfileTest, LineEnds)
{
    struct Case {
        const char* content;
        int size;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\nbc\n", 256, {"a", "bc"}},
        {"a\r\nbc\r\n", 256, {"a", "bc"}},
        {"a\nlast", 256, {"a", "last"}},  // no line end: nothing removed
        {"\n\n", 256, {"", ""}},
        {"", 256, {}},
        {"abcdef\n", 4, {"abc", "def"}},  // longer than the buffer: in pieces, nothing lost
        {"abcdefg\r\nh\n", 4, {"abc", "def", "g", "h"}},
        {"abc\r\nd\n", 5, {"abc", "d"}},
    };
    for (const Case& c : cases) {
        qortest::write_bytes(work.file("in.txt"), c.content);
        ASSERT_EQ(call(0, "in.txt"), 0);
        EXPECT_EQ(lines(2, c.size), c.lines) << c.content;
        EXPECT_EQ(call(4, ""), 0);
    }
}

TEST_F(Fil4WkfileTest, LongLinesAreWrittenWhole)
{
    const std::string line = std::string(1500, 'L') + "柱";
    ASSERT_EQ(call(1, "long.txt"), 0);
    EXPECT_EQ(call(3, line), 0);
    EXPECT_EQ(call(4, ""), 0);
    EXPECT_EQ(qortest::read_bytes(work.file("long.txt")), line + "\n");
}

TEST_F(Fil4WkfileTest, ExistenceTest)
{
    qortest::write_bytes(work.file("here.dat"), "");
    EXPECT_EQ(call(5, "here.dat"), 0);
    EXPECT_EQ(call(5, "missing.dat"), 1);
    EXPECT_EQ(call(105, work.file("here.dat")), 0);
    EXPECT_EQ(call(105, work.file("missing.dat")), 1);
    EXPECT_EQ(call(6, "anything"), 0);
    EXPECT_EQ(call(9, "anything"), 0);
}

TEST_F(Fil4WkfileTest, OpenFailuresAreListedWithTheNameAsGiven)
{
    qor_error("INIT_ERROR_FILE", "err.log", 0);
    EXPECT_EQ(call(0, "missing.csv"), 1);
    EXPECT_EQ(call(11, "nodir/out.csv"), 1);
    EXPECT_EQ(call(1, std::string(300, 'n')), 1);  // a path beyond 259 characters is refused
    qor_error("END_ERROR_FILE", "", 0);
    const std::string list = qortest::read_bytes(work.file("err.log"));
    EXPECT_NE(list.find("missing.csv"), std::string::npos) << list;
    EXPECT_NE(list.find("qor_filwkinp open err"), std::string::npos) << list;
    EXPECT_NE(list.find("nodir/out.csv"), std::string::npos) << list;
    EXPECT_NE(list.find("qor_filwkinp 2open err"), std::string::npos) << list;
    EXPECT_EQ(list.find(work.path()), std::string::npos) << list;  // the job folder is not listed
    char b[8] = "keep";
    EXPECT_EQ(qor_filwkfile(2, b, sizeof b), -1);  // the channel holds no file
    EXPECT_EQ(qor_filwkfile(12, b, sizeof b), -1);
    EXPECT_STREQ(b, "keep");
}

TEST_F(Fil4WkfileTest, ClosedChannelsAndReopening)
{
    EXPECT_EQ(call(3, "lost"), 1);  // no file open: the line is not taken
    EXPECT_EQ(call(4, ""), 0);

    // Opening an open channel closes (and so keeps) the earlier file first.
    ASSERT_EQ(call(1, "first.txt"), 0);
    EXPECT_EQ(call(3, "kept"), 0);
    ASSERT_EQ(call(1, "second.txt"), 0);
    EXPECT_EQ(call(3, "two"), 0);
    EXPECT_EQ(call(4, ""), 0);
    EXPECT_EQ(qortest::read_bytes(work.file("first.txt")), "kept\n");
    EXPECT_EQ(qortest::read_bytes(work.file("second.txt")), "two\n");
}

TEST_F(Fil4WkfileTest, AResetClosesAnOpenChannel)
{
    ASSERT_EQ(call(11, "open.txt"), 0);
    EXPECT_EQ(call(13, "flushed"), 0);
    qor::reset_all();
    EXPECT_EQ(qortest::read_bytes(work.file("open.txt")), "flushed\n");
    EXPECT_EQ(call(13, "after"), 1);
}

}  // namespace

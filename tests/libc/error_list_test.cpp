// The general error list: line format, tags, ERROR_COUNT, QOR_KOZO, the log fallback.
#include "libc/etc/qor_etc.h"
#include "tests/libc/libc_test.h"

namespace {

using libctest::LibcTest;
using qortest::CaptureStdout;
using qortest::Sjis;

class ErrorListTest : public LibcTest {
protected:
    void open_list(const char* name)
    {
        qortest::EnvGuard wk("QOR_WKINP", work.path());
        qor_initworkpath();
        qor_error("INIT_ERROR_FILE", name, 0);
    }
    std::string list(const char* name) { return qortest::read_bytes(work.file(name)); }
};

TEST_F(ErrorListTest, WithoutAListEntriesGoToTheLog)
{
    CaptureStdout out;
    EXPECT_EQ(qor_error("dad_check", "msg\n", QOR_ERR_E0), -1);
    EXPECT_EQ(out.finish(), "[123456789] dad_check:msg\n");
    EXPECT_EQ(ERROR_COUNT, 0);
}

TEST_F(ErrorListTest, EntriesAreNumberedLinesWithTheirTags)
{
    open_list("ERROR_LOG.dadc");
    EXPECT_FALSE(qortest::file_exists(work.file("ERROR_LOG.dadc")));  // named, not yet created
    struct Case {
        int code;
        const char* tag;
        int count_after;
    };
    const Case cases[] = {
        {QOR_ERR_E0, "[Ｅ０**]", 1}, {QOR_ERR_E1, "[Ｅ１**]", 2}, {QOR_ERR_W0, "[Ｗ０**]", 2},
        {QOR_ERR_W1, "[Ｗ１**]", 2}, {QOR_ERR_W2, "[Ｗ２**]", 2}, {42, "[42]", 2},
    };
    std::string expected;
    int n = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(qor_error("name", "msg\n", c.code), n);
        EXPECT_EQ(ERROR_COUNT, c.count_after) << c.code;
        expected += "   " + std::to_string(++n) + " msg " + c.tag + ":name\n";
        EXPECT_EQ(qor_error_tagcode(c.tag), c.code == 42 ? -1 : c.code);
    }
    EXPECT_EQ(Sjis(list("ERROR_LOG.dadc")), Sjis(expected));
    EXPECT_EQ(Sjis(list("ERROR_LOG.dadc").substr(0, 22)), Sjis("   1 msg [Ｅ０**]:name"));
    EXPECT_EQ(qor_error_tagcode("[Ｅ０**] "), -1);
}

TEST_F(ErrorListTest, KozoLeavesWarningsOutButStillCreatesTheList)
{
    qortest::EnvGuard kozo("QOR_KOZO", "1");
    open_list("WARN.txt");
    EXPECT_EQ(qor_error("n", "warn", QOR_ERR_W1), -1);
    EXPECT_TRUE(qortest::file_exists(work.file("WARN.txt")));
    EXPECT_EQ(list("WARN.txt"), "");
    EXPECT_EQ(qor_error("n", "err", QOR_ERR_E0), 0);
    EXPECT_EQ(Sjis(list("WARN.txt")), Sjis("   1 err [Ｅ０**]:n\n"));
}

TEST_F(ErrorListTest, LineNumbersContinueAcrossListsAndFilesAreAppended)
{
    qortest::write_bytes(work.file("second.txt"), "kept\n");
    open_list("first.txt");
    qor_error("n", "a", 1);
    qor_error("n", "b", 2);
    qor_error("END_ERROR_FILE", "", 0);
    open_list("second.txt");
    EXPECT_EQ(qor_error("n", "c", 3), 2);
    EXPECT_EQ(list("first.txt"), "   1 a [1]:n\n   2 b [2]:n\n");
    EXPECT_EQ(list("second.txt"), "kept\n   3 c [3]:n\n");
}

TEST_F(ErrorListTest, EntriesAfterTheEndGoToTheLog)
{
    open_list("x.txt");
    qor_error("n", "a", 1);
    qor_error("END_ERROR_FILE", "", 0);
    CaptureStdout out;
    EXPECT_EQ(qor_error("n", "late", QOR_ERR_E0), 0);
    EXPECT_EQ(out.finish(), "[123456789] n:late\n");
    EXPECT_EQ(list("x.txt"), "   1 a [1]:n\n");
}

TEST_F(ErrorListTest, AListThatCannotBeOpenedLosesNoEntryAndNoError)
{
    open_list("missing/folder/list.txt");
    CaptureStdout out;
    qor_error("n", "lost?", QOR_ERR_E0);
    const std::string text = out.finish();
    EXPECT_NE(text.find("[123456789] n:lost?\n"), std::string::npos) << text;
    EXPECT_EQ(ERROR_COUNT, 1);
}

TEST_F(ErrorListTest, LongMessagesAreCutOnACharacterBoundary)
{
    open_list("long.txt");
    const std::string msg = std::string(1022, 'm') + "柱柱";
    qor_error("n", msg.c_str(), 5);
    EXPECT_EQ(list("long.txt"), "   1 " + std::string(1022, 'm') + " [5]:n\n");
}

}  // namespace

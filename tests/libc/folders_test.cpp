// Job folders from the environment, and the field splitter.
#include "libc/etc/qor_etc.h"
#include "tests/libc/libc_test.h"

#include <cstdlib>
#include <cstring>

namespace {

using libctest::LibcTest;
using qortest::EnvGuard;
using qortest::Sjis;

class FoldersTest : public LibcTest {};

TEST_F(FoldersTest, HomeFolder)
{
    {
        EnvGuard h("QOR_HOME", std::nullopt);
        EXPECT_STREQ(qor_gethomepath("tenvik.trc"), "/u/qor/tenvik.trc");
    }
    {
        EnvGuard h("QOR_HOME", "C:\\x");
        EXPECT_STREQ(qor_gethomepath("f"), "C:/x/f");
        EXPECT_STREQ(qor_gethomepath(), "C:/x/");
    }
    EnvGuard h("QOR_HOME", "");
    EXPECT_STREQ(qor_gethomepath("f"), "");
}

TEST_F(FoldersTest, SystemAndMasterFoldersStayAsFirstComputed)
{
    EnvGuard s("QOR_SYSTEM", "/sys");
    EXPECT_STREQ(qor_getsystempath("a.ini"), "/sys/a.ini");
    EnvGuard s2("QOR_SYSTEM", "/other/");
    EXPECT_STREQ(qor_getsystempath("b.ini"), "/sys/b.ini");  // the name is appended on every call
    EXPECT_STREQ(qor_getsystempath(nullptr), "/sys/");

    EnvGuard h("QOR_HOME", "/h/");
    EXPECT_STREQ(qor_getmasterpath("file_name.dat"), "/h/master/file_name.dat");
    EnvGuard m("QOR_MASTER", "/m/");
    EXPECT_STREQ(qor_getmasterpath(nullptr), "/h/master/");
    EXPECT_STREQ(qor_gettoolpath("t"), "/h/tool/t");
}

// Each routine has its own buffer: a call of one leaves the text of another.
TEST_F(FoldersTest, EachRoutineKeepsItsOwnBuffer)
{
    EnvGuard h("QOR_HOME", "/h/");
    const char* system = qor_getsystempath("s.ini");
    const char* master = qor_getmasterpath("m.dat");
    const char* home = qor_gethomepath("h.txt");
    const char* tool = qor_gettoolpath("t.exe");
    const char* root = qor_getmasterrootpath();
    const char* wkinp = qor_getwkinppath("w");
    EXPECT_STREQ(system, "/h/system/s.ini");
    EXPECT_STREQ(master, "/h/master/m.dat");
    EXPECT_STREQ(home, "/h/h.txt");
    EXPECT_STREQ(tool, "/h/tool/t.exe");
    EXPECT_STREQ(root, "/h/master/");
    EXPECT_STREQ(wkinp, "/h/wkinp/w");
}

TEST_F(FoldersTest, MasterRootAndDefaultJobFolder)
{
    EnvGuard h("QOR_HOME", "/h/");
    EXPECT_STREQ(qor_getmasterrootpath(), "/h/master/");
    {
        EnvGuard r("QOR_MASTER_ROOT", "D:\\root");
        EXPECT_STREQ(qor_getmasterrootpath(), "D:/rootmaster/");  // no separator is inserted
    }
    EXPECT_STREQ(qor_getwkinppath("WKLIST.CSV"), "/h/wkinp/WKLIST.CSV");
    EnvGuard d("QOR_DATA_ROOT", "/data");
    EXPECT_STREQ(qor_getwkinppath(nullptr), "/data/wkinp/");
}

TEST_F(FoldersTest, JobFolderAndIntegerSettings)
{
    qor_initworkpath();
    EXPECT_EQ(qor_wkinp_path, "");
    EnvGuard w("QOR_WKINP", "/jobs\\j1");
    EnvGuard g("QOR_GCOLM", "2");
    qor_initworkpath();
    EXPECT_EQ(qor_wkinp_path, "/jobs/j1/");
    EXPECT_EQ(QOR_GCOLM, 2);
    EXPECT_EQ(QOR_GCOLM_SAUTO, 0);
    EXPECT_EQ(qor_getenv("QOR_GCOLM"), "2");
    EXPECT_EQ(qor_getenv("QOR_SURELY_NOT_SET"), "");
}

TEST(StrsplitTest, SplitsIntoEightyByteFields)
{
    struct Case {
        std::string text;
        const char* delims;
        int count;
        std::vector<std::string> fields;
        int slots = 5;
    };
    const Case cases[] = {
        {"a,b,,c", ",", 4, {"a", "b", "", "c"}},
        {"a,", ",", 2, {"a", ""}},
        {"", ",", 0, {""}},
        {"qor_fil 3\n", " ", 2, {"qor_fil", "3\n"}},
        {"1/2,3", "/,", 3, {"1", "2", "3"}},
        {"a表b", "\\", 1, {"a表b"}},                       // a trail byte never splits
        {std::string(100, 'x'), ",", 1, {std::string(79, 'x')}},
        {std::string(78, 'x') + "柱", ",", 1, {std::string(78, 'x')}},
        {"a,b,c,d,e", ",", 3, {"a", "b", "c"}, 3},           // three slots: the rest is dropped
    };
    for (const auto& c : cases) {
        char fields[5][80];
        std::memset(fields, 0x7F, sizeof fields);
        EXPECT_EQ(qor_strsplit(c.text.c_str(), c.delims, fields, c.slots), c.count) << c.text;
        for (std::size_t i = 0; i < c.fields.size(); ++i) EXPECT_EQ(Sjis(fields[i]), Sjis(c.fields[i])) << c.text;
    }
}

TEST(FreeTest, NullIsFine)
{
    qor_free(nullptr);
    qor_free(std::malloc(16));
}

}  // namespace

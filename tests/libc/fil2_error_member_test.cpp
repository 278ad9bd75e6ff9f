// The member list: labels and member numbers, its own state beside the
// general list, the log forms, and the reverse lookup of labels.
#include "inc/qor_inp.h"
#include "libc/etc/qor_etc.h"
#include "tests/libc/libc_test.h"

namespace {

using libctest::LibcTest;
using qortest::CaptureStdout;
using qortest::Sjis;

class ErrorMember : public LibcTest {
protected:
    void SetUp() override
    {
        qortest::EnvGuard wk("QOR_WKINP", work.path());
        qor_initworkpath();
        // Two columns numbered 41 and 42, a girt cleat and a purlin cleat, a wall brace.
        ASSERT_EQ(AllocMemory(kj_hashirah, 2, "t", "kj_hashirah"), 0);
        kj_hashirah[0].inphaship = 41;
        kj_hashirah[1].inphaship = 42;
        ASSERT_EQ(AllocMemory(kj_nekoh, 2, "t", "kj_nekoh"), 0);
        kj_nekoh[0].mdflg = 1;
        kj_nekoh[0].inpidx = 7;
        kj_nekoh[1].mdflg = 2;
        kj_nekoh[1].inpidx = 8;
        ASSERT_EQ(AllocMemory(kj_braceKh, 1, "t", "kj_braceKh"), 0);
        kj_braceKh[0].inpidx = 5;
        kj_braceKh[0].hozueidx = 6;
    }
    void open_list(const char* name) { qor_error_member("INIT_ERROR_FILE", name, 0, 0, 0); }
    std::string list(const char* name) { return qortest::read_bytes(work.file(name)); }
};

TEST_F(ErrorMember, LinesNameTheMemberKindAndNumber)
{
    open_list("WARNING_LOG.buhc");
    struct Case {
        int kind, index;
        const char* line;
    };
    const Case cases[] = {
        {0, 1, "柱     000042"},
        {0, -1, "　     -00001"},     // index -1: no member
        {0, 2, "柱     -00001"},      // outside the loaded columns
        {2, 17, "床     000017"},     // floors and walls: the index itself
        {9, 3, "腰壁   000003"},
        {4, 0, "ﾌﾞ壁   000005"},
        {11, 0, "方杖   000006"},
        {10, 0, "胴ネコ 000007"},
        {10, 1, "母ネコ 000008"},     // a cleat whose set is not 1
        {12, 0, "母ネコ -00001"},
        {13, 0, "　     -00001"},     // outside the table
        {3, 0, "ﾌﾞ床   -00001"},      // floor braces not loaded
    };
    std::string want;
    int n = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(qor_error_member("buh_chk", "msg\n", QOR_ERR_W0, c.kind, c.index), n++);
        want += std::string(c.line) + " msg [Ｗ０**] buh_chk\n";
    }
    EXPECT_EQ(Sjis(list("WARNING_LOG.buhc")), Sjis(want));
}

// A record index from damaged data names no member: the entry is written
// with -00001 and the refused index logged, and nothing is thrown.
TEST_F(ErrorMember, DamagedIndexGivesNoNumberAndALogLine)
{
    open_list("WARNING_LOG.buhc");
    CaptureStdout out;
    EXPECT_EQ(qor_error_member("buh_chk", "msg", QOR_ERR_W0, 0, 2147483647), 0);
    EXPECT_EQ(qor_error_member("buh_chk", "msg", QOR_ERR_W0, 10, -7), 1);
    const std::string log = out.finish();
    EXPECT_NE(log.find("kj_hashirah[2147483647] outside its 2 records: refused\n"), std::string::npos) << log;
    EXPECT_NE(log.find("kj_nekoh[-7] outside its 2 records: refused\n"), std::string::npos) << log;
    EXPECT_EQ(Sjis(list("WARNING_LOG.buhc")),
              Sjis("柱     -00001 msg [Ｗ０**] buh_chk\n胴ネコ -00001 msg [Ｗ０**] buh_chk\n"));
}

TEST_F(ErrorMember, CodesCountAndKozoAsInTheGeneralList)
{
    open_list("m.txt");
    qortest::EnvGuard kozo("QOR_KOZO", "1");
    CaptureStdout out;
    EXPECT_EQ(qor_error_member("f", "plain", 0, 0, 0), -1);  // code 0 is a W1 warning: left out
    EXPECT_EQ(qor_error_member("f", "bad", QOR_ERR_E1, 0, 0), 0);
    EXPECT_EQ(qor_error_member("f", "other", 77, 0, 0), 1);
    EXPECT_EQ(ERROR_COUNT, 1);
    EXPECT_EQ(Sjis(list("m.txt")), Sjis("柱     000041 bad [Ｅ１**] f\n柱     000041 other [77] f\n"));
    // The log shows the bracketed form followed by an empty line.
    EXPECT_EQ(Sjis(out.finish()), Sjis("[柱 000041] bad [Ｅ１**]:f\n\n[柱 000041] other [77]:f\n\n"));
}

TEST_F(ErrorMember, ItsOwnListAndCounterBesideTheGeneralList)
{
    {
        CaptureStdout out;
        EXPECT_EQ(qor_error_member("f", "early", QOR_ERR_E0, 1, 9), -1);
        // No list yet: the log, after the line of the index no beam has.
        EXPECT_EQ(out.finish(), "kj_harih[9] outside its 0 records: refused\n[1:-1] f:early\n");
        EXPECT_EQ(ERROR_COUNT, 0);
    }
    {
        qortest::EnvGuard wk("QOR_WKINP", work.path());
        qor_initworkpath();
        qor_error("INIT_ERROR_FILE", "general.txt", 0);
    }
    qor_error("g", "one", 1);
    qor_error("g", "two", 2);
    open_list("member.txt");
    EXPECT_EQ(qor_error_member("f", "first", 5, -1, -1), 0);
    EXPECT_EQ(qor_error("g", "three", 3), 2);
    EXPECT_EQ(list("general.txt"), "   1 one [1]:g\n   2 two [2]:g\n   3 three [3]:g\n");
    EXPECT_EQ(Sjis(list("member.txt")), Sjis("　     -00001 first [5] f\n"));

    // Ended, the list sends entries to the log again; a new list appends.
    qor_error_member("END_ERROR_FILE", "", 0, 0, 0);
    CaptureStdout out;
    qor_error_member("f", "late", 5, 0, 1);
    EXPECT_EQ(out.finish(), "[0:42] f:late\n");
    open_list("member.txt");
    EXPECT_EQ(qor_error_member("f", "again", 5, 0, 0), 1);
    EXPECT_EQ(Sjis(list("member.txt")), Sjis("　     -00001 first [5] f\n柱     000041 again [5] f\n"));
}

TEST_F(ErrorMember, LabelsReadBackToTheirKinds)
{
    struct Case {
        const char* label;
        int kind;
    };
    const Case cases[] = {
        {"柱", 0}, {"ﾌﾞ壁", 4}, {"胴ネコ", 10}, {"母ネコ", 12}, {"方杖", 11},
        {"柱 ", -1}, {"　", -1}, {"", -1}, {"ﾌﾞ", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(qor_error_kindno(c.label), c.kind) << Sjis(c.label).bytes;
    EXPECT_EQ(qor_error_kindno(nullptr), -1);
}

}  // namespace

// The input limit check and the work-zone lookups.
#include "libc/fil/qor_fil.h"
#include "tests/libc/libc_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using libctest::LibcTest;
using qortest::CaptureStdout;
using qortest::Sjis;

class Fil5InpCheckTest : public LibcTest {
protected:
    void SetUp() override { ASSERT_TRUE(inp_kanri.assign_zero(200)); }
    void set(int mno, int yuk, int limit)
    {
        inp_kanri[static_cast<std::size_t>(mno)].yuk = yuk;
        inp_kanri[static_cast<std::size_t>(mno)].limit = limit;
    }
};

TEST_F(Fil5InpCheckTest, AtTheLimitLogsTheIndexAndItsName)
{
    struct Case {
        int mno;
        const char* log;
    };
    const Case cases[] = {
        {58, "[58]登録数がLIMIT(500)を越えます\n補足材ファイル\n"},
        {78, "[78]登録数がLIMIT(500)を越えます\n"},
        {77, "[77]登録数がLIMIT(500)を越えます\n金物配置入力ファイル"},
        {82, "[82]登録数がLIMIT(500)を越えます\n"},
        {90, "[90]登録数がLIMIT(500)を越えます\nデータ整備エラーファイル\n"},
        {0, "[0]登録数がLIMIT(500)を越えます\n工事仕様\n"},
    };
    for (const Case& c : cases) {
        set(c.mno, 500, 500);
        CaptureStdout out;
        EXPECT_EQ(qor_filinpcheck(c.mno), 1) << c.mno;
        EXPECT_EQ(Sjis(out.finish()), Sjis(c.log)) << c.mno;
    }
}

TEST_F(Fil5InpCheckTest, NegativeIndexIsSilentAndBelowTheLimitPasses)
{
    set(58, 500, 500);
    {
        CaptureStdout out;
        EXPECT_EQ(qor_filinpcheck(-58), 1);
        EXPECT_EQ(out.finish(), "");
    }
    set(58, 501, 500);
    EXPECT_EQ(qor_filinpcheck(-58), 1);
    set(58, 499, 500);
    CaptureStdout out;
    EXPECT_EQ(qor_filinpcheck(58), 0);
    EXPECT_EQ(qor_filinpcheck(-58), 0);
    EXPECT_EQ(out.finish(), "");
}

TEST_F(Fil5InpCheckTest, AnEntryOutsideTheTableCountsAsFull)
{
    EXPECT_EQ(qor_filinpcheck(-200), 1);
    EXPECT_EQ(qor_filinpcheck(INT32_MIN), 1);
    inp_kanri.clear();
    EXPECT_EQ(qor_filinpcheck(-3), 1);
}

class Fil5KokuTest : public LibcTest {
protected:
    struct Zone {
        const char* k;
        const char* a;
        std::int16_t flag_a;
        std::int16_t flag_b;
    };
    // Loads the zones and sets the zone count (count < 0: the number of zones).
    void zones(std::initializer_list<Zone> list, int count = -1)
    {
        ASSERT_TRUE(inp_kanri.assign_zero(200));
        ASSERT_TRUE(kj_dadkokulist.resize(list.size()));
        std::size_t i = 0;
        for (const Zone& z : list) {
            T_kj_koku& r = kj_dadkokulist[i++];
            std::memset(&r, 0, sizeof r);
            std::memcpy(r.koku, z.k, std::min(std::strlen(z.k), sizeof r.koku));
            std::memcpy(r.renban, z.a, std::min(std::strlen(z.a), sizeof r.renban));
            r.flag_a = z.flag_a;
            r.flag_b = z.flag_b;
        }
        inp_kanri[KJ_DADKOKULIST_MEMNO].yuk = count < 0 ? static_cast<int>(list.size()) : count;
    }
};

TEST_F(Fil5KokuTest, FindsTheZoneByBothNames)
{
    zones({{"1F", "A", 0, 0}, {"2F", "", 0, 0}, {"2F", "B", 0, 0}, {"2F", "", 0, 0}, {"2F", "AB", 0, 0}});
    struct Case {
        const char* k;
        const char* a;
        int ret;
        int list;
    };
    const Case cases[] = {
        {"2F", "B", 0, 2},   {"2F", "", 0, 1},   {"1F", "A", 0, 0}, {"2F", "AB", 0, 4},
        {"2F", "A", 0, 0},   {"3F", "B", 0, 0}, {"", "A", 1, 0}, {"2", "B", 0, 0},
    };
    for (const Case& c : cases) {
        int list = -7;
        EXPECT_EQ(qor_filkoku(1, 2, c.k, c.a, &list), c.ret) << c.k << "/" << c.a;
        EXPECT_EQ(list, c.list) << c.k << "/" << c.a;
    }
}

TEST_F(Fil5KokuTest, FullWidthNamesAndACountBeyondTheArray)
{
    // A first name filling its 6 bytes is read up to its width, not into the second name.
    zones({{"ABCDEF", "X", 0, 0}, {"K1", "Y", 0, 0}}, 5);
    int list = -1;
    EXPECT_EQ(qor_filkoku(0, 0, "ABCDEF", "X", &list), 0);
    EXPECT_EQ(list, 0);
    EXPECT_EQ(qor_filkoku(0, 0, "K1", "Y", &list), 0);
    EXPECT_EQ(list, 1);
    EXPECT_EQ(qor_filkoku(0, 0, "K9", "Y", &list), 0);
    EXPECT_EQ(list, 0);
}

TEST_F(Fil5KokuTest, AnyFlag)
{
    zones({{"1F", "", 0, 0}, {"2F", "", 2, 1}, {"3F", "", 1, 0}});
    EXPECT_EQ(qor_filkoku_anyflag(0), 1);
    EXPECT_EQ(qor_filkoku_anyflag(5), 1);
    zones({{"1F", "", 0, 0}, {"2F", "", 2, 1}, {"3F", "", 1, 0}}, 2);
    EXPECT_EQ(qor_filkoku_anyflag(0), 0);  // the zone with flag A lies beyond the count
    EXPECT_EQ(qor_filkoku_anyflag(1), 1);
    zones({{"1F", "", 1, 1}}, 2);  // more zones than records: nothing is read
    EXPECT_EQ(qor_filkoku_anyflag(0), 0);
    EXPECT_EQ(qor_filkoku_anyflag(1), 0);
    zones({}, 0);
    EXPECT_EQ(qor_filkoku_anyflag(0), 0);
}

}  // namespace

#include "kestrin/settings/CQorAdjustErrMessageIni.h"
#include "kestrin/settings/CQorColorIni.h"

#include "libc/etc/qor_etc.h"
#include "tests/kestrin/settings_fixture.h"
#include "tests/support/test_support.h"


using qortest::Sjis;

namespace {

using settingstest::with_eol;

constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

}  // namespace

TEST(CQorColorIni, PalettesWithEitherLineEnd)
{
    for (const char* eol : {"\r\n", "\n"}) {
        qortest::TempDir dir;
        qortest::write_bytes(dir.file("QorColor.ini"),
                             with_eol("[Common]\nColorCount=3\n[BkWhite]\nCol_00=255/255/255\nCol_02=1/2/3\n"
                                      "[BkBlack]\nCol_01=0/0/255\n",
                                      eol));
        CQorColorIni ini;
        ASSERT_EQ(ini.Load(dir.path(), "QorColor.ini"), 0);
        std::vector<int> white{9}, black;
        EXPECT_EQ(ini.GetColors(0, white), 3);
        EXPECT_EQ(white, (std::vector<int>{rgb(255, 255, 255), rgb(255, 255, 255), rgb(1, 2, 3)}));
        EXPECT_EQ(ini.GetColors(1, black), 3);
        // The first black entry repeats the last white one.
        EXPECT_EQ(black, (std::vector<int>{rgb(1, 2, 3), rgb(0, 0, 255), rgb(0, 0, 255)}));
        EXPECT_EQ(ini.GetColors(7, black), 3);
    }
}

TEST(CQorColorIni, FirstColourMissingIsBlack)
{
    qortest::TempDir dir;
    qortest::write_bytes(dir.file("c.ini"), "[Common]\nColorCount=2\n[BkWhite]\nCol_01=9/9/9\n[BkBlack]\nX=1\n");
    CQorColorIni ini;
    ASSERT_EQ(ini.Load(dir.path(), "c.ini"), 0);
    EXPECT_EQ(ini.m_whiteColors, (std::vector<int>{0, rgb(9, 9, 9)}));
}

TEST(CQorColorIni, ErrorCodes)
{
    struct Case {
        const char* text;
        int code;
        std::size_t white;
    };
    const Case cases[] = {
        {"[Common]\nColorCount=0\n[BkWhite]\nX=1\n[BkBlack]\nX=1\n", 0, 0},
        {"[Other]\nX=1\n", 1, 0},
        {"[Common]\n[BkWhite]\nX=1\n", 1, 0},  // an empty section counts as missing
        {"[Common]\nX=1\n", 2, 0},
        {"[Common]\nColorCount=-1\n[BkWhite]\nX=1\n[BkBlack]\nX=1\n", 2, 0},
        {"[Common]\nColorCount=99999999999\n[BkWhite]\nX=1\n[BkBlack]\nX=1\n", 2, 0},
        {"[Common]\nColorCount=2\n[BkWhite]\n[BkBlack]\nX=1\n", 3, 0},
        {"[Common]\nColorCount=2\n[BkWhite]\nCol_00=1/1/1\n", 4, 2},
    };
    for (const Case& c : cases) {
        qortest::TempDir dir;
        qortest::write_bytes(dir.file("c.ini"), c.text);
        CQorColorIni ini;
        EXPECT_EQ(ini.Load(dir.path(), "c.ini"), c.code) << c.text;
        EXPECT_EQ(ini.m_whiteColors.size(), c.white) << c.text;
    }
    CQorColorIni none;
    qortest::TempDir dir;
    EXPECT_EQ(none.Load(dir.path(), "none.ini"), 1);
}

TEST(CQorAdjustErrMessageIni, MessagesByNumber)
{
    for (const char* eol : {"\r\n", "\n"}) {
        qortest::TempDir dir;
        qortest::write_bytes(
            dir.file("QorAdjustErrMessage.ini"),
            with_eol("[Common]\nSecCnt=2\nKeyCnt=10\n[Msg_0000]\nKey_00_000_Msg=柱がありません\n"
                     "Key_00_000_Deal=柱を入力\nKey_00_000_Level=ERROR_E0\nKey_03_003_Level=error_e1\n"
                     "Key_04_004_Level=Warning_W1\nKey_05_005_Level=WARNING_W2\nKey_06_006_Level=WARNING_W0\n"
                     "Key_07_007_Level=other\n[Msg_0001]\nKey_03_013_Deal=梁\n",
                     eol));
        CQorAdjustErrMessageIni ini;
        ASSERT_EQ(ini.Load(dir.path(), "QorAdjustErrMessage.ini"), 0);
        ASSERT_EQ(ini.m_messages.size(), 20u);
        EXPECT_EQ(Sjis(ini.m_messages[0].m_strMsg), Sjis("柱がありません"));
        std::string deal;
        int level = -1;
        EXPECT_TRUE(ini.GetDeal(0, deal));
        EXPECT_EQ(Sjis(deal), Sjis("柱を入力"));
        EXPECT_TRUE(ini.GetDeal(13, deal));
        EXPECT_EQ(Sjis(deal), Sjis("梁"));
        const int levels[] = {QOR_ERR_E0, QOR_ERR_W0, QOR_ERR_W0, QOR_ERR_E1, QOR_ERR_W1,
                              QOR_ERR_W2, QOR_ERR_W0, QOR_ERR_W0, QOR_ERR_W0};
        for (int n = 0; n < 9; ++n) {
            EXPECT_TRUE(ini.GetLevel(n, level));
            EXPECT_EQ(level, levels[n]) << n;
        }
        for (int n : {-1, 20}) {
            deal = "x";
            EXPECT_FALSE(ini.GetDeal(n, deal));
            EXPECT_EQ(deal, "");
            EXPECT_FALSE(ini.GetLevel(n, level));
            EXPECT_EQ(level, 0);
        }
    }
}

TEST(CQorAdjustErrMessageIni, ErrorCodes)
{
    struct Case {
        const char* text;
        int code;
        std::size_t size;
    };
    const Case cases[] = {
        {"[X]\nA=1\n", 1, 0},
        {"[Common]\nSecCnt=1\n", 2, 0},
        {"[Common]\nKeyCnt=1\n", 2, 0},
        {"[Common]\nSecCnt=-1\nKeyCnt=-5\n", 2, 0},
        {"[Common]\nSecCnt=2\nKeyCnt=-5\n", 2, 0},
        {"[Common]\nSecCnt=65536\nKeyCnt=65536\n", 2, 0},
        {"[Common]\nSecCnt=2147483647\nKeyCnt=2\n", 2, 0},
        {"[Common]\nSecCnt=0\nKeyCnt=10\n", 0, 0},
        {"[Common]\nSecCnt=2\nKeyCnt=10\n[Msg_0000]\nKey_01_001_Level=ERROR_E0\n", 3, 20},
    };
    for (const Case& c : cases) {
        qortest::TempDir dir;
        qortest::write_bytes(dir.file("m.ini"), c.text);
        CQorAdjustErrMessageIni ini;
        EXPECT_EQ(ini.Load(dir.path(), "m.ini"), c.code) << c.text;
        EXPECT_EQ(ini.m_messages.size(), c.size) << c.text;
        if (c.size == 20) {
            int level = -1;
            ini.GetLevel(1, level);
            EXPECT_EQ(level, QOR_ERR_E0);  // the loaded section
            ini.GetLevel(15, level);
            EXPECT_EQ(level, 0);  // the missing one
        }
    }
}

#include "kestrin/settings/CQorPrimarySysIni.h"

#include "tests/kestrin/settings_fixture.h"
#include "tests/support/test_support.h"


using qortest::EnvGuard;
using qortest::Sjis;

namespace {

constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

int load(CQorPrimarySysIni& ini, const qortest::TempDir& dir, const std::string& text, const char* eol = "\r\n")
{
    qortest::write_bytes(dir.file("QorPriMentSystem.ini"), settingstest::with_eol(text, eol));
    return ini.Load(dir.path(), "QorPriMentSystem.ini");
}

}  // namespace

TEST(CQorPrimarySysIni, ButtonsWithinTheRangeWithEitherLineEnd)
{
    for (const char* eol : {"\r\n", "\n"}) {
        qortest::TempDir dir;
        CQorPrimarySysIni ini;
        ASSERT_EQ(load(ini, dir,
                       "[Common]\nTitleName=保守\nBtnStartID=1\nBtnEndID=3\nGrpStartID=0\nGrpEndID=2147483647\n"
                       "SelBtnColor=0/128/255\nSelBtnHighColor=1/2/3/4/5/6/7/8/9/10\n"
                       "[BTN_3]\nBnClickExe=c\nCaption=三\n[BTN_1]\nBnClickExe=a\nCmdMode=1\n[BTN_4]\nBnClickExe=d\n"
                       "[BTN_0]\nBnClickExe=z\n[btn_2x]\nBnClickExe=x\n"
                       "[GRP_7]\nTextColor=255//0/\nCaption=G\n[GRP_-1]\nCaption=no\n",
                       eol),
                  0);
        EXPECT_EQ(Sjis(ini.m_strTitle), Sjis("保守"));
        ASSERT_EQ(ini.m_buttons.size(), 2u);
        EXPECT_EQ(ini.m_buttons[0].m_nNo, 1);
        EXPECT_EQ(ini.m_buttons[0].m_nCmdMode, 1);
        EXPECT_EQ(ini.m_buttons[1].m_nNo, 3);
        EXPECT_EQ(Sjis(ini.m_buttons[1].m_strCaption), Sjis("三"));
        ASSERT_EQ(ini.m_groups.size(), 1u);
        EXPECT_EQ(ini.m_groups[0].m_nNo, 7);
        EXPECT_EQ(ini.m_groups[0].m_nTextColor, rgb(255, 0, 0));  // empty pieces skipped
        EXPECT_EQ(ini.m_nSelBtnColor, rgb(0, 128, 255));
        EXPECT_EQ(ini.m_nSelBtnHighColor, 0);  // 20 characters or more
        EXPECT_EQ(ini.m_nSelBtnHighColoring, 0);
        EXPECT_EQ(ini.m_nGrpTextH, 0);  // missing keys of a present [Common] read as 0
    }
}

TEST(CQorPrimarySysIni, ResetAndMissingCommon)
{
    CQorPrimarySysIni fresh;
    EXPECT_EQ(fresh.m_nBtnStartID, -1);
    EXPECT_EQ(fresh.m_nBtnEndID, -2);
    EXPECT_EQ(fresh.m_nGrpTextH, 12);
    EXPECT_EQ(fresh.m_nSelBtnColor, rgb(255, 255, 0));
    EXPECT_EQ(fresh.m_nSelBtnHighColoring, 10);
    EXPECT_EQ(fresh.m_nBtnMax, 0);
    EXPECT_EQ(fresh.m_nGrpFrmType, 0);
    EXPECT_EQ(fresh.m_strIcon, "");

    qortest::TempDir dir;
    CQorPrimarySysIni ini;
    ASSERT_EQ(load(ini, dir, "[Common]\nIconName=i.ico\nBtnMax=9\nGrpFrmType=2\n"), 0);
    ini.Reset();
    EXPECT_EQ(ini.m_strIcon, "");
    EXPECT_EQ(ini.m_nBtnMax, 0);
    EXPECT_EQ(ini.m_nGrpFrmType, 0);

    EXPECT_EQ(load(ini, dir, "[BTN_1]\nBnClickExe=a\n"), 1);  // no [Common]: no range, no button
    EXPECT_TRUE(ini.m_buttons.empty());
    EXPECT_EQ(ini.m_nSelBtnColor, rgb(255, 255, 0));
    EXPECT_EQ(ini.Load(dir.file("none"), "x.ini"), 1);

    EXPECT_EQ(load(ini, dir, "[Common]\nBtnStartID=3\nBtnEndID=1\n[BTN_2]\nBnClickExe=a\n"), 0);
    EXPECT_TRUE(ini.m_buttons.empty());
}

TEST(CQorPrimarySysIni, ColourValues)
{
    struct Case {
        const char* text;
        int colour;
    };
    const Case cases[] = {
        {"0/128/255", rgb(0, 128, 255)}, {"256/257/-1", rgb(0, 1, 255)}, {"", 0}, {"///", 0},
        {"12/34", rgb(12, 34, 0)},       {"9", 9},                      {"10/2/3/4/5/6/7/8/9/0", 0},  // 20 characters
        {"1/2/3/4/5/6/7/8/9/0", rgb(1, 2, 3)},
    };
    for (const Case& c : cases) EXPECT_EQ(CQorPrimarySysIni::ParseColor(c.text), c.colour) << c.text;
}

TEST(CQorPrimarySysIni, ButtonCommands)
{
    qortest::TempDir dir;
    qortest::write_bytes(dir.file("tool64"), "");
    EnvGuard home("QOR_HOME", "/u/qor/");
    EnvGuard unset("QOR_T_UNSET", std::nullopt);
    CQorPrimarySysIni ini;
    ASSERT_EQ(load(ini, dir,
                   "[Common]\nBtnStartID=1\nBtnEndID=4\n"
                   "[BTN_1]\nBnClickExe=\nBnClickArgv=skip\n"
                   "[BTN_2]\nBnClickExe=%QOR_HOME%bin/tool\nBnClickExe64=" + dir.path() + "tool64\n"
                   "BnClickArgv=-FILE 'my file.csv' %QOR_T_UNSET%\nBnClickDir=%QOR_HOME%tmp\nCmdMode=1\n"
                   "[BTN_3]\nBnClickExe=plain\nBnClickExe64=/none/tool64\n"),
              0);
    int mode = -1;
    std::string exe, exe64, argv, dir2;
    EXPECT_EQ(ini.FindButton(9, mode, exe, exe64, argv, dir2), -1);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(ini.FindButton(2, mode, exe, exe64, argv, dir2), 1);
    EXPECT_EQ(exe, "%QOR_HOME%bin/tool");
    EXPECT_EQ(argv, "-FILE \"my file.csv\" %QOR_T_UNSET%");

    EXPECT_EQ(ini.GetButtonCommand(2, mode, exe, argv, dir2), 1);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(exe, dir.path() + "tool64");  // the 64-bit program exists
    EXPECT_EQ(argv, "-FILE \"my file.csv\" ");
    EXPECT_EQ(dir2, "/u/qor/tmp");
    EXPECT_EQ(ini.GetButtonCommand(3, mode, exe, argv, dir2), 2);
    EXPECT_EQ(exe, "plain");  // the 64-bit program does not exist
    EXPECT_EQ(ini.GetButtonCommand(1, mode, exe, argv, dir2), -1);  // no program
}

#include "kestrin/settings/CKestrinDispIni.h"

#include "tests/kestrin/settings_fixture.h"
#include "tests/support/test_support.h"

#include <map>

using qortest::Sjis;

namespace {

constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

const char* const kFailingSections[] = {
    "Disp",    "Mouse",     "ToolBar",   "Dimension", "Draft",        "Touri",    "Kai",      "Setten",   "Ymen",
    "Haichi",  "InpColm",   "InpBeam",   "InpBrace",  "InpHMmen",     "InpHMkaiko", "InpMoyado", "InpDMneko",
    "InpHojyoLine", "InpFloor", "InpTyuki", "InpKoku", "InpTosou",   "InpHosoku", "Input",    "Etc"};

// A display INI: every section that can fail holds a placeholder line unless
// given lines of its own or left out; `extra` adds the pre-set sections.
struct DispIniText {
    std::map<std::string, std::string> body;
    std::vector<std::string> missing;
    std::string extra;

    std::string text(const char* eol) const
    {
        std::string all;
        for (const char* s : kFailingSections) {
            if (std::find(missing.begin(), missing.end(), s) != missing.end()) continue;
            auto it = body.find(s);
            all += std::string("[") + s + "]\n" + (it == body.end() ? std::string("Unused=1\n") : it->second);
        }
        all += extra;
        return settingstest::with_eol(all, eol);
    }
};

class DispIniTest : public ::testing::Test {
protected:
    qortest::TempDir dir_;

    int load(CKestrinDispIni& ini, const DispIniText& t, const char* eol = "\r\n")
    {
        qortest::write_bytes(dir_.file("KestrinDisp.ini"), t.text(eol));
        return ini.Load(dir_.path());
    }
};

}  // namespace

TEST_F(DispIniTest, LoadWithEitherLineEnd)
{
    for (const char* eol : {"\r\n", "\n"}) {
        CKestrinDispIni ini;
        DispIniText t;
        t.body["Disp"] = "DoubleBuffer=0\nFontName=ＭＳ ゴシック\n3DDeviceNameNo=9\n3DVertexSize=-1\n";
        t.body["ToolBar"] = "CmbDoubCnt=5\nCmbStrSizeCnt=2\nCmbStrSizeItem_00=小\nCmbStrSizeScale_00=0.5\n"
                            "CmbStrSizeItem_01=大\nCmbStrSizeScale_01=2\nCmbStrSizeItem_02=x\n";
        t.body["Input"] = "SnapSize=0\n";
        t.body["Draft"] = "ChgPenNo_08=7\nKplanStrH=2.5\n";
        ASSERT_EQ(load(ini, t, eol), 0);
        EXPECT_EQ(ini.GetFilePath(), dir_.path() + "KestrinDisp.ini");
        EXPECT_EQ(ini.m_disp.m_DoubleBuffer, 0);  // present 0 stays 0
        EXPECT_EQ(ini.m_disp.m_FontType, 1);      // absent: its fallback
        EXPECT_EQ(Sjis(ini.m_disp.m_FontName), Sjis("ＭＳ ゴシック"));
        EXPECT_EQ(ini.m_disp.m_3DDeviceNameNo, 0);
        EXPECT_EQ(ini.m_disp.m_3DVertexSize, 5);
        EXPECT_EQ(ini.m_mouse.m_ZoomWheel, 1.25);
        EXPECT_EQ(ini.m_toolBar.m_CmbDoubCnt, 3);
        EXPECT_EQ(ini.m_toolBar.m_CmbStrSizeCnt, 2);
        EXPECT_EQ(Sjis(ini.m_toolBar.m_CmbStrSizeItem[1]), Sjis("大"));
        EXPECT_EQ(ini.m_toolBar.m_CmbStrSizeScale[0], 0.5);
        EXPECT_EQ(ini.m_toolBar.m_CmbStrSizeItem[2], "");  // beyond the count
        EXPECT_EQ(Sjis(ini.m_toolBar.m_CmbDoubItem_01), Sjis("胴縁：裏"));
        EXPECT_EQ(ini.m_input.m_SnapSize, 0);
        EXPECT_EQ(ini.m_input.m_SnapAlw, 20);
        EXPECT_EQ(ini.m_input.m_DraftCrsLine, (std::array<int, 5>{0, 0, 0, 1, 1}));
        EXPECT_EQ(ini.m_input.m_DispShigu, (std::array<int, 5>{1, 1, 1, 1, 1}));
        EXPECT_EQ(ini.m_draft.m_ChgPenNo[8], 7);
        EXPECT_EQ(ini.m_draft.m_KplanStrH, 2.5);
        EXPECT_EQ(ini.m_etc.m_BackupCnt, 10);  // [Etc] present without it
        EXPECT_EQ(Sjis(ini.m_haichi.m_SingleSakExe),
                  Sjis("%s -MASTER %s -TOOL %s -SYSTEM %s -DATA %s -FILE %s -VIEW -BKCOLOR %d"));
    }
}

TEST_F(DispIniTest, SizeListIsBoundedToItsFiveEntries)
{
    CKestrinDispIni ini;
    DispIniText t;
    std::string tb = "CmbStrSizeCnt=7\n";
    for (int i = 0; i < 7; ++i) tb += "CmbStrSizeItem_0" + std::to_string(i) + "=s" + std::to_string(i) + "\n";
    t.body["ToolBar"] = tb;
    ASSERT_EQ(load(ini, t), 0);
    EXPECT_EQ(ini.m_toolBar.m_CmbStrSizeCnt, 5);
    EXPECT_EQ(ini.m_toolBar.m_CmbStrSizeItem[4], "s4");
    EXPECT_EQ(ini.m_toolBar.m_CmbDoubStr, 75);  // the fields after the list are untouched
}

TEST_F(DispIniTest, LastMissingSectionWins)
{
    struct Case {
        std::vector<std::string> missing;
        int code;
    };
    const Case cases[] = {
        {{"Mouse", "InpTosou"}, 22}, {{"Disp"}, 1}, {{"Etc", "Disp"}, 25}, {{"Input"}, 24}, {{"InpHosoku"}, 23},
    };
    for (const Case& c : cases) {
        CKestrinDispIni ini;
        DispIniText t;
        t.missing = c.missing;
        EXPECT_EQ(load(ini, t), c.code);
    }
    CKestrinDispIni none;
    qortest::TempDir empty;
    EXPECT_EQ(none.Load(empty.path()), 25);
    EXPECT_EQ(none.m_errListDlg.m_BkColNo_E0, rgb(255, 96, 96));
    EXPECT_EQ(none.m_listSakz.m_StrH, 2.5);
    EXPECT_EQ(none.m_inpKana.m_ColNo, 4);
}

TEST_F(DispIniTest, PresetSections)
{
    CKestrinDispIni absent;
    ASSERT_EQ(load(absent, DispIniText{}), 0);
    EXPECT_EQ(absent.m_errListDlg.m_BkColNo_E0, rgb(255, 96, 96));
    EXPECT_EQ(Sjis(absent.m_errListDlg.m_LevelName), Sjis("レベル"));
    EXPECT_EQ(absent.m_errListDlg.m_HintMsgW, 500);
    EXPECT_EQ(absent.m_inpKana.m_ColNo, 4);
    EXPECT_EQ(Sjis(absent.m_inpKana.m_SelectName), Sjis("名称"));
    EXPECT_EQ(absent.m_inpWall.m_MoveArrowLen, 330.0);
    EXPECT_EQ(absent.m_inpRefModel.m_HatchStyle, 200);
    EXPECT_EQ(absent.m_wakaban.m_WkArrowL, 100.0);

    CKestrinDispIni present;
    DispIniText t;
    t.extra = "[ErrListDlg]\nKindName=種別\nBkColNo_W0=1/2/3\n"
              "[ListSakz]\nStrW=3\n"
              "[InpKana]\nTrpColNo=9\n"
              "[InpSeki]\nSkLineW=5\n"
              "[InpWall]\nSelectName=壁\n";
    ASSERT_EQ(load(present, t), 0);
    EXPECT_EQ(present.m_errListDlg.m_LevelName, "");                        // a string key without fallback
    EXPECT_EQ(present.m_errListDlg.m_LevelW, 0);
    EXPECT_EQ(present.m_errListDlg.m_BkColNo_E0, rgb(255, 96, 96));         // a colour keeps its pre-set
    EXPECT_EQ(present.m_errListDlg.m_BkColNo_W0, rgb(1, 2, 3));
    EXPECT_EQ(present.m_listSakz.m_ColmTateStrW, 0.8);                      // every key falls back
    EXPECT_EQ(present.m_listSakz.m_StrW, 3.0);
    EXPECT_EQ(present.m_inpKana.m_ColNo, 0);
    EXPECT_EQ(Sjis(present.m_inpKana.m_SelectComment), Sjis("ｺﾒﾝﾄ"));
    EXPECT_EQ(present.m_inpKana.m_SelectCommentW, 150);
    EXPECT_EQ(present.m_inpSeki.m_SekiColNo, 12);
    EXPECT_EQ(present.m_inpSeki.m_SkLineW, 5);
    EXPECT_EQ(present.m_inpWall.m_FormColNo, 0);
    EXPECT_EQ(present.m_inpWall.m_SelectCommentW, 150);
}

TEST_F(DispIniTest, ElementSectionRules)
{
    struct Case {
        std::string colm;
        int kiso;
    };
    const Case cases[] = {{"KisoColNo=31\n", 4}, {"", 4}, {"KisoColNo=7\n", 7}, {"KisoColNo=0\n", 0}};
    for (const Case& c : cases) {
        CKestrinDispIni ini;
        DispIniText t;
        t.body["InpColm"] = c.colm + "KisoDColNo=31\nSelectKisoComment=備考\nSelectKisoDCommentW=60\nHalfCutStyle=3\n";
        t.body["InpBeam"] = "KisoColNo=31\nKisoNColNo=31\n";
        t.body["InpFloor"] = "PitColNo=31\nDomaInside=31\nPitInside=4\n";
        t.body["InpTosou"] = "TaikaColNo2=5\n";
        t.body["InpBrace"] = "BSNameColDef=3\n";
        ASSERT_EQ(load(ini, t), 0);
        EXPECT_EQ(ini.m_inpColm.m_KisoColNo, c.kiso) << c.colm;
        EXPECT_EQ(ini.m_inpColm.m_KisoDColNo, 5);
        // The KisoD comment column takes its title from the Kiso key.
        EXPECT_EQ(Sjis(ini.m_inpColm.m_SelectKisoDComment), Sjis("備考"));
        EXPECT_EQ(ini.m_inpColm.m_SelectKisoDCommentW, 60);
        EXPECT_EQ(Sjis(ini.m_inpColm.m_SelectKisoDBase), Sjis("ﾍﾞｰｽ筋"));
        EXPECT_EQ(ini.m_inpColm.m_HalfCutStyle, 3);
        EXPECT_EQ(ini.m_inpColm.m_HalfCutStyle2, 3);
        EXPECT_EQ(ini.m_inpColm.m_HalfCutWidth, 0);
        EXPECT_EQ(ini.m_inpColm.m_HalfCutWidth2, 2);
        EXPECT_EQ(ini.m_inpColm.m_DefKisoBotZ, -500.0);
        EXPECT_EQ(ini.m_inpBeam.m_KisoColNo, 38);
        EXPECT_EQ(ini.m_inpBeam.m_KisoNColNo, 8);
        EXPECT_EQ(ini.m_inpFloor.m_PitColNo, 18);
        EXPECT_EQ(ini.m_inpFloor.m_DomaColNo, 18);
        EXPECT_EQ(ini.m_inpFloor.m_DomaInside, 3);
        EXPECT_EQ(ini.m_inpFloor.m_PitInside, 4);
        EXPECT_EQ(ini.m_inpTosou.m_TaikaColNo1, 12);
        EXPECT_EQ(ini.m_inpTosou.m_TaikaColNo2, 15);  // its fallback, though present
        EXPECT_EQ(ini.m_inpTosou.m_TaikaColNo9, 3);
        EXPECT_EQ(ini.m_inpTosou.m_TaikaColNo10, 19);
        EXPECT_EQ(ini.m_inpBrace.m_BSNameColDef, 3);
        EXPECT_EQ(ini.m_inpBrace.m_BSNameColChg, 7);
    }
    CKestrinDispIni ini;
    DispIniText t;
    t.body["InpTosou"] = "TaikaColNo1=2\nTaikaColNo3=4\n";
    ASSERT_EQ(load(ini, t), 0);
    EXPECT_EQ(ini.m_inpTosou.m_TaikaColNo1, 2);
    EXPECT_EQ(ini.m_inpTosou.m_TaikaColNo2, 0);
    EXPECT_EQ(ini.m_inpTosou.m_TaikaColNo3, 4);
}

TEST_F(DispIniTest, SaveEnvironmentWritesTheWholeFileOnce)
{
    CKestrinDispIni ini;
    DispIniText t;
    t.body["Mouse"] = "ZoomWheel=1.5 // wheel\n";
    ASSERT_EQ(load(ini, t), 0);
    ini.SetGeneOptions(3, "ＭＳ 明朝", 0, 1, 1, 0, 1);
    ini.SetMouseOptions(1, 2, 3, 4, 2.5, 0);
    ini.SetInputOptions(0, {1, 0, 1, 0, 1}, 2, 1, 20, 30, 4);
    ini.SetInpHaichiOptions(0, 2, 0, 1, {0, 1, 0, 1, 0}, 1, 1, 1);
    ini.SetInpKplanOptions(1);
    ini.SetEtcOptions(0);
    ASSERT_TRUE(ini.SaveEnvironment());

    CKestrinDispIni back;
    ASSERT_EQ(back.Load(dir_.path()), 0);
    int a, b, c, d, e, f, g;
    std::string font;
    back.GetGeneOptions(a, font, b, c, d, e, f);
    EXPECT_EQ(std::vector<int>({a, b, c, d, e, f}), std::vector<int>({3, 0, 1, 1, 0, 1}));
    EXPECT_EQ(Sjis(font), Sjis("ＭＳ 明朝"));
    double zoom = 0;
    back.GetMouseOptions(a, b, c, d, zoom, e);
    EXPECT_EQ(std::vector<int>({a, b, c, d, e}), std::vector<int>({1, 2, 3, 4, 0}));
    EXPECT_EQ(zoom, 2.5);
    std::array<int, 5> lines{};
    back.GetInputOptions(a, lines, b, c, d, e, f);
    EXPECT_EQ(lines, (std::array<int, 5>{1, 0, 1, 0, 1}));
    EXPECT_EQ(std::vector<int>({a, b, c, d, e, f}), std::vector<int>({0, 2, 1, 20, 30, 4}));
    back.GetInpHaichiOptions(a, b, c, d, lines, e, f, g);
    EXPECT_EQ(lines, (std::array<int, 5>{0, 1, 0, 1, 0}));
    EXPECT_EQ(std::vector<int>({a, b, c, d, e, f, g}), std::vector<int>({0, 2, 0, 1, 1, 1, 1}));
    back.GetInpKplanOptions(a);
    EXPECT_EQ(a, 1);
    back.GetEtcOptions(a);
    EXPECT_EQ(a, 0);
    // The file keeps its CR LF line ends and its other lines.
    const std::string bytes = qortest::read_bytes(dir_.file("KestrinDisp.ini"));
    EXPECT_EQ(bytes.find("\n\n"), std::string::npos);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
    EXPECT_NE(bytes.find("[Touri]\r\nUnused=1\r\n"), std::string::npos);
}

TEST_F(DispIniTest, FailedSaveLeavesTheFileAsItWas)
{
    CKestrinDispIni ini;
    ASSERT_EQ(load(ini, DispIniText{}), 0);
    const std::string before = qortest::read_bytes(dir_.file("KestrinDisp.ini"));
    ini.SetEtcOptions(3);
    {
        qortest::FileSizeLimit limit(before.size());  // the new file cannot grow past the old one
        EXPECT_FALSE(ini.SaveEnvironment());
        EXPECT_FALSE(ini.SaveToolBar(2, true, true, true, true, true, true, true, true));
    }
    EXPECT_EQ(qortest::read_bytes(dir_.file("KestrinDisp.ini")), before);
}

TEST_F(DispIniTest, SaveToolBarTouchesOnlyItsView)
{
    CKestrinDispIni ini;
    DispIniText t;
    t.body["ToolBar"] = "OnOffDraftKP=0\nOnOffDraftHC=0\nCmdStrSizeSelST=2\n";
    ASSERT_EQ(load(ini, t), 0);
    ASSERT_TRUE(ini.SaveToolBar(1, true, false, true, true, true, true, true, true));
    EXPECT_EQ(ini.m_toolBar.m_OnOffDraftST, 1);
    EXPECT_EQ(ini.m_toolBar.m_OnOffCrossST, 1);
    CKestrinDispIni back;
    ASSERT_EQ(back.Load(dir_.path()), 0);
    EXPECT_EQ(back.m_toolBar.m_OnOffDraftST, 1);
    EXPECT_EQ(back.m_toolBar.m_OnOffDimST, 0);
    EXPECT_EQ(back.m_toolBar.m_CmdStrSizeSelST, 2);
    const std::string bytes = qortest::read_bytes(dir_.file("KestrinDisp.ini"));
    for (const char* key : {"OnOffDimKP", "OnOffCrossKP", "OnOffDimHC", "OnOffKP=", "OnOffDetail"}) {
        EXPECT_EQ(bytes.find(key), std::string::npos) << key;
    }
    const std::string before = bytes;
    EXPECT_TRUE(ini.SaveToolBar(3, true, true, true, true, true, true, true, true));
    EXPECT_EQ(qortest::read_bytes(dir_.file("KestrinDisp.ini")), before);
    ASSERT_TRUE(ini.SaveToolBar(2, false, true, false, true, false, true, false, true));
    ASSERT_EQ(back.Load(dir_.path()), 0);
    EXPECT_EQ(back.m_toolBar.m_OnOffHatch, 1);
    EXPECT_EQ(back.m_toolBar.m_OnOffKP, 1);
    EXPECT_EQ(back.m_toolBar.m_OnOffDetail, 0);
}

TEST(CKestrinDispIniView, IsNearView)
{
    CKestrinDispIni ini;
    ini.m_disp.m_DispAlwColm = 10;
    ini.m_disp.m_DispAlwBeam = 5;
    auto pt = [](double x, double y) {
        CMoxGePoint2d p;
        p.SetXY(x, y);
        return p;
    };
    const CMoxGePoint2d lo = pt(0, 0);
    struct Case {
        int kind;
        double x1, y1, x2, y2;
        bool near;
    };
    const Case cases[] = {
        {1, -20, 10, -30, 50, false},  // both ends left of the grown rectangle
        {1, -20, 10, 150, 10, true},   // one left, one right
        {1, -20, 10, -5, 10, true},    // one end inside the allowance
        {1, 10, 120, 90, 120, false},  // both above
        {0, -15, 50, 999, 999, true},  // a column by its first point: 10 + 5 reaches it
        {0, -15.5, 50, 50, 50, false},
        {0, 50, 115, 0, 0, true},
        {4, 50, 50, 50, 50, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.IsNearView(c.kind, pt(c.x1, c.y1), pt(c.x2, c.y2), lo, 100, 100, 5), c.near)
            << c.kind << " " << c.x1 << "," << c.y1;
    }
}

TEST(CKestrinDispIniText, FitText)
{
    CKestrinDispIni ini;
    ini.m_touri.m_NameH = 300;
    ini.m_touri.m_NameW = 200;
    ini.m_touri.m_NameB = 50;
    ini.m_touri.m_NameDotMax = 20;
    ini.m_touri.m_NameColNo = 6;
    KestrinTextStyle t = ini.GetTouriNameText(10);
    EXPECT_EQ(t.h, 200.0);
    EXPECT_NEAR(t.w, 133.333333, 1e-5);
    EXPECT_EQ(t.b, 50.0);
    EXPECT_EQ(t.colours[0], 6);

    ini.SetTextScale(2);
    t = ini.GetTouriNameText(10);
    EXPECT_EQ(t.h, 400.0);
    EXPECT_NEAR(t.w, 266.666667, 1e-5);
    EXPECT_EQ(t.b, 50.0);  // the measure is not scaled

    ini.SetTextScale(1);
    t = ini.GetTouriNameText(20);  // 15 dots: within the limit
    EXPECT_EQ(t.h, 300.0);
    EXPECT_EQ(t.w, 200.0);
    t = ini.FitText(10, 20, 210, 100, 0);  // exactly 21 dots: fitted
    EXPECT_EQ(t.h, 200.0);
    t = ini.FitText(10, 20, 209.99, 100, 0);  // 20 dots in whole dots: not fitted
    EXPECT_EQ(t.h, 209.99);

    // A zero height or scale leaves the text unfitted instead of dividing by zero.
    t = ini.FitText(10, -1, 0, 120, 3);
    EXPECT_EQ(t.h, 0.0);
    EXPECT_EQ(t.w, 120.0);
    t = ini.FitText(0, 20, 300, 200, 0);
    EXPECT_EQ(t.h, 300.0);
    EXPECT_EQ(t.w, 200.0);

    ini.m_inpColm.m_MiniStrH = 150;
    ini.m_inpColm.m_MiniStrW = 100;
    ini.m_inpColm.m_StrMiniDotMax = 25;
    t = ini.GetColmMiniText(10);
    EXPECT_EQ(t.h, 150.0);
    EXPECT_EQ(t.b, 50.0);

    ini.m_ymen.m_MoveStrColNo3 = 9;
    EXPECT_EQ(ini.GetYmenMoveText(1).colours[2], 9);
    EXPECT_EQ(ini.GetKanaText(1).colours[0], -1);

    ini.m_disp.m_DraftColNo = 4;
    ini.SetTextScale(1.5);
    int font = 11;
    double h = 2, w = 1;
    EXPECT_EQ(ini.ScaleCmdText(10, font, h, w), 4);
    EXPECT_EQ(font, 16);
    EXPECT_EQ(h, 160.0);
    EXPECT_EQ(w, 80.0);
    h = 0;
    w = 7;
    ini.ScaleCmdText(10, font, h, w);
    EXPECT_EQ(w, 7.0);
}

TEST(CKestrinDispIniText, DefaultSizesInTheViewUnit)
{
    CKestrinDispIni ini;
    ini.m_inpColm.m_DefColmW = 300;
    ini.m_inpColm.m_DefColmT = 12;
    ini.m_inpColm.m_DefKisoW = 520;
    ini.m_inpColm.m_DefMabaLP = 40;
    ini.m_inpBeam.m_DefBeamH = 600;
    double a, b, c, d;
    for (int kind : {1, 16, 19}) {
        ini.SetViewKind(kind);
        ini.GetColmSizeDefaults(1, a, b, c, d);
        EXPECT_EQ(a, 30.0) << kind;
        EXPECT_EQ(b, 1.2) << kind;
    }
    ini.SetViewKind(2);
    ini.GetColmSizeDefaults(1, a, b, c, d);
    EXPECT_EQ(a, 300.0);
    ini.GetColmSizeDefaults(0, a, b, c, d);
    EXPECT_EQ(a, 520.0);
    EXPECT_EQ(b, 0.0);
    ini.GetColmSizeDefaults(5, a, b, c, d);
    EXPECT_EQ(c, 40.0);
    ini.GetBeamDefaults(a, b, c, d);
    EXPECT_EQ(a, 600.0);
}

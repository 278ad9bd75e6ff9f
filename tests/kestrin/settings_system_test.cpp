#include "kestrin/settings/CKestrinSystemIni.h"

#include "tests/kestrin/settings_fixture.h"
#include "tests/support/test_support.h"


using qortest::Sjis;

namespace {

const char* const kCommon = "[Common]\nTitleName=鉄骨入力\nPriListExe=/u/qor/list\nQorExpErrFile=exp.err\n"
                            "Version=3\nCopyWait=250\nTorKaiListDlgOffsetY=-4\n";
const char* const kTop = "[TopBtnPos]\nBtnType1=2\nComSpecX=10\nComSpecY=20\nComSpecIconIN=cs_in.ico\n"
                         "ErrListIconIN=err_in.ico\nAppExitX=99\nAppExitIconOUT=ex.ico\n";
const char* const kIcons = "[ToolBarIcon]\nViewHaichiCnt=3\nViewHaichi_00=a.ico\nViewHaichi_02=c.ico\n"
                           "ViewHaichi_03=d.ico\nViewHaichi_1=b.ico\nViewBuzaiCnt=99999999\nViewBuzai_05=f.ico\n"
                           "ViewSubTorWidth_00=24\nViewSubTorWidth_01=30\n";
const char* const kStatus = "[StatusBar]\nPane1Format=%d件\nPane2Width=120\n";
const char* const kJisun = "[JisunBtnPos]\nComSpecX=11\n";
const char* const kWindow = "[Window]\nSplitterColIdeal=120,80, 300\n";

std::string file_of(std::initializer_list<const char*> sections, const char* eol)
{
    std::string all;
    for (const char* s : sections) all += s;
    return settingstest::with_eol(all, eol);
}

}  // namespace

TEST(CKestrinSystemIni, LoadsEverySectionWithEitherLineEnd)
{
    for (const char* eol : {"\r\n", "\n"}) {
        qortest::TempDir dir;
        qortest::write_bytes(dir.file("KestrinSystem.ini"), file_of({kCommon, kTop, kIcons, kStatus, kJisun, kWindow}, eol));
        CKestrinSystemIni ini;
        ASSERT_EQ(ini.Load(dir.path()), 0);
        EXPECT_EQ(Sjis(ini.m_strTitleName), Sjis("鉄骨入力"));
        EXPECT_EQ(ini.m_strPriListExe, "/u/qor/list");
        EXPECT_EQ(ini.m_strQorExpErrFile, "exp.err");
        EXPECT_EQ(ini.m_strComSpecExe, "");
        EXPECT_EQ(ini.m_nVersion, 3);
        EXPECT_EQ(ini.m_nCopyWait, 250);
        EXPECT_EQ(ini.m_nPrgDlgWait, 0);  // missing: no wait
        EXPECT_EQ(ini.m_nTorKaiListDlgOffsetY, -4);

        const KestrinSysButton& cs = ini.m_topBtn.buttons[KestrinSysBtnLayout::ComSpec];
        EXPECT_EQ(cs.X, 10);
        EXPECT_EQ(cs.Y, 20);
        EXPECT_EQ(cs.IconIN, "cs_in.ico");
        EXPECT_EQ(ini.m_topBtn.BtnType1, 2);
        EXPECT_EQ(ini.m_topBtn.ErrListIconIN, "err_in.ico");
        EXPECT_EQ(ini.m_topBtn.buttons[KestrinSysBtnLayout::AppExit].X, 99);
        EXPECT_EQ(ini.m_topBtn.buttons[KestrinSysBtnLayout::AppExit].IconOUT, "ex.ico");
        EXPECT_EQ(ini.m_jisunBtn.buttons[KestrinSysBtnLayout::ComSpec].X, 11);

        // Count 3 with indexes 0 and 2 present; index 3 lies beyond the count.
        EXPECT_EQ(ini.m_viewHaichiIcons, (std::vector<std::string>{"a.ico", "c.ico"}));
        EXPECT_EQ(ini.m_viewBuzaiIcons, (std::vector<std::string>{"f.ico"}));
        EXPECT_TRUE(ini.m_viewSubTorIcons.empty());
        EXPECT_EQ(ini.m_viewSubTorWidths, (std::vector<int>{24}));
        EXPECT_EQ(ini.m_viewLayerWidths, (std::vector<int>{0}));

        EXPECT_EQ(Sjis(ini.m_paneFormats[0]), Sjis("%d件"));
        EXPECT_EQ(ini.m_paneWidths[1], 120);
        EXPECT_EQ(ini.m_paneWidths[0], 0);
        EXPECT_EQ(ini.m_splitterCols, (std::vector<int>{120, 80, 300}));
        EXPECT_TRUE(ini.m_splitterRows.empty());
    }
}

TEST(CKestrinSystemIni, LastMissingSectionWins)
{
    struct Case {
        std::initializer_list<const char*> sections;
        int code;
    };
    const Case cases[] = {
        {{kCommon, kTop, kIcons, kJisun, kWindow}, 5},
        {{kCommon, kTop, kIcons, kJisun}, 7},
        {{kCommon, kTop, kIcons, kStatus, kWindow}, 6},
        {{kTop, kIcons, kStatus, kJisun, kWindow}, 1},
        {{kCommon, kIcons, kStatus, kJisun, kWindow}, 3},
        {{kCommon, kTop, "[ToolBarIcon]\n", kStatus, kJisun, kWindow}, 4},  // empty section
        {{}, 7},
    };
    for (const Case& c : cases) {
        qortest::TempDir dir;
        qortest::write_bytes(dir.file("KestrinSystem.ini"), file_of(c.sections, "\r\n"));
        CKestrinSystemIni ini;
        EXPECT_EQ(ini.Load(dir.path()), c.code);
        if (c.code == 6) {
            EXPECT_EQ(ini.m_topBtn.buttons[KestrinSysBtnLayout::ComSpec].X, 10);  // loaded all the same
        }
        // The settings are only read: the file is never written.
        EXPECT_EQ(qortest::read_bytes(dir.file("KestrinSystem.ini")), file_of(c.sections, "\r\n"));
    }
    qortest::TempDir dir;
    CKestrinSystemIni none;
    EXPECT_EQ(none.Load(dir.path()), 7);
    EXPECT_FALSE(qortest::file_exists(dir.file("KestrinSystem.ini")));
}

#include "kestrin/settings/CQorEnvironmentIni.h"

#include "mox/MoxBeep.h"
#include "platform/env.h"
#include "tests/support/test_support.h"

#include <cstring>

#include <sys/stat.h>

using qortest::EnvGuard;
using qortest::Sjis;

namespace {

// Sections of an environment INI, each a list of lines; missing ones are left out.
struct EnvIniText {
    std::string product = "BrandValue=Tenvik\nVerValue=2.1\nTypeValue=qor\n";
    std::string path = "HomeValue=/u/qor/\nDataValue=/u/qor/wkinp/B1234/\nMasterValue=/u/qor/master/std/\n"
                       "ToolValue=/u/qor/tool/\n";
    std::string app = "Ini=ini/\nGuide=guide/\n";
    std::string tool = "MoxPlot=plot\n";
    std::string data = "Name=name.dat\nNamePath=/m/\nSteel=steel.dat\n";
    std::string setting = "SoundStateValue=1\nSoundTypeValue=0\n";
    std::string etc = "ListFocusForeCol1=1/2/3\n";
    bool hasEtc = true;

    std::string text(const char* eol) const
    {
        std::string all;
        auto section = [&](const char* name, const std::string& body) {
            all += std::string("[") + name + "]" + eol;
            std::size_t pos = 0;
            while (pos < body.size()) {
                std::size_t nl = body.find('\n', pos);
                all += body.substr(pos, nl - pos) + eol;
                pos = nl + 1;
            }
        };
        section("Product", product);
        section("QorPath", path);
        section("AppPath", app);
        section("ToolName", tool);
        section("MoxData", data);
        section("Setting", setting);
        if (hasEtc) section("EtcInfo", etc);
        return all;
    }
};

class EnvIniTest : public ::testing::Test {
protected:
    qortest::TempDir dir_;
    EnvGuard masterRoot_{"QOR_MASTER_ROOT", std::nullopt};
    EnvGuard dataRoot_{"QOR_DATA_ROOT", std::nullopt};
    EnvGuard home_{"QOR_HOME", std::nullopt};

    bool load(CQorEnvironmentIni& ini, const EnvIniText& t, const char* eol = "\r\n")
    {
        std::string inidir = dir_.file("ini");
        mkdir(inidir.c_str(), 0755);
        qortest::write_bytes(dir_.file("ini/QOrEnvironment.ini"), t.text(eol));
        return ini.Load(dir_.path(), nullptr, 0);
    }
};

}  // namespace

TEST_F(EnvIniTest, LoadsEverySectionWithEitherLineEnd)
{
    for (const char* eol : {"\r\n", "\n"}) {
        CQorEnvironmentIni ini;
        EnvIniText t;
        t.product += "CadNameValue=ＣＡＤ表\n";
        ASSERT_TRUE(load(ini, t, eol));
        EXPECT_EQ(ini.GetProductValue("brand"), "Tenvik");
        EXPECT_EQ(Sjis(ini.GetProductValue("CadName")), Sjis("ＣＡＤ表"));
        EXPECT_EQ(ini.GetPathValue("home"), "/u/qor/");
        EXPECT_EQ(ini.GetPathValue("KojiCode"), "B1234");
        EXPECT_EQ(ini.GetPathValue("MasCode"), "std");
        EXPECT_EQ(ini.GetPathValue("nokey"), "");
        EXPECT_EQ(ini.GetFolderValue("Ini"), dir_.path() + "ini/");
        EXPECT_EQ(ini.GetFolderValue("Guide"), dir_.path() + "guide/");
        ASSERT_EQ(ini.m_toolValues.size(), 3u);
        EXPECT_EQ(ini.m_toolValues[0], "plot");
        ASSERT_EQ(ini.m_dataFiles.size(), 12u);
        EXPECT_EQ(ini.m_dataFiles[0].path, "/m/name.dat");
        EXPECT_EQ(ini.m_dataFiles[3].path, "steel.dat");
        EXPECT_EQ(ini.m_nSoundState, 1);
        EXPECT_EQ(ini.m_ListFocusForeCol1, 1 + 2 * 256 + 3 * 65536);
        EXPECT_EQ(ini.m_ListFocusBackColMan1, 12517310);
        EXPECT_EQ(ini.m_ListFocusBackColMan2, 8454016);
    }
}

TEST_F(EnvIniTest, HomeFromTheCommandLineVariable)
{
    EnvGuard home("QOR_HOME", "/cmd/home/");
    CQorEnvironmentIni ini;
    EnvIniText t;
    t.path = "HomeName=QOR_HOME\nHomeValue=/u/qor/\n";
    ASSERT_TRUE(load(ini, t));
    EXPECT_EQ(ini.GetPathValue("Home"), "/cmd/home/");
    // No root names in the file: both roots are the home folder, exported.
    EXPECT_EQ(qor::env::get("QOR_MASTER_ROOT"), "/cmd/home/");
    EXPECT_EQ(qor::env::get("QOR_DATA_ROOT"), "/cmd/home/");
    EXPECT_EQ(ini.m_pathEntries[1].name, "QOR_MASTER_ROOT");
}

TEST_F(EnvIniTest, FoldersOnTheDriveOfHome)
{
    EnvGuard work("QOR_T_WORK", std::nullopt);
    struct Case {
        const char* lines;
        const char* master;
        const char* data;
    };
    const Case cases[] = {
        {"HomeValue=D:\\u\\qor\\\nMasterValue=\\master\\std\\\nDataAdd=%QOR_T_WORK%\\job\\\nDataValue=\\w\\\n",
         "D:/master/std/", "D:/w/"},
        {"HomeValue=D:\\u\\qor\\\nMasterValue=E:/m/std/\n", "E:/m/std/", ""},
        {"HomeValue=/u/qor/\nMasterValue=/master/std/\n", "/master/std/", ""},
        {"HomeValue=D:/u/\nMasterValue=\\\\srv\\m\\\n", "//srv/m/", ""},
    };
    for (const Case& c : cases) {
        CQorEnvironmentIni ini;
        EnvIniText t;
        t.path = c.lines;
        ASSERT_TRUE(load(ini, t));
        EXPECT_EQ(ini.GetPathValue("Master"), c.master) << c.lines;
        EXPECT_EQ(ini.GetPathValue("Data"), c.data) << c.lines;
        EXPECT_EQ(ini.GetPathValue("KojiCode"), "") << c.lines;  // no "inp" in the data folder
    }
    EnvGuard set("QOR_T_WORK", "X:\\w");
    CQorEnvironmentIni ini;
    EnvIniText t;
    t.path = cases[0].lines;
    ASSERT_TRUE(load(ini, t));
    EXPECT_EQ(ini.GetPathValue("Data"), "X:/w/job/");
}

TEST_F(EnvIniTest, ResolveEntryResults)
{
    EnvGuard set("QOR_T_SET", "/from/env/");
    EnvGuard unset("QOR_T_UNSET", std::nullopt);
    qortest::write_bytes(dir_.file("r.ini"),
                         "[S]\r\nAName=QOR_T_SET\r\nAValue=lit\r\nBName=QOR_T_UNSET\r\nBValue=lit\r\n"
                         "CValue=lit\r\nDAdd=%QOR_T_SET%x\r\nDValue=lit\r\nEName=QOR_T_UNSET\r\n");
    CQorEnvironmentIni ini;
    ini.SetFile(dir_.file("r.ini"));
    ASSERT_TRUE(ini.ReadSection("S"));
    std::string n, a, v;
    EXPECT_EQ(ini.ResolveEntry(0, "A", n, a, v, 0), 0);
    EXPECT_EQ(v, "/from/env/");
    EXPECT_EQ(ini.ResolveEntry(0, "A", n, a, v, 1), 1);  // environment not asked
    EXPECT_EQ(v, "lit");
    EXPECT_EQ(ini.ResolveEntry(0, "B", n, a, v, 0), 1);
    EXPECT_EQ(n, "QOR_T_UNSET");
    EXPECT_EQ(ini.ResolveEntry(0, "C", n, a, v, 0), -1);
    EXPECT_EQ(v, "lit");
    EXPECT_EQ(ini.ResolveEntry(0, "D", n, a, v, 0), 0);
    EXPECT_EQ(v, "/from/env/x");
    EXPECT_EQ(a, "/from/env/x");
    EXPECT_EQ(ini.ResolveEntry(0, "E", n, a, v, 0), -1);  // empty value
    EXPECT_EQ(ini.ResolveEntry(0, "Z", n, a, v, 0), -1);
}

TEST_F(EnvIniTest, SettingDefaultsNamesAndValues)
{
    EnvGuard lmc("LMC", std::nullopt);
    CQorEnvironmentIni ini;
    EnvIniText t;
    t.setting = "BackupChkValue=1\nListManColValue=2\nConvExcelValue=1\nVantorVerValue=5\n";
    ASSERT_TRUE(load(ini, t));
    auto entry = [&](const char* key) {
        for (std::size_t i = 0; i < ini.m_settingKeys.size(); ++i) {
            if (ini.m_settingKeys[i] == key) return ini.m_settingEntries[i];
        }
        return QorEnvEntry{};
    };
    EXPECT_EQ(entry("BackupChk").name, "BACKUPCHK");
    EXPECT_EQ(entry("BackupChk").value, "0");
    EXPECT_EQ(entry("ListManCol").name, "QOR_LISTMANCOL");
    EXPECT_EQ(entry("ListManCol").value, "1");
    EXPECT_EQ(entry("ConvExcel").value, "0");
    EXPECT_EQ(entry("NotUseVBO").name, "NOTUSEVBO");
    EXPECT_EQ(entry("BackupPath").value, "/u/qor/");
    EXPECT_EQ(entry("VantorVer").name, "VANTOR_VER");
    EXPECT_EQ(entry("VantorVer").value, "5");

    CQorEnvironmentIni named;
    t.setting = "ListManColName=LMC\nListManColValue=2\n";
    ASSERT_TRUE(load(named, t));
    EXPECT_EQ(named.GetFontValue("listmancol"), "2");
}

TEST_F(EnvIniTest, MissingSectionsStopTheLoad)
{
    CQorEnvironmentIni ini;
    EnvIniText t;
    t.hasEtc = false;
    ini.m_ListFocusForeCol1 = 77;
    EXPECT_FALSE(load(ini, t));
    EXPECT_EQ(ini.m_ListFocusBackColMan1, 12517310);
    EXPECT_EQ(ini.m_ListFocusBackColMan2, 8454016);
    EXPECT_EQ(ini.m_ListFocusForeCol1, 77);

    CQorEnvironmentIni empty;
    EnvIniText e;
    e.tool = "";  // present but empty counts as missing
    EXPECT_FALSE(load(empty, e));
    EXPECT_EQ(empty.m_folderValues.size(), 2u);
    EXPECT_TRUE(empty.m_dataFiles.empty());

    CQorEnvironmentIni nofile;
    EXPECT_FALSE(nofile.Load(dir_.file("none"), nullptr, 0));
}

TEST_F(EnvIniTest, TraceFiles)
{
    CQorEnvironmentIni ini;
    EnvIniText t;
    t.path = "HomeValue=" + dir_.path() + "\n";
    qortest::write_bytes(dir_.file("tenvik.trc"), "");
    ASSERT_TRUE(load(ini, t));
    EXPECT_TRUE(ini.IsTraceOn());
    EXPECT_EQ(ini.m_bVantorTrace, 0);
}

// ---- Application settings ---------------------------------------------------

namespace {
MoxSound g_lastSound;
int g_plays = 0;
int record_sound(const MoxSound& s)
{
    g_lastSound = s;
    ++g_plays;
    return 1;
}
}  // namespace

TEST_F(EnvIniTest, BeepBySoundStateAndType)
{
    MoxSoundPlayer old = MoxSetSoundPlayer(record_sound);
    CQorEnvironmentIni ini;
    struct Case {
        int state, type, kind;
        bool sounds;
        int hertz;
    };
    const Case cases[] = {
        {1, 0, 0, false, 0}, {1, 0, 1, true, 400}, {2, 0, 1, false, 0}, {2, 1, 3, false, 0},
        {0, 0, 7, true, 1000}, {0, 1, 1, true, 0},
    };
    for (const Case& c : cases) {
        ini.m_nSoundState = c.state;
        ini.m_nSoundType = c.type;
        g_plays = 0;
        int kind = c.kind;
        int r = ini.Beep(kind);
        EXPECT_EQ(g_plays, c.sounds ? 1 : 0) << c.state << c.kind;
        if (!c.sounds) {
            EXPECT_EQ(r, c.state);
        }
        if (c.sounds) {
            EXPECT_EQ(g_lastSound.hertz, c.hertz);
            EXPECT_EQ(g_lastSound.system, c.type != 0);
        }
    }
    MoxSetSoundPlayer(old);
}

TEST_F(EnvIniTest, CadConversionRecords)
{
    CQorEnvironmentIni ini;
    EnvIniText t;
    t.setting = "DWGCharConvertUnitValue=outstring\nDXFCharConvertUnitValue=OUTSTRINGS\nDXFSunpoBlockValue=9\n"
                "DWGInHWidthValue=3\nDWGDrawPointValue=4\nDXFOutBaseYValue=-5\n";
    ASSERT_TRUE(load(ini, t));
    T_DXF_ENV dwg;
    std::memset(&dwg, 0xAB, sizeof dwg);
    ini.GetDwgEnv(dwg);
    EXPECT_EQ(dwg.dFix00, 0.2);
    EXPECT_EQ(dwg.dFix08, 15.0);
    EXPECT_EQ(dwg.sFix56, 24);
    EXPECT_EQ(dwg.rsv_58[0], 0);
    EXPECT_EQ(dwg.rsv_58[1], 0);
    EXPECT_EQ(dwg.nFix60, 0);
    EXPECT_EQ(dwg.nFix72, 1);
    EXPECT_EQ(dwg.nCharConvert, 1);
    EXPECT_EQ(dwg.nSunpoBlock, 0);
    EXPECT_EQ(dwg.nInHWidth, 3);
    EXPECT_EQ(dwg.nDrawPoint, 4);
    EXPECT_EQ(dwg.nOutBaseY, 0);
    T_DXF_ENV dxf;
    ini.GetDxfEnv(dxf);
    EXPECT_EQ(dxf.nCharConvert, 0);
    EXPECT_EQ(dxf.nSunpoBlock, 9);
    EXPECT_EQ(dxf.nOutBaseY, -5);
    EXPECT_EQ(dxf.nInHWidth, 0);

    double power = 0;
    EXPECT_FALSE(ini.GetStatusBarFontPower(power));
    EXPECT_EQ(power, 1.0);
}

TEST_F(EnvIniTest, TitlesAndIcon)
{
    struct Case {
        const char* type;
        const char* title;
        const char* icon;
    };
    const Case cases[] = {
        {"", "View", "NoTitle.ico"},
        {"KOZO", "View", "KOZOTitle.ico"},
        {"tasmel", "View", "tasmelTitle.ico"},
        {"qor", "View [工事：/u/qor/wkinp/B1234/] [ﾏｽﾀｰ：/u/qor/master/std/] [2.1] ", "qorTitle.ico"},
    };
    for (const Case& c : cases) {
        CQorEnvironmentIni ini;
        EnvIniText t;
        t.product = std::string("VerValue=2.1\nTypeValue=") + c.type + "\n";
        ASSERT_TRUE(load(ini, t));
        EXPECT_EQ(Sjis(ini.MakeTitle("View", "", false)), Sjis(c.title));
        EXPECT_EQ(ini.GetTitleIconPath(), dir_.path() + "ini/" + c.icon);
    }
    CQorEnvironmentIni ini;
    EnvIniText t;
    t.path = "MasterValue=/m/\n";  // no job code
    ASSERT_TRUE(load(ini, t));
    EXPECT_EQ(Sjis(ini.MakeTitle("V", nullptr, false)), Sjis("V [ﾏｽﾀｰ：/m/] [2.1]"));
    EXPECT_EQ(Sjis(ini.MakeTitle("V", "x", true)), Sjis("V [2.1] x"));
}

TEST_F(EnvIniTest, WorkInputFolder)
{
    CQorEnvironmentIni ini;
    EnvIniText t;
    t.path = "HomeValue=/u/\nDataRootValue=/data/\nDataRootName=QOR_T_NONE\n";
    ASSERT_TRUE(load(ini, t));
    ini.m_strComputerName = "PC7";
    EXPECT_EQ(ini.GetWorkInputFolder(), "/data/wkinp/PC7/");
}

TEST_F(EnvIniTest, DevelopmentRunExports)
{
    EnvGuard host("HOSTNAME", std::nullopt);
    EnvGuard path("PATH", "/usr/Bin:/bin");
    EnvGuard brand("QOR_T_BRAND", std::nullopt);
    EnvGuard ver("QOR_T_VER", std::nullopt);
    EnvGuard tool("QOR_T_TOOL", std::nullopt);
    EnvGuard fromAdd("QOR_T_ADD", std::nullopt);
    EnvGuard backup("BACKUPCHK", std::nullopt);
    EnvGuard x("QOR_T_X", "1");
    CQorEnvironmentIni ini;
    EnvIniText t;
    t.product = "BrandName=QOR_T_BRAND\nBrandValue=Tenvik\nVerName=QOR_T_VER\nVerAdd=%QOR_T_X%.0\n";
    t.path = "HomeValue=/u/qor/\nToolName=QOR_T_TOOL\nToolAdd=/T%QOR_T_X%/\n";
    ASSERT_TRUE(load(ini, t));
    ini.m_strComputerName = "PC1";
    EXPECT_EQ(ini.ExportEnvironment(), 0);
    EXPECT_EQ(qor::env::get("HOSTNAME"), "PC1");
    EXPECT_EQ(qor::env::get("PATH"), "/T1/:/usr/Bin:/bin");  // folders keep their case
    EXPECT_EQ(qor::env::get("QOR_T_BRAND"), "Tenvik");
    EXPECT_EQ(qor::env::get("QOR_T_VER"), std::nullopt);  // value from its addition
    EXPECT_EQ(qor::env::get("QOR_T_TOOL"), "/T1/");      // path entries whatever their addition
    EXPECT_EQ(qor::env::get("BACKUPCHK"), "0");

    // Set again: HOSTNAME stays, PATH already holds the folder (in another case).
    ini.m_strComputerName = "PC2";
    qor::env::set("PATH", "/t1/:/bin");
    EXPECT_EQ(ini.SetHostAndPath(), 0);
    EXPECT_EQ(qor::env::get("HOSTNAME"), "PC1");
    EXPECT_EQ(qor::env::get("PATH"), "/t1/:/bin");
}

TEST(PutEnvFormat, FormatsAndRefusesTooLongTexts)
{
    EnvGuard g("QOR_T_PUT", std::nullopt);
    EXPECT_EQ(PutEnvFormat("%s=%d", "QOR_T_PUT", 5), 0);
    EXPECT_EQ(qor::env::get("QOR_T_PUT"), "5");
    EXPECT_EQ(PutEnvFormat("QOR_T_PUT=%s", std::string(5000, 'x').c_str()), -1);
    EXPECT_EQ(qor::env::get("QOR_T_PUT"), "5");
    EXPECT_EQ(PutEnvFormat("%s", "no assignment"), -1);
}

#include "kestrin/settings/CQorCmdLineInfo.h"
#include "kestrin/settings/KestrinDebugLevel.h"

#include "platform/env.h"
#include "tests/support/test_support.h"

#include <initializer_list>

using qortest::EnvGuard;

namespace {

// The environment variables the parser exports, unset for each test and
// restored after it.
class CmdLineTest : public ::testing::Test {
protected:
    EnvGuard home_{"QOR_HOME", std::nullopt};
    EnvGuard data_{"QOR_WKINP", std::nullopt};
    EnvGuard master_{"QOR_MASTER", std::nullopt};
    EnvGuard tool_{"QOR_TOOL", std::nullopt};
    EnvGuard type_{"QOR_TYPE", std::nullopt};
    EnvGuard kz_{"QOR_KZOPTION", std::nullopt};

    static void parse(CQorCmdLineInfo& info, std::initializer_list<const char*> args)
    {
        std::vector<std::string> list{"Kestrin"};
        for (const char* a : args) list.emplace_back(a);
        ParseCommandLine(info, list);
    }
};

}  // namespace

TEST_F(CmdLineTest, FoldersAreExportedWhileParsing)
{
    // The home folder is in the environment before the next argument is parsed.
    class Probe : public CQorCmdLineInfo {
    public:
        std::optional<std::string> homeSeen;
        void ParseParam(const char* p, bool f, bool l) override
        {
            if (std::string(p) == "DATA") homeSeen = qor::env::get("QOR_HOME");
            CQorCmdLineInfo::ParseParam(p, f, l);
        }
    } info;
    parse(info, {"-HOME", "/h/", "-DATA", "/w/", "-MASTER", "/m/", "-TOOL", "/t/"});
    EXPECT_EQ(info.homeSeen, "/h/");
    EXPECT_EQ(info.m_strHome, "/h/");
    EXPECT_EQ(info.m_strData, "/w/");
    EXPECT_EQ(qor::env::get("QOR_WKINP"), "/w/");
    EXPECT_EQ(qor::env::get("QOR_MASTER"), "/m/");
    EXPECT_EQ(qor::env::get("QOR_TOOL"), "/t/");
    EXPECT_EQ(info.m_strFileName, "");
}

TEST_F(CmdLineTest, SwitchesInAnyCaseAfterEitherCharacter)
{
    for (const char* sw : {"-home", "-Home", "/HOME", "/hOmE"}) {
        CQorCmdLineInfo info;
        parse(info, {sw, "/u/qor/"});
        EXPECT_EQ(info.m_strHome, "/u/qor/") << sw;
        EXPECT_EQ(info.m_strFileName, "") << sw;
    }
    // '/' before a name that is no switch: a plain argument.
    CQorCmdLineInfo info;
    parse(info, {"/u/qor/"});
    EXPECT_EQ(info.m_strFileName, "/u/qor/");
}

TEST_F(CmdLineTest, SurplusValueReachesTheFramework)
{
    CQorCmdLineInfo info;
    parse(info, {"-HOME", "a", "b"});
    EXPECT_EQ(info.m_strHome, "a");
    EXPECT_EQ(info.m_strFileName, "b");
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
}

TEST_F(CmdLineTest, ProgramTypeKeywords)
{
    struct Case {
        std::vector<const char*> args;
        int product;
        const char* type;  // null: not exported
        bool kz;
    };
    const Case cases[] = {
        {{"-N", "kozo"}, 6, "kozo", false},
        {{"-N", "Tovra"}, 3, "Tovra", true},
        {{"-NAME", "MIREL"}, 8, "MIREL", true},
        {{"-n", "gavro"}, 10, "gavro", true},
        {{"-N", "dursa"}, 11, "dursa", false},
        {{"-N", "other"}, 0, "other", false},
        {{"kozo"}, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        EnvGuard type("QOR_TYPE", std::nullopt);
        EnvGuard kz("QOR_KZOPTION", std::nullopt);
        CQorCmdLineInfo info;
        std::vector<std::string> list{"Kestrin"};
        for (const char* a : c.args) list.emplace_back(a);
        ParseCommandLine(info, list);
        EXPECT_EQ(info.m_nProduct, c.product) << c.args.back();
        EXPECT_EQ(qor::env::get("QOR_TYPE"), c.type ? std::optional<std::string>(c.type) : std::nullopt);
        EXPECT_EQ(qor::env::get("QOR_KZOPTION"), c.kz ? std::optional<std::string>("1") : std::nullopt);
        EXPECT_EQ(info.m_bKzOption, c.kz ? 1 : 0);
        if (!c.type) {
            EXPECT_EQ(info.m_strFileName, "kozo");
        }
    }
}

TEST_F(CmdLineTest, RepeatedAndNumericValues)
{
    CQorCmdLineInfo none;
    EXPECT_EQ(none.m_nTrId, 1);

    CQorCmdLineInfo info;
    parse(info, {"-TRID", "3", "5", "-ENV", "a", "b"});
    EXPECT_EQ(info.m_nTrId, 5);
    EXPECT_EQ(info.m_strEnv, "b");
    EXPECT_EQ(info.m_strFileName, "");

    CQorCmdLineInfo bad;
    parse(bad, {"-TRID", "x"});
    EXPECT_EQ(bad.m_nTrId, 0);

    CQorCmdLineInfo flags;
    parse(flags, {"-dev", "-INP", "/BHFIX", "-RealDoub", "-HZLIST", "-MODE", "auto1", "-I", "k.ini"});
    EXPECT_TRUE(flags.IsDev());
    EXPECT_TRUE(flags.IsRealDoub());
    EXPECT_EQ(flags.m_bInp, 1);
    EXPECT_EQ(flags.m_bBhFix, 1);
    EXPECT_EQ(flags.m_bHzList, 1);
    EXPECT_EQ(flags.m_strMode, "auto1");
    EXPECT_EQ(flags.m_strIni, "k.ini");
}

TEST_F(CmdLineTest, DebugLevelWords)
{
    struct Case {
        std::vector<const char*> args;
        int level;
        const char* file;
    };
    const Case cases[] = {
        {{"-DB", "LvCm3", "LvCm1"}, 4, "LvCm1"},
        {{"-DB", "xyz", "LvCm2"}, 2, ""},
        {{"-DB", "lvcmall"}, 7, ""},
        {{"-DB", "LvList"}, 512, ""},
        {{"LvCm1"}, 0, "LvCm1"},
    };
    for (const Case& c : cases) {
        CQorCmdLineInfo info;
        std::vector<std::string> list{"Kestrin"};
        for (const char* a : c.args) list.emplace_back(a);
        ParseCommandLine(info, list);
        EXPECT_EQ(info.m_nDbLevel, c.level) << c.args.back();
        EXPECT_EQ(info.m_strFileName, c.file);
    }
}

TEST_F(CmdLineTest, HelpFileAndTopic)
{
    CQorCmdLineInfo info;
    parse(info, {"-H", "\"my help.chm\", 120"});
    EXPECT_EQ(info.m_strHelpFile, "my help.chm");
    EXPECT_EQ(info.m_nHelpId, 120);

    CQorCmdLineInfo plain;
    parse(plain, {"-HELP", "k.chm"});
    EXPECT_EQ(plain.m_strHelpFile, "k.chm");
    EXPECT_EQ(plain.m_nHelpId, 0);
}

TEST_F(CmdLineTest, ResetKeepsNameToolAndHzList)
{
    CQorCmdLineInfo info;
    parse(info, {"-N", "kozo", "-TOOL", "/t/", "-HZLIST", "-HOME", "/h/", "-DB", "LvCm1", "-TRID", "4"});
    info.Reset();
    EXPECT_EQ(info.m_strName, "kozo");
    EXPECT_EQ(info.m_strTool, "/t/");
    EXPECT_EQ(info.m_bHzList, 1);
    EXPECT_EQ(info.m_strHome, "");
    EXPECT_EQ(info.m_nDbLevel, 0);
    EXPECT_EQ(info.m_nTrId, 1);
    EXPECT_EQ(info.m_nProduct, 0);
    EXPECT_EQ(info.m_nSwitch, CQorCmdLineInfo::kNone);
}

TEST(KestrinDebugLevel, BitsInCommon)
{
    ClearDebugLevel();
    EXPECT_FALSE(IsDebugLevel(1));
    SetDebugLevel(7);
    EXPECT_TRUE(IsDebugLevel(1));
    EXPECT_TRUE(IsDebugLevel(2));
    EXPECT_TRUE(IsDebugLevel(4));
    SetDebugLevel(2);
    EXPECT_FALSE(IsDebugLevel(1));
    EXPECT_TRUE(IsDebugLevel(3));
    ClearDebugLevel();
    EXPECT_FALSE(IsDebugLevel(-1));
}

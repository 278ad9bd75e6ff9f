#include "platform/cmdline_info.h"

#include "tests/support/test_support.h"

namespace {

// Records what the loop hands over, and knows "x" as its only switch.
class Recorder : public CCommandLineInfo {
public:
    struct Call {
        std::string param;
        bool isFlag;
        bool isLast;
    };
    std::vector<Call> calls;
    void ParseParam(const char* param, bool isFlag, bool isLast) override { calls.push_back({param, isFlag, isLast}); }
    bool IsKnownFlag(std::string_view name) const override { return name == "x"; }
};

}  // namespace

TEST(ParseCommandLine, SwitchCharactersAndLastArgument)
{
    Recorder r;
    ParseCommandLine(r, {"prog", "-HOME", "/u/qor/", "/x", "-", "doc"});
    ASSERT_EQ(r.calls.size(), 5u);
    EXPECT_EQ(r.calls[0].param, "HOME");
    EXPECT_TRUE(r.calls[0].isFlag);
    EXPECT_EQ(r.calls[1].param, "/u/qor/");  // '/' before an unknown name: a path
    EXPECT_FALSE(r.calls[1].isFlag);
    EXPECT_EQ(r.calls[2].param, "x");
    EXPECT_TRUE(r.calls[2].isFlag);
    EXPECT_EQ(r.calls[3].param, "");
    EXPECT_TRUE(r.calls[3].isFlag);
    EXPECT_FALSE(r.calls[3].isLast);
    EXPECT_TRUE(r.calls[4].isLast);
}

TEST(ParseCommandLine, NoArgumentsCallsNothing)
{
    Recorder r;
    ParseCommandLine(r, {"prog"});
    ParseCommandLine(r, {});
    EXPECT_TRUE(r.calls.empty());
}

TEST(CCommandLineInfo, FileNameOpensThePrintSwitchesPrint)
{
    CCommandLineInfo open;
    ParseCommandLine(open, {"prog", "a.dat", "b.dat"});
    EXPECT_EQ(open.m_strFileName, "a.dat");
    EXPECT_EQ(open.m_nShellCommand, CCommandLineInfo::FileOpen);

    CCommandLineInfo none;
    ParseCommandLine(none, {"prog", "-unknown"});
    EXPECT_EQ(none.m_nShellCommand, CCommandLineInfo::FileNew);

    CCommandLineInfo printTo;
    ParseCommandLine(printTo, {"prog", "/PT", "a.dat", "prn", "drv", "port", "more"});
    EXPECT_EQ(printTo.m_nShellCommand, CCommandLineInfo::FilePrintTo);
    EXPECT_EQ(printTo.m_strFileName, "a.dat");
    EXPECT_EQ(printTo.m_strPrinterName, "prn");
    EXPECT_EQ(printTo.m_strDriverName, "drv");
    EXPECT_EQ(printTo.m_strPortName, "port");

    CCommandLineInfo dde;
    ParseCommandLine(dde, {"prog", "/dde"});
    EXPECT_EQ(dde.m_nShellCommand, CCommandLineInfo::FileDDE);
}

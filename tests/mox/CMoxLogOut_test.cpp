#include "mox/CMoxLogOut.h"

#include "mox/MoxMessageBox.h"
#include "platform/debug_channel.h"
#include "tests/support/test_support.h"

#include <string>
#include <vector>

using qortest::Sjis;

TEST(CMoxLogOut, StartInputPrintfEndInForm2)
{
    qortest::TempDir dir;
    const std::string path = dir.file("dump.log");
    CMoxLogOut log;
    log.Start(path.c_str());
    EXPECT_TRUE(log.IsOpen());
    log.Input("CKestrinColmMgr::LogOut");
    EXPECT_EQ(log.Printf(100, "n=%d", 5), 0);
    log.Printf(200, "情報ｻｲｽﾞ(%d)", 256);
    log.Output("done");
    EXPECT_EQ(log.GetCount(), 5);
    log.End();
    EXPECT_FALSE(log.IsOpen());
    EXPECT_EQ(log.GetCount(), 0);
    EXPECT_EQ(Sjis(qortest::read_bytes(path)),
              Sjis("INI [CMoxLogOut.cpp]\n"
                   "INP [CKestrinColmMgr::LogOut]\n"
                   "n=5\n"
                   "情報ｻｲｽﾞ(256)\n"
                   "OUT [done]\n"
                   "END [CMoxLogOut.cpp]\n"));
}

TEST(CMoxLogOut, Forms0And1)
{
    qortest::TempDir dir;
    const std::string path = dir.file("forms.log");
    CMoxLogOut log(path.c_str());
    log.SetOptions(1, 0, {});
    log.WriteEntry("src\\kestrin\\Beam.cpp", 77, 300, "t1", "t2", "t3", 42, 1.5);
    log.WriteEntry("C:\\", 5, 2, "a", "b", "c", 0, 0.0);  // a separator at the last position does not count
    log.SetOptions(1, 1, {});
    log.WriteEntry("Beam.cpp", 78, 300, "t1", "warn", "t3", 0, 0.0);
    log.WriteEntry("Beam.cpp", 79, 2, "in", "x", "y", 0, 0.0);
    log.Close();
    EXPECT_EQ(Sjis(qortest::read_bytes(path)),
              Sjis("WAR0[t1][t2][t3][42][1.500000][Beam.cpp][行:77]\n"
                   "INP [a][b][c][0][0.000000][C:\\][行:5]\n"
                   "WAR0[行:78][warn]\n"
                   "INP [in]\n"));

    // A start entry in form 0: three empty texts, 0, 0.000000, the writer's own file.
    CMoxLogOut start(path.c_str());
    start.SetOptions(1, 0, {});
    start.WriteEntry(__FILE__, 9, CMoxLogOut::kStart, "", "", "", 0, 0.0);
    start.Close();
    EXPECT_EQ(qortest::read_bytes(path), "INI [][][][0][0.000000][CMoxLogOut_test.cpp][行:9]\n");
}

TEST(CMoxLogOut, Kind501IsShownNeverWritten)
{
    qortest::TempDir dir;
    const std::string path = dir.file("dia.log");
    std::vector<std::string> shown;
    MoxSetMessageBoxHandler([&](std::string_view text, std::string_view, unsigned style) {
        shown.emplace_back(text);
        EXPECT_EQ(style & 0xF0u, 0x40u);  // information icon
        return 1;
    });
    CMoxLogOut log;
    log.Start(path.c_str());
    EXPECT_EQ(log.Printf(501, "確認 %d", 1), 0);
    EXPECT_EQ(log.GetCount(), 1);
    log.Close();
    MoxSetMessageBoxHandler(nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"確認 1"}));
    EXPECT_EQ(qortest::read_bytes(path), "INI [CMoxLogOut.cpp]\n");
}

TEST(CMoxLogOut, ClosedAndSwitchedOffWriters)
{
    qortest::TempDir dir;
    const std::string path = dir.file("off.log");
    CMoxLogOut log;
    EXPECT_EQ(log.WriteEntry("f", 1, 2, "x", "", "", 0, 0.0), 1);  // closed from construction
    log.Start(path.c_str());
    log.Close();
    EXPECT_EQ(log.WriteEntry("f", 1, 2, "x", "", "", 0, 0.0), 1);

    log.Open(path.c_str(), true);
    log.SetOptions(5, 7, {1, 2, 3});  // invalid values: off, form 0
    int mode = -9, form = -9;
    std::vector<int> numbers = {9};
    log.GetOptions(mode, form, numbers);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(form, 0);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log.WriteEntry("f", 1, 2, "x", "", "", 0, 0.0), 0);
    EXPECT_EQ(log.GetCount(), 0);
    log.Close();
    EXPECT_EQ(qortest::read_bytes(path), "INI [CMoxLogOut.cpp]\n");  // appended nothing
}

TEST(CMoxLogOut, KindLabels)
{
    struct Case { int kind; const char* label; };
    const Case cases[] = {{0, "INI"},   {1, "END"},     {2, "INP"},    {3, "OUT"},   {100, "MSG0"},
                          {150, "MSG50"}, {299, "CLS99"}, {350, "WAR50"}, {401, "ERR1"}, {501, "DIA1"},
                          {700, ""},    {-5, ""},       {4, ""},       {99, ""}};
    CMoxLogOut log;
    for (const auto& c : cases) {
        std::string label = "stale";
        log.GetKindText(c.kind, label);
        EXPECT_EQ(label, c.label) << c.kind;
    }
}

TEST(CMoxLogOut, LongLinesAreCutOnACharacterAndPrintfRefusesThem)
{
    qortest::TempDir dir;
    const std::string path = dir.file("cut.log");
    CMoxLogOut log(path.c_str());
    // "INP [" is 5 bytes; 505 a's end at byte 510, so 表 would straddle the 511-byte limit.
    std::string text = std::string(505, 'a') + "表";
    log.Input(text.c_str());
    EXPECT_LT(log.Printf(100, "%s", std::string(512, 'b').c_str()), 0);
    EXPECT_EQ(log.Printf(100, "%s", std::string(511, 'c').c_str()), 0);
    log.Close();
    EXPECT_EQ(qortest::read_bytes(path), "INP [" + std::string(505, 'a') + "\n" + std::string(511, 'c') + "\n");
}

TEST(CMoxLogOut, OpenFailureWritesToDebugger)
{
    qortest::TempDir dir;
    qortest::EnvGuard runtime("XDG_RUNTIME_DIR", dir.path());
    qor::debug_channel::Listener debugger("qor_debug");
    ASSERT_TRUE(debugger.ok());
    CMoxLogOut log;
    const std::string bad = dir.file("no/such/dir/x.log");
    EXPECT_EQ(log.Open(bad.c_str(), false), 2);
    EXPECT_FALSE(log.IsOpen());
    std::string msg;
    ASSERT_TRUE(debugger.receive(msg, 1000));
    EXPECT_EQ(Sjis(msg), Sjis("\n [MoxLogOut::LogOpen] ﾛｸﾞﾌｧｲﾙ OPEN ｴﾗｰ!! [" + bad + "]"));
    log.Input("still logged");
    ASSERT_TRUE(debugger.receive(msg, 1000));
    EXPECT_EQ(msg, "INP [still logged]\n");
    EXPECT_EQ(log.GetCount(), 1);
}

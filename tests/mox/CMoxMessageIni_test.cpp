#include "mox/CMoxMessageIni.h"
#include "mox/MoxBeep.h"

#include "mox/MoxDebug.h"
#include "mox/MoxMessageBox.h"
#include "mox/MoxWindow.h"

#include "tests/support/test_support.h"

#include <chrono>

using qortest::Sjis;

namespace {

// Two sections: messages 0..9 and 10..19 (KeyCnt 10).
const char* kIni =
    "[Common]\r\nSecCnt=2\r\nKeyCnt=10\r\n"
    "[Msg_0000]\r\n"
    "Key_00_000_Msg=\"部材%sがありません\"\r\nKey_00_000_Col=255/0/0\r\nKey_00_000_Wait=0\r\n"
    "Key_07_007_Type=4\r\nKey_07_007_Msg=%d件を削除しますか/n続けますか\r\nKey_07_007_Col=\r\nKey_07_007_Wait=0\r\n"
    "[Msg_0001]\r\n"
    "Key_00_010_Type=-4\r\nKey_00_010_Msg=警告 %d/n\r\nKey_00_010_Col=0/128/255\r\nKey_00_010_Wait=0\r\n"
    "Key_01_011_Type=-2\r\nKey_01_011_Msg=既定音\r\nKey_01_011_Col=1/2\r\nKey_01_011_Wait=0\r\n"
    "Key_02_012_Type=0\r\nKey_02_012_Msg=%s\r\nKey_02_012_Col=0/0/0\r\nKey_02_012_Wait=0\r\n"
    "Key_05_015_Msg=柱%s\r\nKey_05_015_Col=\r\nKey_05_015_Wait=0\r\n"
    "Key_06_016_Msg=梁$M17$\r\nKey_06_016_Col=\r\nKey_06_016_Wait=0\r\n"
    "Key_07_017_Msg=($M17$$M17$)\r\nKey_07_017_Col=\r\nKey_07_017_Wait=0\r\n"
    "Key_08_018_Msg=$M15$/$M99$/$M15\r\nKey_08_018_Col=\r\nKey_08_018_Wait=0\r\n"
    "Key_03_013_Type=-1\r\nKey_03_013_Msg=保存中\r\nKey_03_013_Col=0/0/0\r\nKey_03_013_Wait=1\r\n";

class FakeFrame : public MoxWindow {
public:
    void EnableInput(bool) override {}
    void DiscardInput() override {}
    void ProcessPaint() override { ++paints; }
    void ProcessPending() override {}
    void ForceForeground() override {}
    void SetMessageText(std::string_view text, int colour) override
    {
        shown.emplace_back(text);
        this->text = std::string(text);
        this->colour = colour;
    }
    std::string text;
    int colour = -2;
    int paints = 0;
    std::vector<std::string> shown;
};

struct Fixture {
    qortest::TempDir dir;
    std::string path = dir.file("QorMessage.ini");
    explicit Fixture(const char* ini = kIni) { qortest::write_bytes(path, ini); }
};

}  // namespace

TEST(CMoxMessageIni, LoadsMessagesBySectionAndPosition)
{
    Fixture f;
    CMoxMessageIni m;
    ASSERT_TRUE(m.Load(f.path));
    CMoxMsgIniRec r;
    ASSERT_EQ(m.GetRecord(0, r), 1);
    EXPECT_EQ(Sjis(r.Msg), Sjis("部材%sがありません"));  // quotes dropped
    EXPECT_EQ(r.Col, 0x0000FF);
    EXPECT_EQ(r.Type, 0);
    ASSERT_EQ(m.GetRecord(7, r), 1);  // keys 07 and 007, after six absent messages
    EXPECT_EQ(r.Type, 4);
    EXPECT_EQ(r.Col, -1);
    ASSERT_EQ(m.GetRecord(10, r), 1);  // opens the second section: keys 00 and 010
    EXPECT_EQ(r.Type, -4);
    EXPECT_EQ(r.Col, 0xFF8000);
    ASSERT_EQ(m.GetRecord(11, r), 1);
    EXPECT_EQ(r.Col, -1);  // fewer than three numbers
    ASSERT_EQ(m.GetRecord(3, r), 1);
    EXPECT_EQ(r.Msg, "");  // no keys: a new record
    EXPECT_EQ(m.GetRecord(20, r), 0);
    EXPECT_EQ(m.GetRecord(-1, r), 0);

    // The same from the file directly.
    CMoxMsgIniRec d;
    EXPECT_EQ(m.LookupFromFile(f.path, 7, d), 1);
    EXPECT_EQ(d.Type, 4);
    EXPECT_EQ(Sjis(d.Msg), Sjis("%d件を削除しますか/n続けますか"));
    EXPECT_EQ(m.LookupFromFile(f.path, 5, d), 0);
    EXPECT_EQ(m.LookupFromFile(f.dir.file("none.ini"), 7, d), 0);
}

TEST(CMoxMessageIni, MalformedFilesFailToLoad)
{
    const char* cases[] = {
        // Col before Msg.
        "[Common]\nSecCnt=1\nKeyCnt=10\n[Msg_0000]\nKey_00_000_Col=1/2/3\nKey_00_000_Msg=x\nKey_00_000_Wait=0\n",
        "[Common]\nKeyCnt=10\n",                 // no SecCnt
        "[Common]\nSecCnt=1\nKeyCnt=0\n",         // no keys at all
        "[Common]\nSecCnt=99999999\nKeyCnt=10\n", // a count far beyond any file
    };
    for (const char* ini : cases) {
        Fixture f(ini);
        CMoxMessageIni m;
        EXPECT_FALSE(m.Load(f.path)) << ini;
    }
}

TEST(CMoxMessageIni, ShowMessageFormatsWithCheckedArguments)
{
    Fixture f;
    CMoxMessageIni m;
    ASSERT_TRUE(m.Load(f.path));
    std::string box_text;
    unsigned box_style = 0;
    MoxSetMessageBoxHandler([&](std::string_view text, std::string_view, unsigned style) {
        box_text = std::string(text);
        box_style = style;
        return 7;  // IDNO
    });
    EXPECT_EQ(m.ShowMessage(7, 3), 7);  // the button pressed
    EXPECT_EQ(Sjis(box_text), Sjis("3件を削除しますか\n続けますか"));
    EXPECT_EQ(box_style, 4u);

    // Arguments that do not match the text: shown as written, never read wrongly.
    EXPECT_EQ(m.ShowMessage(0, 42), 7);
    EXPECT_EQ(Sjis(box_text), Sjis("部材%sがありません"));
    EXPECT_EQ(m.ShowMessage(7), 7);
    EXPECT_EQ(Sjis(box_text), Sjis("%d件を削除しますか\n続けますか"));

    EXPECT_EQ(m.ShowMessageAt("view.cpp", 12, 0, "C1"), 7);
    EXPECT_EQ(Sjis(box_text), Sjis("[view.cpp 12行] \n\n部材C1がありません"));

    // Missing numbers and over-long texts show nothing.
    box_text.clear();
    EXPECT_EQ(m.ShowMessage(99), -1);
    EXPECT_EQ(m.ShowMessage(12, std::string(1023, 'x')), 7);
    EXPECT_EQ(m.ShowMessage(12, std::string(1024, 'x')), -1);
    EXPECT_EQ(box_text.size(), 1023u);

    // Console mode prints and answers 0.
    m.m_consoleMode = true;
    qortest::CaptureStdout capture;
    EXPECT_EQ(m.ShowMessage(7, 2), 0);
    EXPECT_EQ(Sjis(capture.finish()), Sjis("2件を削除しますか\n続けますか\n"));
}

TEST(CMoxMessageIni, MessageBarMessagesSoundByBeepMode)
{
    Fixture f;
    CMoxMessageIni m;
    ASSERT_TRUE(m.Load(f.path));
    FakeFrame frame;
    MoxSetMainWindow(&frame);
    // The tones played (their pitch tells the kind: 2 warning 500 Hz, 0 default 1000 Hz).
    static std::vector<int> kinds;
    kinds.clear();
    struct PlayerGuard {
        MoxSoundPlayer old = MoxSetSoundPlayer([](const MoxSound& s) {
            kinds.push_back(s.hertz);
            return 1;
        });
        ~PlayerGuard() { MoxSetSoundPlayer(old); }
    } player;

    m.m_beepMode = 1;
    EXPECT_EQ(m.ShowMessage(10, 5), 0);
    EXPECT_EQ(Sjis(frame.text), Sjis("警告 5/n"));  // "/n" stays in a bar text
    EXPECT_EQ(frame.colour, 0xFF8000);
    EXPECT_EQ(m.ShowMessage(11), 0);  // the default kind is silent in mode 1
    EXPECT_EQ(kinds, std::vector<int>{500});
    m.m_beepMode = 0;
    EXPECT_EQ(m.ShowMessage(11), 0);
    EXPECT_EQ(kinds, (std::vector<int>{500, 1000}));
    m.m_beepMode = 2;
    EXPECT_EQ(m.ShowMessage(10, 1), 0);
    EXPECT_EQ(kinds.size(), 2u);

    // A timed text stays for its seconds, the frame repainting, and is then cleared.
    frame.shown.clear();
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(m.ShowMessage(13), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
    EXPECT_EQ(frame.shown, (std::vector<std::string>{"保存中", ""}));
    EXPECT_GT(frame.paints, 5);
    MoxSetMainWindow(nullptr);
}

TEST(CMoxMessageIni, GuideTextsExpandReferencesToOtherMessages)
{
    Fixture f;
    CMoxMessageIni m;
    ASSERT_TRUE(m.Load(f.path));
    std::string out;
    // Two references; the inserted text is formatted with the arguments.
    std::string t = "$M15$/$M15$";
    m.ExpandReferences(t);
    EXPECT_EQ(Sjis(t), Sjis("柱%s/柱%s"));
    // A missing number gives the empty text; "$M" without its "$" stays.
    EXPECT_EQ(m.FormatGuideText(18, out, "C1"), 0);
    EXPECT_EQ(Sjis(out), Sjis("柱C1//$M15"));
    EXPECT_EQ(m.FormatGuideText(99, out, 1), 0);
    EXPECT_EQ(out, "");
    // A message that refers to itself (twice) stops growing.
    EXPECT_EQ(m.FormatGuideText(16, out), -1);
    EXPECT_EQ(out, "");
    t = "$M17$";
    m.ExpandReferences(t);
    EXPECT_LE(t.size(), 64u * 1024);
    // Arguments that do not fit the expanded text are shown as written.
    EXPECT_EQ(m.FormatGuideText(18, out, 5), 0);
    EXPECT_EQ(Sjis(out), Sjis("柱%s//$M15"));
}

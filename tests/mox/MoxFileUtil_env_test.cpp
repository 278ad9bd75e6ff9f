#include "mox/MoxBeep.h"
#include "mox/MoxFileUtil.h"

#include "tests/support/test_support.h"

using qortest::EnvGuard;
using qortest::Sjis;

TEST(MoxFileUtilPaths, AppendOneSeparatorBetweenFolderAndName)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* want;
    };
    const Case cases[] = {
        {"/u/qor", "ini", "/u/qor/ini"},
        {"/u/qor/", "ini", "/u/qor/ini"},
        {"/u/qor/", "/ini", "/u/qor/ini"},
        {"C:\\u\\", "\\ini\\x", "C:/u/ini/x"},
        {"", "ini/", "ini/"},
        {"/u/表", "ini", "/u/表/ini"},  // 0x5C trail byte: no separator
        {"/u/", "", "/u/"},
    };
    for (const Case& c : cases) EXPECT_EQ(Sjis(MoxPathAppend(c.folder, c.name)), Sjis(c.want)) << c.folder;
}

TEST(MoxFileUtilPaths, TailBackslashDoubleByteLastCharacter)
{
    EXPECT_EQ(Sjis(MoxSetTailBackslash("a/表", true)), Sjis("a/表/"));
    EXPECT_EQ(Sjis(MoxSetTailBackslash("a/表", false)), Sjis("a/表"));
    EXPECT_EQ(MoxSetTailBackslash("a\\", true), "a\\");
    EXPECT_EQ(MoxSetTailBackslash("a/", false), "a");
    EXPECT_EQ(MoxSetTailBackslash("", true), "");
}

TEST(MoxFileUtilPaths, ExpandReferencesReplacedRemovedOrLeft)
{
    EnvGuard a("MOXT_A", "X:/w");
    EnvGuard b("MOXT_B", "%MOXT_A%");
    EnvGuard unset("MOXT_UNSET", std::nullopt);
    EnvGuard empty("MOXT_EMPTY", "");
    struct Case {
        const char* in;
        const char* out;
        int count;
    };
    const Case cases[] = {
        {"%MOXT_A%/job/", "X:/w/job/", 1},
        {"%MOXT_A%%MOXT_A%", "X:/wX:/w", 1},
        {"%MOXT_UNSET%/w/", "/w/", 0},
        {"%MOXT_EMPTY%x", "x", 1},  // set, though empty: counts (its own description)
        {"%MOXT_B%", "%MOXT_A%", 1},  // an inserted value is not expanded again
        {"100%", "100%", 0},
        {"a%%b", "ab", 0},
        {"no refs", "no refs", 0},
    };
    for (const Case& c : cases) {
        std::string t = c.in;
        EXPECT_EQ(MoxExpandEnvStrings(t), c.count) << c.in;
        EXPECT_EQ(t, c.out) << c.in;
    }
}

TEST(MoxBeep, SoundsByKind)
{
    struct Case {
        int kind;
        unsigned icon;
        int hertz;
    };
    const Case cases[] = {{0, kMoxIconInformation, 1000}, {1, kMoxIconError, 400},   {2, kMoxIconWarning, 500},
                          {3, kMoxIconQuestion, 600},     {4, kMoxIconInformation, 700}, {7, kMoxIconInformation, 1000}};
    for (const Case& c : cases) {
        MoxSound sys = MoxBeepSound(true, c.kind);
        EXPECT_TRUE(sys.system);
        EXPECT_EQ(sys.icon, c.icon) << c.kind;
        MoxSound tone = MoxBeepSound(false, c.kind);
        EXPECT_FALSE(tone.system);
        EXPECT_EQ(tone.hertz, c.hertz) << c.kind;
        EXPECT_EQ(tone.milliseconds, 50);
    }

    static int played = 0;
    MoxSoundPlayer old = MoxSetSoundPlayer([](const MoxSound& s) { played = s.hertz; return 7; });
    EXPECT_EQ(MoxBeep(false, 2), 7);
    EXPECT_EQ(played, 500);
    MoxSetSoundPlayer(old);
}

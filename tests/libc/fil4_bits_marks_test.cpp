// Flag bits of 16-bit words and the splitting of part and product marks.
#include "libc/etc/qor_etc.h"
#include "tests/libc/libc_test.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using libctest::LibcTest;
using qortest::CaptureStdout;
using qortest::Sjis;

class Fil4BitTest : public LibcTest {};

TEST_F(Fil4BitTest, SetsClearsAndReadsFromTheMostSignificantEnd)
{
    struct Case {
        char mode;
        std::uint16_t word;
        unsigned n;
        std::uint16_t after;
        int ret;
    };
    const Case cases[] = {
        {'1', 0x0000, 0, 0x8000, 0},  {'1', 0x0000, 15, 0x0001, 0}, {'0', 0xFFFF, 1, 0xBFFF, 0},
        {'1', 0x8000, 0, 0x8000, 0},  {'0', 0x0000, 3, 0x0000, 0},  {'?', 0x0100, 7, 0x0100, 1},
        {'?', 0x0100, 8, 0x0100, 0},  {'?', 0x0001, 15, 0x0001, 1}, {'?', 0x8000, 0, 0x8000, 1},
        {'1', 0x1234, 16, 0x1234, 0}, {'0', 0xFFFF, 16, 0xFFFF, 0}, {'?', 0xFFFF, 16, 0xFFFF, 0},
        {'?', 0xFFFF, 0xFFFFFFFFu, 0xFFFF, 0},
    };
    for (const Case& c : cases) {
        std::uint16_t w = c.word;
        EXPECT_EQ(qor_bit16(c.mode, &w, c.n), c.ret) << c.mode << " " << c.n;
        EXPECT_EQ(w, c.after) << c.mode << " " << std::hex << c.word << " bit " << std::dec << c.n;
    }
}

TEST_F(Fil4BitTest, ThirtyTwoBitWordFromTheMostSignificantEnd)
{
    std::uint32_t w = 0;
    EXPECT_EQ(qor_bit('1', &w, 0), 0);
    EXPECT_EQ(qor_bit('1', &w, 31), 0);
    EXPECT_EQ(w, 0x80000001u);
    EXPECT_EQ(qor_bit('?', &w, 31), 1);
    EXPECT_EQ(qor_bit('?', &w, 30), 0);
    EXPECT_EQ(qor_bit('0', &w, 0), 0);
    EXPECT_EQ(qor_bit('1', &w, 32), 0);
    EXPECT_EQ(qor_bit('?', &w, 32), 0);
    EXPECT_EQ(w, 0x00000001u);
    CaptureStdout out;
    EXPECT_EQ(qor_bit('x', &w, 2), 0);
    EXPECT_EQ(out.finish(), "qor_bit MODE ERR(x)\n");
    EXPECT_EQ(w, 0x00000001u);
}

TEST_F(Fil4BitTest, AnOtherModePrintsTheErrorAndChangesNothing)
{
    std::uint16_t w = 0x00F0;
    CaptureStdout out;
    EXPECT_EQ(qor_bit16('x', &w, 3), 0);
    EXPECT_EQ(qor_bit16('2', &w, 20), 0);
    EXPECT_EQ(out.finish(), "qor_bit MODE ERR(x)\nqor_bit MODE ERR(2)\n");
    EXPECT_EQ(w, 0x00F0);
}

class Fil4MarkTest : public LibcTest {};

TEST_F(Fil4MarkTest, NamePartOfAMark)
{
    struct Case {
        const char* mark;
        int kana;
        int mode;
        const char* name;
    };
    const Case cases[] = {
        {"G12", 0, -1, "G"},
        {"G12-3", 0, -1, "G12-"},
        {"G12-ｱ3", 0, -1, "G12-ｱ"},
        {"G1-2/ｱ3", 0, -1, "G1-2/ｱ"},
        {"G1-2/ｱ3", 1, -1, "G1-"},
        {"G12/3", 0, -1, "G"},
        {"G12-", 0, -1, "G12-"},
        {"G12#", 0, 1, "G12#"},
        {"G12/ｱ3", 0, -1, "G12/ｱ"},
        {"G12/ｱ3", 0, 1, "G"},
        {"G1#2", 0, 1, "G1#"},
        {"G1-2/ｱ3", 0, 1, "G1-"},
        {"AB", 0, -1, "AB"},
        {"", 0, -1, ""},
        {"5A", 0, -1, ""},
        // Kana flag 1 outside mode -1 takes a lowercase letter or ﾈ to ﾝ.
        {"G1-a2", 1, 1, "G1-a"},
        {"G1-ｱ2", 1, 1, "G1-"},
        {"G1-ﾈ2", 1, 1, "G1-ﾈ"},
        {"G1-a2", 1, -1, "G1-"},
        // Sound and long-vowel marks are not letters: the slash does not count.
        {"G12/ｰ3", 0, -1, "G"},
        // The second byte of a double-byte character is no separator
        // ("＝" ends in 0x81, "ソ" in 0x5C): the real minus decides.
        {"柱＝-2", 0, -1, "柱＝-"},
        {"ソ12", 0, -1, "ソ"},
        {"表-1", 0, -1, "表-"},
    };
    for (const Case& c : cases) {
        char name[64] = "untouched";
        const int len = qor_marksp(c.mark, name, c.kana, c.mode);
        EXPECT_EQ(Sjis(name), Sjis(c.name)) << libctest::utf8(c.mark) << " kana " << c.kana << " mode " << c.mode;
        EXPECT_EQ(len, static_cast<int>(std::string(c.name).size())) << libctest::utf8(c.mark);
    }
}

TEST_F(Fil4MarkTest, SlashTestWritesNothing)
{
    struct Case {
        const char* mark;
        int slash;
    };
    const Case cases[] = {{"G12/ｱ", 1}, {"G12/3", 0}, {"G1-2/ｱ3", 1}, {"G12-3", 0}, {"G12/", 0}, {"ｱ/", 0}};
    for (const Case& c : cases) EXPECT_EQ(qor_markspslash(c.mark), c.slash) << libctest::utf8(c.mark);
    char name[8] = "keep";
    EXPECT_EQ(qor_marksp("G12/ｱ3", name, 0, -2), 1);
    EXPECT_STREQ(name, "keep");
}

TEST_F(Fil4MarkTest, KanaLetterTest)
{
    const char* mark = "Aｱﾝｰﾞ";  // A, ｱ (0xB1), ﾝ (0xDD), ｰ (0xB0), ﾞ (0xDE)
    const int expected[] = {0, 1, 1, 0, 0, 0};  // the last is the terminating zero
    for (int i = 0; i < 6; ++i) EXPECT_EQ(qor_markspchk(1, i, mark), expected[i]) << i;
    EXPECT_EQ(qor_markspchk(0, -1, mark), 0);
    EXPECT_EQ(qor_markspchk(0, 40, mark), 0);
}

TEST_F(Fil4MarkTest, SplitsAtTheFirstSlash)
{
    struct Case {
        const char* mark;
        int ret;
        const char* name1;
        int no1;
        const char* name2;
        int no2;
    };
    const Case cases[] = {
        {"AB12/C3", 1, "AB", 12, "/C", 3},
        {"AB12", 0, "AB", 12, "unset", 0},
        {"AB", 0, "AB", 0, "unset", 0},
        {"A1/", 1, "A", 1, "/", 0},
        {"/C3", 1, "", 0, "/C", 3},
        {"A1x2/B3/C4", 1, "A", 1, "/B", 3},
        {"ソ12/ソ3", 1, "ソ", 12, "/ソ", 3},  // "ソ" holds 0x5C, never 0x2F: the slash is real
        {"A99999999999", 0, "A", 2147483647, "unset", 0},
    };
    for (const Case& c : cases) {
        char n1[QOR_MARK_TK_MAX + 1] = "unset";
        char n2[QOR_MARK_TK_MAX + 1] = "unset";
        int no1 = -7, no2 = -7;
        EXPECT_EQ(qor_markspTK(c.mark, n1, n2, &no1, &no2), c.ret) << libctest::utf8(c.mark);
        EXPECT_EQ(Sjis(n1), Sjis(c.name1)) << libctest::utf8(c.mark);
        EXPECT_EQ(no1, c.no1) << libctest::utf8(c.mark);
        EXPECT_EQ(Sjis(n2), Sjis(c.name2)) << libctest::utf8(c.mark);
        EXPECT_EQ(no2, c.no2) << libctest::utf8(c.mark);
    }
}

TEST_F(Fil4MarkTest, LongMarksStayInsideTheNameBuffers)
{
    // 40 letters, a slash, 40 more: each side is cut to 35 bytes, the
    // double-byte character at the edge is not split.
    const std::string left = std::string(34, 'A') + "柱" + "BBBB";
    const std::string mark = left + "/" + std::string(40, 'C') + "7";
    char n1[QOR_MARK_TK_MAX + 1];
    char n2[QOR_MARK_TK_MAX + 1];
    int no1 = 0, no2 = 0;
    EXPECT_EQ(qor_markspTK(mark.c_str(), n1, n2, &no1, &no2), 1);
    EXPECT_EQ(std::string(n1), std::string(34, 'A'));
    EXPECT_EQ(std::string(n2), "/" + std::string(34, 'C'));
    EXPECT_EQ(no1, 0);
    EXPECT_EQ(no2, 0);
}

}  // namespace

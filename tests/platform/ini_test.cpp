#include "platform/ini.h"

#include "tests/support/test_support.h"

#include <cstring>
#include <string>
#include <vector>

using qortest::Sjis;
namespace ini = qor::ini;

namespace {

// The zero-separated list in a buffer, as texts.
std::vector<std::string> list_of(const char* buf, std::uint32_t n)
{
    std::vector<std::string> out;
    std::string_view all(buf, n);
    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t z = all.find('\0', pos);
        out.emplace_back(all.substr(pos, z - pos));
        pos = z + 1;
    }
    return out;
}

std::string value(const char* section, const char* key, const std::string& path, const char* def = "none")
{
    char buf[256];
    ini::get_string(section, key, def, buf, sizeof buf, path);
    return buf;
}

}  // namespace

TEST(Ini, ReadsValuesOverCrlfAndLfWithWin32Rules)
{
    qortest::TempDir dir;
    const std::string path = dir.file("a.ini");
    // CRLF file: blanks around '=', quotes, comment lines, a duplicate key, a
    // section name in other case, a key before any section.
    qortest::write_bytes(path,
                         "stray=1\r\n"
                         "[Main]\r\n"
                         "; comment=x\r\n"
                         "  Name = 柱 \r\n"
                         "Quoted=\"a b\"\r\n"
                         "Single='c'\r\n"
                         "Half=\"d\r\n"
                         "dup=first\r\n"
                         "dup=second\r\n"
                         "Count = -42xyz\r\n"
                         "[Other]\n"
                         "k=v");
    struct Case { const char* section; const char* key; const char* want; };
    const Case cases[] = {
        {"main", "NAME", "柱"},       // names compare without case
        {"Main", "Quoted", "a b"},    // one pair of quotes removed
        {"Main", "Single", "c"},
        {"Main", "Half", "\"d"},      // unmatched quote kept
        {"Main", "dup", "first"},     // the first of two lines is read
        {"Main", "stray", "none"},    // lines before any section are not entries
        {"Main", "; comment", "none"},
        {"Other", "k", "v"},          // LF line and no final line end
        {"Missing", "k", "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sjis(value(c.section, c.key, path)), Sjis(c.want)) << c.section << "/" << c.key;
    }
    EXPECT_EQ(ini::get_int("Main", "Count", 7, path), -42);
    EXPECT_EQ(ini::get_int("Main", "Nope", 7, path), 7);
    EXPECT_EQ(ini::get_int("Main", "Name", 7, path), 0);
    EXPECT_EQ(value("Main", "x", dir.file("missing.ini"), "dflt  "), "dflt");  // trailing blanks of the default go
}

TEST(Ini, TrailByteIsNeverASeparator)
{
    qortest::TempDir dir;
    const std::string path = dir.file("sjis.ini");
    // A section name holding a double-byte character whose trail byte is ']'
    // (0x88 0x5D), and values whose trail byte is a backslash.
    const std::string sect = "\x88\x5Dx";
    qortest::write_bytes(path, "[" + sect + "]\n表=ソ\n");
    EXPECT_EQ(Sjis(value(sect.c_str(), "表", path)), Sjis("ソ"));
}

TEST(Ini, SectionListWithBufferTooSmall)
{
    qortest::TempDir dir;
    const std::string path = dir.file("s.ini");
    qortest::write_bytes(path, "[S]\r\n a = 1 \r\n;c\r\nplain line\r\nb=\"2\"\r\n\r\n[T]\r\nc=3\r\n");
    char buf[64];
    std::uint32_t n = ini::get_section("s", buf, sizeof buf, path);
    EXPECT_EQ(list_of(buf, n), (std::vector<std::string>{"a=1", "plain line", "b=\"2\""}));
    EXPECT_EQ(n, 3u + 1 + 10 + 1 + 5 + 1);

    // Too small: size - 2, the list still ends with two zero bytes.
    char small[8];
    std::memset(small, 'X', sizeof small);
    EXPECT_EQ(ini::get_section("S", small, sizeof small, path), 6u);
    EXPECT_EQ(small[6], '\0');
    EXPECT_EQ(small[7], '\0');
    EXPECT_EQ(std::string(small), "a=1");

    // The cut never splits a double-byte character.
    qortest::write_bytes(path, "[S]\nk=表表\n");
    char cut[7];  // room for "k=表" plus part of the second 表
    EXPECT_EQ(ini::get_section("S", cut, sizeof cut, path), 5u);
    EXPECT_EQ(Sjis(std::string(cut)), Sjis("k=表"));

    // A line that fills the buffer up to its last byte, with more lines after
    // it: still size - 2, and nothing is written past the buffer.
    qortest::write_bytes(path, "[S]\nab=1\nc=2\n");
    std::vector<char> exact(6, 'X');
    EXPECT_EQ(ini::get_section("S", exact.data(), 6, path), 4u);
    EXPECT_EQ(std::string(exact.data(), 6), std::string("ab=1\0\0", 6));
    std::vector<char> keys(3, 'X');
    EXPECT_EQ(ini::get_string("S", nullptr, "", keys.data(), 3, path), 1u);
    EXPECT_EQ(std::string(keys.data(), 3), std::string("a\0\0", 3));

    EXPECT_EQ(ini::get_section("S", buf, sizeof buf, dir.file("none.ini")), 0u);
    EXPECT_EQ(ini::get_section("Absent", buf, sizeof buf, path), 0u);
}

TEST(Ini, ValueBufferTooSmallAndNameLists)
{
    qortest::TempDir dir;
    const std::string path = dir.file("l.ini");
    qortest::write_bytes(path, "[A]\nk1=表表\nk2=x\n[B]\n");
    char buf[4];
    EXPECT_EQ(ini::get_string("A", "k1", "", buf, sizeof buf, path), 3u);  // size - 1
    EXPECT_EQ(Sjis(std::string(buf)), Sjis("表"));                         // not half of the second

    char names[64];
    std::uint32_t n = ini::get_string(nullptr, nullptr, "", names, sizeof names, path);
    EXPECT_EQ(list_of(names, n), (std::vector<std::string>{"A", "B"}));
    n = ini::get_string("a", nullptr, "", names, sizeof names, path);
    EXPECT_EQ(list_of(names, n), (std::vector<std::string>{"k1", "k2"}));
    EXPECT_EQ(ini::get_string("a", nullptr, "", names, 5, path), 3u);  // size - 2
}

TEST(Ini, WriteKeepsOtherLinesAndLineEnds)
{
    qortest::TempDir dir;
    const std::string path = dir.file("w.ini");
    qortest::write_bytes(path, "; head\r\n[A]\r\nKey=old\r\n; note\r\nkey=older\r\n\r\n[B]\r\nx=1\r\n");

    ASSERT_TRUE(ini::write_string("a", "KEY", "新", path));   // replaces the first, drops the duplicate
    ASSERT_TRUE(ini::write_string("A", "added", "2", path));  // after the section's last line
    ASSERT_TRUE(ini::write_string("C", "z", "3", path));      // new section at the end
    EXPECT_EQ(Sjis(qortest::read_bytes(path)),
              Sjis("; head\r\n[A]\r\nKey=新\r\n; note\r\nadded=2\r\n\r\n[B]\r\nx=1\r\n[C]\r\nz=3\r\n"));

    ASSERT_TRUE(ini::write_string("B", "x", nullptr, path));   // remove a key
    ASSERT_TRUE(ini::write_string("A", nullptr, nullptr, path));  // remove a section
    EXPECT_EQ(Sjis(qortest::read_bytes(path)), Sjis("; head\r\n[B]\r\n[C]\r\nz=3\r\n"));
}

TEST(Ini, WriteCreatesFileAndRefusesLineBreakingText)
{
    qortest::TempDir dir;
    const std::string path = dir.file("new.ini");
    ASSERT_TRUE(ini::write_string("S", "k", "v", path));
    ASSERT_TRUE(ini::write_string("S", "k2", "v2", path));
    EXPECT_EQ(qortest::read_bytes(path), "[S]\r\nk=v\r\nk2=v2\r\n");  // CR LF, as Windows writes

    // A file without any line end yet gets CR LF too.
    for (const char* start : {"", "; note", "[S]"}) {
        const std::string bare = dir.file("bare.ini");
        qortest::write_bytes(bare, start);
        ASSERT_TRUE(ini::write_string("T", "k", "v", bare)) << start;
        const std::string sep = *start ? "\r\n" : "";
        EXPECT_EQ(qortest::read_bytes(bare), start + sep + "[T]\r\nk=v\r\n") << start;
    }

    // A last line without a line end gets one before the new entry.
    const std::string open = dir.file("open.ini");
    qortest::write_bytes(open, "[S]\nk=v");
    ASSERT_TRUE(ini::write_string("S", "n", "1", open));
    EXPECT_EQ(qortest::read_bytes(open), "[S]\nk=v\nn=1");

    EXPECT_FALSE(ini::write_string("S", "k", "a\nb=c", path));
    EXPECT_FALSE(ini::write_string("S", "a=b", "c", path));
    EXPECT_FALSE(ini::write_string("S]x", "k", "c", path));
    EXPECT_FALSE(ini::write_string("S", "[T", "c", path));
    EXPECT_FALSE(ini::write_string(nullptr, "k", "c", path));
    EXPECT_EQ(qortest::read_bytes(path), "[S]\r\nk=v\r\nk2=v2\r\n");
}

TEST(Ini, LoneCrEndsALine)
{
    qortest::TempDir dir;
    const std::string path = dir.file("cr.ini");
    qortest::write_bytes(path, "[A]\rk=1\rn=x\r[B]\rk=2\r");
    EXPECT_EQ(value("A", "k", path), "1");
    EXPECT_EQ(value("B", "k", path), "2");
    EXPECT_EQ(ini::get_int("B", "k", 0, path), 2);
    char buf[32];
    std::uint32_t n = ini::get_section("A", buf, sizeof buf, path);
    EXPECT_EQ(list_of(buf, n), (std::vector<std::string>{"k=1", "n=x"}));

    // A write changes the line in place and keeps the file's lone CRs, so a
    // reader sees the new value and no line end of another kind comes in.
    ASSERT_TRUE(ini::write_string("A", "k", "3", path));
    ASSERT_TRUE(ini::write_string("B", "m", "4", path));
    ASSERT_TRUE(ini::write_string("C", "z", "5", path));
    EXPECT_EQ(qortest::read_bytes(path), "[A]\rk=3\rn=x\r[B]\rk=2\rm=4\r[C]\rz=5\r");
    EXPECT_EQ(value("A", "k", path), "3");

    // Mixed line ends: each one ends its line; CR CR LF is a blank line.
    qortest::write_bytes(path, "[A]\r\nk=1\r\r\nj=2\n");
    EXPECT_EQ(value("A", "k", path), "1");
    EXPECT_EQ(value("A", "j", path), "2");
}

TEST(Ini, NullKeyRemovesTheSectionWhateverTheValue)
{
    qortest::TempDir dir;
    const std::string path = dir.file("d.ini");
    qortest::write_bytes(path, "[A]\r\nk=1\r\n[B]\r\nk=2\r\n");
    EXPECT_TRUE(ini::write_string("A", nullptr, "ignored", path));
    EXPECT_EQ(qortest::read_bytes(path), "[B]\r\nk=2\r\n");
    EXPECT_TRUE(ini::write_string("Absent", nullptr, "ignored", path));  // nothing to remove
    EXPECT_EQ(qortest::read_bytes(path), "[B]\r\nk=2\r\n");
}

TEST(Ini, ZeroBytesEndingTheFileAreNoLine)
{
    qortest::TempDir dir;
    const std::string path = dir.file("z.ini");
    qortest::write_bytes(path, std::string("[S]\r\nk=v\r\n\0", 12));
    char buf[16];
    std::memset(buf, 'X', sizeof buf);
    EXPECT_EQ(ini::get_section("S", buf, sizeof buf, path), 4u);
    EXPECT_EQ(std::string(buf, 5), std::string("k=v\0\0", 5));

    qortest::write_bytes(path, std::string("[S]\nk=v\0\0", 10));  // the last line has no line end
    EXPECT_EQ(ini::get_section("S", buf, sizeof buf, path), 4u);
    EXPECT_EQ(value("S", "k", path), "v");
    // A write keeps them where they are, at the end of the file.
    ASSERT_TRUE(ini::write_string("S", "n", "1", path));
    EXPECT_EQ(qortest::read_bytes(path), std::string("[S]\nk=v\nn=1\0\0", 14));
}

TEST(Ini, NullDefaultIsEmpty)
{
    qortest::TempDir dir;
    const std::string path = dir.file("n.ini");
    qortest::write_bytes(path, "[S]\r\nk=v\r\n");
    char buf[8];
    std::memset(buf, 'X', sizeof buf);
    EXPECT_EQ(ini::get_string("S", "missing", nullptr, buf, sizeof buf, path), 0u);
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(ini::get_string("S", "k", nullptr, buf, sizeof buf, dir.file("none.ini")), 0u);
}

TEST(IniWriteStrings, AllChangesInOneWriteOrNone)
{
    qortest::TempDir dir;
    const std::string path = dir.file("Disp.ini");
    qortest::write_bytes(path, "[Disp]\nFontType=1\n[Mouse]\nZoomWheel=1.25\n");
    ASSERT_TRUE(ini::write_strings(path, {{"Disp", "FontType", "2"}, {"Mouse", "DoubleClick", "0"}, {"Etc", "BackupCnt", "5"}}));
    // The file's own line ends are kept; a new section comes at the end.
    EXPECT_EQ(qortest::read_bytes(path),
              "[Disp]\nFontType=2\n[Mouse]\nZoomWheel=1.25\nDoubleClick=0\n[Etc]\nBackupCnt=5\n");

    // One change that cannot be written: nothing is written.
    const std::string before = qortest::read_bytes(path);
    EXPECT_FALSE(ini::write_strings(path, {{"Disp", "FontType", "3"}, {"Disp", "bad=key", "1"}}));
    EXPECT_EQ(qortest::read_bytes(path), before);

    // A new file gets CR LF.
    const std::string fresh = dir.file("new.ini");
    ASSERT_TRUE(ini::write_strings(fresh, {{"A", "k", "v"}, {"A", "k2", "v2"}}));
    EXPECT_EQ(qortest::read_bytes(fresh), "[A]\r\nk=v\r\nk2=v2\r\n");
    // A folder that does not exist: false.
    EXPECT_FALSE(ini::write_strings(dir.file("none/x.ini"), {{"A", "k", "v"}}));
}

#include "mox/CMoxProfileIni.h"

#include "tests/support/test_support.h"

#include <fstream>
#include <map>
#include <string>

using qortest::Sjis;

namespace {

const char* const kSettings =
    "[Other]\r\n"
    "Title=wrong\r\n"
    "[Disp]\r\n"
    "; Title=comment\r\n"
    "Title=\"柱 リスト\"\r\n"
    "Font = ＭＳ ゴシック\r\n"
    "Size=11 // points\r\n"
    "Url=http://host/x\r\n"
    "Scale=1.25\r\n"
    "Empty=\r\n"
    "no equals sign\r\n"
    "\r\n"
    "Back=255/0/0\r\n"
    "Two=1/2\r\n"
    "Wrap=300/256/-1\r\n"
    "Size=12\r\n"
    "表=ソ\r\n";

// Bytes this process has read from files so far (-1 when the kernel does not
// count them).
long long bytes_read()
{
    std::ifstream io("/proc/self/io");
    std::string name;
    long long n = 0;
    while (io >> name >> n) {
        if (name == "rchar:") return n;
    }
    return -1;
}

}  // namespace

TEST(CMoxProfileIni, ReadingRules)
{
    qortest::TempDir dir;
    const std::string path = dir.file("Kestrin.ini");
    qortest::write_bytes(path, kSettings);
    CMoxProfileIni ini;
    ASSERT_TRUE(ini.ReadSection("disp", path));  // section names without case

    std::string s;
    EXPECT_TRUE(ini.GetString("Title", s));
    EXPECT_EQ(Sjis(s), Sjis("柱 リスト"));                // quotes stripped
    EXPECT_TRUE(ini.GetString("Font", s));
    EXPECT_EQ(Sjis(s), Sjis("ＭＳ ゴシック"));
    EXPECT_TRUE(ini.GetString("Url", s));
    EXPECT_EQ(s, "http:");                                 // "//" cuts the value
    EXPECT_TRUE(ini.GetString("表", s));
    EXPECT_EQ(Sjis(s), Sjis("ソ"));
    EXPECT_FALSE(ini.GetString("no equals sign", s, "dflt"));
    EXPECT_EQ(s, "dflt");
    EXPECT_FALSE(ini.GetString("title", s));               // keys are matched exactly
    EXPECT_TRUE(ini.GetString("Empty", s, "dflt"));
    EXPECT_EQ(s, "");                                      // the default is only for a missing key

    int n = -1;
    EXPECT_TRUE(ini.GetInt("Size", n));
    EXPECT_EQ(n, 12);                                      // the last duplicate wins
    n = -1;
    EXPECT_FALSE(ini.GetInt("Missing", n));
    EXPECT_EQ(n, 0);
    double d = 0;
    EXPECT_TRUE(ini.GetDouble("Scale", d));
    EXPECT_EQ(d, 1.25);

    struct Colour { const char* key; int want; };
    const Colour colours[] = {{"Back", 255}, {"Two", 0}, {"Wrap", 44 + 0 * 256 + 255 * 65536}};
    for (const auto& c : colours) {
        int colour = -7;
        EXPECT_TRUE(ini.GetColor(c.key, colour));
        EXPECT_EQ(colour, c.want) << c.key;
    }
    int untouched = 77;
    EXPECT_FALSE(ini.GetColor("Missing", untouched));
    EXPECT_EQ(untouched, 77);

    // Walk the map: every key once, then the position is zero again.
    std::map<std::string, std::string> all;
    CMoxProfileIni::Position pos = 0;
    std::string key, value;
    while (ini.GetNextEntry(pos, key, value) == 1) {
        EXPECT_TRUE(all.emplace(key, value).second);
        if (pos == 0) break;
    }
    EXPECT_EQ(all.size(), 10u);
    EXPECT_EQ(all.at("Size"), "12");
}

TEST(CMoxProfileIni, RemembersSectionAndFile)
{
    qortest::TempDir dir;
    const std::string path = dir.file("a.ini");
    qortest::write_bytes(path, kSettings);
    CMoxProfileIni ini;
    EXPECT_FALSE(ini.ReadSection());            // nothing remembered yet
    EXPECT_FALSE(ini.ReadSection("Disp"));      // no file yet
    EXPECT_TRUE(ini.ReadSection("Other", path));
    EXPECT_EQ(ini.GetFile(), path);
    qortest::write_bytes(path, "[Other]\nTitle=new\n");
    EXPECT_TRUE(ini.ReadSection());             // rereads the section given before
    std::string s;
    ini.GetString("Title", s);
    EXPECT_EQ(s, "new");

    EXPECT_FALSE(ini.ReadSection("Absent"));
    EXPECT_FALSE(ini.GetString("Title", s));    // the map is empty after a failed read
    CMoxProfileIni::Position pos = 0;
    EXPECT_EQ(ini.GetNextEntry(pos, s, s), 0);
    EXPECT_EQ(pos, 0u);
    EXPECT_FALSE(ini.ReadSection("Other", dir.file("missing.ini")));
}

TEST(CMoxProfileIni, SectionLargerThanTheReadStepIsReadWholeAndOnce)
{
    qortest::TempDir dir;
    const std::string path = dir.file("big.ini");
    std::string text = "[Big]\r\n";
    for (int i = 0; i < 6000; ++i) text += "Key" + std::to_string(i) + "=" + std::string(20, 'v') + "\r\n";
    text += "Last=end\r\n";
    ASSERT_GT(text.size(), 65536u * 2);
    qortest::write_bytes(path, text);
    CMoxProfileIni ini;
    const long long before = bytes_read();
    ASSERT_TRUE(ini.ReadSection("Big", path));
    const long long after = bytes_read();
    std::string s;
    EXPECT_TRUE(ini.GetString("Last", s));
    EXPECT_EQ(s, "end");
    EXPECT_TRUE(ini.GetString("Key5999", s));
    // The file is read once, not again for every 64 KB the section holds.
    if (before >= 0 && after >= 0) {
        EXPECT_LT(after - before, static_cast<long long>(text.size()) * 2);
    }
}

TEST(CMoxProfileIni, WritesGoToMapAndFile)
{
    qortest::TempDir dir;
    const std::string path = dir.file("w.ini");
    qortest::write_bytes(path, "[Disp]\r\nSize=11\r\n");
    CMoxProfileIni ini;
    ASSERT_TRUE(ini.ReadSection("Disp", path));
    EXPECT_TRUE(ini.WriteInt("Size", 14));
    EXPECT_TRUE(ini.WriteDouble("Scale", 1.5));
    EXPECT_TRUE(ini.WriteString("Name", "梁"));
    int n = 0;
    ini.GetInt("Size", n);
    EXPECT_EQ(n, 14);
    EXPECT_EQ(Sjis(qortest::read_bytes(path)), Sjis("[Disp]\r\nSize=14\r\nScale=1.500000\r\nName=梁\r\n"));

    CMoxProfileIni fresh;
    ASSERT_TRUE(fresh.ReadSection("Disp", path));
    double d = 0;
    fresh.GetDouble("Scale", d);
    EXPECT_EQ(d, 1.5);

    CMoxProfileIni nowhere;
    EXPECT_FALSE(nowhere.WriteString("k", "v"));  // no section or file remembered
}

TEST(CMoxProfileIni, CollectedWritesGoInOneWholeFileWrite)
{
    qortest::TempDir dir;
    const std::string path = dir.file("Kestrin.ini");
    qortest::write_bytes(path, "[Disp]\r\nFontType=1\r\n");
    CMoxProfileIni ini;
    ini.SetFile(path);
    ini.BeginWrites();
    ini.SetSection("Disp");
    EXPECT_TRUE(ini.WriteInt("FontType", 2));
    EXPECT_TRUE(ini.WriteString("FontName", "ＭＳ 明朝"));
    ini.SetSection("Mouse");
    EXPECT_TRUE(ini.WriteDouble("ZoomWheel", 1.25));
    int v = 0;
    double d = 0;
    EXPECT_TRUE(ini.GetDouble("ZoomWheel", d));  // the map at once
    EXPECT_EQ(d, 1.25);
    EXPECT_EQ(qortest::read_bytes(path), "[Disp]\r\nFontType=1\r\n");  // the file not yet
    ASSERT_TRUE(ini.CommitWrites());
    EXPECT_EQ(qortest::read_bytes(path), "[Disp]\r\nFontType=2\r\nFontName=ＭＳ 明朝\r\n[Mouse]\r\nZoomWheel=1.250000\r\n");
    ASSERT_TRUE(ini.ReadSection("Disp"));
    EXPECT_TRUE(ini.GetInt("FontType", v));
    EXPECT_EQ(v, 2);

    // A key that cannot be written fails the whole commit; the file stays.
    const std::string before = qortest::read_bytes(path);
    ini.BeginWrites();
    ini.SetSection("Disp");
    ini.WriteInt("FontType", 3);
    ini.WriteInt("x=y", 1);
    EXPECT_FALSE(ini.CommitWrites());
    EXPECT_EQ(qortest::read_bytes(path), before);
    // Collecting has ended: the next write goes to the file at once.
    EXPECT_TRUE(ini.WriteInt("FontType", 4));
    EXPECT_NE(qortest::read_bytes(path), before);
}

#include "kestrin/records/QorFileName.h"

#include "tests/support/test_support.h"

#include <cstring>
#include <string>
#include <vector>

using qortest::Sjis;
using qortest::TempDir;

namespace {

// A table of `count` records with the given names at their numbers.
CQorFileName make_table(int count, const std::vector<std::pair<int, std::string>>& names)
{
    std::vector<T_fil_name> recs(static_cast<std::size_t>(count));
    for (auto& r : recs) std::memset(r.fname, 0, sizeof r.fname);
    for (const auto& [no, name] : names) std::memcpy(recs[static_cast<std::size_t>(no)].fname, name.data(), name.size());
    CQorFileName t;
    t.SetRecords(recs.data(), count);
    return t;
}

}  // namespace

TEST(FileName, NumbersOutsideTheTableGiveEmptyName)
{
    CQorFileName t = make_table(640, {{0, "inp_kanri.dat"}, {639, "last.dat"}});
    EXPECT_EQ(t.GetFileName(-1), "");
    EXPECT_EQ(t.GetFileName(640), "");
    EXPECT_EQ(t.GetFileName(1000), "");
    EXPECT_EQ(t.GetFileName(639), "last.dat");
    EXPECT_EQ(t.GetFileName(0), "inp_kanri.dat");
}

TEST(FileName, KVariantAndExtensions)
{
    CQorFileName t = make_table(200, {{124, "abc.dat"}, {125, "def.dat"}, {12, "noext"}, {183, ""}, {100, "kj_spec.dat"}});
    t.SetKVariant(1);
    struct Case { int no; const char* ext; const char* want; };
    const Case cases[] = {
        {124, nullptr, "abcK.dat"},
        {124, ".adj", "abcK.adj"},
        {125, nullptr, "def.dat"},
        {12, nullptr, "noextK"},
        {183, nullptr, "kj_InpDatPnt.adj"},
        {183, ".dat", "kj_InpDatPnt.dat"},
        {100, ".adj", "kj_spec.adj"},
        {100, "bak", "kj_spec.bak"},
    };
    for (const Case& c : cases) EXPECT_EQ(t.GetFileName(c.no, c.ext), c.want) << c.no;
    t.SetKVariant(0);
    EXPECT_EQ(t.GetFileName(124), "abc.dat");

    CQorFileName u = make_table(200, {{183, "mine.adj"}});
    EXPECT_EQ(u.GetFileName(183), "mine.adj");
}

TEST(FileName, NameOfTwentyBytesIsReadBounded)
{
    // A record full to its 20 bytes followed by the next record's name.
    CQorFileName t = make_table(3, {{1, "abcdefghijklmnop.dat"}, {2, "next.dat"}});
    EXPECT_EQ(t.GetFileName(1), "abcdefghijklmnop.dat");
}

TEST(FileName, PathsHaveOneSeparator)
{
    CQorFileName t = make_table(200, {{100, "kj_spec.dat"}, {101, "\\lead.dat"}, {102, "柱表.dat"}});
    EXPECT_EQ(t.GetFilePath("job", 100), "job/kj_spec.dat");
    EXPECT_EQ(t.GetFilePath("job/", 100), "job/kj_spec.dat");
    EXPECT_EQ(t.GetFilePath("job\\", 100), "job/kj_spec.dat");
    EXPECT_EQ(t.GetFilePath("job/", 101), "job/lead.dat");
    EXPECT_EQ(t.GetFilePath("", 100), "kj_spec.dat");
    EXPECT_EQ(t.GetAdjFilePath("job", 100), "job/kj_spec.adj");
    EXPECT_EQ(Sjis(t.GetFilePath("表", 102)), Sjis("表/柱表.dat"));
}

TEST(FileName, LoadAndSaveKeepTheRememberedPath)
{
    TempDir d;
    CQorFileName t = make_table(640, {{100, "kj_spec.dat"}});
    t.SetPath("remembered");
    EXPECT_EQ(t.Save(d.path()), 0);
    EXPECT_EQ(qortest::read_bytes(d.file("file_name.dat")).size(), 12800u);
    CQorFileName u;
    EXPECT_EQ(u.Load(d.path()), 0);
    EXPECT_EQ(u.GetCount(), 640);
    EXPECT_EQ(u.GetFileName(100), "kj_spec.dat");
    EXPECT_EQ(u.GetPath(), "");
    EXPECT_EQ(t.GetPath(), "remembered");
    EXPECT_EQ(u.LoadFrom(d.path(), "other.dat"), -1);
    EXPECT_EQ(u.GetCount(), 0);
}

TEST(FileName, EmptyNameMakesNoReadableFile)
{
    TempDir d;
    CQorFileName t = make_table(10, {});
    std::string path = t.GetFilePath(d.path(), 5);
    TQorFile<T_fil_name> f;
    EXPECT_EQ(f.Read(path, -1, true), -1);
}

TEST(BuhPzmark, MarkTexts)
{
    T_buh_pzmark recs[2] = {};
    std::memcpy(recs[0].mark, "PZ1", 3);
    std::memcpy(recs[1].mark, "PZ2", 3);
    recs[1].count = 7;
    // A position name filling its 25 bytes is read bounded: the byte after it is not read.
    std::memcpy(recs[1].mark2, "1F-X1-Y1-abcdefghijklmnop", sizeof recs[1].mark2);
    recs[1].rsv_449[0] = 'Q';
    CQorBuhPzmark t;
    t.SetRecords(recs, 2);

    EXPECT_EQ(t.GetMarkText(0, 0), "PZ1");
    EXPECT_EQ(t.GetMarkText(0, 1), "1F-X1-Y1-abcdefghijklmnop");
    EXPECT_EQ(t.GetMarkText(1, 1), "PZ2");
    EXPECT_EQ(t.GetMarkText(2, 0), "");
    EXPECT_EQ(t.GetMarkText(3, 1), "");
    EXPECT_EQ(t.GetMarkText(0, 2), "");

    std::string text = "old";
    int qty = -5;
    EXPECT_FALSE(t.GetMark(2, 0, text, qty));
    EXPECT_EQ(text, "old");
    EXPECT_EQ(qty, -5);
    EXPECT_TRUE(t.GetMark(1, 1, text, qty));
    EXPECT_EQ(text, "PZ2");
    EXPECT_EQ(qty, 7);
}

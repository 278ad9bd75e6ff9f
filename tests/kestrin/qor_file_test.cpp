#include "kestrin/records/QorFile.h"

#include "inc/records/T_kj_diadetail.h"
#include "tests/support/test_support.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

using qortest::read_bytes;
using qortest::TempDir;
using qortest::write_bytes;

namespace {

struct Rec8 {
    unsigned char b[8];
};

Rec8 rec(char c)
{
    Rec8 r;
    for (auto& x : r.b) x = static_cast<unsigned char>(c);
    return r;
}

std::string bytes_of(char c, std::size_t n) { return std::string(n, c); }

std::string record_text(const Rec8& r) { return std::string(reinterpret_cast<const char*>(r.b), 8); }

// A table over Rec8 records with access to its records for the checks.
class Table : public TQorFile<Rec8> {
public:
    std::string At(int i) const { return record_text(*RecordAt(i)); }
};

}  // namespace

TEST(QorFileRead, WholeFileKeepsOnlyCompleteRecords)
{
    TempDir d;
    write_bytes(d.file("a.dat"), bytes_of('a', 8) + bytes_of('b', 8) + bytes_of('c', 4));
    Table t;
    EXPECT_EQ(t.Read(d.file("a.dat"), -1, true), 0);
    ASSERT_EQ(t.GetCount(), 2);
    EXPECT_EQ(t.At(0), bytes_of('a', 8));
    EXPECT_EQ(t.At(1), bytes_of('b', 8));
    EXPECT_EQ(t.GetPath(), d.file("a.dat"));
}

TEST(QorFileRead, CountedReadOfShortFileReadsTheRecordsItHolds)
{
    TempDir d;
    // Two and a half records: the half record is not read.
    write_bytes(d.file("a.dat"), bytes_of('a', 8) + bytes_of('b', 8) + bytes_of('c', 4));
    Table t;
    EXPECT_EQ(t.Read(d.file("a.dat"), 3, true), -3);
    ASSERT_EQ(t.GetCount(), 2);
    EXPECT_EQ(t.At(1), bytes_of('b', 8));

    EXPECT_EQ(t.Read(d.file("a.dat"), 2, true), 0);
    EXPECT_EQ(t.GetCount(), 2);

    // A count of ten million from a damaged management file over one record:
    // the array grows by that record only, behind those held.
    write_bytes(d.file("one.dat"), bytes_of('o', 8));
    EXPECT_EQ(t.Read(d.file("one.dat"), 10000000, false), -3);
    ASSERT_EQ(t.GetCount(), 3);
    EXPECT_EQ(t.At(2), bytes_of('o', 8));
    write_bytes(d.file("empty.dat"), "");
    EXPECT_EQ(t.Read(d.file("empty.dat"), 10000000, true), -3);
    EXPECT_EQ(t.GetCount(), 0);
}

TEST(QorFileRead, MissingFileOrFolderGivesMinusOne)
{
    TempDir d;
    Table t;
    Rec8 r = rec('x');
    t.SetRecords(&r, 1);
    EXPECT_EQ(t.Read(d.file("none.dat"), -1, true), -1);
    EXPECT_EQ(t.GetCount(), 0);
    EXPECT_EQ(t.GetPath(), d.file("none.dat"));
    // An empty file name leaves the folder itself: it is not a file.
    EXPECT_EQ(t.Read(d.path(), -1, true), -1);
    EXPECT_EQ(t.Read(d.path(), 0, true), -1);
    EXPECT_EQ(t.Read(d.file("none.dat"), 0, true), -1);
}

TEST(QorFileRead, CountZeroAndAppending)
{
    TempDir d;
    write_bytes(d.file("a.dat"), bytes_of('a', 16));
    Table t;
    EXPECT_EQ(t.Read(d.file("a.dat"), 0, true), 0);
    EXPECT_EQ(t.GetCount(), 0);
    EXPECT_EQ(t.Read(d.file("a.dat"), -1, false), 0);
    EXPECT_EQ(t.Read(d.file("a.dat"), 1, false), 0);
    EXPECT_EQ(t.GetCount(), 3);
}

TEST(QorFileRead, CaseInsensitiveFallback)
{
    TempDir d;
    write_bytes(d.file("KJ_SPEC.DAT"), bytes_of('a', 8));
    Table t;
    EXPECT_EQ(t.Read(d.file("kj_spec.dat"), -1, true), 0);
    EXPECT_EQ(t.GetCount(), 1);
}

TEST(QorFileReadOne, ReadsLeadingBytesIntoZeroRecord)
{
    TempDir d;
    write_bytes(d.file("a.dat"), "abcde");
    Table t;
    EXPECT_EQ(t.ReadOne(d.file("a.dat"), 3, true), 0);
    ASSERT_EQ(t.GetCount(), 1);
    EXPECT_EQ(t.At(0), std::string("abc") + std::string(5, '\0'));
    // Longer than the file: -2 and nothing appended.
    EXPECT_EQ(t.ReadOne(d.file("a.dat"), 6, false), -2);
    EXPECT_EQ(t.GetCount(), 1);
    EXPECT_EQ(t.ReadOne(d.file("b.dat"), 3, true), -1);
    EXPECT_EQ(t.GetCount(), 0);
}

TEST(QorFileReadOne, LengthBeyondRecordReadsOneRecord)
{
    TempDir d;
    write_bytes(d.file("a.dat"), bytes_of('a', 8) + bytes_of('b', 8));
    Table t;
    EXPECT_EQ(t.ReadOne(d.file("a.dat"), 12, true), 0);
    ASSERT_EQ(t.GetCount(), 1);
    EXPECT_EQ(t.At(0), bytes_of('a', 8));
}

TEST(QorFileWrite, OneRecordRewritesOnlyThatRecord)
{
    TempDir d;
    const std::string file = bytes_of('a', 8) + bytes_of('b', 8) + bytes_of('c', 8) + bytes_of('d', 8) + bytes_of('e', 8);
    write_bytes(d.file("a.dat"), file);
    Table t;
    Rec8 recs[5] = {rec('v'), rec('w'), rec('X'), rec('y'), rec('z')};
    t.SetRecords(recs, 5);
    EXPECT_EQ(t.Write(d.file("a.dat"), 2, -1, -1), 0);
    std::string want = file;
    want.replace(16, 8, bytes_of('X', 8));
    EXPECT_EQ(read_bytes(d.file("a.dat")), want);

    // A shorter length changes only the leading bytes of that record.
    recs[4] = rec('Z');
    t.SetRecords(recs, 5);
    EXPECT_EQ(t.Write(d.file("a.dat"), 4, 0, 3), 0);
    want.replace(32, 3, "ZZZ");
    EXPECT_EQ(read_bytes(d.file("a.dat")), want);
}

TEST(QorFileWrite, StartAtCountLeavesFileUntouched)
{
    TempDir d;
    write_bytes(d.file("a.dat"), "keep");
    Table t;
    Rec8 recs[2] = {rec('a'), rec('b')};
    t.SetRecords(recs, 2);
    EXPECT_EQ(t.Write(d.file("a.dat"), 2, -1, -1), -1);
    EXPECT_EQ(t.Write(d.file("a.dat"), 7, -1, -1), -1);
    EXPECT_EQ(read_bytes(d.file("a.dat")), "keep");
    EXPECT_EQ(t.GetPath(), d.file("a.dat"));
}

TEST(QorFileWrite, WholeArrayReplacesFile)
{
    TempDir d;
    write_bytes(d.file("a.dat"), bytes_of('o', 40));
    Table t;
    EXPECT_EQ(t.Write(d.file("a.dat"), -1, -1, -1), 0);
    EXPECT_EQ(read_bytes(d.file("a.dat")), "");

    Rec8 recs[3] = {rec('a'), rec('b'), rec('c')};
    t.SetRecords(recs, 3);
    // An end beyond the count writes every record and nothing else.
    EXPECT_EQ(t.Write(d.file("a.dat"), -1, 9, -1), 0);
    EXPECT_EQ(read_bytes(d.file("a.dat")), bytes_of('a', 8) + bytes_of('b', 8) + bytes_of('c', 8));
    EXPECT_EQ(t.Write(d.file("a.dat"), -1, 2, 2), 0);
    EXPECT_EQ(read_bytes(d.file("a.dat")), "aabb");
}

TEST(QorFileWrite, LengthPerRecordOfLargeRecords)
{
    TempDir d;
    TQorFile<T_kj_diadetail> t;
    T_kj_diadetail recs[2] = {};
    recs[0].type = 1;  // the first byte of each record, little-endian
    recs[1].type = 2;
    t.SetRecords(recs, 2);
    EXPECT_EQ(t.Write(d.file("dia.dat"), -1, -1, 100), 0);
    std::string got = read_bytes(d.file("dia.dat"));
    ASSERT_EQ(got.size(), 200u);
    EXPECT_EQ(got[0], 1);
    EXPECT_EQ(got[100], 2);
}

TEST(QorFileWrite, UnopenableTargetsKeepTheOldFile)
{
    TempDir d;
    Table t;
    Rec8 r = rec('a');
    t.SetRecords(&r, 1);
    EXPECT_EQ(t.Write(d.file("no/such/folder/a.dat"), -1, -1, -1), -2);
    EXPECT_EQ(t.Write(d.path(), -1, -1, -1), -2);
    EXPECT_EQ(t.Write("", 0, -1, -1), -2);
    EXPECT_FALSE(qortest::file_exists(d.file("no")));
}

TEST(QorFileRecords, CopySetCompare)
{
    Table t;
    EXPECT_EQ(t.CopyRecords(0), nullptr);
    Rec8 recs[2] = {rec('a'), rec('b')};
    EXPECT_EQ(t.SetRecords(recs, 0), 0);
    EXPECT_EQ(t.SetRecords(recs, 2), 2);
    EXPECT_EQ(t.SetRecords(recs, 0), 0);
    EXPECT_EQ(t.GetCount(), 2);

    // A block longer than the records has a zero-filled tail.
    std::unique_ptr<Rec8, decltype(&std::free)> block(t.CopyRecords(4), &std::free);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(record_text(block.get()[1]), bytes_of('b', 8));
    EXPECT_EQ(record_text(block.get()[3]), std::string(8, '\0'));
    std::unique_ptr<Rec8, decltype(&std::free)> all(t.CopyRecords(-1), &std::free);
    EXPECT_EQ(record_text(all.get()[0]), bytes_of('a', 8));

    struct Case { int index; bool valid; };
    for (const Case& c : {Case{-1, false}, Case{0, true}, Case{1, true}, Case{2, false}}) {
        EXPECT_EQ(t.IsValidIndex(c.index), c.valid) << c.index;
    }

    Table u, empty1, empty2;
    EXPECT_TRUE(empty1.IsEqual(empty2));
    u.SetRecords(recs, 1);
    EXPECT_FALSE(t.IsEqual(u));
    Rec8 other[2] = {rec('a'), rec('B')};
    u.SetRecords(other, 2);
    EXPECT_FALSE(t.IsEqual(u));
    u.SetRecords(recs, 2);
    EXPECT_TRUE(t.IsEqual(u));

    t.SetPath("x/y.dat");
    t.Clear();
    EXPECT_EQ(t.GetPath(), "");
    EXPECT_EQ(t.GetCount(), 0);
}

TEST(MoxVector, CheckedAccessAndGrowth)
{
    TMoxVector<Rec8> v;
    v.resize(2);
    EXPECT_EQ(record_text(v[1]), std::string(8, '\0'));
    try {
        (void)v[2];
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
    }
    try {
        v.resize(TMoxVector<Rec8>::max_size() + 1);
        FAIL() << "no exception";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "vector<T> too long");
    }
}

TEST(MoxVector, FileRoundTrip)
{
    TempDir d;
    TMoxVector<Rec8> v;
    v.push_back(rec('a'));
    v.push_back(rec('b'));
    EXPECT_EQ(v.WriteFile(d.file("v.dat")), 0);
    TMoxVector<Rec8> w;
    EXPECT_EQ(w.ReadFile(d.file("v.dat"), -1, true), 0);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(record_text(w[1]), bytes_of('b', 8));
    EXPECT_EQ(w.WriteFile(d.file("none/v.dat")), -2);
}

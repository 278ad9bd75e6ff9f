#include "mox/CMoxSteelMgr.h"

#include "tests/mox/master_support.h"

#include <cstring>
#include <string>
#include <vector>

using mastertest::row;

namespace {

struct Fixture {
    qortest::TempDir dir;
    std::string master = dir.path();
    CMoxSteelMgr mgr;
    Fixture()
    {
        mastertest::install_definition("鋼材マスター.ini", master);
        EXPECT_EQ(mgr.ReadDefinitionsFromIni(master, true), 0);
    }
    int pos(int id) const { return mgr.FindTableById(id); }
};

T_kzm_size size(std::int16_t group, std::int16_t inuse, std::vector<std::int16_t> s, double f1 = 0)
{
    T_kzm_size r{};
    for (std::size_t k = 0; k < s.size() && k < 6; ++k) r.s[k] = s[k];
    r.f[0] = f1;
    r.group = group;
    r.inuse = inuse;
    return r;
}

T_kzm_touroku kind_with_keys(const char* attrs, int kindType2 = 0)
{
    T_kzm_touroku k{};
    for (int c = 0; c < 6; ++c) {
        k.columnAttr[c][0] = attrs[c * 2];
        k.columnAttr[c][1] = attrs[c * 2 + 1];
    }
    k.kindType2 = static_cast<std::int16_t>(kindType2);
    return k;
}

}  // namespace

TEST(CMoxSteelMgr, DefinitionsGiveEighteenTablesWithTheirFieldMap)
{
    Fixture f;
    ASSERT_EQ(f.mgr.tables.size(), 18u);
    for (const CMoxDataTable& t : f.mgr.tables)
        EXPECT_EQ(static_cast<int>(t.fields.size()), CMoxSteelMgr::LayoutColumnCount(t.id)) << t.id;
    const CMoxDataTable& h = f.mgr.tables[static_cast<std::size_t>(f.pos(1))];
    EXPECT_EQ(h.fields[0].structIndex, 0);
    EXPECT_EQ(h.fields[5].structIndex, 5);
    EXPECT_EQ(h.fields[6].structIndex, 6);  // f1
    EXPECT_EQ(h.fields[7].structIndex, 7);  // f2
    EXPECT_EQ(f.mgr.definitionFileName, "鋼材マスター.ini");
}

TEST(CMoxSteelMgr, MissingMapKeyStillDefinesTheTableAndLeavesLaterMembersUnmapped)
{
    qortest::TempDir dir;
    std::string path = mastertest::install_definition("鋼材マスター.ini", dir.path());
    std::string text = qortest::read_bytes(path);
    const std::string key = "s3_2=";
    std::size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, key.size(), "xx_2=");
    qortest::write_bytes(path, text);
    CMoxSteelMgr mgr;
    ASSERT_EQ(mgr.ReadDefinitionsFromIni(dir.path(), true), 0);
    const int p = mgr.FindTableById(2);
    ASSERT_GE(p, 0);
    const CMoxDataTable& t = mgr.tables[static_cast<std::size_t>(p)];
    EXPECT_EQ(t.fields[1].structIndex, 1);
    EXPECT_EQ(t.fields[2].structIndex, -1);
    EXPECT_EQ(t.fields[5].structIndex, -1);
}

TEST(CMoxSteelMgr, TenthsAndWholeNumberColumnsRoundSymmetrically)
{
    Fixture f;
    // Table 1: s1..s5 tenths, s6 whole number.
    struct Case {
        const char* text;
        int tenths;        // s1 from the text
        const char* back;  // s1 written back
        int whole;         // s6 from the text
    };
    const Case cases[] = {
        {"3.2", 32, "3.200000", 3},   {"4.5", 45, "4.500000", 4},       {"9.96", 100, "10.000000", 10},
        {"12.35", 123, "12.300000", 12}, {"12.36", 123, "12.300000", 12}, {"-1.25", -12, "-1.200000", -1},
        {"abc", 0, "0.000000", 0},    {"2.6", 26, "2.600000", 3},       {"2.5", 25, "2.500000", 2},
        {"2.59", 26, "2.600000", 2},  {"-0.7", -7, "-0.700000", -1},    {"-3", -30, "-3.000000", -3},
        {"-2.5", -25, "-2.500000", -2}, {"3276.7", 32767, "3276.700000", 3277},
    };
    const int p = f.pos(1);
    for (const Case& c : cases) {
        T_kzm_size r;
        ASSERT_TRUE(f.mgr.RowToSizeRecord(p, row({c.text, "0", "0", "0", "0", c.text, "1.5", "2", "3", "4", "1"}), r))
            << c.text;
        EXPECT_EQ(r.s[0], c.tenths) << c.text;
        EXPECT_EQ(r.s[5], c.whole) << c.text;
        EXPECT_EQ(double(r.f[0]), 1.5);
        EXPECT_EQ(r.group, 4);
        EXPECT_EQ(r.inuse, 1);
        CMoxDataRecord back;
        ASSERT_TRUE(f.mgr.SizeRecordToRow(p, r, back));
        ASSERT_EQ(back.values.size(), 11u);
        EXPECT_EQ(back.values[0], c.back) << c.text;
        EXPECT_EQ(back.values[5], std::to_string(c.whole));
        EXPECT_EQ(back.values[6], "1.500000");
    }
}

TEST(CMoxSteelMgr, ValuesBeyondSixteenBitsAreRefused)
{
    Fixture f;
    const char* bad[] = {"3276.8", "-3276.9", "5000"};
    for (const char* t : bad) {
        T_kzm_size r;
        std::memset(&r, 0x55, sizeof r);
        EXPECT_FALSE(f.mgr.RowToSizeRecord(f.pos(15), row({t, "0", "1", "1"}), r)) << t;
        EXPECT_EQ(r.s[0], 0) << "record cleared";
    }
    T_kzm_size r;
    EXPECT_TRUE(f.mgr.RowToSizeRecord(f.pos(15), row({"-3276.8", "0", "1", "1"}), r));
    EXPECT_EQ(r.s[0], -32768);
    // An integer column and the registry number overflow the same way.
    EXPECT_FALSE(f.mgr.RowToSizeRecord(f.pos(20), row({"40000", "1", "0", "1", "1"}), r));
    EXPECT_FALSE(f.mgr.RowToSizeRecord(f.pos(20), row({"16", "1", "0", "70000", "1"}), r));
    // A row that cannot be converted fails the record rebuild.
    const int p = f.pos(15);
    f.mgr.AddRecord(p, row({"3276.8", "0", "1", "1"}));
    EXPECT_EQ(f.mgr.RowsToSizeTable(p), 2);
    EXPECT_EQ(f.mgr.WriteSizeTables(15, f.master, true), -2);
}

TEST(CMoxSteelMgr, LayoutsOfTheOtherTables)
{
    Fixture f;
    T_kzm_size r;
    // Table 15: three texts give an all-zero record; five use the first four.
    EXPECT_TRUE(f.mgr.RowToSizeRecord(f.pos(15), row({"9", "1", "2"}), r));
    EXPECT_EQ(mastertest::bytes_of(r), std::string(76, '\0'));
    EXPECT_TRUE(f.mgr.RowToSizeRecord(f.pos(15), row({"9", "1.25", "2", "1", "77"}), r));
    EXPECT_EQ(r.s[0], 90);
    EXPECT_EQ(double(r.f[6]), 1.25);
    EXPECT_EQ(r.group, 2);
    EXPECT_EQ(r.inuse, 1);
    // Table 7 reads s6 as tenths.
    EXPECT_TRUE(f.mgr.RowToSizeRecord(f.pos(7), row({"1", "1", "1", "1", "1", "2.6", "0", "0", "0", "1", "1"}), r));
    EXPECT_EQ(r.s[5], 26);
    // Tables 16, 17, 18 read and write s1 as an integer.
    for (int id : {16, 17, 18}) {
        const int n = CMoxSteelMgr::LayoutColumnCount(id);
        std::vector<std::string> texts(static_cast<std::size_t>(n), "1");
        texts[0] = "16.7";
        EXPECT_TRUE(f.mgr.RowToSizeRecord(f.pos(id), row(texts), r));
        EXPECT_EQ(r.s[0], 16) << id;
        CMoxDataRecord back;
        f.mgr.SizeRecordToRow(f.pos(id), r, back);
        EXPECT_EQ(back.values[0], "16") << id;
        EXPECT_EQ(static_cast<int>(back.values.size()), n);
    }
}

TEST(CMoxSteelMgr, TableWithoutLayoutClearsAndReports)
{
    Fixture f;
    const int p = f.pos(29);
    f.mgr.tables[static_cast<std::size_t>(p)].id = 4;
    T_kzm_size r;
    std::memset(&r, 0x33, sizeof r);
    EXPECT_FALSE(f.mgr.RowToSizeRecord(p, row({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}), r));
    EXPECT_EQ(mastertest::bytes_of(r), std::string(76, '\0'));
    CMoxDataRecord old = row({"left", "over"});
    EXPECT_FALSE(f.mgr.SizeRecordToRow(p, size(1, 1, {10}), old));
    EXPECT_TRUE(old.values.empty());
    // Its records still give rows, without texts.
    f.mgr.Sizes(p).push_back(size(1, 1, {10}));
    EXPECT_EQ(f.mgr.SizeTableToRows(p), 0);
    ASSERT_EQ(f.mgr.RecordCount(p), 1);
    EXPECT_TRUE(f.mgr.tables[static_cast<std::size_t>(p)].records[0].values.empty());
}

TEST(CMoxSteelMgr, RecordDimsOnlyForInUseRecordsOfTheCode)
{
    Fixture f;
    auto& v = f.mgr.Sizes(f.pos(10));
    v.push_back(size(5, 1, {1000, 500, 50, 75, 0, 0}));
    v.push_back(size(5, 0, {2000, 500, 50, 75, 0, 0}));
    v.push_back(size(4, 1, {3000, 500, 50, 75, 0, 0}));
    std::int16_t d[6] = {};
    std::string text = "x";
    EXPECT_EQ(f.mgr.GetSizeRecordDims(1005, 0, d, text), 0);
    EXPECT_EQ(d[0], 1000);
    EXPECT_EQ(d[3], 75);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(f.mgr.GetSizeRecordDims(1005, 1, d, text), -1);
    EXPECT_EQ(f.mgr.GetSizeRecordDims(1005, 2, d, text), -1);
    EXPECT_EQ(f.mgr.GetSizeRecordDims(1005, 3, d, text), -1);
    EXPECT_EQ(f.mgr.GetSizeRecordDims(1005, -1, d, text), -1);
    EXPECT_EQ(f.mgr.GetSizeRecordDims(405, 0, d, text), -1);
}

TEST(CMoxSteelMgr, FindS3ByS1TakesTheLastMatch)
{
    Fixture f;
    EXPECT_EQ(f.mgr.FindS3ByS1(false, 16), 13);
    auto& v = f.mgr.Sizes(f.pos(16));
    v.push_back(size(1, 1, {16, 0, 20}));
    v.push_back(size(1, 1, {20, 0, 24}));
    v.push_back(size(1, 1, {16, 0, 22}));
    EXPECT_EQ(f.mgr.FindS3ByS1(false, 16), 22);
    EXPECT_EQ(f.mgr.FindS3ByS1(false, 12), 13);
    EXPECT_EQ(f.mgr.FindS3ByS1(true, 16), 13);
}

TEST(CMoxSteelMgr, SortOrder)
{
    const T_kzm_touroku k = kind_with_keys("NK" "N " "KN" "  " "  " "  ");
    const T_kzm_size a = size(1, 1, {500, 100, 30});
    const T_kzm_size b = size(2, 1, {100, 100, 10});
    EXPECT_TRUE(CMoxSteelMgr::CompareSizeRecords(a, b, k));
    EXPECT_FALSE(CMoxSteelMgr::CompareSizeRecords(b, a, k));
    // Column 2 has no K: records differing only there are equal.
    const T_kzm_size c = size(1, 1, {500, 999, 30});
    EXPECT_FALSE(CMoxSteelMgr::CompareSizeRecords(a, c, k));
    EXPECT_FALSE(CMoxSteelMgr::CompareSizeRecords(c, a, k));
    // Key columns in order: s1, then s3.
    EXPECT_TRUE(CMoxSteelMgr::CompareSizeRecords(size(1, 1, {500, 0, 20}), a, k));
    EXPECT_TRUE(CMoxSteelMgr::CompareSizeRecords(size(1, 1, {400, 0, 90}), a, k));
    // Kinds of sort type 2 and 5 put s1 = s2 first.
    const T_kzm_touroku sq = kind_with_keys("NK" "NK" "  " "  " "  " "  ", 2);
    EXPECT_TRUE(CMoxSteelMgr::CompareSizeRecords(size(1, 1, {900, 900}), size(1, 1, {100, 200}), sq));
    EXPECT_FALSE(CMoxSteelMgr::CompareSizeRecords(size(1, 1, {900, 900}), size(1, 1, {100, 200}), k));
    // Negative values compare as signed.
    EXPECT_TRUE(CMoxSteelMgr::CompareSizeRecords(size(1, 1, {-5}), size(1, 1, {5}), k));
}

TEST(CMoxSteelMgr, BinaryFilesRoundTripAndMissingFileStopsTheWalk)
{
    Fixture f;
    const int p = f.pos(6);
    f.mgr.AddRecord(p, row({"60.5", "3.2", "4.52", "5.76", "0.19", "7", "1"}));
    f.mgr.AddRecord(p, row({"48.6", "2.3", "2.62", "3.34", "0.15", "7", "0"}));
    EXPECT_EQ(f.mgr.WriteSizeTables(6, f.master, true), 0);
    const std::string bytes = qortest::read_bytes(f.master + "kzm_size06.mas");
    ASSERT_EQ(bytes.size(), 2u * 76u);

    CMoxSteelMgr back;
    ASSERT_EQ(back.ReadDefinitionsFromIni(f.master, true), 0);
    EXPECT_EQ(back.ReadSizeTables(6, f.master, true), 0);
    ASSERT_EQ(back.Sizes(p).size(), 2u);
    EXPECT_EQ(back.Sizes(p)[0].s[0], 605);
    EXPECT_EQ(double(back.Sizes(p)[0].f[0]), 4.52);
    EXPECT_EQ(back.Sizes(p)[1].inuse, 0);
    ASSERT_EQ(back.RecordCount(p), 2);
    EXPECT_EQ(back.tables[static_cast<std::size_t>(p)].records[0].values[0], "60.500000");
    // The whole walk stops at the first table whose file is missing (table 1).
    EXPECT_EQ(back.ReadBinaryFiles(f.master, 0), 1);
    EXPECT_EQ(back.ReadSizeTables(99, f.master, false), 1);
    // Every table written gives every file, empty ones too.
    EXPECT_EQ(f.mgr.WriteBinaryFiles(f.master, false), 0);
    EXPECT_EQ(back.ReadBinaryFiles(f.master, 0), 0);
    EXPECT_EQ(back.Sizes(p).size(), 2u);
    EXPECT_EQ(qortest::read_bytes(f.master + "kzm_size01.mas").size(), 0u);
    // A folder that does not exist cannot be written.
    EXPECT_EQ(f.mgr.WriteSizeTables(6, f.master + "none/", false), 1);
}

TEST(CMoxSteelMgr, MergeReplacesEqualKeysAndAppendsNewOnes)
{
    Fixture f;
    CMoxSteelMgr job;
    ASSERT_EQ(job.ReadDefinitionsFromIni(f.master, true), 0);
    const int p = f.pos(5);
    auto& set = f.mgr.Sizes(p);
    set.push_back(size(1, 1, {1000, 1000, 90}, 10.0));
    set.push_back(size(2, 1, {1000, 1000, 90}, 20.0));
    auto& js = job.Sizes(p);
    js.push_back(size(1, 1, {1000, 1000, 90, 7}, 11.0));  // same key (s1..s3)
    js.push_back(size(1, 1, {500, 500, 60}, 12.0));       // new
    js.push_back(size(1, 0, {700, 700, 60}, 13.0));       // not in use: ignored
    js.push_back(size(3, 1, {800, 800, 60}, 14.0));       // other kind: ignored
    const int keys[6] = {1, 1, 1, 0, 0, 0};
    EXPECT_EQ(f.mgr.MergeSizeTable(job, 501, keys, false), 0);
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(double(set[0].f[0]), 10.0);
    // The job size appended before now matches itself and is replaced.
    EXPECT_EQ(f.mgr.MergeSizeTable(job, 501, keys, true), 0);
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(double(set[0].f[0]), 11.0);
    EXPECT_EQ(double(set[1].f[0]), 20.0);
    const T_kzm_touroku k = kind_with_keys("NKNKNK      ");
    f.mgr.SortSizeTable(k, 501);
    EXPECT_EQ(set[0].s[0], 500);
    EXPECT_EQ(set[2].group, 2);
}

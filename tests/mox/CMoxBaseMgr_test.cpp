#include "mox/CMoxBaseMgr.h"

#include "tests/mox/master_support.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using mastertest::row;

namespace {

const char* const kFiles[5] = {"柱脚マスター.ini", "ブレースマスター.ini", "ピースマスター.ini", "スリーブマスター.ini",
                               "タイコマスター.ini"};

struct Fixture {
    qortest::TempDir dir;
    std::string master = dir.path();
    CMoxBaseMgr mgr;
    explicit Fixture(int kind) : mgr(kind)
    {
        mastertest::install_definition(kFiles[kind], master);
        EXPECT_EQ(mgr.ReadDefinitionsFromIni(master, true), 0);
    }
    int pos(int id) const { return mgr.FindTableById(id); }
    // A full row of table `id` with every text "0" and some texts replaced.
    CMoxDataRecord full(int id, std::vector<std::pair<int, std::string>> set) const
    {
        std::vector<std::string> t(static_cast<std::size_t>(CMoxBaseMgr::LayoutColumnCount(mgr.kind, id)), "0");
        for (auto& [k, v] : set) t[static_cast<std::size_t>(k)] = v;
        return row(t);
    }
    T_kzm_base convert(int id, std::vector<std::pair<int, std::string>> set, bool expect = true) const
    {
        T_kzm_base r;
        EXPECT_EQ(mgr.RowToBaseRecord(pos(id), full(id, std::move(set)), r), expect);
        return r;
    }
    std::vector<std::string> back(int id, const T_kzm_base& r) const
    {
        CMoxDataRecord out;
        EXPECT_TRUE(mgr.BaseRecordToRow(pos(id), r, out));
        return out.values;
    }
};

std::string bytes(const T_kzm_base& r) { return mastertest::bytes_of(r); }

}  // namespace

TEST(CMoxBaseMgr, EveryKindDefinesItsTablesWithTheirColumnCounts)
{
    const int counts[5][13] = {{23, 21, 16, 15, 19, 16, 20, 20, 20, 21, 13, 13, 12},
                               {17, 17, 18, 18, 19, 20, 18},
                               {15, 15},
                               {10, 11, 8, 10, 9},
                               {9, 10, 6, 9}};
    const int tables[5] = {13, 7, 2, 5, 4};
    for (int k = 0; k < 5; ++k) {
        Fixture f(k);
        EXPECT_EQ(f.mgr.definitionFileName, kFiles[k]);
        ASSERT_EQ(static_cast<int>(f.mgr.tables.size()), tables[k]) << k;
        for (int id = 0; id < tables[k]; ++id) {
            EXPECT_EQ(CMoxBaseMgr::LayoutColumnCount(k, id), counts[k][id]) << k << "/" << id;
            EXPECT_EQ(static_cast<int>(f.mgr.tables[static_cast<std::size_t>(f.pos(id))].fields.size()),
                      counts[k][id]);
        }
        EXPECT_EQ(CMoxBaseMgr::LayoutColumnCount(k, tables[k]), 0);
    }
}

TEST(CMoxBaseMgr, ConversionCodesRoundSymmetricallyAndComeBack)
{
    Fixture f(0);
    // Table 0: column 0 s1 D, 5 syo0 R, 19 syo14 I, 4 f F; table 8: column 1 s2 M.
    struct Case {
        int table, column;
        const char* text;
        int stored;
        const char* back;
    };
    const Case cases[] = {
        {0, 5, "12.6", 13, "13"},   {0, 5, "12.59", 12, "12"},          {0, 5, "20.5", 20, "20"},
        {0, 5, "-3", -3, "-3"},     {0, 5, "-2.5", -2, "-2"},           {0, 0, "12.3", 123, "12.300000"},
        {0, 0, "12.37", 124, "12.400000"}, {0, 0, "20.5", 205, "20.500000"}, {0, 0, "-3", -30, "-3.000000"},
        {8, 1, "12.7", 120, "12"},  {0, 19, "12.7", 12, "12"},          {0, 19, "abc", 0, "0"},
    };
    for (const Case& c : cases) {
        const T_kzm_base r = f.convert(c.table, {{c.column, c.text}});
        std::int16_t v = 0;
        const int off = c.column == 0 ? 0 : c.column == 1 ? 2 : c.column == 5 ? 72 : 72 + 28;
        std::memcpy(&v, reinterpret_cast<const char*>(&r) + off, 2);
        EXPECT_EQ(v, c.stored) << c.text;
        EXPECT_EQ(f.back(c.table, r)[static_cast<std::size_t>(c.column)], c.back) << c.text;
    }
    // M writes a stored 125 back as 12.
    T_kzm_base m{};
    m.s2 = 125;
    EXPECT_EQ(f.back(8, m)[1], "12");
    // Beyond 16 bits is refused with a cleared record.
    for (auto [col, text] : {std::pair{0, "3276.8"}, {5, "40000"}, {19, "-40000"}}) {
        const T_kzm_base r = f.convert(0, {{col, text}, {22, "name"}}, false);
        EXPECT_EQ(bytes(r), std::string(152, '\0')) << text;
    }
    EXPECT_EQ(f.convert(0, {{0, "3276.7"}}).s1, 32767);
}

TEST(CMoxBaseMgr, ColumnBaseTableZeroOrderAndShortRows)
{
    Fixture f(0);
    const T_kzm_base r = f.convert(0, {{2, "TYPE-A"}, {4, "12.5"}, {5, "1"}, {6, "2"}, {7, "3"}, {8, "4"},
                                       {20, "7"}, {21, "8"}, {22, "NAME"}});
    EXPECT_EQ(r.syo[0], 1);
    EXPECT_EQ(r.syo[8], 2);
    EXPECT_EQ(r.syo[1], 3);
    EXPECT_EQ(r.syo[9], 4);
    EXPECT_EQ(r.extra1, 7);
    EXPECT_EQ(r.extra2, 8);
    EXPECT_EQ(std::string(r.s3), "TYPE-A");
    EXPECT_EQ(double(r.f[0]), 12.5);
    const auto texts = f.back(0, r);
    ASSERT_EQ(texts.size(), 23u);
    EXPECT_EQ(texts[5], "1");
    EXPECT_EQ(texts[6], "2");
    EXPECT_EQ(texts[7], "3");
    EXPECT_EQ(texts[8], "4");
    EXPECT_EQ(texts[4], "12.500000");
    EXPECT_EQ(texts[22], "NAME");
    // 22 texts: all zero; 25 texts: the first 23 taken.
    T_kzm_base z;
    EXPECT_TRUE(f.mgr.RowToBaseRecord(f.pos(0), row(std::vector<std::string>(22, "5")), z));
    EXPECT_EQ(bytes(z), std::string(152, '\0'));
    EXPECT_TRUE(f.mgr.RowToBaseRecord(f.pos(0), row(std::vector<std::string>(25, "5")), z));
    EXPECT_EQ(z.s1, 50);
}

TEST(CMoxBaseMgr, TextsAreCutBeforeADoubleByteCharacter)
{
    Fixture f(0);
    // 30 bytes keep 23, byte 135 stays zero.
    T_kzm_base r = f.convert(0, {{22, std::string(30, 'N')}});
    EXPECT_EQ(std::string(r.basename, 23), std::string(23, 'N'));
    EXPECT_EQ(r.basename[23], '\0');
    // 22 ASCII bytes and a double-byte character: the character does not fit.
    const std::string wide = std::string(22, 'A') + "\x82\xa0";
    r = f.convert(0, {{22, wide}});
    EXPECT_EQ(f.back(0, r)[22], std::string(22, 'A'));
    // s3 (T9) of 8 bytes plus a double-byte character.
    r = f.convert(0, {{2, std::string(8, 'B') + "\x82\xa0"}});
    EXPECT_EQ(f.back(0, r)[2], std::string(8, 'B'));
    // Taiko s3 T10 fills the slot without a terminator; sleeve names keep 11.
    Fixture t(4);
    r = t.convert(0, {{2, "ABCDEFGHIJKL"}, {8, "12345678901"}});
    EXPECT_EQ(std::string(r.s3, 10), "ABCDEFGHIJ");
    EXPECT_EQ(r.s4, 0);
    EXPECT_EQ(t.back(0, r)[2], "ABCDEFGHIJ");
    EXPECT_EQ(t.back(0, r)[8], "1234567890");
    r = t.convert(2, {{5, "12345678901"}});
    EXPECT_EQ(t.back(2, r)[5], "12345678901");
    Fixture s(3);
    r = s.convert(2, {{7, "ABCDEFGHIJKLMNO"}});
    EXPECT_EQ(s.back(2, r)[7], "ABCDEFGHIJK");
}

TEST(CMoxBaseMgr, BraceSubnameAndLayouts)
{
    Fixture f(1);
    T_kzm_base r = f.convert(2, {{17, "SHORT123"}});
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r) + 102), "SHORT123");
    EXPECT_EQ(r.basename[0], '\0');
    r = f.convert(2, {{17, "ABCDEFGHIJWXYZ"}});
    EXPECT_EQ(std::string(r.basename), "WXYZ");
    EXPECT_EQ(f.back(2, r)[17], "ABCDEFGHIJWXYZ");
    r = f.convert(2, {{17, std::string(60, 'Q')}});
    EXPECT_EQ(reinterpret_cast<const char*>(&r)[151], '\0');
    EXPECT_EQ(f.back(2, r)[17], std::string(49, 'Q'));
    // Table 0: M and D columns.
    r = f.convert(0, {{1, "8.9"}, {9, "2.35"}});
    EXPECT_EQ(r.s2, 80);
    EXPECT_EQ(r.syo[0], 23);
    EXPECT_EQ(f.back(0, r)[1], "8");
    EXPECT_EQ(f.back(0, r)[9], "2.300000");
    // Table 5 fills s5, s6 and no s3; table 4 fills s3 and no s5, s6.
    r = f.convert(5, {{3, "4"}, {4, "5"}});
    EXPECT_EQ(r.s5, 4);
    EXPECT_EQ(r.s6, 5);
    EXPECT_EQ(r.s3[0], '\0');
    r = f.convert(4, {{2, "X"}, {3, "2"}});
    EXPECT_EQ(r.s3[0], 'X');
    EXPECT_EQ(r.s4, 2);
    EXPECT_EQ(r.s5, 0);
    // A short row of table 0.
    EXPECT_TRUE(f.mgr.RowToBaseRecord(f.pos(0), row(std::vector<std::string>(16, "1")), r));
    EXPECT_EQ(bytes(r), std::string(152, '\0'));
}

TEST(CMoxBaseMgr, PieceSleeveAndTaikoLayouts)
{
    Fixture p(2);
    T_kzm_base r = p.convert(0, {{0, "12.5"}, {4, "14"}});
    EXPECT_EQ(r.s1, 125);
    EXPECT_EQ(r.s6, 14);
    EXPECT_EQ(p.back(0, r)[0], "12.500000");
    EXPECT_TRUE(p.mgr.RowToBaseRecord(p.pos(0), row(std::vector<std::string>(14, "1")), r));
    EXPECT_EQ(bytes(r), std::string(152, '\0'));

    Fixture s(3);
    r = s.convert(0, {{2, "3.2"}});
    EXPECT_EQ(r.s4, 32);
    EXPECT_EQ(s.back(0, r)[2], "3.200000");
    r = s.convert(4, {{2, "6"}, {5, "1.5"}, {7, "2.5"}});
    EXPECT_EQ(r.s6, 6);
    EXPECT_EQ(r.s3[0], '\0');
    EXPECT_EQ(double(r.f[1]), 1.5);
    EXPECT_EQ(double(r.f[0]), 2.5);
    r = s.convert(3, {{3, "4.5"}});
    EXPECT_EQ(r.s4, 40);
    EXPECT_EQ(s.back(3, r)[3], "4");

    Fixture t(4);
    r = t.convert(0, {{0, "12.6"}, {6, "4.9"}});
    EXPECT_EQ(r.s1, 13);
    EXPECT_EQ(r.syo[0], 40);
    EXPECT_EQ(t.back(0, r)[0], "13");
    EXPECT_EQ(t.back(0, r)[6], "4");
    r = t.convert(2, {{0, "1"}, {1, "2"}, {2, "T"}, {3, "5"}, {4, "1.5"}, {5, "N"}});
    EXPECT_EQ(r.s5, 5);
    EXPECT_EQ(double(r.f[0]), 1.5);
    EXPECT_EQ(std::string(r.basename), "N");
    EXPECT_TRUE(t.mgr.RowToBaseRecord(t.pos(2), row({"1", "2", "3", "4", "5"}), r));
    EXPECT_EQ(bytes(r), std::string(152, '\0'));
}

TEST(CMoxBaseMgr, TableOfShapeClassByKindAndMode)
{
    Fixture b(1);
    EXPECT_EQ(b.mgr.GetTableId(b.mgr.TableOfShapeClass(28)), 2);
    EXPECT_EQ(b.mgr.GetTableId(b.mgr.TableOfShapeClass(38)), 4);
    b.mgr.mode = 1;
    EXPECT_EQ(b.mgr.GetTableId(b.mgr.TableOfShapeClass(28)), 3);
    EXPECT_EQ(b.mgr.GetTableId(b.mgr.TableOfShapeClass(38)), 5);
    EXPECT_EQ(b.mgr.GetTableId(b.mgr.TableOfShapeClass(26)), 0);
    Fixture p(2);
    p.mgr.mode = 1;
    EXPECT_EQ(p.mgr.GetTableId(p.mgr.TableOfShapeClass(40)), 1);
    Fixture s(3);
    for (int c : {32, 66, 68}) EXPECT_EQ(s.mgr.GetTableId(s.mgr.TableOfShapeClass(c)), 0);
    EXPECT_EQ(s.mgr.TableOfShapeClass(35), -1);
    // Tables listed as IDs 1, 0: ID 0 is at position 1.
    std::swap(s.mgr.tables[0], s.mgr.tables[1]);
    EXPECT_EQ(s.mgr.TableOfShapeClass(32), 1);
}

TEST(CMoxBaseMgr, UnknownTableIdClearsAndReports)
{
    Fixture f(4);
    f.mgr.tables[0].id = 9;
    T_kzm_base r;
    std::memset(&r, 0x41, sizeof r);
    EXPECT_FALSE(f.mgr.RowToBaseRecord(0, row(std::vector<std::string>(20, "1")), r));
    EXPECT_EQ(bytes(r), std::string(152, '\0'));
    CMoxDataRecord old = row({"left"});
    EXPECT_FALSE(f.mgr.BaseRecordToRow(0, r, old));
    EXPECT_TRUE(old.values.empty());
    f.mgr.AddRecord(0, row(std::vector<std::string>(20, "1")));
    EXPECT_EQ(f.mgr.BuildRecords(0), 2);
    EXPECT_EQ(f.mgr.WriteTableFiles(-1, f.master, true), -2);
}

TEST(CMoxBaseMgr, BinaryFilesReadAndWrite)
{
    Fixture f(3);
    // Empty vectors give one empty file per table.
    EXPECT_EQ(f.mgr.WriteTableFiles(-1, f.master, false), 0);
    for (int i = 0; i < 5; ++i) {
        const std::string file = f.master + "kzb_slv0" + std::to_string(i) + ".mas";
        EXPECT_EQ(qortest::read_bytes(file).size(), 0u);
    }
    // A short row is written as 152 zero bytes.
    f.mgr.AddRecord(f.pos(1), row({"1"}));
    f.mgr.AddRecord(f.pos(1), f.full(1, {{0, "100"}, {2, "S3"}, {10, "SLEEVE"}}));
    EXPECT_EQ(f.mgr.WriteTableFiles(33, f.master, true), 0);
    const std::string b = qortest::read_bytes(f.master + "kzb_slv01.mas");
    ASSERT_EQ(b.size(), 304u);
    EXPECT_EQ(b.substr(0, 152), std::string(152, '\0'));
    EXPECT_EQ(f.mgr.WriteTableFiles(35, f.master, true), 1);

    CMoxBaseMgr back(3);
    ASSERT_EQ(back.ReadDefinitionsFromIni(f.master, true), 0);
    EXPECT_EQ(back.ReadBinaryFiles(f.master, 1), 0);
    ASSERT_EQ(back.Records(f.pos(1)).size(), 2u);
    ASSERT_EQ(back.RecordCount(f.pos(1)), 2);
    EXPECT_EQ(back.tables[static_cast<std::size_t>(f.pos(1))].records[1].values[10], "SLEEVE");
    std::int16_t v[6] = {0, 0, 77, 0, 0, 0};
    std::string text, name;
    EXPECT_EQ(back.GetRowTexts(33, 1, v, text, name), 0);
    EXPECT_EQ(v[0], 100);
    EXPECT_EQ(v[2], 77);
    EXPECT_EQ(text, "S3");
    EXPECT_EQ(name, "SLEEVE");
    EXPECT_EQ(back.GetRowValues(33, 2, v, text), -1);
    EXPECT_EQ(back.GetRowValues(35, 0, v, text), -1);
    // The third file missing: the first two tables stay loaded.
    std::remove((f.master + "kzb_slv02.mas").c_str());
    CMoxBaseMgr partial(3);
    ASSERT_EQ(partial.ReadDefinitionsFromIni(f.master, true), 0);
    EXPECT_EQ(partial.ReadTableFiles(-1, f.master, false), 1);
    EXPECT_EQ(partial.Records(1).size(), 2u);
}

TEST(CMoxBaseMgr, RowValuesOfTaikos)
{
    Fixture t(4);
    T_kzm_base r = t.convert(1, {{0, "1"}, {3, "4"}, {2, " TX "}});
    t.mgr.Records(t.pos(1)).push_back(r);
    r.f[1] = 2.0;
    t.mgr.Records(t.pos(1)).push_back(r);
    std::int16_t v[6] = {};
    std::string text;
    EXPECT_EQ(t.mgr.GetRowValues(36, 0, v, text), 0);
    EXPECT_EQ(v[3], 0);
    EXPECT_EQ(text, "TX");
    EXPECT_EQ(t.mgr.GetRowValues(36, 1, v, text), 0);
    EXPECT_EQ(v[3], 4);
}

TEST(CMoxBaseMgr, FieldMapFromTheDefinitionFile)
{
    Fixture f(2);
    // Pieces have s1 and s2 but no s3 column: two members mapped.
    const CMoxDataTable& t = f.mgr.tables[0];
    EXPECT_EQ(t.fields[0].structIndex, 0);
    EXPECT_EQ(t.fields[1].structIndex, 1);
    EXPECT_EQ(t.fields[2].structIndex, -1);
    // A coefficient, and a name the table lacks.
    const std::string path = f.master + qor::cp932::to_utf8("ピースマスター.ini");
    std::string text = qortest::read_bytes(path);
    const std::string s1 = "s1_2=" + std::string("記号1");
    text.replace(text.find(s1), s1.size(), s1 + "*10");
    const std::string s1a = "s1_1=" + std::string("記号1");
    text.replace(text.find(s1a), s1a.size(), "s1_1=none");
    qortest::write_bytes(path, text);
    CMoxBaseMgr m(2);
    ASSERT_EQ(m.ReadDefinitionsFromIni(f.master, true), 0);
    EXPECT_EQ(m.tables[1].fields[0].structIndex, 0);
    EXPECT_EQ(m.tables[1].fields[0].coefficient, 10);
    const std::string file = f.master + "ピースマスター.ini";  // the path as the code names it
    EXPECT_EQ(m.OnIniTableDefined(file, 0, m.tables[0]), 2);
    EXPECT_EQ(m.OnIniTableDefined(file, 1, m.tables[1]), 1);
}

TEST(CMoxBaseMgr, EveryTableOfEveryKindRoundTripsThroughItsFile)
{
    for (int k = 0; k < 5; ++k) {
        Fixture f(k);
        for (int p = 0; p < static_cast<int>(f.mgr.tables.size()); ++p) {
            const int id = f.mgr.GetTableId(p);
            const int n = CMoxBaseMgr::LayoutColumnCount(k, id);
            std::vector<std::string> texts;
            for (int c = 0; c < n; ++c) texts.push_back(std::to_string(c + 1));
            f.mgr.AddRecord(p, row(texts));
        }
        ASSERT_EQ(f.mgr.WriteBinaryFiles(f.master, true), 0) << k;
        CMoxBaseMgr back(k);
        ASSERT_EQ(back.ReadDefinitionsFromIni(f.master, true), 0);
        ASSERT_EQ(back.ReadBinaryFiles(f.master, 1), 0) << k;
        for (int p = 0; p < static_cast<int>(back.tables.size()); ++p) {
            ASSERT_EQ(back.RecordCount(p), 1);
            CMoxDataRecord again;
            back.tables[static_cast<std::size_t>(p)].GetRecord(0, again);
            T_kzm_base first, second;
            f.mgr.RowToBaseRecord(p, f.mgr.tables[static_cast<std::size_t>(p)].records[0], first);
            back.RowToBaseRecord(p, again, second);
            EXPECT_EQ(bytes(first), bytes(second)) << k << "/" << p;
            EXPECT_EQ(bytes(first), bytes(back.Records(p)[0])) << k << "/" << p;
        }
    }
}

#include "mox/CMoxMaterialNameMgr.h"

#include "tests/mox/master_support.h"

#include <algorithm>
#include <string>
#include <vector>

using qortest::Sjis;

namespace {

T_kzm_touroku kind(int naibu, int gaibu, int groupFlag, int groupIndex, std::uint16_t flags = 0,
                   const char* name = "")
{
    T_kzm_touroku k{};
    k.naibu = static_cast<std::int16_t>(naibu);
    k.gaibu = static_cast<std::int16_t>(gaibu);
    k.groupFlag = static_cast<std::int16_t>(groupFlag);
    k.groupIndex = static_cast<std::int16_t>(groupIndex);
    k.usageFlags = flags;
    k.sizeFileNo = -1;
    k.sizeCountNo = -1;
    qor::cp932::copy_to_field(k.name, sizeof k.name, name);
    qor::cp932::copy_to_field(k.ryaku, sizeof k.ryaku, name);
    return k;
}

constexpr std::uint16_t flag_bit(int k) { return static_cast<std::uint16_t>(1u << (15 - k)); }

// Positions: 0 kind 15 (its own group), 1 kind 3 (own group), 2 kind 1 (own
// group), 3 kind 5 (group of position 2), 4 kind 7 (own group), 5 kind 10
// (group of position 1), 6 kind 40 and 9 kind 20 with flag 8 only, 7 and 8
// the kinds 46 and 48.
CMoxMaterialNameMgr registry()
{
    CMoxMaterialNameMgr m;
    m.kinds.push_back(kind(15, 50, 1, 0, 0, "角形鋼管"));
    m.kinds.push_back(kind(3, 20, 1, 1, 0, "Ｈ形鋼"));
    m.kinds.push_back(kind(1, 30, 1, 2));
    m.kinds.push_back(kind(5, 40, 0, 2));
    m.kinds.push_back(kind(7, 60, 1, 0));
    m.kinds.push_back(kind(10, 10, 0, 1, 0, "溝形鋼"));
    m.kinds.push_back(kind(40, 70, 0, 2, flag_bit(8)));
    m.kinds.push_back(kind(46, 1, 1, 7, 0xFFFF));
    m.kinds.push_back(kind(48, 2, 1, 8, 0xFFFF));
    m.kinds.push_back(kind(20, 80, 0, 2, flag_bit(8)));
    return m;
}

std::vector<int> listed(const CMoxMaterialNameMgr& m, int usage)
{
    std::vector<std::string> names;
    std::vector<std::uint32_t> codes;
    m.ListMaterialsForUsage(usage, names, codes);
    std::vector<int> out;
    for (std::uint32_t c : codes) out.push_back(static_cast<int>(c >> 16));
    std::sort(out.begin(), out.end());
    return out;
}

bool has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

TEST(CMoxMaterialNameMgr, KindCodeInfo)
{
    const CMoxMaterialNameMgr m = registry();
    struct Case {
        int code, item, want;
    };
    const Case cases[] = {
        {-9999, 4, -9999}, {-9999, 11, -9999}, {0, 0, -1}, {-3, 0, -1}, {99, 0, -1},
        {5, 0, 105}, {5, 4, 1}, {5, 14, 1}, {5, 1, 5},            // completed from its group record
        {7, 0, 707}, {7, 4, 7}, {7, 5, 1},                       // its own group
        {305, 0, 305}, {305, 4, 3},                              // a complete code keeps its group
        {10, 0, 310}, {10, 4, 3}, {10, 14, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(m.GetKindCodeInfo(c.code, c.item), c.want) << c.code << " " << c.item;
    for (int item = 8; item <= 13; ++item) EXPECT_EQ(m.GetKindCodeInfo(105, item), -1) << item;

    CMoxMaterialNameMgr bad = registry();
    bad.kinds[3].groupIndex = -1;
    EXPECT_EQ(bad.GetKindCodeInfo(5, 0), -1);
    bad.kinds[3].groupIndex = 10;
    EXPECT_EQ(bad.GetKindCodeInfo(105, 4), -1);
    EXPECT_EQ(m.GetRelationGroup(99), -1);
}

TEST(CMoxMaterialNameMgr, ChoiceListsByUsage)
{
    const CMoxMaterialNameMgr m = registry();
    for (int usage : {0, 1, 3, 6, 9, 31, 99}) {
        std::vector<int> l = listed(m, usage);
        EXPECT_FALSE(has(l, 46) || has(l, 48)) << usage;
    }
    EXPECT_TRUE(has(listed(m, 6), 20));
    EXPECT_FALSE(has(listed(m, 16), 20));
    EXPECT_TRUE(has(listed(m, 26), 20));
    for (int usage : {6, 16, 26, 36}) EXPECT_FALSE(has(listed(m, usage), 40)) << usage;
    EXPECT_FALSE(has(listed(m, 29), 3));   // shape class 3
    EXPECT_FALSE(has(listed(m, 29), 10));
    EXPECT_TRUE(has(listed(m, 29), 5));    // shape class 1
    EXPECT_TRUE(has(listed(m, 9), 15));
    EXPECT_FALSE(has(listed(m, 19), 15));
    EXPECT_TRUE(m.IsShapeClassAllowed(9, 15));

    std::vector<std::string> names;
    std::vector<std::uint32_t> codes;
    EXPECT_EQ(m.ListMaterialsFromList({}, names, codes, false), 0);
    EXPECT_EQ(m.ListMaterialsFromList({3, 46, 10, 48}, names, codes, false), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"溝形鋼", "Ｈ形鋼"}));   // by external code
    EXPECT_EQ(codes, (std::vector<std::uint32_t>{10u | (10u << 16), 20u | (3u << 16)}));
}

TEST(CMoxMaterialNameMgr, RowsAndRecords)
{
    std::vector<std::string> v(28, "1");
    T_kzm_touroku k;
    EXPECT_FALSE(CMoxMaterialNameMgr::RowToKind(mastertest::row(v), k));
    v.push_back("2");
    v[3] = "12345678901234";   // abbreviation of 14 characters
    v[4] = "柱柱柱柱柱柱柱";     // 14 bytes: cut to 12
    v[6] = "KXY";
    v[18] = "-1";
    ASSERT_TRUE(CMoxMaterialNameMgr::RowToKind(mastertest::row(v), k));
    EXPECT_EQ(std::string(k.ryaku), "1234567890");
    EXPECT_EQ(Sjis(k.name), Sjis("柱柱柱柱柱柱"));
    EXPECT_EQ(std::string(k.columnAttr[0]), "KX");
    EXPECT_EQ(k.usageFlags, 0xFFFF);
    EXPECT_EQ(k.param8, 2);
    EXPECT_EQ(mastertest::bytes_of(k).substr(84), std::string(12, '\0'));
    int flags[6];
    CMoxMaterialNameMgr m;
    m.kinds.push_back(k);
    ASSERT_TRUE(m.GetKeyColumns(0, flags));
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[1], 0);
    EXPECT_FALSE(m.GetKeyColumns(1, flags));
    EXPECT_TRUE(m.HasNoSizeFile(1));
    EXPECT_FALSE(m.HasNoSizeFile(0));
    m.kinds[0].sizeFileNo = 37;
    EXPECT_TRUE(m.HasSizeTable(0));
    m.kinds[0].sizeFileNo = 36;
    EXPECT_FALSE(m.HasSizeTable(0));

    CMoxDataRecord row;
    ASSERT_TRUE(CMoxMaterialNameMgr::KindToRow(k, row));
    ASSERT_EQ(row.values.size(), 29u);
    EXPECT_EQ(row.values[0], "1");
    EXPECT_EQ(row.values[18], "-1");
    T_kzm_touroku again;
    ASSERT_TRUE(CMoxMaterialNameMgr::RowToKind(row, again));
    EXPECT_EQ(mastertest::bytes_of(again), mastertest::bytes_of(k));
}

TEST(CMoxMaterialNameMgr, BinaryToDatabaseAndBackKeepsTheRegistry)
{
    qortest::TempDir dir;
    const std::string master = dir.path();
    const std::string db = dir.file("zairyo.db");
    mastertest::install_definition("材料名称マスター.ini", master);
    CMoxMaterialNameMgr def;
    ASSERT_EQ(def.ReadDefinitionsFromIni(master, true), 0);
    ASSERT_EQ(def.CreateDatabase(db), 0);

    CMoxMaterialNameMgr src = registry();
    ASSERT_EQ(src.kinds.WriteFile(dir.file("kzm_touroku.mas")), 0);
    TMoxVector<T_kzm_touroku> second;
    second.push_back(kind(2, 2, 1, 0, 0, "第二"));
    ASSERT_EQ(second.WriteFile(dir.file("kzm_touroku2.mas")), 0);
    const std::string before = qortest::read_bytes(dir.file("kzm_touroku.mas"));

    CMoxMaterialNameMgr to;
    ASSERT_EQ(to.BinaryToDb(master, db), 0);
    EXPECT_EQ(to.kinds.size(), src.kinds.size());   // the registry, not table 1
    EXPECT_EQ(to.GetKindCodeInfo(5, 0), 105);
    EXPECT_EQ(to.tables[static_cast<std::size_t>(to.currentTable)].id, 0);

    qortest::write_bytes(dir.file("kzm_touroku.mas"), "");
    CMoxMaterialNameMgr back;
    ASSERT_EQ(back.DbToBinary(db, master), 0);
    EXPECT_EQ(qortest::read_bytes(dir.file("kzm_touroku.mas")), before);
    EXPECT_EQ(back.FindKindRow(305, false), 3);
    EXPECT_EQ(back.FindKindRow(5, true), 3);
    EXPECT_EQ(back.FindKindRow(99, false), -1);

    CMoxMaterialNameMgr missing;
    qortest::TempDir empty;
    EXPECT_EQ(missing.BinaryToDb(empty.path(), db), -10);   // no registry file
    EXPECT_EQ(missing.tables[static_cast<std::size_t>(missing.currentTable)].id, 0);
}

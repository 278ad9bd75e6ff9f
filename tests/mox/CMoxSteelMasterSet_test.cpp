#include "mox/CMoxSteelMasterSet.h"

#include "tests/mox/master_support.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kIni[] = {"材料名称マスター.ini", "鋼材マスター.ini", "柱脚マスター.ini", "ブレースマスター.ini",
                            "ピースマスター.ini", "スリーブマスター.ini", "タイコマスター.ini"};

// attrs: six two-letter column codes.
T_kzm_touroku kind(int naibu, int groupFlag, int groupIndex, const char* attrs, const char* ryaku, int fileNo = -1)
{
    T_kzm_touroku k{};
    k.naibu = static_cast<std::int16_t>(naibu);
    k.gaibu = static_cast<std::int16_t>(naibu);
    k.groupFlag = static_cast<std::int16_t>(groupFlag);
    k.groupIndex = static_cast<std::int16_t>(groupIndex);
    k.sizeFileNo = static_cast<std::int16_t>(fileNo);
    k.sizeCountNo = -1;
    for (int c = 0; c < 6; ++c) {
        k.columnAttr[c][0] = attrs[c * 2];
        k.columnAttr[c][1] = attrs[c * 2 + 1];
    }
    qor::cp932::copy_to_field(k.ryaku, sizeof k.ryaku, ryaku);
    return k;
}

T_kzm_size size(int group, int inuse, std::vector<std::int16_t> s, double f1 = 0)
{
    T_kzm_size r{};
    for (std::size_t k = 0; k < s.size(); ++k) r.s[k] = s[k];
    r.f[0] = f1;
    r.group = static_cast<std::int16_t>(group);
    r.inuse = static_cast<std::int16_t>(inuse);
    return r;
}

// Registry: group records carry their shape class as registry number; the
// kinds 80 (H, code 180), 81 (pipe, 681) and 82 (angle, 882) draw on them.
struct Fixture {
    qortest::TempDir dir;
    std::string master = dir.path();
    std::unique_ptr<CMoxSteelMasterSet> set = std::make_unique<CMoxSteelMasterSet>();
    Fixture()
    {
        for (const char* f : kIni) mastertest::install_definition(f, master);
        EXPECT_EQ(set->ReadDefinitionsFromIniAll(master, true), 0);
        auto& k = set->names.kinds;
        const char* h = "NKNKNKNKN     ";
        k.push_back(kind(1, 1, 0, h, "H"));
        k.push_back(kind(80, 0, 0, h, "SN", 31));
        k.push_back(kind(6, 1, 2, "NKNK        ", "P"));
        k.push_back(kind(81, 0, 2, "NKNK        ", "STK"));
        k.push_back(kind(8, 1, 4, "NKNKNK      ", "L"));
        k.push_back(kind(82, 0, 4, "N NKN NK    ", "SS"));
        k.push_back(kind(10, 1, 6, "NKNKNKNK    ", "C"));
        k.push_back(kind(5, 1, 7, "NKNKNK      ", "B"));
        k.push_back(kind(14, 1, 8, "NKNK        ", "FB"));
        k.push_back(kind(31, 1, 9, "NK          ", "SQ"));
        k.push_back(kind(4, 1, 10, "N N N N     ", "BH"));
        k.push_back(kind(41, 1, 11, "N N N N     ", "BT"));
        k.push_back(kind(30, 1, 12, "N N N       ", "BB"));
        k.push_back(kind(38, 1, 13, "MK          ", "BS"));
        k.push_back(kind(32, 1, 14, "MK          ", "SL"));
        k.push_back(kind(40, 1, 15, "NK          ", "PC"));
        k.push_back(kind(15, 1, 16, "NK          ", "PL"));
        auto& hs = sizes(1);
        hs.push_back(size(80, 1, {3000, 1500, 65, 90, 130}, 36.7));
        hs.push_back(size(80, 0, {2000, 1000, 55, 80, 110}, 20.0));
        hs.push_back(size(7, 1, {3000, 1500, 65, 90, 130}, 99.0));
        auto& ps = sizes(6);
        ps.push_back(size(81, 1, {605, 32}, 4.52));
        ps.push_back(size(81, 1, {605, 45}, 6.21));
        ps.push_back(size(81, 1, {486, 23}, 2.62));
        auto& ls = sizes(8);
        ls.push_back(size(82, 1, {500, 500, 60, 50}, 4.43));
        ls.push_back(size(82, 1, {500, 650, 80, 60}, 5.0));
    }
    TMoxVector<T_kzm_size>& sizes(int id) { return set->steel.Sizes(set->steel.FindTableById(id)); }
};

}  // namespace

TEST(CMoxSteelMasterSet, DefinitionsOfAllSevenManagersAndTheFirstFailure)
{
    Fixture f;
    EXPECT_EQ(f.set->steel.tables.size(), 18u);
    EXPECT_EQ(f.set->bases[4].tables.size(), 4u);
    qortest::TempDir other;
    mastertest::install_definition(kIni[0], other.path());
    CMoxSteelMasterSet s;
    EXPECT_EQ(s.ReadDefinitionsFromIniAll(other.path(), true), 2);
    EXPECT_TRUE(s.bases[0].tables.empty());
    // Binary files: written and read back by every member; a folder without
    // files fails at the first member.
    EXPECT_EQ(f.set->WriteBinaryFilesAll(f.master, false), 0);
    CMoxSteelMasterSet back;
    ASSERT_EQ(back.ReadDefinitionsFromIniAll(f.master, true), 0);
    EXPECT_EQ(back.ReadBinaryFilesAll(f.master, false), 0);
    EXPECT_EQ(back.steel.Sizes(back.steel.FindTableById(6)).size(), 3u);
    EXPECT_EQ(back.ReadBinaryFilesAll(other.path(), false), 1);
}

TEST(CMoxSteelMasterSet, MasterGroups)
{
    Fixture f;
    struct Case {
        int code, group;
    };
    const Case cases[] = {{180, 0}, {681, 0}, {4, -1}, {30, -1}, {38, 2}, {32, 4}, {40, 3}, {999, -1}};
    for (const Case& c : cases) EXPECT_EQ(f.set->GetMasterGroup(c.code), c.group) << c.code;
}

TEST(CMoxSteelMasterSet, SizeValuesOfDirectAndBuiltUpSizes)
{
    Fixture f;
    double w = 1, v[6];
    const std::int16_t direct[6] = {1500, 2000};
    EXPECT_EQ(f.set->GetSizeValues(-9999, direct, w, v, nullptr), 0);
    EXPECT_DOUBLE_EQ(v[0], 150.0);
    EXPECT_DOUBLE_EQ(v[1], 200.0);
    EXPECT_EQ(w, 0);
    const std::int16_t bh[6] = {4000, 2000, 90, 160};
    EXPECT_EQ(f.set->GetSizeValues(4, bh, w, v, nullptr), 0);
    EXPECT_NEAR(w, 76.2392, 1e-9);
    EXPECT_DOUBLE_EQ(v[0], 400.0);
    EXPECT_DOUBLE_EQ(v[3], 16.0);
    EXPECT_EQ(f.set->GetSizeValues(41, bh, w, v, nullptr), 0);
    EXPECT_NEAR(w, 52.2496, 1e-9);
    const std::int16_t bb[6] = {3000, 2000, 120};
    EXPECT_EQ(f.set->GetSizeValues(30, bb, w, v, nullptr), 0);
    EXPECT_NEAR(w, 89.6784, 1e-9);
}

TEST(CMoxSteelMasterSet, SizeRowsAndValuesFromTheSizesMaster)
{
    Fixture f;
    int group = -1, row = -1;
    const std::int16_t key[4] = {3000, 1500, 65, 90};
    EXPECT_EQ(f.set->FindSizeRow(180, key, nullptr, group, row), 0);
    EXPECT_EQ(group, 0);
    EXPECT_EQ(row, 0);
    // The size not in use is never found.
    const std::int16_t unused[4] = {2000, 1000, 55, 80};
    EXPECT_EQ(f.set->FindSizeRow(180, unused, nullptr, group, row), 1);
    EXPECT_EQ(row, -1);
    double w, v[6];
    const std::int16_t raw[6] = {3000, 1500, 65, 90, 0, 0};
    EXPECT_EQ(f.set->GetSizeValues(180, raw, w, v, nullptr), 0);
    EXPECT_DOUBLE_EQ(w, 36.7);
    EXPECT_DOUBLE_EQ(v[2], 6.5);
    EXPECT_DOUBLE_EQ(v[4], 13.0);
    EXPECT_EQ(f.set->GetSizeValues(180, unused, w, v, nullptr), -1);
    EXPECT_EQ(w, 0);
    // Two numeric key columns at columns 2 and 4 take keyValues[0] and [1].
    const std::int16_t angle[2] = {650, 60};
    const std::int16_t angle2[2] = {500, 50};
    const std::int16_t angle3[2] = {500, 60};
    EXPECT_EQ(f.set->FindSizeRow(882, angle, nullptr, group, row), 0);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(f.set->FindSizeRow(882, angle2, nullptr, group, row), 0);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(f.set->FindSizeRow(882, angle3, nullptr, group, row), 1);
    T_kzm_size rec;
    EXPECT_EQ(f.set->GetSizeRecord(681, std::vector<std::int16_t>{605, 45}.data(), nullptr, rec), 0);
    EXPECT_DOUBLE_EQ(double(rec.f[0]), 6.21);
    EXPECT_EQ(f.set->GetSizeRecordAt(681, 3, rec), 1);
    EXPECT_EQ(f.set->GetSizeRecordAt(38, 0, rec), 1);
    EXPECT_EQ(f.set->FindSizeRow(999, key, nullptr, group, row), -1);
}

TEST(CMoxSteelMasterSet, SizeNamesInEveryLayout)
{
    Fixture f;
    struct Case {
        int layout, code;
        std::vector<std::int16_t> raw;
        const char* name;
    };
    const Case cases[] = {
        {11, 180, {3000, 1500, 65, 90, 130}, "H-300x150x6.5x9"},
        {3, 180, {3000, 1500, 65, 90, 130}, "300x150x6.5x9"},
        {10, 180, {3000, 1500, 65, 90, 130}, "H   -  300x  150x  6.5x    9"},
        {12, 180, {3000, 1500, 65, 90}, "H300x150x6.5x9"},
        {1, 180, {3000, 1500, 65, 90}, "SN-300x150x6.5x9"},
        {11, 681, {605, 32}, "P-60.5x3.2"},
        {11, 8, {500, 500, 60}, "L-50x50x6"},
        {11, 10, {1000, 500, 50, 75}, "C-100x50x5x7.5"},
        {11, 5, {1000, 1000, 32}, "B-100x100x3.2"},
        {11, 14, {250, 90}, "FB-25x9"},
        {11, 14, {250, 250}, "SQ-25"},
        {11, -9999, {1500, 2000}, "150x200"},
        {3, -9999, {1500, 2000}, "150x200"},
        {11, 4, {4000, 2000, 90, 160}, "BH-400x200x9x16"},
        {11, 32, {100, 0}, "SL"},
    };
    for (const Case& c : cases) {
        std::int16_t raw[6] = {};
        for (std::size_t k = 0; k < c.raw.size(); ++k) raw[k] = c.raw[k];
        std::string name = "old";
        EXPECT_EQ(f.set->GetSizeName(c.layout, c.code, raw, nullptr, name), 0) << c.name;
        EXPECT_EQ(name, c.name);
    }
    std::int16_t raw[6] = {};
    std::string name;
    EXPECT_EQ(f.set->GetSizeName(11, 999, raw, nullptr, name), -1);
    // Brace sheets under brace mode 1.
    f.set->SetMasterVariant(1);
    const struct {
        std::int16_t a, b;
        const char* name;
    } braces[] = {{1, 0, "BS-KB"}, {0, 12, "BS-M"}, {0, 9, "BS-K"}};
    for (auto& b : braces) {
        std::int16_t r[6] = {b.a, b.b};
        EXPECT_EQ(f.set->GetSizeName(11, 38, r, nullptr, name), 0);
        EXPECT_EQ(name, b.name);
    }
}

TEST(CMoxSteelMasterSet, NamesReadBack)
{
    Fixture f;
    std::int16_t raw[6];
    EXPECT_EQ(f.set->ParseSizeName(180, "H-300x150x6.5x9", raw), 4);
    EXPECT_EQ(std::vector<std::int16_t>(raw, raw + 4), (std::vector<std::int16_t>{3000, 1500, 65, 90}));
    EXPECT_EQ(f.set->ParseSizeName(180, "300x150", raw), 2);
    EXPECT_EQ(raw[0], 3000);
    EXPECT_EQ(raw[1], 1500);
    EXPECT_EQ(f.set->ParseSizeName(999, "300", raw), -1);
    const int wh[2] = {15000, 20005};
    EXPECT_EQ(CMoxSteelMasterSet::FormatWidthHeight(wh), "1500x2000.5");
    EXPECT_EQ(CMoxSteelMasterSet::FormatSizeValue(3000, 12), "300");
    EXPECT_EQ(CMoxSteelMasterSet::FormatSizeValue(-65, 2), "-6.5");
    EXPECT_EQ(CMoxSteelMasterSet::FormatSizeValue(12, 13), "12");
    EXPECT_EQ(CMoxSteelMasterSet::FormatSizeValueOrText(12, 11, "AB"), "AB");
    std::int16_t v = 7;
    EXPECT_EQ(CMoxSteelMasterSet::ParseSizeValue("6.5", 12, v), 0);
    EXPECT_EQ(v, 65);
    EXPECT_EQ(CMoxSteelMasterSet::ParseSizeValue("12.7", 3, v), 0);
    EXPECT_EQ(v, 12);
    EXPECT_EQ(CMoxSteelMasterSet::ParseSizeValue("A", 11, v), 1);
    EXPECT_EQ(v, 12);
}

TEST(CMoxSteelMasterSet, ListsAndThicknesses)
{
    Fixture f;
    std::string text;
    EXPECT_EQ(f.set->GetSizeListText(11, 681, 0, text, 0, false), 3);
    EXPECT_EQ(text, "P-60.5x3.2\nP-60.5x4.5\nP-48.6x2.3");
    const std::int16_t outer[2] = {605, 0};
    EXPECT_EQ(f.set->GetThicknessListText(681, outer, 0, text, 0, false, true), 2);
    EXPECT_EQ(text, "3.2\n4.5");
    EXPECT_EQ(f.set->GetThicknessListText(180, outer, 0, text, 0, false, true), 0);
    EXPECT_EQ(f.set->FindSizeName(11, 681, 0, std::vector<std::int16_t>{605, 45}.data(), 0, false), "P-60.5x4.5");
    EXPECT_EQ(f.set->FindSizeName(11, 681, 0, std::vector<std::int16_t>{605, 46}.data(), 0, false), "");
    int layout[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_GE(f.set->GetSizeInputLayout(15, layout, false, false), 0);
    EXPECT_EQ(std::vector<int>(layout, layout + 6), (std::vector<int>{12, 3, 3, 9, 9, 9}));
    EXPECT_EQ(f.set->CountKeyColumns(180, nullptr), 4);
}

TEST(CMoxSteelMasterSet, MergeJobSizesReplacesAndAppendsThenSorts)
{
    Fixture f;
    CMoxSteelMgr job;
    ASSERT_EQ(job.ReadDefinitionsFromIni(f.master, true), 0);
    auto& js = job.Sizes(job.FindTableById(1));
    js.push_back(size(80, 1, {3000, 1500, 65, 90, 130}, 40.0));
    js.push_back(size(80, 1, {1000, 1000, 60, 80, 100}, 17.0));
    EXPECT_EQ(f.set->MergeJobSizes(job, true), 0);
    const auto& hs = f.sizes(1);
    ASSERT_EQ(hs.size(), 4u);
    // Registry number 7 first, then 80 by H: 1000 (new), 2000, 3000 (replaced).
    EXPECT_EQ(hs[0].group, 7);
    EXPECT_EQ(hs[1].s[0], 1000);
    EXPECT_EQ(hs[3].s[0], 3000);
    EXPECT_DOUBLE_EQ(double(hs[3].f[0]), 40.0);
}

TEST(CMoxSteelMasterSet, BaseRecordsAndPieceValues)
{
    Fixture f;
    CMoxBaseMgr& pieces = f.set->bases[2];
    T_kzm_base p{};
    p.s1 = 900;
    p.s2 = 1200;
    p.s4 = 100;
    p.s5 = 90;
    p.s6 = 14;
    p.syo[3] = 250;
    p.syo[4] = 500;
    p.syo[5] = 300;
    p.f[0] = 8.5;
    pieces.Records(pieces.TableOfShapeClass(40)).push_back(p);
    const std::int16_t key[1] = {900};
    T_kzm_base got;
    EXPECT_EQ(f.set->GetBaseRecord(40, key, "", got), 0);
    EXPECT_EQ(got.s2, 1200);
    double v[5], t, l1, l2, w;
    int split = 0;
    EXPECT_EQ(f.set->GetPieceSizeValues(key, v, t, l1, l2, w, split), 0);
    EXPECT_DOUBLE_EQ(v[0], 10.0);
    EXPECT_DOUBLE_EQ(v[1], 25.0);
    EXPECT_DOUBLE_EQ(v[2], 90.0);
    EXPECT_DOUBLE_EQ(v[4], 4.0);
    EXPECT_EQ(split, 1);
    EXPECT_DOUBLE_EQ(t, 9.0);
    EXPECT_DOUBLE_EQ(l1, 50.0);
    EXPECT_DOUBLE_EQ(w, 120.0);
    double weight, values[6];
    const std::int16_t raw[6] = {900};
    EXPECT_EQ(f.set->GetSizeValues(40, raw, weight, values, ""), 0);
    EXPECT_DOUBLE_EQ(weight, 8.5);
    const std::int16_t none[1] = {901};
    EXPECT_EQ(f.set->GetPieceSizeValues(none, v, t, l1, l2, w, split), 1);
}

namespace {

T_kzm_base base(std::int16_t s1, std::int16_t s2, const char* s3, std::int16_t s4, const char* name, double f1 = 0)
{
    T_kzm_base b{};
    b.s1 = s1;
    b.s2 = s2;
    std::memcpy(b.s3, s3, std::min(std::strlen(s3), sizeof b.s3));
    b.s4 = s4;
    std::memcpy(b.basename, name, std::min(std::strlen(name), sizeof b.basename));
    b.f[1] = f1;
    return b;
}

}  // namespace

TEST(CMoxSteelMasterSet, BraceSleeveAndTaikoLookups)
{
    Fixture f;
    CMoxBaseMgr& br = f.set->bases[1];
    auto& sheets = br.Records(br.TableOfShapeClass(39));
    sheets.push_back(base(16, 1, "A", 1, "BP-16"));
    sheets.push_back(base(20, 2, "B", 2, "BP-20"));
    sheets.push_back(base(20, 3, "C", 1, "BP-20W"));
    int v1 = -1, v2 = -1, v4 = -1;
    EXPECT_EQ(f.set->FindBraceByFirstValue(0, 20, v1), 2);
    EXPECT_EQ(v1, 20);
    EXPECT_EQ(f.set->FindBraceByFirstValue(0, 24, v1), -1);
    EXPECT_EQ(v1, 0);
    std::string first;
    EXPECT_EQ(f.set->StepBraceSize(false, 0, 2, v1, v2, v4, first), 0);  // wraps to the first
    EXPECT_EQ(first, "A");
    EXPECT_EQ(f.set->StepBraceSize(true, 0, 0, v1, v2, v4, first), 2);   // wraps to the last
    EXPECT_EQ(f.set->StepBraceSize(false, 0, 9, v1, v2, v4, first), 2);  // clamped, no step
    EXPECT_EQ(v2, 3);
    T_kzm_base rec;
    const std::int16_t key[2] = {20, 2};
    EXPECT_EQ(f.set->FindBraceRecord(0, key, "B", rec), 1);
    EXPECT_EQ(std::string(rec.basename), "BP-20");
    EXPECT_EQ(f.set->FindBraceRecord(0, key, "C", rec), -1);
    EXPECT_EQ(rec.s1, 0);
    std::string text;
    EXPECT_EQ(f.set->GetBraceListText(1, 2, text), 0);
    EXPECT_EQ(text, "0 - BP-16\n1 - BP-20\n2 - BP-20W");
    std::int16_t vals[6];
    EXPECT_EQ(f.set->FindBraceRow(0, 2, "BP-20W", 0, vals, first), 2);
    EXPECT_EQ(f.set->FindBraceRow(1, 2, "", 1, vals, first), 1);
    EXPECT_EQ(first, "B");
    EXPECT_EQ(f.set->GetBraceListText(0, 1, text), 0);  // class 38 table present but empty
    EXPECT_EQ(text, "");

    CMoxBaseMgr& sl = f.set->bases[3];
    auto& sleeves = sl.Records(sl.TableOfShapeClass(32));
    sleeves.push_back(base(100, 114, "", 45, "S100"));
    sleeves.push_back(base(125, 140, "", 45, "SR125"));
    sleeves.push_back(base(150, 165, "", 50, "RS150"));
    EXPECT_EQ(f.set->GetSleeveListText(0, 0, text), 0);
    EXPECT_EQ(text, "S100\nRS150");
    EXPECT_EQ(f.set->GetSleeveListText(3, 4, text), 0);
    EXPECT_EQ(text, "1 - 125(SR125)");
    EXPECT_EQ(f.set->FindSleeveByValues(0, 140, 45, text), -1);
    EXPECT_EQ(f.set->FindSleeveByValues(4, 140, 45, text), 1);
    EXPECT_EQ(text, "SR125");
    EXPECT_EQ(f.set->FindSleeveByName(0, "RS150", v2, v4), 2);
    EXPECT_EQ(v2, 165);
    EXPECT_EQ(v4, 50);
    EXPECT_EQ(f.set->GetSizeListText(11, 32, 0, text, 0, false), 0);
    EXPECT_EQ(text, "S100\nRS150");

    CMoxBaseMgr& tk = f.set->bases[4];
    auto& taikos = tk.Records(tk.TableOfShapeClass(35));
    taikos.push_back(base(10, 20, "T-1", 30, "N1"));
    taikos.push_back(base(11, 21, "T-2", 31, "N2"));
    EXPECT_EQ(f.set->GetTaikoListText(0, 0, text), 0);
    EXPECT_EQ(text, "T-1\nT-2");
    int v5 = 0;
    EXPECT_EQ(f.set->FindTaikoByName(0, "T-2", v2, v4, v5), 1);
    EXPECT_EQ(v4, 31);
    EXPECT_EQ(f.set->FindTaikoByFirstValue(0, 10, text), 0);
    EXPECT_EQ(text, "T-1");
    EXPECT_EQ(f.set->FindTaikoByFirstValue(0, 12, text), -1);
    EXPECT_EQ(f.set->GetTaikoListText(0, 3, text), 0);  // class 65 table present
    EXPECT_EQ(f.set->FindTaikoByName(0, "T-1", v2, v4, v5), 0);
}

TEST(CMoxSteelMasterSet, KindFieldsAndCodeTranslation)
{
    Fixture f;
    auto& k = f.set->names.kinds;
    k[0].kindType1 = 3;
    k[0].kindType2 = 5;
    int t1 = 0, t2 = 0, gf = 0;
    EXPECT_EQ(f.set->names.GetKindFields(180, t1, t2, gf), 1);
    EXPECT_EQ(t1, 3);
    EXPECT_EQ(t2, 5);
    EXPECT_EQ(gf, 1);
    EXPECT_EQ(f.set->names.GetKindFields(999, t1, t2, gf), -1);
    EXPECT_TRUE(f.set->names.IsShapeKind6(681));
    EXPECT_FALSE(f.set->names.IsShapeKind6(180));
    k[1].gaibu = 123;
    EXPECT_EQ(f.set->ConvertKindCode(true, -1, "80,81", 123), 80);
    EXPECT_EQ(f.set->ConvertKindCode(false, -1, "80,81", 80), 123);
    EXPECT_EQ(f.set->ConvertKindCode(true, -1, "81", 123), -1);
}

#include "kestrin/records/QorListKana.h"
#include "kestrin/records/QorListMgrs.h"
#include "tests/kestrin/list_fixture.h"
#include "tests/support/test_support.h"

#include <cmath>

using namespace qortest;

namespace {

template <class T>
T named(const char* name)
{
    auto r = zeroed<T>();
    qor_list::SetText(r.name, name);
    return r;
}

}  // namespace

TEST(ListFamily, NameLookupIsExactAndTakesTheFirst)
{
    CQorListMoyaDoMgr moya;
    EXPECT_EQ(moya.FindName("M1"), -1);
    fill(moya, std::vector<CQorListMoyaDo>{named<CQorListMoyaDo>("M0"), named<CQorListMoyaDo>("M1"),
                                           named<CQorListMoyaDo>("M1")});
    EXPECT_EQ(moya.FindName("M1"), 1);
    EXPECT_EQ(moya.FindName("m1"), -1);
    CQorListBaseMgr base;
    auto b = zeroed<CQorListBase>();
    qor_list::SetText(b.basename, "CB1");
    fill(base, std::vector<CQorListBase>{b});
    EXPECT_EQ(base.FindByName("CB1"), 0);
    EXPECT_EQ(base.FindByName("cb1"), -1);

    std::string text = "x";
    EXPECT_EQ(moya.GetChoiceText(2, text), 0);
    EXPECT_EQ(Sjis(text), Sjis("母屋"));
    EXPECT_EQ(moya.GetChoiceText(9, text), 1);
    EXPECT_EQ(text, "");
    EXPECT_EQ(Sjis(moya.m_Kinds[1].strLabel), Sjis("2 - 母屋"));
    EXPECT_EQ(base.m_Counts[1].strLabel, "4");
    EXPECT_EQ(base.m_Types2.size(), 3u);
    EXPECT_EQ(base.m_Types2[2].nCode, 5);

    CQorListKokuMgr koku;
    EXPECT_EQ(koku.m_Colors[0], 0xFFFFFFu);
    EXPECT_EQ(koku.m_Colors[1], 0xFFFFFFu);
    EXPECT_EQ(koku.m_Colors[2], 0u);
    EXPECT_EQ(koku.m_Colors[3], 34u | (139u << 8) | (34u << 16));

    CQorListHosokuMgr hosoku;
    int kind = 5;
    hosoku.GetKind(0, kind);
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(moya.GetSteelCode(3), -1);
    double sizes[4] = {};
    EXPECT_EQ(moya.GetSectionSize(-1, sizes), -1);
}

TEST(ListFamily, FoundationBeamListInterface)
{
    auto e = named<CQorListKisoG>("FG1");
    for (int s = 0; s < 3; ++s) {
        e.sec[s][0] = static_cast<std::int16_t>(100 + s);
        e.sec[s][1] = static_cast<std::int16_t>(200 + s);
    }
    CQorListKisoGMgr list;
    fill(list, std::vector<CQorListKisoG>{e});
    IQorListBeamMgr& beams = list;
    int count = 0;
    int pos[3] = {};
    EXPECT_TRUE(beams.GetSectionSlots(0, count, pos));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(pos[0], 2);
    EXPECT_EQ(pos[2], 2);
    std::int16_t code = 0;
    std::int16_t sizes[4] = {9, 9, 9, 9};
    ASSERT_EQ(beams.GetSectionRaw(0, 2, code, sizes), 0);
    EXPECT_EQ(code, -9999);
    EXPECT_EQ(sizes[0], 102);  // the short at 24
    EXPECT_EQ(sizes[1], 202);  // the short at 26
    EXPECT_EQ(sizes[2], 0);
    double mm[4] = {};
    ASSERT_EQ(beams.GetSection(0, 0, code, mm), 0);
    EXPECT_DOUBLE_EQ(mm[1], 20.0);
    EXPECT_EQ(beams.GetSectionRaw(1, 0, code, sizes), 1);
    EXPECT_EQ(beams.FindListIndex(0, "FG1", nullptr, nullptr, 0), 0);
    std::int16_t kind = 5;
    std::string from = "x", to = "y", name;
    ASSERT_TRUE(beams.GetListKey(0, kind, from, to, name));
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(from, "");
    EXPECT_EQ(name, "FG1");
}

TEST(ListFamily, PackedBarCountsUnpackInTheCopy)
{
    auto e = named<CQorListKisoG>("FG1");
    e.hon1[0] = 204;
    e.hon1[1] = 305;
    e.dan1[1] = 3;
    e.hon1[2] = 99;
    e.hon2[0] = 102;
    e.val150 = 7;
    CQorListKisoNMgr list;
    fill(list, std::vector<CQorListKisoN>{e});
    CQorListKisoN out;
    ASSERT_EQ(list.GetRecord(0, out), 0);
    EXPECT_EQ(out.hon1[0], 4);
    EXPECT_EQ(out.dan1[0], 2);
    EXPECT_EQ(out.hon1[1], 5);
    EXPECT_EQ(out.dan1[1], 3);
    EXPECT_EQ(out.hon1[2], 99);
    EXPECT_EQ(out.hon2[0], 2);
    EXPECT_EQ(out.dan2[0], 1);
    EXPECT_EQ(out.val184, 7);
    CQorListKisoN stored;
    EXPECT_EQ(list.GetRecord(1, stored), 1);
    CQorListKisoG* copy = list.CopyRecords(1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->hon1[0], 204);  // the entry itself is unchanged
    std::free(copy);
}

TEST(ListFamily, PileLayouts)
{
    const double p = 2000.0;
    const double r3 = std::sqrt(3.0);
    const double r2 = std::sqrt(2.0);
    struct Case {
        const char* what;
        int n, v, f;
        std::vector<ZxPoint2d> points;
    } cases[] = {
        {"one pile", 1, 0, 0, {{0, 0}}},
        {"three in a row", 3, 0, 0, {{-p, 0}, {0, 0}, {p, 0}}},
        {"three in two rows", 3, 1, 0, {{0, p * r3 / 4}, {-p / 2, -p * r3 / 4}, {p / 2, -p * r3 / 4}}},
        {"three, left kept", 3, 1, 1, {{-p / 2, p / 2}, {-p / 2, -p / 2}, {p / 2, -p / 2}}},
        {"three, right kept", 3, 1, 2, {{p / 2, p / 2}, {-p / 2, -p / 2}, {p / 2, -p / 2}}},
        {"three, other flag", 3, 1, 7, {{0, p * r3 / 4}, {-p / 2, -p * r3 / 4}, {p / 2, -p * r3 / 4}}},
        {"four in two rows", 4, 1, 0, {{-1000, 1000}, {1000, 1000}, {-1000, -1000}, {1000, -1000}}},
        {"five", 5, 0, 0,
         {{-p * r2 / 2, p * r2 / 2}, {p * r2 / 2, p * r2 / 2}, {0, 0}, {-p * r2 / 2, -p * r2 / 2},
          {p * r2 / 2, -p * r2 / 2}}},
        {"four, flagged", 4, 1, 1, {{0, p / 2}, {-p, -p / 2}, {0, -p / 2}, {p, -p / 2}}},
        {"ten piles", 10, 0, 0, {}},
        {"no variant", 6, 1, 0, {}},
    };
    for (const Case& c : cases) {
        auto e = named<CQorListKisoD>("F1");
        e.nKisoPHon = static_cast<std::int16_t>(c.n);
        e.nKisoPVar = static_cast<std::int16_t>(c.v);
        e.nKisoPPata = static_cast<std::int16_t>(c.f);
        e.dKisoPSpan = static_cast<std::int16_t>(p);
        CQorListKisoDMgr list;
        fill(list, std::vector<CQorListKisoD>{e});
        ZxPoint2d pts[9];
        const int n = list.GetPileLayout(0, pts);
        ASSERT_EQ(n, static_cast<int>(c.points.size())) << c.what;
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(pts[k].x, c.points[static_cast<std::size_t>(k)].x, 1e-9) << c.what << " " << k;
            EXPECT_NEAR(pts[k].y, c.points[static_cast<std::size_t>(k)].y, 1e-9) << c.what << " " << k;
        }
    }
}

TEST(ListFamily, FoundationAccessors)
{
    auto d = named<CQorListKisoD>("F1");
    d.size[0] = 15000;
    std::int16_t s = 11;
    std::memcpy(d.bars[3], &s, sizeof s);  // the group at 144
    std::int32_t v = 77;
    std::memcpy(d.bars[3] + 12, &v, sizeof v);
    CQorListKisoDMgr footings;
    fill(footings, std::vector<CQorListKisoD>{d});
    double sizes[3] = {};
    EXPECT_EQ(footings.GetSize(0, sizes), 0);
    EXPECT_DOUBLE_EQ(sizes[0], 1500.0);
    EXPECT_EQ(footings.GetSize(1, sizes), 1);
    std::int16_t shorts[4];
    std::int32_t ints[8];
    ASSERT_EQ(footings.GetBarSets(0, shorts, ints), 0);
    EXPECT_EQ(shorts[2], 11);
    EXPECT_EQ(ints[5], 77);
    EXPECT_EQ(footings.GetPileCount(-1), -1);

    auto pile = named<CQorListKisoP>("P1");
    pile.dKisoPKei = 6005;
    CQorListKisoPMgr piles;
    fill(piles, std::vector<CQorListKisoP>{pile});
    double dia = 9.0;
    EXPECT_EQ(piles.GetSizeByName("P1", dia), 0);
    EXPECT_DOUBLE_EQ(dia, 600.5);
    EXPECT_EQ(piles.GetSizeByName("P2", dia), -1);
    EXPECT_EQ(dia, 0.0);
}

TEST(ListFamily, BarTexts)
{
    auto slab = named<CQorListSlab>("S1");
    slab.kei1 = 13;
    slab.pitch1 = 200;
    slab.kei2 = 10;
    slab.pitch2 = 250;
    EXPECT_EQ(CQorListSlabMgr::FormatRebarText(slab, 1), "X:D13@200, Y:D10@250");
    EXPECT_EQ(CQorListSlabMgr::FormatRebarText(slab, 0), "D13@200, D10@250");
    slab.alt1 = 16;
    EXPECT_EQ(CQorListSlabMgr::FormatRebarText(slab, 1), "X:D13D16@200, Y:D10@250");
    slab.alt1 = 0;
    slab.kei2 = 13;
    slab.pitch2 = 200;
    slab.nijyu = 1;
    EXPECT_EQ(CQorListSlabMgr::FormatRebarText(slab, 1), "D13@200W");
    slab.haikin = 1;
    slab.meshkei = 60;
    slab.meshpitch = 1500;
    EXPECT_EQ(CQorListSlabMgr::FormatRebarText(slab, 1), "D6.0@150");
    slab.haikin = 2;
    EXPECT_EQ(CQorListSlabMgr::FormatRebarText(slab, 1), "");

    auto wall = named<CQorListWall>("W1");
    wall.kei1 = wall.kei2 = 13;
    wall.pitch1 = wall.pitch2 = 200;
    wall.nijyu = 1;
    wall.topkei = 16;
    EXPECT_EQ(Sjis(CQorListWallMgr::FormatRebarText(wall, 1)), Sjis("D13@200ﾌｯｸ有W, ﾄｯﾌﾟ:D16"));
    EXPECT_EQ(Sjis(CQorListWallMgr::FormatRebarText(wall, 0)), Sjis("D13@200W, ﾄｯﾌﾟ:D16"));
    wall.hook[1] = 1;
    EXPECT_EQ(Sjis(CQorListWallMgr::FormatRebarText(wall, 1)), Sjis("ﾀﾃ:D13@200ﾌｯｸ有, ﾖｺ:D13@200ﾌｯｸ無W, ﾄｯﾌﾟ:D16"));
    EXPECT_EQ(Sjis(CQorListWallMgr::FormatRebarText(wall, 2)), Sjis("D13@200ﾌｯｸ有, D13@200ﾌｯｸ無W, ﾄｯﾌﾟ:D16"));
}

TEST(ListFamily, WorkZones)
{
    auto z = zeroed<CQorListKoku>();
    qor_list::SetText(z.koku, "A");
    std::memcpy(z.renban, "01", 2);
    z.codes[0] = 1;
    z.codes[1] = 2;
    z.codes[2] = 3;
    CQorListKokuMgr zones;
    fill(zones, std::vector<CQorListKoku>{z});
    EXPECT_EQ(zones.FindZone("A", "01"), 0);
    EXPECT_EQ(zones.FindZone("A", "02"), -1);
    int codes[3] = {7, 7, 7};
    EXPECT_EQ(zones.FindZoneCodes("A", "02", codes), -1);
    EXPECT_EQ(codes[0], 7);
    EXPECT_EQ(zones.FindZoneCodes("A", "01", codes), 0);
    EXPECT_EQ(codes[2], 3);
    std::string zone = "x", serial = "y";
    zones.GetZoneTexts(-1, zone, serial);
    EXPECT_EQ(zone, "");
    EXPECT_EQ(serial, "");
    zones.GetZoneTexts(0, zone, serial);
    EXPECT_EQ(serial, "01");
}

TEST(ListFamily, WorkZonesAreWrittenInBlocksOfTen)
{
    TempDir d;
    std::vector<CQorListKoku> recs;
    for (int i = 0; i < 12; ++i) {
        auto z = zeroed<CQorListKoku>();
        qor_list::SetText(z.koku, std::to_string(i));
        recs.push_back(z);
    }
    CQorListKokuMgr zones;
    fill(zones, recs);
    ASSERT_EQ(zones.Write(d.file("koku.dat"), -1, -1, -1), 0);
    EXPECT_EQ(read_bytes(d.file("koku.dat")).size(), 2u * 640u);
    CQorListKokuMgr back;
    ASSERT_EQ(back.Read(d.file("koku.dat"), -1, true), 0);
    EXPECT_EQ(back.GetCount(), 12);
    EXPECT_EQ(back.GetZoneName(11), "11");
    fill(zones, std::vector<CQorListKoku>(recs.begin(), recs.begin() + 10));
    ASSERT_EQ(zones.Write(d.file("ten.dat"), -1, -1, -1), 0);
    EXPECT_EQ(read_bytes(d.file("ten.dat")).size(), 640u);
}

TEST(ListFamily, BoltPositions)
{
    struct Case {
        const char* text;
        int result;
        int flags[4];
        ZxPoint2d points[4];
    } cases[] = {
        {"100,200", 1, {0, 0, 0, 0}, {{100, 200}, {100, 200}, {100, 200}, {100, 200}}},
        {"C100,200", 1, {1, -1, -1, -1}, {{100, 200}, {0, 0}, {0, 0}, {0, 0}}},
        {"100,200/150,0", 1, {0, -1, -1, -1}, {{100, 200}, {0, 0}, {0, 0}, {0, 0}}},
        {"0.05,300", 0, {-1, -1, -1, -1}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {"", 0, {-1, -1, -1, -1}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {"1,2,3/5,6", 1, {-1, 0, -1, -1}, {{0, 0}, {5, 6}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        auto b = zeroed<CQorListBase>();
        qor_list::SetText(b.boltpos, c.text);
        CQorListBaseMgr base;
        fill(base, std::vector<CQorListBase>{b});
        int flags[4];
        ZxPoint2d pts[4];
        EXPECT_EQ(base.GetBoltPositions(0, flags, pts), c.result) << c.text;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(flags[k], c.flags[k]) << c.text << " " << k;
            EXPECT_EQ(pts[k].x, c.points[k].x) << c.text << " " << k;
            EXPECT_EQ(pts[k].y, c.points[k].y) << c.text << " " << k;
        }
    }
}

TEST(ListFamily, BaseSizesByType)
{
    auto b = zeroed<CQorListBase>();
    b.type = 3;
    for (int k = 0; k < 4; ++k) {
        b.plate[k] = static_cast<std::int16_t>(10 * (k + 1));
        b.seisize[k] = static_cast<std::int16_t>(1000 * (k + 1));
    }
    b.val560[1] = 2.5;
    CQorListBaseMgr base;
    fill(base, std::vector<CQorListBase>{b});
    double sizes[4], values[2];
    int flags[4];
    ZxPoint2d pts[4];
    EXPECT_EQ(base.GetBaseSize(0, sizes, values, flags, pts), 3);
    EXPECT_DOUBLE_EQ(sizes[0], 100.0);
    EXPECT_DOUBLE_EQ(sizes[3], 400.0);
    EXPECT_DOUBLE_EQ(values[1], 2.5);
    b.SRC = 'C';
    fill(base, std::vector<CQorListBase>{b});
    EXPECT_EQ(base.GetBaseSize(0, sizes, values, flags, pts), 3);
    EXPECT_DOUBLE_EQ(sizes[0], 3.0);  // the short at 12 / 10
    EXPECT_DOUBLE_EQ(sizes[1], 2.0);
    EXPECT_DOUBLE_EQ(sizes[2], 1.0);
    EXPECT_DOUBLE_EQ(sizes[3], 40.0);  // the short at 14 as stored
    EXPECT_EQ(base.GetBaseSize(1, sizes, values, flags, pts), -1);
}

TEST(ListKana, LookupTreeAndPaths)
{
    auto kana = [](const char* g, const char* s, const char* h) {
        auto r = zeroed<CQorListKana>();
        qor_list::SetText(r.group, g);
        qor_list::SetText(r.series, s);
        qor_list::SetText(r.hinban, h);
        return r;
    };
    CQorListKanaMgr list;
    fill(list, std::vector<CQorListKana>{kana("G1", "S1", "H1"), kana("G2", "S1", "H1"), kana("G1", "S1", "H1"),
                                         kana("G1", "S2", "H2"), kana("G1", "S1", "H3")});
    EXPECT_EQ(list.FindByNames("G1", "S1", "H1"), 0);
    EXPECT_EQ(list.FindByNames("G1", "S1", "H9"), -1);
    std::vector<QorKanaGroup> tree;
    ASSERT_EQ(list.BuildTree(tree), 2);
    EXPECT_EQ(tree[0].strName, "G1");
    ASSERT_EQ(tree[0].series.size(), 2u);
    ASSERT_EQ(tree[0].series[0].items.size(), 2u);
    EXPECT_EQ(tree[0].series[0].items[0].nIndex, 0);
    EXPECT_EQ(tree[0].series[0].items[1].nIndex, 4);
    EXPECT_EQ(tree[1].strName, "G2");

    auto out = kana("x", "y", "z");
    EXPECT_EQ(list.GetRecord(-1, out), -1);
    EXPECT_EQ(qor_list::Text(out.group), "x");
    EXPECT_EQ(list.GetFigurePath(3, 3, "/f/"), "/f/G1_S2_H2.vtm");
    EXPECT_EQ(list.GetFigurePath(4, 3, "/f/"), "/f/G1_S2_H2");
    EXPECT_EQ(list.GetFigurePath(7, 3, "/f/"), "/f/G1_S2_H2_7.cad");
    EXPECT_EQ(Sjis(list.m_Options[0].strLabel), Sjis("建方ﾀﾗｯﾌﾟ"));
    EXPECT_EQ(Sjis(list.m_strStandard), Sjis("標準"));

    TempDir a, b;
    write_bytes(b.file("G1_S1_H1.vtm"), "x");
    EXPECT_EQ(list.GetPartFilePath(0, a.path(), b.path()), b.file("G1_S1_H1.vtm"));
    write_bytes(a.file("G1_S1_H1.vtm"), "x");
    EXPECT_EQ(list.GetPartFilePath(0, a.path(), b.path()), a.file("G1_S1_H1.vtm"));
}

#include "kestrin/records/QorDerived.h"
#include "kestrin/records/QorPartFiles.h"

#include "tests/kestrin/ge_values.h"
#include "tests/support/test_support.h"

#include <cstdint>
#include <vector>

using qortest::P3;
using qortest::vec3;

TEST(PanelZone, AccessorsAndInvalidIndex)
{
    T_kj_panelz r{};
    r.colmtype = 3;
    r.kikaku = 12;
    r.kumiplatu = 125;
    r.tkc = 4;
    r.comset[0] = 7;
    r.comset[1] = -2;
    r.tkplzah = 55;
    r.kzcode = 15;
    r.kzsize[0] = 100;
    r.kzsize[3] = 103;
    r.kikakuW = 9;
    CQorArrangePanelZ t;
    t.SetRecords(&r, 1);

    int a = 9, b = 9;
    EXPECT_EQ(t.GetZoneCodes(1, a, b), -1);  // the record count is no index
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(t.GetZoneCodes(0, a, b), 0);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, -2);

    double len = 0;
    int value = 0, type = 0, other = 0;
    EXPECT_EQ(t.GetZoneShape(0, len, value, type, other), 0);
    EXPECT_DOUBLE_EQ(len, 12.5);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(other, 9);
    EXPECT_EQ(t.GetZoneShape(-1, len, value, type, other), -1);
    EXPECT_EQ(len, 0.0);

    int code = 0;
    std::array<int, 4> sizes{};
    EXPECT_EQ(t.GetSteelSize(0, code, sizes), 0);
    EXPECT_EQ(code, 15);
    EXPECT_EQ(sizes, (std::array<int, 4>{100, 0, 0, 103}));
    EXPECT_EQ(t.GetZoneLink(0, value), 55);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(t.GetZoneLink(3, value), -1);
    EXPECT_EQ(value, 0);
}

TEST(DiaDetail, LinksSkipEmptySlots)
{
    T_kj_diadetail r{};
    const std::int32_t links[4] = {-1, 5, -1, 7};
    const std::int16_t values[4] = {1, 2, 3, 4};
    for (std::size_t i = 0; i < 4; ++i) {
        r.diazahp[i] = links[i];
        r.diazahc[i] = values[i];
    }
    r.xyz[0] = 1;
    r.xyz[1] = 2;
    r.xyz[2] = 3;
    r.hvec[2] = 1;
    CQorDiaDetail t;
    t.SetRecords(&r, 1);
    std::vector<int> l{99}, v{99};
    EXPECT_EQ(t.GetLinks(0, l, v), 2);
    EXPECT_EQ(l, (std::vector<int>{5, 7}));
    EXPECT_EQ(v, (std::vector<int>{2, 4}));
    EXPECT_EQ(t.GetLinks(1, l, v), -1);
    EXPECT_TRUE(l.empty());
    EXPECT_TRUE(v.empty());

    CMoxGePoint3d p = P3(9, 9, 9);
    CMoxGeVector3d h = vec3(9, 9, 9);
    t.GetPointAndHvec(0, p, h);
    EXPECT_EQ(p.GetY(), 2.0);
    EXPECT_EQ(h.GetZ(), 1.0);
    t.GetPointAndHvec(1, p, h);  // checked now: zeros, not bytes past the records
    EXPECT_EQ(p.GetY(), 0.0);
    EXPECT_EQ(h.GetZ(), 0.0);
}

TEST(Setten, PointAndMember)
{
    T_kj_setten r{};
    r.xyz[0] = 10;
    r.xyz[1] = 20;
    r.xyz[2] = 30;
    r.buzaic[0] = -1;
    r.buzaic[1] = 12;
    CQorSetten t;
    CMoxGePoint3d p = P3(5, 5, 5);
    EXPECT_FALSE(t.GetPoint(0, p));  // empty node file
    EXPECT_EQ(p.GetX(), 0.0);
    t.SetRecords(&r, 1);
    EXPECT_TRUE(t.GetPoint(0, p));
    EXPECT_EQ(p.GetZ(), 30.0);
    int second = 0, first = 0;
    EXPECT_EQ(t.GetMember(second, first, 0), 12);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, 12);
    r.buzaic[0] = 3;
    t.SetRecords(&r, 1);
    EXPECT_EQ(t.GetMember(second, first, 0), 3);
    EXPECT_EQ(t.GetMember(second, first, 1), -1);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(second, -1);
}

TEST(PlateRecords, TallyAndEndPoints)
{
    T_buh_plmark m{};
    m.plzahn2 = 6;
    m.plzahp2 = 41;
    CQorBuhPlmark pl;
    pl.SetRecords(&m, 1);
    int link = 0, value = 9;
    pl.GetPlateLink(1, link, value);
    EXPECT_EQ(link, -1);
    EXPECT_EQ(value, 0);
    pl.GetPlateLink(0, link, value);
    EXPECT_EQ(link, 41);
    EXPECT_EQ(value, 6);

    T_buh_platezah z{};
    z.zahyo[0] = 1.5;
    z.zahyo[1] = -2.5;
    z.scrr = 30;
    z.scrtype = 2;
    CQorBuhPlatezah pz;
    pz.SetRecords(&z, 1);
    double x = 9, y = 9;
    int a = 9, b = 9;
    EXPECT_FALSE(pz.GetPlatePoint(1, x, y, a, b));
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(pz.GetPlatePoint(0, x, y, a, b));
    EXPECT_EQ(y, -2.5);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 30);
}

TEST(DadErrp, ErrorPoints)
{
    T_kj_dad_errp r{};
    r.no = 14;
    r.syu = 1;
    r.msgno = 205;
    r.point = 77;
    CQorDadErrp t;
    t.SetRecords(&r, 1);
    int kind = 0, element = 0;
    EXPECT_EQ(t.GetElement(-1, kind, element), 1);
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(element, -1);
    EXPECT_EQ(t.GetElement(0, kind, element), 0);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(element, 77);
    EXPECT_EQ(t.GetLogLine(0), 14);
    EXPECT_EQ(t.GetLogLine(1), -1);
    EXPECT_EQ(t.GetMessageNo(0), 205);
    EXPECT_EQ(t.GetMessageNo(-1), -1);
}

TEST(BraceAndGusset, InputIndexAndPlateFrame)
{
    T_kj_braceh b{};
    b.inpidx = 8;
    CQorArrangeBrace br;
    br.SetRecords(&b, 1);
    EXPECT_EQ(br.GetInputIndex(0), 8);
    EXPECT_EQ(br.GetInputIndex(1), -1);

    T_buh_gusplh g{};
    g.gustan = 5;
    g.guszahp = 120;
    g.plgen[0] = 1;
    g.plgen[1] = 2;
    g.plgen[2] = 3;
    g.guscord = 1;
    g.vec[0][0] = 1;  // axis 1 stays zero
    g.vec[2][2] = 1;
    CQorBuhGusplh gp;
    gp.SetRecords(&g, 1);
    int n = 9, cord = 9;
    CMoxGePoint3d o;
    qor::ge::Axes3 axes = qortest::axes3(vec3(7, 7, 7), vec3(7, 7, 7), vec3(7, 7, 7));
    EXPECT_EQ(gp.GetPlateFrame(n, o, axes, cord, 1), -1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(cord, 0);
    EXPECT_EQ(gp.GetPlateFrame(n, o, axes, cord, 0), 120);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(cord, 1);
    EXPECT_EQ(o.GetZ(), 3.0);
    EXPECT_EQ(axes[0].GetX(), 1.0);
    EXPECT_EQ(axes[1].GetX(), 7.0);  // a zero vector is not stored
    EXPECT_EQ(axes[2].GetZ(), 1.0);

    T_buh_guszah z{};
    z.xy[0] = 4.0;
    z.xy[1] = 5.0;
    z.weld = 1;
    z.sckj = 2;
    z.scrr = 3;
    CQorBuhGuszah gz;
    gz.SetRecords(&z, 1);
    CMoxGePoint2d p;
    int a = 9, bb = 9, c = 9;
    EXPECT_EQ(gz.GetPlatePoint(p, a, bb, c, 1), 1);
    EXPECT_EQ(a + bb + c, 0);
    EXPECT_EQ(gz.GetPlatePoint(p, a, bb, c, 0), 0);
    EXPECT_EQ(p.y, 5.0);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(bb, 3);
    EXPECT_EQ(c, 1);
}

TEST(DiaPoints, RangeIsClampedToTheRecords)
{
    std::vector<T_buh_diazah> recs(3);
    for (std::size_t i = 0; i < 3; ++i) {
        recs[i] = T_buh_diazah{};
        recs[i].xyz[0] = static_cast<double>(i);
    }
    CQorBuhDiazah t;
    t.SetRecords(recs.data(), 3);
    CMoxGePoint3dArray pts(false);
    pts.AddXYZ(9, 9, 9, 0.0001, false);
    EXPECT_EQ(t.GetPoints(pts, 1, 0), 0);
    EXPECT_EQ(pts.GetCount(), 0);
    EXPECT_EQ(t.GetPoints(pts, 1, 2), 2);
    double x = 0, y = 0, z = 0;
    pts.GetAtXYZ(1, x, y, z);
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(t.GetPoints(pts, 2, 50), 1);  // beyond the records: only the records there are
    EXPECT_EQ(t.GetPoints(pts, 3, 1), -1);
    EXPECT_EQ(pts.GetCount(), 0);

    // Repeated points are all kept, whatever rule the array has.
    recs[2] = recs[1];
    t.SetRecords(recs.data(), 3);
    EXPECT_EQ(t.GetPoints(pts, 0, 3), 3);
}

TEST(TaikoPlates, LoopsAndTheirValues)
{
    struct V { std::int16_t close, code; double x; std::int32_t v; };
    auto table = [](const std::vector<V>& vs) {
        std::vector<T_buh_tkplzah> recs;
        for (const V& v : vs) {
            T_buh_tkplzah r{};
            r.lflg = v.close;
            r.ichi = v.code;
            r.xyz[0] = v.x;
            r.dtl = v.v;
            recs.push_back(r);
        }
        CQorBuhTaikoPlzah t;
        t.SetRecords(recs.data(), static_cast<int>(recs.size()));
        return t;
    };
    std::vector<qor::ge::Loop3d> loops;
    std::vector<int> ints;
    std::vector<double> values;

    CQorBuhTaikoPlzah a = table({{0, 101, 1, 0}, {0, 2, 2, 0}, {2, 3, 3, 45}});
    EXPECT_EQ(a.GetLoops(loops, ints, values, 0, 3), 1);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].GetCount(), 3);
    EXPECT_EQ(ints, std::vector<int>{45});
    EXPECT_EQ(values, std::vector<double>{-1.0});

    // A closing vertex of kind 12 carries a thickness in tenths; a skipped
    // kind (5) adds no point; the points after the last closing vertex make no loop.
    CQorBuhTaikoPlzah b = table({{0, 12, 1, 0}, {0, 5, 9, 0}, {2, 12, 2, 90}, {0, 4, 3, 0}, {1, 4, 4, 0}});
    EXPECT_EQ(b.GetLoops(loops, ints, values, 0, 5), 1);
    EXPECT_EQ(loops[0].GetCount(), 2);
    EXPECT_EQ(ints, std::vector<int>{-1});
    EXPECT_DOUBLE_EQ(values[0], 9.0);
    // A count beyond the records reads to the last record; a bad first index gives -1.
    EXPECT_EQ(b.GetLoops(loops, ints, values, 0, 99), 1);
    EXPECT_EQ(b.GetLoops(loops, ints, values, 5, 1), -1);
    EXPECT_TRUE(loops.empty());
    EXPECT_TRUE(values.empty());
}

#include "kestrin/records/QorArrange.h"

#include "tests/kestrin/ge_values.h"
#include "tests/kestrin/record_fixture.h"
#include "tests/support/test_support.h"

#include <cmath>
#include <cstdint>
#include <vector>

using qortest::RecordFixture;
using qortest::axes3;
using qortest::pt2;
using qortest::pt3;
using qortest::vec3;
using Pt3 = CMoxGePoint3d;
using Vec3 = CMoxGeVector3d;
using Axes3 = qor::ge::Axes3;

namespace {

const Axes3 kPlan = axes3(vec3(1, 0, 0), vec3(0, 1, 0), vec3(0, 0, 1));

template <class V>
void expect_vec(const V& v, double x, double y, double z, const char* what)
{
    EXPECT_NEAR(v.GetX(), x, 1e-12) << what;
    EXPECT_NEAR(v.GetY(), y, 1e-12) << what;
    EXPECT_NEAR(v.GetZ(), z, 1e-12) << what;
}

// A column standing at (1000, 2000) from z 0 to 3000, its section turned by
// `deg` degrees in plan.
RecordFixture<T_kj_hashirah> column(double deg = 0.0)
{
    const double a = deg * 3.141592653589793 / 180.0;
    RecordFixture<T_kj_hashirah> f;
    f.triple(80, 1000, 2000, 0)
        .triple(104, 0, 0, 1)
        .triple(128, std::cos(a), std::sin(a), 0)
        .triple(152, -std::sin(a), std::cos(a), 0)
        .set(24, 5.0)
        .set(32, -5.0)
        .triple(176, 1000, 2000, 0)
        .triple(200, 1000, 2000, 3000)
        .set<std::int16_t>(356, 11)
        .set<std::int16_t>(358, 12)
        .set<std::int16_t>(390, 1)
        .set<std::int16_t>(392, -1)
        .triple(420, 1000, 2000, 0)
        .triple(444, 1000, 2000, 3000)
        .triple(468, 0, 0, -1)
        .triple(492, 0, 0, 1)
        .set(596, 30.0)
        .set<std::int32_t>(1796, 10)
        .set<std::int32_t>(1800, -1)
        .set<std::int32_t>(1812, 9)
        .set<std::int32_t>(1816, 4)
        .set<std::int32_t>(1828, 17);
    for (int g = 0; g < 6; ++g) f.set<std::int32_t>(860 + 4 * static_cast<std::size_t>(g), -1);
    f.set<std::int16_t>(558, 2).set<std::int32_t>(872, 40);  // end 1, group 0
    return f;
}

// A beam along +x from (0, 0, 3000) to (6000, 0, 3000).
RecordFixture<T_kj_harih> beam()
{
    RecordFixture<T_kj_harih> f;
    // Both centre lines run from (0, 0) to (6000, 0).
    f.triple(128, 0, 0, 3000).triple(152, 6000, 0, 3000).triple(176, 0, 0, 3000).triple(200, 6000, 0, 3000);
    for (int e = 0; e < 2; ++e) {
        const std::size_t b = 224 + 72 * static_cast<std::size_t>(e);
        f.triple(b, 1, 0, 0).triple(b + 24, 0, 1, 0).triple(b + 48, 0, 0, 1);
    }
    f.triple(368, -50, 0, 3000).triple(392, 6050, 0, 3000).triple(416, 3000, 0, 3500);
    f.triple(796, -1, 0, 0).triple(820, 1, 0, 0);
    f.triple(936, 0, 0, 3000).triple(960, 6000, 0, 3000);
    f.set<std::int32_t>(2248, 33);
    return f;
}

}  // namespace

TEST(ArrangeColm, InvalidIndexOrEndGivesNeutralValues)
{
    CQorArrangeColm t;
    auto f = column();
    t.SetRecords(&f.rec, 1);
    struct Case { int index; int end; };
    for (const Case c : {Case{-1, 0}, Case{1, 0}, Case{0, 2}, Case{0, -1}}) {
        SCOPED_TRACE(testing::Message() << c.index << "/" << c.end);
        int count = 9, kind = 9;
        EXPECT_EQ(t.GetEndGusset(count, c.index, c.end), -1);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(t.GetEndAttach(kind, c.index, c.end), -1);
        EXPECT_EQ(kind, 0);
        EXPECT_EQ(t.GetEndHarai(c.index, c.end), 0);
        EXPECT_EQ(t.GetEndTpos(c.index, c.end), -1);
        Pt3 p = pt3(7, 7, 7);
        double rot = 5.0;
        EXPECT_EQ(t.GetEndPoint(p, rot, c.index, c.end), -1);
        EXPECT_EQ(rot, 0.0);
        EXPECT_EQ(p.GetX(), 7.0);
    }
    for (int index : {-1, 1}) {
        Axes3 a{}, inv{};
        Pt3 p0 = pt3(1, 1, 1), p1 = pt3(1, 1, 1), pt;
        Vec3 v0 = vec3(3, 3, 3), v1;
        double angle = 5.0;
        EXPECT_EQ(t.GetInputIndex(index), -1);
        EXPECT_EQ(t.GetAxes(a, index), 1);
        EXPECT_EQ(t.GetCutPlanes(p0, p1, v0, v1, index), -1);
        EXPECT_EQ(p0.GetX(), 0.0);
        EXPECT_EQ(v0.GetX(), 3.0);
        EXPECT_EQ(t.GetPlanDirection(angle, index, kPlan), -1);
        EXPECT_EQ(angle, 0.0);
        EXPECT_EQ(t.GetFrame(pt, a, inv, index), -1);
        EXPECT_EQ(t.GetCentreAxis(pt, v0, index), -1);
    }
}

TEST(ArrangeColm, EndFields)
{
    CQorArrangeColm t;
    auto f = column();
    t.SetRecords(&f.rec, 1);
    int count = 9;
    EXPECT_EQ(t.GetEndGusset(count, 0, 0), -1);  // no gusset plates: -1 and 0
    EXPECT_EQ(count, 0);
    EXPECT_EQ(t.GetEndGusset(count, 0, 1), 40);
    EXPECT_EQ(count, 2);
    int kind = 0;
    EXPECT_EQ(t.GetEndAttach(kind, 0, 0), -1);
    EXPECT_EQ(kind, 10);
    EXPECT_EQ(t.GetEndAttach(kind, 0, 1), 4);
    EXPECT_EQ(kind, 9);
    EXPECT_EQ(t.GetInputIndex(0), 17);
    EXPECT_EQ(t.GetEndTpos(0, 1), 12);
    EXPECT_EQ(t.GetEndHarai(0, 1), -1);

    Pt3 p;
    double rot = 0;
    EXPECT_EQ(t.GetEndPoint(p, rot, 0, 1), 0);
    expect_vec(p, 1005, 1995, 3000, "end point with plan offset");
    EXPECT_EQ(rot, 30.0);

    Pt3 origin;
    Axes3 axes{}, inv{};
    auto g = column(90.0);
    t.SetRecords(&g.rec, 1);
    EXPECT_EQ(t.GetFrame(origin, axes, inv, 0), 0);
    expect_vec(origin, 1000, 2000, 0, "origin");
    expect_vec(axes[1], std::cos(3.141592653589793 / 2), 1, 0, "axis 1");
    expect_vec(inv[0], axes[0].GetX(), axes[1].GetX(), axes[2].GetX(), "transpose row 0");
    expect_vec(inv[1], axes[0].GetY(), axes[1].GetY(), axes[2].GetY(), "transpose row 1");
}

TEST(ArrangeColm, PlanDirection)
{
    CQorArrangeColm t;
    // A vertical column in a plan frame: 10 and the section's rotation.
    auto f = column(30.0);
    t.SetRecords(&f.rec, 1);
    double angle = 0;
    EXPECT_EQ(t.GetPlanDirection(angle, 0, kPlan), 10);
    EXPECT_NEAR(angle, 30.0, 1e-9);

    // Lying columns: axis 0 and axis 1 in plan choose the reference direction.
    struct Case { ZxVector3d a0, a1, a2; int want; };
    const Case cases[] = {
        // Along (0.7072, 0.7070): just below the diagonal threshold, v stays (1, 0).
        {{0.7072, 0.7070, 0}, {0.5, 0, 0}, {0, 0, 1}, 1},
        // Beyond the threshold v becomes (0, -1), across which (0.5, 0) counts as 3.
        {{0.7075, 0.7067, 0}, {0.5, 0, 0}, {0, 0, 1}, 3},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 1},          // along y: v = (1, 0)
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, 3},         // along -y: v = (-1, 0)
        {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1},         // v = (0, 1)
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 2},          // axis 1 vertical: axis 2 against v = (0, -1)
        {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        RecordFixture<T_kj_hashirah> r;
        r.triple(104, c.a0.x, c.a0.y, c.a0.z).triple(128, c.a1.x, c.a1.y, c.a1.z).triple(152, c.a2.x, c.a2.y, c.a2.z);
        t.SetRecords(&r.rec, 1);
        EXPECT_EQ(t.GetPlanDirection(angle, 0, kPlan), c.want) << "case " << n;
        EXPECT_EQ(angle, 0.0);
        ++n;
    }
}

TEST(ArrangeColm, ViewAxes)
{
    CQorArrangeColm t;
    Pt3 origin = pt3(9, 9, 9);
    Axes3 axes{}, inv{};
    EXPECT_EQ(t.GetViewAxes(origin, axes, inv, 5, pt3(10, 20, 30), vec3(0, 1, 0), pt3(0, 0, 0), kPlan, 0), 0);
    expect_vec(origin, 10, 20, 30, "origin");
    expect_vec(axes[0], 1, 0, 0, "m");
    expect_vec(axes[1], 0, 0, 1, "h");
    expect_vec(axes[2], 0, -1, 0, "w");
    expect_vec(inv[0], 1, 0, 0, "inverse 0");
    expect_vec(inv[1], 0, 0, -1, "inverse 1");
    expect_vec(inv[2], 0, 1, 0, "inverse 2");

    EXPECT_EQ(t.GetViewAxes(origin, axes, inv, 0, pt3(10, 20, 30), vec3(0, 1, 0), pt3(1, 2, 3), kPlan, 1), 0);
    expect_vec(origin, 9, 18, 27, "origin relative to the view origin");
    expect_vec(axes[0], 0, 0, -1, "m against (-1, 0, 0)");
    expect_vec(axes[1], 1, 0, 0, "h against (-1, 0, 0)");

    // A direction along the reference, or none, has no axes: -1 with the
    // origin written (callers take it) and the axes and inverse kept.
    for (const Vec3& dir : {vec3(0, 0, 1), vec3(0, 0, 0)}) {
        Pt3 o = pt3(4, 4, 4);
        Axes3 a = axes3(vec3(7, 0, 0), vec3(0, 7, 0), vec3(0, 0, 7));
        Axes3 i = axes3(vec3(5, 0, 0), vec3(0, 5, 0), vec3(0, 0, 5));
        EXPECT_EQ(t.GetViewAxes(o, a, i, 0, pt3(1, 2, 3), dir, pt3(0, 0, 1), kPlan, 0), -1);
        expect_vec(o, 1, 2, 2, "origin of a direction without axes");
        expect_vec(a[0], 7, 0, 0, "axes kept");
        expect_vec(a[1], 0, 7, 0, "axes kept");
        expect_vec(i[2], 0, 0, 5, "inverse kept");
    }
}

TEST(ArrangeBeam, InvalidIndexOrEndGivesNeutralValues)
{
    CQorArrangeBeam t;
    auto f = beam();
    t.SetRecords(&f.rec, 1);
    const CQorArrangeBeam::EndPoints pts{};
    const CQorArrangeBeam::EndOutlines outl{};
    struct Case { int index; int end; };
    for (const Case c : {Case{-1, 0}, Case{1, 1}, Case{0, 2}}) {
        SCOPED_TRACE(testing::Message() << c.index << "/" << c.end);
        int count = 9, kind = 9;
        EXPECT_EQ(t.GetEndGusset(count, c.index, c.end), -1);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(t.GetEndAttach(kind, c.index, c.end), -1);
        EXPECT_EQ(kind, 0);
        EXPECT_EQ(t.GetEndHarai(c.index, c.end), 0);
        EXPECT_EQ(t.GetEndTpos(c.index, c.end), -1);
        EXPECT_FALSE(t.HasHaunch(c.index, c.end));
        Axes3 a{}, inv{};
        Pt3 p = pt3(5, 5, 5), q = pt3(5, 5, 5);
        Vec3 n1, n2;
        EXPECT_EQ(t.GetEndAxes(a, c.index, c.end), 1);
        EXPECT_EQ(t.GetEndFrame(p, a, inv, c.index, c.end, 0), -1);
        EXPECT_EQ(t.GetEndCentrePoint(p, c.index, c.end, 300), -1);
        EXPECT_EQ(p.GetX(), 0.0);
        EXPECT_EQ(t.GetEdgeLine(p, q, n1, n2, c.index, c.end), -1);
        EXPECT_EQ(t.GetEndSetback(c.index, c.end), 0.0);
        EXPECT_EQ(t.GetColumnFaceDistance(c.index, c.end, 0, 1, {}, nullptr), 0.0);
        double angle = 3;
        EXPECT_EQ(t.GetPlanDirection(angle, c.index, kPlan, 0, c.end), -1);
        EXPECT_EQ(angle, 0.0);
        int l1 = 0, v1 = 0, l2 = 0, v2 = 0;
        EXPECT_EQ(t.GetPairedBeams(c.index, 0, c.end, l1, v1, l2, v2), -1);
    }
    int flag = 9;
    std::array<double, 4> pos{1, 1, 1, 1};
    EXPECT_EQ(t.GetTanawase(1), 0);
    EXPECT_EQ(t.GetFlagBit5(-1), 0);
    EXPECT_EQ(t.GetInputIndex(1), -1);
    EXPECT_EQ(t.GetPositionList(pos, 1, pts, outl), 0);
    EXPECT_EQ(pos[0], 0.0);
    EXPECT_EQ(t.ClassifyPositions(flag, -1, 40, 0, pts, outl), 0);
    EXPECT_EQ(flag, 0);
}

TEST(ArrangeBeam, HaunchByEndFittingCode)
{
    CQorArrangeBeam t;
    struct Case { std::int16_t osame; double h0, h1; bool want0, want1; };
    const Case cases[] = {
        {13, 50, 0, false, false},  // 13 behaves as 1: never at the start, hunch[1] at the end
        {13, 50, 50, false, true},
        {0, 50, 0, true, false},
        {2, 50, 50, true, false},
        {3, 50, 50, false, false},
        {25, 50, 50, true, false},  // 25 behaves as 2
        {7, 0.00005, 50, false, true},
    };
    for (const Case& c : cases) {
        RecordFixture<T_kj_harih> r;
        r.set<std::int16_t>(1144, c.osame).set(1128, c.h0).set(1136, c.h1);
        t.SetRecords(&r.rec, 1);
        EXPECT_EQ(t.HasHaunch(0, 0), c.want0) << c.osame;
        EXPECT_EQ(t.HasHaunch(0, 1), c.want1) << c.osame;
    }
}

TEST(ArrangeBeam, EndAxesAndFrames)
{
    CQorArrangeBeam t;
    auto f = beam();
    f.set<double>(548 + 8 * 2, 250.0);
    t.SetRecords(&f.rec, 1);
    Axes3 a{};
    EXPECT_EQ(t.GetEndAxes(a, 0, 1), 0);
    expect_vec(a[0], -1, 0, 0, "end 1 axis 0 reversed");
    expect_vec(a[1], 0, -1, 0, "end 1 axis 1 reversed");
    expect_vec(a[2], 0, 0, 1, "end 1 axis 2 kept");

    f.set<std::uint8_t>(0, 0x04);  // bit 5: the beam lies on its side
    t.SetRecords(&f.rec, 1);
    EXPECT_EQ(t.GetFlagBit5(0), 1);
    EXPECT_EQ(t.GetEndAxes(a, 0, 1), 0);
    expect_vec(a[1], 0, 1, 0, "on its side: axis 1 kept");
    expect_vec(a[2], 0, 0, -1, "on its side: axis 2 reversed");

    Pt3 p;
    Axes3 inv{};
    EXPECT_EQ(t.GetEndFrame(p, a, inv, 0, 1, 2), 0);
    expect_vec(p, 5750, 0, 3000, "end centre moved back along the beam");
    EXPECT_EQ(t.GetEndFrame(p, a, inv, 0, 1, 6), -1);

    EXPECT_EQ(t.GetEndCentrePoint(p, 0, 0, 400), 0);
    expect_vec(p, 0, 0, 3000, "on its side: not moved");
    f.set<std::uint8_t>(0, 0);
    t.SetRecords(&f.rec, 1);
    EXPECT_EQ(t.GetEndCentrePoint(p, 0, 1, 400), 0);
    expect_vec(p, 6000, 0, 3200, "moved by half the depth");

    // Setbacks: the centre line starts 50 ahead of each node.
    EXPECT_NEAR(t.GetEndSetback(0, 0), 50.0, 1e-9);
    EXPECT_NEAR(t.GetEndSetback(0, 1), 50.0, 1e-9);
    // A beam without plan direction has no setback.
    RecordFixture<T_kj_harih> v;
    v.triple(224, 0, 0, 1);
    t.SetRecords(&v.rec, 1);
    EXPECT_EQ(t.GetEndSetback(0, 0), 0.0);
}

TEST(ArrangeBeam, EdgeLine)
{
    CQorArrangeBeam t;
    auto f = beam();
    // Cut planes 10 inside both ends, the end one slanted in plan.
    f.triple(936, 10, 0, 3000).triple(960, 5990, 0, 3000).triple(820, 0.8, 0.6, 0);
    t.SetRecords(&f.rec, 1);
    Pt3 s, e;
    Vec3 sn, en;
    EXPECT_EQ(t.GetEdgeLine(s, e, sn, en, 0, 0), 0);
    expect_vec(s, 10, 0, 3000, "start on its cut plane");
    expect_vec(e, 5990, 0, 3000, "end on its cut plane");
    expect_vec(en, 0.8, 0.6, 0, "end normal");

    // The gable flag: side 0 ends at cntz[1] itself, its end normal reversed.
    f.set<std::uint8_t>(0, 0x08);
    t.SetRecords(&f.rec, 1);
    EXPECT_EQ(t.GetEdgeLine(s, e, sn, en, 0, 0), 0);
    expect_vec(e, 6000, 0, 3000, "cntz[1]");
    expect_vec(en, 1, 0, 0, "reverse of the start normal");

    // Equal centre-line points or a cut plane along the line: -1, no NaN.
    auto g = beam();
    g.triple(152, 0, 0, 3000);
    t.SetRecords(&g.rec, 1);
    EXPECT_EQ(t.GetEdgeLine(s, e, sn, en, 0, 0), -1);
    EXPECT_EQ(s.GetX(), 0.0);
    auto h = beam();
    h.triple(796, 0, 1, 0);
    t.SetRecords(&h.rec, 1);
    EXPECT_EQ(t.GetEdgeLine(s, e, sn, en, 0, 0), -1);
    EXPECT_FALSE(std::isnan(e.GetX()));
}

TEST(ArrangeBeam, ColumnFaceDistance)
{
    CQorArrangeBeam t;
    auto f = beam();
    f.set<std::int32_t>(2188, 9).set<std::int32_t>(2204, 1);
    t.SetRecords(&f.rec, 1);
    // A 300 x 300 column around the start node.
    const CMoxGeLoop2d outline =
        qortest::loop2({{-200, -150}, {100, -150}, {100, 150}, {-200, 150}, {-200, -150}});
    EXPECT_NEAR(t.GetColumnFaceDistance(0, 0, 0, 1, {}, &outline), -200.0, 1e-9);
    EXPECT_NEAR(t.GetColumnFaceDistance(0, 0, 0, 3, {}, &outline), 100.0, 1e-9);
    // No crossing: the given point; other kinds: the node.
    EXPECT_NEAR(t.GetColumnFaceDistance(0, 0, 0, 3, pt2(70, 0), nullptr), 70.0, 1e-9);
    EXPECT_NEAR(t.GetColumnFaceDistance(0, 0, 0, 2, {}, &outline), -50.0, 1e-9);
    // Measured across x the plane never meets the line: 0; end 1 is at a column.
    EXPECT_EQ(t.GetColumnFaceDistance(0, 0, 1, 2, {}, &outline), 0.0);
    EXPECT_EQ(t.GetColumnFaceDistance(0, 1, 0, 2, {}, &outline), 0.0);
}

TEST(ArrangeBeam, PairedBeams)
{
    CQorArrangeBeam t;
    RecordFixture<T_kj_harih> a, b, c;
    // Beam 0 names beam 1 in its second pair table and beam 2 beside it.
    a.set<std::int16_t>(1274, 2).set<std::int16_t>(1276, 8).set<std::int16_t>(1278, 1).set<std::int16_t>(1280, 5);
    a.set<std::int16_t>(596, 1).set<std::int16_t>(598, 99).set<std::int16_t>(600, -1).set<std::int16_t>(602, -1);
    b.set<std::int16_t>(514, 1).set<std::int32_t>(2248, 11);
    c.set<std::int16_t>(516, 1).set<std::int32_t>(2248, 22);
    T_kj_harih recs[3] = {a.rec, b.rec, c.rec};
    t.SetRecords(recs, 3);
    int link = -9, value = -9, link2 = -9, value2 = -9;
    EXPECT_EQ(t.GetPairedBeams(0, 1, 0, link, value, link2, value2), 0);
    EXPECT_EQ(link, 11);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(value2, 8);
    EXPECT_EQ(link2, 22);
    // Beam 2 is found in table 2 first; beam b's end flag must be set.
    EXPECT_EQ(t.GetPairedBeams(0, 1, 1, link, value, link2, value2), -1);
    EXPECT_EQ(t.GetPairedBeams(0, 2, 1, link, value, link2, value2), 0);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(link, 22);
    EXPECT_EQ(link2, 11);
}

TEST(ArrangeBeam, PlanDirectionAndViewAxes)
{
    CQorArrangeBeam t;
    auto f = beam();
    t.SetRecords(&f.rec, 1);
    double angle = 0;
    EXPECT_EQ(t.GetPlanDirection(angle, 0, kPlan, 0, 0), 1);   // axis 1 to the left of the beam
    EXPECT_EQ(t.GetPlanDirection(angle, 0, kPlan, 0, 1), 1);   // reversed at the end: still to the left
    // Seen from the side, axis 1 leaves the view plane and axis 2 decides.
    const Axes3 side = axes3(vec3(1, 0, 0), vec3(0, 0, -1), vec3(0, 1, 0));
    EXPECT_EQ(t.GetPlanDirection(angle, 0, side, 0, 0), 2);
    // Seen along the beam: 10 with the angle of axis 1, less 90 for view kind 8.
    const Axes3 along = axes3(vec3(0, 0, 1), vec3(0, 1, 0), vec3(1, 0, 0));
    EXPECT_EQ(t.GetPlanDirection(angle, 0, along, 0, 0), 10);
    EXPECT_NEAR(angle, 90.0, 1e-9);
    EXPECT_EQ(t.GetPlanDirection(angle, 0, along, 8, 0), 10);
    EXPECT_NEAR(angle, 0.0, 1e-9);
    // A steep beam: its plan direction is short, yet axis 1 lies plainly to
    // its right (the side is judged from the unit plan direction).
    auto steep = beam();
    steep.triple(224, 0.0002, 0, 1).triple(248, 0, -0.03, 0);
    t.SetRecords(&steep.rec, 1);
    EXPECT_EQ(t.GetPlanDirection(angle, 0, kPlan, 0, 0), 3);
    t.SetRecords(&f.rec, 1);

    Pt3 o;
    Axes3 axes{}, inv{};
    EXPECT_EQ(t.GetViewAxes(o, axes, inv, 0, 0, pt3(1, 2, 3), vec3(1, 0, 0), pt3(0, 0, 0), kPlan), 0);
    expect_vec(axes[2], -1, 0, 0, "w");
    expect_vec(axes[0], 0, -1, 0, "m");
    expect_vec(axes[1], 0, 0, 1, "h upwards");
    expect_vec(inv[1], axes[0].GetY(), axes[1].GetY(), axes[2].GetY(), "transpose");
    // A direction along z meets h = (0, 0, 1): the reference becomes (1, 0, 0).
    EXPECT_EQ(t.GetViewAxes(o, axes, inv, 0, 0, Pt3(), vec3(0, 0, 1), Pt3(), kPlan), 0);
    expect_vec(axes[0], 0, -1, 0, "m");
    expect_vec(axes[1], -1, 0, 0, "h");
    // No direction: -1 instead of NaN axes.
    EXPECT_EQ(t.GetViewAxes(o, axes, inv, 0, 0, Pt3(), vec3(0, 0, 0), Pt3(), kPlan), -1);
    EXPECT_FALSE(std::isnan(axes[0].GetX()));
}

TEST(ArrangeBeam, PositionList)
{
    CQorArrangeBeam t;
    const CQorArrangeBeam::EndPoints pts{};
    const CQorArrangeBeam::EndOutlines outl{};
    std::array<double, 4> pos{};
    for (std::int16_t count : {5, -1}) {
        auto f = beam();
        f.set<std::int16_t>(86, count).set<std::int16_t>(88, 11).set<double>(96, 500.0);
        t.SetRecords(&f.rec, 1);
        pos = {1, 2, 3, 4};
        EXPECT_EQ(t.GetPositionList(pos, 0, pts, outl), 0) << count;
        EXPECT_EQ(pos, (std::array<double, 4>{0, 0, 0, 0}));
    }

    // Beam length 6000 - 2 * 50 setback; faces 20 (start) and 30 (end).
    auto f = beam();
    f.triple(440, 20, 0, 0).triple(464, 30, 0, 0);
    f.set<std::int16_t>(86, 3);
    f.set<std::int16_t>(88, 21).set<double>(96, 1000.0);   // from the end: 5900 - (30 - 50 + 1000) = 4920
    f.set<std::int16_t>(90, 11).set<double>(104, 1000.0);  // from the start: 20 - 50 + 1000 = 970
    f.set<std::int16_t>(92, 12).set<double>(112, 970.0);   // kind 2 from the start: 0 - 50 + 970 = 920
    t.SetRecords(&f.rec, 1);
    EXPECT_EQ(t.GetPositionList(pos, 0, pts, outl), 3);
    EXPECT_NEAR(pos[0], 920.0, 1e-9);
    EXPECT_NEAR(pos[1], 970.0, 1e-9);
    EXPECT_NEAR(pos[2], 4920.0, 1e-9);

    // Positions equal within 1e-4 keep their stored order.
    auto g = beam();
    g.set<std::int16_t>(86, 2);
    g.set<std::int16_t>(88, 12).set<double>(96, 1050.00005);
    g.set<std::int16_t>(90, 12).set<double>(104, 1050.0);
    t.SetRecords(&g.rec, 1);
    EXPECT_EQ(t.GetPositionList(pos, 0, pts, outl), 2);
    EXPECT_DOUBLE_EQ(pos[0], 1000.00005);
    EXPECT_DOUBLE_EQ(pos[1], 1000.0);
}

TEST(ArrangeBeam, PositionCasesAndClassification)
{
    CQorArrangeBeam t;
    const CQorArrangeBeam::EndPoints pts{};
    const CQorArrangeBeam::EndOutlines outl{};
    auto f = beam();
    f.set<std::uint8_t>(0, 0x08);  // bit 4: positions apply
    f.set<std::int16_t>(86, 4);
    for (int i = 0; i < 4; ++i) {
        f.set<std::int16_t>(88 + 2 * static_cast<std::size_t>(i), 12).set<double>(96 + 8 * static_cast<std::size_t>(i), 1000.0 * (i + 1));
    }
    t.SetRecords(&f.rec, 1);
    int caseNo = 0, count = 0, flag = 0;
    EXPECT_EQ(t.GetPositionCase(caseNo, count, 0, 0, 0, pts, outl), 1);
    EXPECT_EQ(caseNo, 4);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(t.ClassifyPositions(flag, 0, 40, 0, pts, outl), 4);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(t.ClassifyPositions(flag, 0, 41, 0, pts, outl), 3);
    EXPECT_EQ(t.ClassifyPositions(flag, 0, 21, 0, pts, outl), 1);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(t.ClassifyPositions(flag, 0, 10, 0, pts, outl), 5);
    EXPECT_EQ(flag, 1);

    // Rule 3 (stored) adds two positions; case 0 rules by the code table.
    int holder = 0, code = 0;
    f.set<std::int16_t>(2060, 4);
    t.SetRecords(&f.rec, 1);
    EXPECT_EQ(t.GetPositionCode(holder, code, 0, 1, 0, pts, outl), 1);
    EXPECT_EQ(holder, 4);
    EXPECT_EQ(t.ClassifyPositions(flag, 0, 12, 0, pts, outl), 4);
    EXPECT_EQ(flag, 1);

    auto g = beam();  // bit 4 clear: case 0
    g.set<std::int16_t>(86, 2);
    t.SetRecords(&g.rec, 1);
    EXPECT_EQ(t.GetPositionCase(caseNo, count, 0, 0, 3, pts, outl), 0);
    EXPECT_EQ(caseNo, 0);
    struct Row { int rule, flag, holder, code, result; };
    const Row rows[] = {
        {3, 1, 3, 3, 1}, {3, 0, 1, 1, 1}, {4, 1, 0, 0, 2}, {4, 0, 0, 0, -1}, {5, 1, 2, 2, 1},
        {5, 0, 0, 0, 0}, {7, 0, 1, 1, -1}, {2, 1, 5, 5, 2}, {6, 1, 5, 5, 0}, {8, 1, 0, 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(t.GetPositionCode(holder, code, 0, r.flag, r.rule, pts, outl), r.result) << r.rule << "/" << r.flag;
        EXPECT_EQ(holder, r.holder) << r.rule << "/" << r.flag;
        EXPECT_EQ(code, r.code) << r.rule << "/" << r.flag;
    }
}

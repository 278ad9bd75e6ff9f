#include "kestrin/records/QorArrange.h"

#include "tests/kestrin/ge_values.h"
#include "tests/support/test_support.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

using qortest::axes3;
using qortest::P2;
using qortest::P3;
using qortest::put3;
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
T_kj_hashirah column(double deg = 0.0)
{
    const double a = deg * 3.141592653589793 / 180.0;
    T_kj_hashirah f{};
    put3(&f.cntz, 1000, 2000, 0);
    put3(&f.buzaiz[0], 0, 0, 1);
    put3(&f.buzaiz[1], std::cos(a), std::sin(a), 0);
    put3(&f.buzaiz[2], -std::sin(a), std::cos(a), 0);
    f.zure[0] = 5.0;
    f.zure[1] = -5.0;
    put3(&f.zahyo[0], 1000, 2000, 0);
    put3(&f.zahyo[1], 1000, 2000, 3000);
    f.tpos[0] = 11;
    f.tpos[1] = 12;
    f.harai[0] = 1;
    f.harai[1] = -1;
    put3(&f.cutp[0], 1000, 2000, 0);
    put3(&f.cutp[1], 1000, 2000, 3000);
    put3(&f.cutv[0], 0, 0, -1);
    put3(&f.cutv[1], 0, 0, 1);
    f.kaiten2 = 30.0;
    f.storif[0] = 10;
    f.storif[1] = -1;
    f.etorif[0] = 9;
    f.etorif[1] = 4;
    f.inphaship = 17;
    for (std::size_t e = 0; e < 2; ++e) {
        for (std::size_t g = 0; g < 3; ++g) f.gusplh[e][g] = -1;
    }
    f.gusmai[1][0] = 2;  // end 1, group 0
    f.gusplh[1][0] = 40;
    return f;
}

// A beam along +x from (0, 0, 3000) to (6000, 0, 3000).
T_kj_harih beam()
{
    T_kj_harih f{};
    // Both centre lines run from (0, 0) to (6000, 0).
    put3(&f.cntz[0], 0, 0, 3000);
    put3(&f.cntz[1], 6000, 0, 3000);
    put3(&f.cntz[2], 0, 0, 3000);
    put3(&f.cntz[3], 6000, 0, 3000);
    for (std::size_t e = 0; e < 2; ++e) {
        put3(&f.buzaiz[e][0], 1, 0, 0);
        put3(&f.buzaiz[e][1], 0, 1, 0);
        put3(&f.buzaiz[e][2], 0, 0, 1);
    }
    put3(&f.zahyo[0], -50, 0, 3000);
    put3(&f.zahyo[1], 6050, 0, 3000);
    put3(&f.zahyo[2], 3000, 0, 3500);
    put3(&f.cutv[0], -1, 0, 0);
    put3(&f.cutv[1], 1, 0, 0);
    put3(&f.cutp[0], 0, 0, 3000);
    put3(&f.cutp[1], 6000, 0, 3000);
    f.inpP = 33;
    return f;
}

}  // namespace

TEST(ArrangeColm, InvalidIndexOrEndGivesNeutralValues)
{
    CQorArrangeColm t;
    auto f = column();
    t.SetRecords(&f, 1);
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
        Pt3 p = P3(7, 7, 7);
        double rot = 5.0;
        EXPECT_EQ(t.GetEndPoint(p, rot, c.index, c.end), -1);
        EXPECT_EQ(rot, 0.0);
        EXPECT_EQ(p.GetX(), 7.0);
    }
    for (int index : {-1, 1}) {
        Axes3 a{}, inv{};
        Pt3 p0 = P3(1, 1, 1), p1 = P3(1, 1, 1), pt;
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
    t.SetRecords(&f, 1);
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
    t.SetRecords(&g, 1);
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
    t.SetRecords(&f, 1);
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
        T_kj_hashirah r{};
        put3(&r.buzaiz[0], c.a0.x, c.a0.y, c.a0.z);
        put3(&r.buzaiz[1], c.a1.x, c.a1.y, c.a1.z);
        put3(&r.buzaiz[2], c.a2.x, c.a2.y, c.a2.z);
        t.SetRecords(&r, 1);
        EXPECT_EQ(t.GetPlanDirection(angle, 0, kPlan), c.want) << "case " << n;
        EXPECT_EQ(angle, 0.0);
        ++n;
    }
}

TEST(ArrangeColm, ViewAxes)
{
    CQorArrangeColm t;
    Pt3 origin = P3(9, 9, 9);
    Axes3 axes{}, inv{};
    EXPECT_EQ(t.GetViewAxes(origin, axes, inv, 5, P3(10, 20, 30), vec3(0, 1, 0), P3(0, 0, 0), kPlan, 0), 0);
    expect_vec(origin, 10, 20, 30, "origin");
    expect_vec(axes[0], 1, 0, 0, "m");
    expect_vec(axes[1], 0, 0, 1, "h");
    expect_vec(axes[2], 0, -1, 0, "w");
    expect_vec(inv[0], 1, 0, 0, "inverse 0");
    expect_vec(inv[1], 0, 0, -1, "inverse 1");
    expect_vec(inv[2], 0, 1, 0, "inverse 2");

    EXPECT_EQ(t.GetViewAxes(origin, axes, inv, 0, P3(10, 20, 30), vec3(0, 1, 0), P3(1, 2, 3), kPlan, 1), 0);
    expect_vec(origin, 9, 18, 27, "origin relative to the view origin");
    expect_vec(axes[0], 0, 0, -1, "m against (-1, 0, 0)");
    expect_vec(axes[1], 1, 0, 0, "h against (-1, 0, 0)");

    // A direction along the reference, or none, has no axes: -1 with the
    // origin written (callers take it) and the axes and inverse kept.
    for (const Vec3& dir : {vec3(0, 0, 1), vec3(0, 0, 0)}) {
        Pt3 o = P3(4, 4, 4);
        Axes3 a = axes3(vec3(7, 0, 0), vec3(0, 7, 0), vec3(0, 0, 7));
        Axes3 i = axes3(vec3(5, 0, 0), vec3(0, 5, 0), vec3(0, 0, 5));
        EXPECT_EQ(t.GetViewAxes(o, a, i, 0, P3(1, 2, 3), dir, P3(0, 0, 1), kPlan, 0), -1);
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
    t.SetRecords(&f, 1);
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
        Pt3 p = P3(5, 5, 5), q = P3(5, 5, 5);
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
        T_kj_harih r{};
        r.osametype = c.osame;
        r.hunch[0] = c.h0;
        r.hunch[1] = c.h1;
        t.SetRecords(&r, 1);
        EXPECT_EQ(t.HasHaunch(0, 0), c.want0) << c.osame;
        EXPECT_EQ(t.HasHaunch(0, 1), c.want1) << c.osame;
    }
}

TEST(ArrangeBeam, EndAxesAndFrames)
{
    CQorArrangeBeam t;
    auto f = beam();
    f.strlen[2] = 250.0;
    t.SetRecords(&f, 1);
    Axes3 a{};
    EXPECT_EQ(t.GetEndAxes(a, 0, 1), 0);
    expect_vec(a[0], -1, 0, 0, "end 1 axis 0 reversed");
    expect_vec(a[1], 0, -1, 0, "end 1 axis 1 reversed");
    expect_vec(a[2], 0, 0, 1, "end 1 axis 2 kept");

    f.buzaiflg[0] = 0x04;  // bit 5: the beam lies on its side
    t.SetRecords(&f, 1);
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
    f.buzaiflg[0] = 0;
    t.SetRecords(&f, 1);
    EXPECT_EQ(t.GetEndCentrePoint(p, 0, 1, 400), 0);
    expect_vec(p, 6000, 0, 3200, "moved by half the depth");

    // Setbacks: the centre line starts 50 ahead of each node.
    EXPECT_NEAR(t.GetEndSetback(0, 0), 50.0, 1e-9);
    EXPECT_NEAR(t.GetEndSetback(0, 1), 50.0, 1e-9);
    // A beam without plan direction has no setback.
    T_kj_harih v{};
    put3(&v.buzaiz[0][0], 0, 0, 1);
    t.SetRecords(&v, 1);
    EXPECT_EQ(t.GetEndSetback(0, 0), 0.0);
}

TEST(ArrangeBeam, EdgeLine)
{
    CQorArrangeBeam t;
    auto f = beam();
    // Cut planes 10 inside both ends, the end one slanted in plan.
    put3(&f.cutp[0], 10, 0, 3000);
    put3(&f.cutp[1], 5990, 0, 3000);
    put3(&f.cutv[1], 0.8, 0.6, 0);
    t.SetRecords(&f, 1);
    Pt3 s, e;
    Vec3 sn, en;
    EXPECT_EQ(t.GetEdgeLine(s, e, sn, en, 0, 0), 0);
    expect_vec(s, 10, 0, 3000, "start on its cut plane");
    expect_vec(e, 5990, 0, 3000, "end on its cut plane");
    expect_vec(en, 0.8, 0.6, 0, "end normal");

    // The gable flag: side 0 ends at cntz[1] itself, its end normal reversed.
    f.buzaiflg[0] = 0x08;
    t.SetRecords(&f, 1);
    EXPECT_EQ(t.GetEdgeLine(s, e, sn, en, 0, 0), 0);
    expect_vec(e, 6000, 0, 3000, "cntz[1]");
    expect_vec(en, 1, 0, 0, "reverse of the start normal");

    // Equal centre-line points or a cut plane along the line: -1, no NaN.
    auto g = beam();
    put3(&g.cntz[1], 0, 0, 3000);
    t.SetRecords(&g, 1);
    EXPECT_EQ(t.GetEdgeLine(s, e, sn, en, 0, 0), -1);
    EXPECT_EQ(s.GetX(), 0.0);
    auto h = beam();
    put3(&h.cutv[0], 0, 1, 0);
    t.SetRecords(&h, 1);
    EXPECT_EQ(t.GetEdgeLine(s, e, sn, en, 0, 0), -1);
    EXPECT_FALSE(std::isnan(e.GetX()));
}

TEST(ArrangeBeam, ColumnFaceDistance)
{
    CQorArrangeBeam t;
    auto f = beam();
    f.storif[0] = 9;
    f.etorif[0] = 1;
    t.SetRecords(&f, 1);
    // A 300 x 300 column around the start node.
    const CMoxGeLoop2d outline =
        qortest::loop2({{-200, -150}, {100, -150}, {100, 150}, {-200, 150}, {-200, -150}});
    EXPECT_NEAR(t.GetColumnFaceDistance(0, 0, 0, 1, {}, &outline), -200.0, 1e-9);
    EXPECT_NEAR(t.GetColumnFaceDistance(0, 0, 0, 3, {}, &outline), 100.0, 1e-9);
    // No crossing: the given point; other kinds: the node.
    EXPECT_NEAR(t.GetColumnFaceDistance(0, 0, 0, 3, P2(70, 0), nullptr), 70.0, 1e-9);
    EXPECT_NEAR(t.GetColumnFaceDistance(0, 0, 0, 2, {}, &outline), -50.0, 1e-9);
    // Measured across x the plane never meets the line: 0; end 1 is at a column.
    EXPECT_EQ(t.GetColumnFaceDistance(0, 0, 1, 2, {}, &outline), 0.0);
    EXPECT_EQ(t.GetColumnFaceDistance(0, 1, 0, 2, {}, &outline), 0.0);
}

TEST(ArrangeBeam, PairedBeams)
{
    CQorArrangeBeam t;
    T_kj_harih recs[3] = {};
    // Beam 0 names beam 1 in its second pair table and beam 2 beside it.
    const std::int16_t second[4] = {2, 8, 1, 5};
    const std::int16_t first[4] = {1, 99, -1, -1};
    for (std::size_t i = 0; i < 4; ++i) {
        recs[0].partner2[i] = second[i];
        recs[0].partner1[i] = first[i];
    }
    recs[1].gasend[0] = 1;
    recs[1].inpP = 11;
    recs[2].gasend[1] = 1;
    recs[2].inpP = 22;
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
    t.SetRecords(&f, 1);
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
    put3(&steep.buzaiz[0][0], 0.0002, 0, 1);
    put3(&steep.buzaiz[0][1], 0, -0.03, 0);
    t.SetRecords(&steep, 1);
    EXPECT_EQ(t.GetPlanDirection(angle, 0, kPlan, 0, 0), 3);
    t.SetRecords(&f, 1);

    Pt3 o;
    Axes3 axes{}, inv{};
    EXPECT_EQ(t.GetViewAxes(o, axes, inv, 0, 0, P3(1, 2, 3), vec3(1, 0, 0), P3(0, 0, 0), kPlan), 0);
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
        f.jointc = count;
        f.jtype[0] = 11;
        f.joint[0] = 500.0;
        t.SetRecords(&f, 1);
        pos = {1, 2, 3, 4};
        EXPECT_EQ(t.GetPositionList(pos, 0, pts, outl), 0) << count;
        EXPECT_EQ(pos, (std::array<double, 4>{0, 0, 0, 0}));
    }

    // Beam length 6000 - 2 * 50 setback; faces 20 (start) and 30 (end).
    auto f = beam();
    put3(&f.face[0], 20, 0, 0);
    put3(&f.face[1], 30, 0, 0);
    f.jointc = 3;
    f.jtype[0] = 21;  // from the end: 5900 - (30 - 50 + 1000) = 4920
    f.joint[0] = 1000.0;
    f.jtype[1] = 11;  // from the start: 20 - 50 + 1000 = 970
    f.joint[1] = 1000.0;
    f.jtype[2] = 12;  // kind 2 from the start: 0 - 50 + 970 = 920
    f.joint[2] = 970.0;
    t.SetRecords(&f, 1);
    EXPECT_EQ(t.GetPositionList(pos, 0, pts, outl), 3);
    EXPECT_NEAR(pos[0], 920.0, 1e-9);
    EXPECT_NEAR(pos[1], 970.0, 1e-9);
    EXPECT_NEAR(pos[2], 4920.0, 1e-9);

    // Positions equal within 1e-4 keep their stored order.
    auto g = beam();
    g.jointc = 2;
    g.jtype[0] = 12;
    g.joint[0] = 1050.00005;
    g.jtype[1] = 12;
    g.joint[1] = 1050.0;
    t.SetRecords(&g, 1);
    EXPECT_EQ(t.GetPositionList(pos, 0, pts, outl), 2);
    EXPECT_DOUBLE_EQ(pos[0], 1000.00005);
    EXPECT_DOUBLE_EQ(pos[1], 1000.0);

    // On a beam slanted in plan a position is given along x, or along y when
    // the beam runs along Y (bit 6 of buzaiflg[0]).
    T_kj_harih s{};
    put3(&s.cntz[3], 3000, 4000, 0);
    put3(&s.zahyo[1], 3000, 4000, 0);
    put3(&s.buzaiz[0][0], 0.6, 0.8, 0);
    s.jointc = 1;
    s.jtype[0] = 11;
    s.joint[0] = 600.0;
    for (const auto& [flags, want] : {std::pair<std::uint8_t, double>{0x00, 1000.0}, {0x02, 750.0}}) {
        s.buzaiflg[0] = flags;
        t.SetRecords(&s, 1);
        EXPECT_EQ(t.GetPositionList(pos, 0, pts, outl), 1);
        EXPECT_NEAR(pos[0], want, 1e-9) << int{flags};
    }
}

TEST(ArrangeBeam, PositionCasesAndClassification)
{
    CQorArrangeBeam t;
    const CQorArrangeBeam::EndPoints pts{};
    const CQorArrangeBeam::EndOutlines outl{};
    auto f = beam();
    f.buzaiflg[0] = 0x08;  // bit 4: positions apply
    f.jointc = 4;
    for (std::size_t i = 0; i < 4; ++i) {
        f.jtype[i] = 12;
        f.joint[i] = 1000.0 * static_cast<double>(i + 1);
    }
    t.SetRecords(&f, 1);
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
    // An arc beam (bit 6 of buzaiflg[2]) has no case in mode 1 only.
    f.buzaiflg[2] = 0x02;
    t.SetRecords(&f, 1);
    EXPECT_EQ(t.GetPositionCase(caseNo, count, 1, 0, 0, pts, outl), 0);
    EXPECT_EQ(caseNo, 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(t.GetPositionCase(caseNo, count, 0, 0, 0, pts, outl), 1);
    EXPECT_EQ(caseNo, 4);
    f.buzaiflg[2] = 0;

    // Rule 3 (stored) adds two positions; case 0 rules by the code table.
    int holder = 0, code = 0;
    f.haritype = 4;
    t.SetRecords(&f, 1);
    EXPECT_EQ(t.GetPositionCode(holder, code, 0, 1, 0, pts, outl), 1);
    EXPECT_EQ(holder, 4);
    EXPECT_EQ(t.ClassifyPositions(flag, 0, 12, 0, pts, outl), 4);
    EXPECT_EQ(flag, 1);

    auto g = beam();  // bit 4 clear: case 0
    g.jointc = 2;
    t.SetRecords(&g, 1);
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

#include "geometry/zx_line2d.h"

#include <cmath>

#include "platform/numeric.h"
#include "tests/geometry/zx_expect.h"
#include "tests/support/test_support.h"

namespace {

constexpr double kTol = 0.1;

struct Seg {
    double x1, y1, x2, y2;
};

TEST(ZxSegIntersect2d, SegmentsLinesAndAxisShortcut)
{
    struct Case { const char* what; int mode; Seg a, b; double x, y; int status; };
    const Case cases[] = {
        {"cross", 0, {0, 0, 10, 0}, {5, -5, 5, 5}, 5, 0, 0},
        {"vertical just past the end, within tol", 0, {0, 0, 10, 0}, {10.05, -5, 10.05, 5}, 10.05, 0, 0},
        {"vertical beyond tol: box test, P3 kept", 0, {0, 0, 10, 0}, {10.2, -5, 10.2, 5}, 10.2, -5, 1},
        {"lines meet far away", 1, {0, 0, 10, 0}, {20, -5, 20, 5}, 20, 0, 0},
        {"oblique crossing on an extension", 0, {0, 0, 4, 4}, {4, 0, 3, 1}, 2, 2, 1},
        {"the same as lines", 1, {0, 0, 4, 4}, {4, 0, 3, 1}, 2, 2, 0},
        {"oblique crossing", 0, {0, 0, 10, 10}, {0, 10, 10, 0}, 5, 5, 0},
        {"both horizontal", 1, {0, 0, 10, 0}, {0, 5, 10, 5}, 0, 5, 1},
        {"both vertical", 1, {0, 0, 0, 10}, {5, 0, 5, 10}, 5, 0, 1},
        // Axis-near pair: y from segment 1, x kept from P3, no further check.
        {"near-vertical takes P3's x", 0, {0, 0, 10, 0}, {5, -5, 5.08, 5}, 5, 0, 0},
        {"vertical first takes its x", 0, {5, -5, 5, 5}, {0, 2, 10, 2}, 5, 2, 0},
        {"parallel obliques", 1, {0, 0, 10, 10}, {0, 1, 10, 11}, 0, 1, 1},
        {"short segment against an oblique", 1, {2, 2, 2.05, 2.05}, {0, 4, 4, 0}, 0, 4, 1},
    };
    for (const auto& c : cases) {
        for (int variant = 0; variant < 2; ++variant) {
            double x = 99, y = 99;
            int status = -1;
            auto fn = variant == 0 ? zx_seg_intersect2d : zx_seg_intersect2d_b;
            fn(c.mode, c.a.x1, c.a.y1, c.a.x2, c.a.y2, c.b.x1, c.b.y1, c.b.x2, c.b.y2, kTol, &x, &y,
               &status);
            EXPECT_EQ(status, c.status) << c.what << (variant ? " (b)" : "");
            EXPECT_TRUE(Near2({x, y}, {c.x, c.y}, 1e-9)) << c.what << (variant ? " (b)" : "");
        }
    }
}

TEST(ZxLineEquation2d, NormalFormAndDegenerate)
{
    double a = 9, b = 9, c = 9;
    int status = -1;
    zx_line_equation2d(0, 5, 10, 5, kTol, &a, &b, &c, &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(Near3({a, b, c}, {0, 1, 5}));
    zx_line_equation2d(10, 5, 0, 5, kTol, &a, &b, &c, &status);   // c kept >= 0
    EXPECT_TRUE(Near3({a, b, c}, {0, 1, 5}));
    a = b = c = 9;
    zx_line_equation2d(0, 0, 0.05, 0.05, kTol, &a, &b, &c, &status);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(Near3({a, b, c}, {9, 9, 9}, 0));
    zx_line_equation2d_b(0, 0, 0.09, 0, kTol, &a, &b, &c);   // below 0.1: untouched
    EXPECT_TRUE(Near3({a, b, c}, {9, 9, 9}, 0));
    zx_line_equation2d_b(0, 0, 3, 4, kTol, &a, &b, &c);
    EXPECT_TRUE(Near3({a, b, c}, {-0.8, 0.6, 0}));
}

TEST(ZxPointOnSeg2d, PositionCodes)
{
    struct Case { double px, py; Seg s; int code; };
    const Case cases[] = {
        {10, 0.05, {0, 0, 10, 0}, 1},
        {5, 0, {0, 0, 10, 0}, 2},
        {10.5, 0, {0, 0, 10, 0}, 0},
        {5, 0.2, {0, 0, 10, 0}, 0},
        {0.05, 5, {0, 10, 0, 0}, 2},
        {5, 5, {0, 0, 10, 10}, 2},
        {10.05, 10, {0, 0, 10, 10}, 1},
        {5, 5.5, {0, 0, 10, 10}, 0},
        {0, 0, {0, 0, 0.05, 0.05}, -1},
    };
    for (const auto& c : cases) {
        int code = 9;
        zx_point_on_seg2d(c.px, c.py, c.s.x1, c.s.y1, c.s.x2, c.s.y2, kTol, &code);
        EXPECT_EQ(code, c.code) << c.px << "," << c.py;
    }
}

// Rows exactly at the tolerance and one ulp either side: within tol of an end
// is code 1 (inclusive), strictly inside needs more than tol to spare, and a
// point tol away from the line is on it. The tested ends lie at 0 so that the
// differences are exact.
TEST(ZxPointOnSeg2d, ExactlyAtTheTolerance)
{
    for (const double t : {qor::kTolBatch, qor::kTolPoint}) {
        struct Case { const char* what; Seg s; double px, py; int code; };
        const Case cases[] = {
            {"beyond the end by tol", {-10, 0, 0, 0}, t, 0, 1},
            {"beyond the end by tol and an ulp", {-10, 0, 0, 0}, UlpAbove(t), 0, 0},
            {"before the end by tol", {-10, 0, 0, 0}, -t, 0, 1},
            {"before the end by tol and an ulp", {-10, 0, 0, 0}, -UlpAbove(t), 0, 2},
            {"after the start by tol", {0, 0, 10, 0}, t, 0, 1},
            {"after the start by tol and an ulp", {0, 0, 10, 0}, UlpAbove(t), 0, 2},
            {"tol above a horizontal", {-10, 0, 0, 0}, -5, t, 2},
            {"tol and an ulp above a horizontal", {-10, 0, 0, 0}, -5, UlpAbove(t), 0},
            {"tol beside a vertical", {0, -10, 0, 0}, t, -5, 2},
            {"tol and an ulp beside a vertical", {0, -10, 0, 0}, UlpAbove(t), -5, 0},
            {"beyond a vertical's end by tol", {0, -10, 0, 0}, 0, t, 1},
            {"beyond a vertical's end by tol and an ulp", {0, -10, 0, 0}, 0, UlpAbove(t), 0},
            {"segment tol long", {0, 0, t, 0}, 0, 0, -1},
            {"segment tol and an ulp long", {0, 0, UlpAbove(t), 0}, 0, 0, 1},
        };
        for (const auto& c : cases) {
            int code = 9;
            zx_point_on_seg2d(c.px, c.py, c.s.x1, c.s.y1, c.s.x2, c.s.y2, t, &code);
            EXPECT_EQ(code, c.code) << c.what << ", tol " << t;
        }
    }
}

TEST(ZxProjectOnSeg2d, FootDistanceAndPosition)
{
    struct Case { double px, py; Seg s; double dist; ZxPoint2d foot; int position; };
    const Case cases[] = {
        {5, 3, {0, 0, 10, 0}, 3, {5, 0}, 2},
        {10.05, 3, {0, 0, 10, 0}, 3, {10.05, 0}, 1},
        {10.2, 3, {0, 0, 10, 0}, 3, {10.2, 0}, 0},
        {-2, 5, {0, 10, 0.05, 0}, 2, {0, 5}, 2},          // near-vertical: first x
        {0, 10, {0, 0, 10, 10}, std::sqrt(50.0), {5, 5}, 2},
        {-1, -1, {0, 0, 10, 10}, 0, {-1, -1}, 0},
    };
    for (const auto& c : cases) {
        for (int variant = 0; variant < 2; ++variant) {
            double dist = -1, fx = 99, fy = 99;
            int degenerate = -1, position = -1;
            auto fn = variant == 0 ? zx_project_on_seg2d : zx_point_seg_foot2d;
            fn(c.s.x1, c.s.y1, c.s.x2, c.s.y2, c.px, c.py, kTol, &dist, &fx, &fy, &degenerate,
               &position);
            EXPECT_EQ(degenerate, 0) << c.px << "," << c.py;
            EXPECT_NEAR(dist, c.dist, 1e-12) << c.px << "," << c.py;
            EXPECT_TRUE(Near2({fx, fy}, c.foot, 1e-12)) << c.px << "," << c.py;
            EXPECT_EQ(position, c.position) << c.px << "," << c.py << " variant " << variant;
        }
    }
    // Degenerate segment: foot (0, 0), distance not written.
    double dist = -1, fx = 9, fy = 9;
    int degenerate = 0, position = 9;
    zx_project_on_seg2d(3, 3, 3.05, 3, 7, 7, kTol, &dist, &fx, &fy, &degenerate, &position);
    EXPECT_EQ(degenerate, 1);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(dist, -1);
    EXPECT_TRUE(Near2({fx, fy}, {0, 0}, 0));
    zx_point_seg_foot2d(3, 3, 3.05, 3, 7, 7, kTol, &dist, &fx, &fy, &degenerate, &position);
    EXPECT_EQ(degenerate, 1);
    EXPECT_EQ(dist, -1);
}

TEST(ZxSideTests, LineSideAndZxa302)
{
    int side = 9;
    zx_line_side2d({0, 1}, {0, 0}, {1, 0}, kTol, &side);
    EXPECT_EQ(side, 1);
    zx_line_side2d({3, -0.25}, {0, 0}, {1, 0}, 0.25, &side);   // exactly tol away
    EXPECT_EQ(side, -1);
    zx_line_side2d({3, -0.2}, {0, 0}, {1, 0}, 0.25, &side);
    EXPECT_EQ(side, 0);
    zx_point_side2d(-1, 5, 0, 0, 0, 1, kTol, &side);
    EXPECT_EQ(side, 1);

    struct Case { Seg s; double px, py; int side, on_line; };
    const Case cases[] = {
        {{0, 0, 10, 0}, 5, 1, 1, 0},
        {{10, 0, 0, 0}, 5, 1, 2, 0},
        {{0, 0, 10, 0}, 5, 0.05, 0, 1},
        {{0, 0, 0, 10}, -1, 5, 1, 0},
        {{0, 10, 0, 0}, -1, 5, 2, 0},
        {{0, 0, 10, 10}, 0, 5, 1, 0},
        {{0, 0, 10, 10}, 5, 0, 2, 0},
        {{0, 0, 0.05, 0}, 5, 5, 0, 2},
    };
    for (const auto& c : cases) {
        int s = 9, on = 9;
        zxa302(c.s.x1, c.s.y1, c.s.x2, c.s.y2, c.px, c.py, kTol, &s, &on);
        EXPECT_EQ(s, c.side) << c.px << "," << c.py;
        EXPECT_EQ(on, c.on_line) << c.px << "," << c.py;
    }
}

TEST(Zxa311, PositionAlongOnly)
{
    struct Case { double px, py; int code; };
    const Case cases[] = {{-1, 3, 0}, {5, 3, 2}, {12, 0, 1}, {0, 0.05, 3}, {10, 0, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(zxa311({0, 0}, {10, 0}, {c.px, c.py}, kTol), c.code) << c.px << "," << c.py;
        EXPECT_EQ(zxa311_xy(0, 0, 10, 0, c.px, c.py, kTol), c.code) << c.px << "," << c.py;
    }
    EXPECT_EQ(zxa311_xy(0, 0, 0.05, 0, 5, 5, kTol), -1);
}

TEST(ZxSegOverlap2d, CodesAndCommonPart)
{
    constexpr double kUnset = 99;
    struct Case {
        const char* what; Seg b; int mode; int status, code; double xs, ys, xe, ye;
    };
    const Case cases[] = {
        {"touching at the end", {10, 0, 20, 0}, 0, 0, 3, 10, 0, 10, 0},
        {"touching at the start", {-5, 0, 0, 0}, 0, 0, 3, 0, 0, 0, 0},
        {"apart on one line", {15, 0, 20, 0}, 0, 0, 2, kUnset, kUnset, kUnset, kUnset},
        {"overlap, reversed", {12, 0, 5, 0}, 0, 0, 0, 5, 0, 10, 0},
        {"overlap, union", {12, 0, 5, 0}, 1, 0, 0, 0, 0, 12, 0},
        {"contained", {2, 0, 5, 0}, 0, 0, 0, 2, 0, 5, 0},
        {"contained, union", {2, 0, 5, 0}, 1, 0, 0, 0, 0, 10, 0},
        {"not on one line", {0, 1, 10, 1}, 0, 0, 1, 0, 0, 10, 0},
        {"degenerate", {3, 0, 3.05, 0.05}, 0, 1, -7, kUnset, kUnset, kUnset, kUnset},
    };
    for (const auto& c : cases) {
        int status = -7, code = -7;
        double xs = kUnset, ys = kUnset, xe = kUnset, ye = kUnset;
        zx_seg_overlap2d(0, 0, 10, 0, c.b.x1, c.b.y1, c.b.x2, c.b.y2, kTol, c.mode, &code, &xs, &ys,
                         &xe, &ye, &status);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_TRUE(Near2({xs, ys}, {c.xs, c.ys}, 1e-12)) << c.what;
        EXPECT_TRUE(Near2({xe, ye}, {c.xe, c.ye}, 1e-12)) << c.what;
    }
}

TEST(ZxSegSubtract2d, PiecesOutsideTheOverlap)
{
    struct Case { const char* what; Seg b; int code, count; ZxSeg2d p0, p1; };
    const Case cases[] = {
        {"middle removed", {3, 0, 6, 0}, 0, 2, {{0, 0}, {3, 0}}, {{6, 0}, {10, 0}}},
        {"end removed", {5, 0, 15, 0}, 0, 1, {{0, 0}, {5, 0}}, {}},
        {"all removed", {-5, 0, 15, 0}, 0, 0, {}, {}},
        {"apart", {15, 0, 20, 0}, 1, 1, {{0, 0}, {10, 0}}, {}},
        {"touching", {10, 0, 20, 0}, 1, 1, {{0, 0}, {10, 0}}, {}},
        {"not on one line", {0, 1, 10, 1}, 2, 1, {{0, 0}, {10, 0}}, {}},
    };
    for (const auto& c : cases) {
        ZxSeg2d pieces[2] = {};
        int count = -1, code = -1;
        zx_seg_subtract2d(0, 0, 10, 0, c.b.x1, c.b.y1, c.b.x2, c.b.y2, kTol, pieces, &count, &code);
        EXPECT_EQ(code, c.code) << c.what;
        ASSERT_EQ(count, c.count) << c.what;
        const ZxSeg2d* want[2] = {&c.p0, &c.p1};
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(Near2(pieces[i].p1, want[i]->p1)) << c.what << " piece " << i;
            EXPECT_TRUE(Near2(pieces[i].p2, want[i]->p2)) << c.what << " piece " << i;
        }
    }
}

TEST(ZxOffsetSeg2d, MovesToTheRight)
{
    const double r = std::sqrt(2.0);
    struct Case { Seg s; double dist; int status; Seg want; };
    const Case cases[] = {
        {{0, 0, 10, 0}, 2, 0, {0, -2, 10, -2}},
        {{10, 0, 0, 0}, 2, 0, {10, 2, 0, 2}},
        {{0, 0, 0, 10}, 2, 0, {2, 0, 2, 10}},
        {{0, 10, 0, 0}, 2, 0, {-2, 10, -2, 0}},
        {{0, 0, 0.05, 10}, 2, 0, {2, 0, 2, 10}},   // comes out exactly vertical
        {{0, 0, 10, 10}, r, 0, {1, -1, 11, 9}},
        {{0, 0, 10, 0}, -2, 0, {0, 2, 10, 2}},
        {{1, 1, 1.05, 1.05}, 2, 1, {1, 1, 1.05, 1.05}},
    };
    for (const auto& c : cases) {
        Seg o{};
        int status = -1;
        zx_offset_seg2d(c.s.x1, c.s.y1, c.s.x2, c.s.y2, c.dist, kTol, &o.x1, &o.y1, &o.x2, &o.y2, &status);
        EXPECT_EQ(status, c.status) << c.s.x2 << "," << c.s.y2;
        EXPECT_TRUE(Near2({o.x1, o.y1}, {c.want.x1, c.want.y1}, 1e-12)) << c.s.x2 << "," << c.s.y2;
        EXPECT_TRUE(Near2({o.x2, o.y2}, {c.want.x2, c.want.y2}, 1e-12)) << c.s.x2 << "," << c.s.y2;
    }
}

TEST(ZxTrimSeg2d, ShortenLengthenAndCollapse)
{
    struct Case { const char* what; int type; double dist; Seg s; int status; Seg want; };
    const Case cases[] = {
        {"both ends past the middle", 0, 6, {0, 0, 10, 0}, 2, {5, 0, 5, 0}},
        {"start only", 1, 6, {0, 0, 10, 0}, 0, {6, 0, 10, 0}},
        {"end only", 2, 6, {0, 0, 10, 0}, 0, {0, 0, 4, 0}},
        {"start only never collapses", 1, 20, {0, 0, 10, 0}, 0, {20, 0, 10, 0}},
        {"lengthen a reversed segment", 0, -2, {10, 0, 0, 0}, 0, {12, 0, -2, 0}},
        {"vertical", 0, 1, {3, 10, 3.05, 0}, 0, {3, 9, 3.05, 1}},
        {"oblique", 0, 1, {0, 0, 6, 8}, 0, {0.6, 0.8, 5.4, 7.2}},
        {"oblique collapse", 0, 6, {0, 0, 6, 8}, 2, {3, 4, 3, 4}},
        {"degenerate", 0, 1, {1, 1, 1.05, 1.05}, 1, {1, 1, 1.05, 1.05}},
    };
    for (const auto& c : cases) {
        Seg o{};
        int status = -1;
        zx_trim_seg2d(c.type, c.dist, c.s.x1, c.s.y1, c.s.x2, c.s.y2, kTol, &o.x1, &o.y1, &o.x2, &o.y2,
                      &status);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_TRUE(Near2({o.x1, o.y1}, {c.want.x1, c.want.y1}, 1e-12)) << c.what;
        EXPECT_TRUE(Near2({o.x2, o.y2}, {c.want.x2, c.want.y2}, 1e-12)) << c.what;
    }
}

TEST(ZxExtendLineToBox2d, ToTheRectangle)
{
    struct Case { Seg s; int result; Seg want; };
    const Case cases[] = {
        {{10, 5, 20, 5}, 1, {0, 5, 100, 5}},
        {{20, 5, 10, 5}, 1, {100, 5, 0, 5}},
        {{10, 5, 10, 20}, 0, {10, 0, 10, 50}},
        {{10, 20, 10, 5}, 0, {10, 50, 10, 0}},
        {{10, 10, 20, 20}, 0, {0, 0, 50, 50}},
        {{20, 20, 10, 10}, 0, {50, 50, 0, 0}},
    };
    for (const auto& c : cases) {
        Seg o{};
        EXPECT_EQ(zx_extend_line_to_box2d(c.s.x1, c.s.y1, c.s.x2, c.s.y2, 0, 0, 100, 50, kTol, &o.x1,
                                          &o.y1, &o.x2, &o.y2),
                  c.result);
        EXPECT_TRUE(Near2({o.x1, o.y1}, {c.want.x1, c.want.y1}, 1e-12)) << c.s.x1 << "," << c.s.y1;
        EXPECT_TRUE(Near2({o.x2, o.y2}, {c.want.x2, c.want.y2}, 1e-12)) << c.s.x1 << "," << c.s.y1;
    }
}

TEST(ZxRectFromCorners2d, ClosedClockwise)
{
    ZxPoint2d out[5];
    int status = -1;
    zx_rect_from_corners2d({0, 0}, {10, 10}, kTol, out, &status);
    EXPECT_EQ(status, 0);
    const ZxPoint2d want1[5] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Near2(out[i], want1[i], 0)) << i;

    zx_rect_from_corners2d({0, 10}, {10, 0}, kTol, out, &status);
    const ZxPoint2d want2[5] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}, {0, 10}};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Near2(out[i], want2[i], 0)) << i;

    zx_rect_from_corners2d({0, 0}, {10, 0.05}, kTol, out, &status);
    EXPECT_EQ(status, 1);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Near2(out[i], {0, 0}, 0)) << i;
}

TEST(ZxArcFrom3Points2d, CentreAndCounterClockwiseEnds)
{
    ZxPoint2d c{}, s{}, e{};
    EXPECT_EQ(zx_arc_from_3points2d({10, 0}, {-10, 0}, {0, 10}, &c, &s, &e), 0);
    EXPECT_TRUE(Near2(c, {0, 0}, 1e-9));
    EXPECT_TRUE(Near2(s, {10, 0}, 0));
    EXPECT_TRUE(Near2(e, {-10, 0}, 0));
    EXPECT_EQ(zx_arc_from_3points2d({10, 0}, {-10, 0}, {0, -10}, &c, &s, &e), 1);
    EXPECT_TRUE(Near2(c, {0, 0}, 1e-9));
    EXPECT_TRUE(Near2(s, {-10, 0}, 0));
    EXPECT_TRUE(Near2(e, {10, 0}, 0));
    EXPECT_EQ(zx_arc_from_3points2d({0, 0}, {10, 10}, {10, 0}, &c, &s, &e), 0);   // axis chords
    EXPECT_TRUE(Near2(c, {5, 5}, 1e-9));
    EXPECT_EQ(zx_arc_from_3points2d({0, 0}, {10, 0}, {5, 0}, &c, &s, &e), -1);    // collinear
    EXPECT_EQ(zx_arc_from_3points2d({0, 0}, {10, 0}, {0, 0.00005}, &c, &s, &e), -1);
}

TEST(ZxLineIntersect2d, PointDirectionForms)
{
    ZxPoint2d out{};
    EXPECT_EQ(zx_line_intersect2d({0, 0}, {10, 10}, {0, 10}, {10, 0}, 1e-6, &out), 0);
    EXPECT_TRUE(Near2(out, {5, 5}, 1e-12));
    EXPECT_EQ(zx_line_intersect2d({0, 0}, {10, 0}, {0, 5}, {-10, 5}, 1e-6, &out), 1);
    EXPECT_TRUE(Near2(out, {0, 0}, 0));
    int parallel = -1;
    zx_line_intersect_pd2d({0, 3}, {1, 0}, {7, 0}, {0, 1}, 1e-6, &out, &parallel);
    EXPECT_EQ(parallel, 0);
    EXPECT_TRUE(Near2(out, {7, 3}, 1e-12));

    ZxPoint2d foot{};
    double dist = 0;
    zx_perp_foot2d({3, 4}, {0, 0}, {1, 0}, &foot, &dist);
    EXPECT_TRUE(Near2(foot, {3, 0}));
    EXPECT_EQ(dist, 4);
}

TEST(ZxClipSegRect2d, OutcodeClipping)
{
    struct Case { const char* what; ZxPoint2d p, q; int result; ZxPoint2d po, qo; };
    const Case cases[] = {
        {"through, ends swapped", {-5, 5}, {15, 5}, 0, {10, 5}, {0, 5}},
        {"inside", {2, 2}, {8, 8}, 0, {2, 2}, {8, 8}},
        {"start inside", {5, 5}, {15, 5}, 0, {10, 5}, {5, 5}},
        {"end inside", {15, 5}, {5, 5}, 0, {10, 5}, {5, 5}},
        {"wholly outside", {-5, -5}, {-1, 20}, 1, {-5, -5}, {-1, 20}},
        {"corner piece shorter than 0.1", {9.9, 10.07}, {10.07, 9.9}, 1, {9.9, 10.07}, {10.07, 9.9}},
        {"diagonal", {-5, -5}, {15, 15}, 0, {10, 10}, {0, 0}},
    };
    for (const auto& c : cases) {
        ZxPoint2d po{}, qo{};
        EXPECT_EQ(zx_clip_seg_rect2d_tol(0, 0, 10, 10, c.p, c.q, &po, &qo), c.result) << c.what;
        EXPECT_TRUE(Near2(po, c.po, 1e-12)) << c.what;
        EXPECT_TRUE(Near2(qo, c.qo, 1e-12)) << c.what;
    }

    struct Code { double x, y; int code; };
    const Code codes[] = {{-1, 5, 1}, {11, 5, 2}, {5, -1, 4}, {5, 11, 8}, {-1, -1, 5},
                          {11, 11, 10}, {0, 10, 0}, {5, 5, 0}};
    for (const auto& c : codes) EXPECT_EQ(zx_outcode2d(0, 0, 10, 10, c.x, c.y), c.code) << c.x << "," << c.y;
}

}  // namespace

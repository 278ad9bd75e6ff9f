// The drawing device: world-to-device mapping, windows and zoom limits, the
// pen table and XOR drawing, and the primitives (lines, arcs and their
// chords, polygons, arrowed lines, images).
#include "tests/mox/draw_fixtures.h"

#include "platform/debug_channel.h"

#include <gtest/gtest.h>

#include <cmath>

using drawtest::SetUpWindow;
using drawtest::TestLayout;

namespace {

// ------------------------------------------------------------ mapping --

TEST(DrawDeviceMapping, WorldToDeviceRoundsHalfAwayFromZero)
{
    CMoxGDI gdi;
    ASSERT_TRUE(gdi.SetDeviceSize(1000, 500));
    ASSERT_TRUE(gdi.SetWorldWindow(0, 0, 0, 100, 50, 0, 0, 0, 0));
    struct Case {
        const char* name;
        double x, y;
        int ix, iy;
    };
    const Case cases[] = {
        {"origin", 0, 0, 0, 500},
        {"far corner", 100, 50, 1000, 0},
        {"500.4 rounds down", 50.04, 25, 500, 250},
        {"500.6 rounds up", 50.06, 25, 501, 250},
        {"-2.5 pixels away from zero", -0.25, 25, -3, 250},
        {"-2.4 pixels", -0.24, 25, -2, 250},
        {"too far for an int", 1e300, 25, INT32_MIN, 250},
    };
    for (const Case& c : cases) {
        int ix = 0, iy = 0;
        gdi.WorldToDevice(c.x, c.y, ix, iy);
        EXPECT_EQ(ix, c.ix) << c.name;
        EXPECT_EQ(iy, c.iy) << c.name;
    }
    double x = 0, y = 0;
    gdi.DeviceToWorld(501, 250, x, y);
    EXPECT_DOUBLE_EQ(x, 50.1);
    EXPECT_DOUBLE_EQ(y, 25);
    EXPECT_NEAR(gdi.GetPixelSize(), 0.1, 1e-12);
    EXPECT_EQ(gdi.GetUnitLength(), gdi.GetPixelSize());
    EXPECT_EQ(gdi.WorldLengthToDevice(1.04), 10);
    EXPECT_EQ(gdi.WorldLengthToDevice(1.06), 11);
}

TEST(DrawDeviceMapping, SetWorldWindowFitsTheDeviceAspect)
{
    CMoxGDI gdi;
    ASSERT_TRUE(gdi.SetDeviceSize(200, 100));
    EXPECT_TRUE(gdi.SetWorldWindow(1, 0, 0, 100, 100, 0, 0, 0, 0));
    ZxPoint2d lo{}, hi{};
    gdi.GetWorldWindow(1, lo, hi);
    EXPECT_DOUBLE_EQ(lo.x, -50);
    EXPECT_DOUBLE_EQ(lo.y, 0);
    EXPECT_DOUBLE_EQ(hi.x, 150);
    EXPECT_DOUBLE_EQ(hi.y, 100);
    EXPECT_DOUBLE_EQ(gdi.GetPixelSize(), 1.0);
    EXPECT_DOUBLE_EQ(gdi.GetHomePixelSize(), 1.0);
    gdi.GetWorldWindow(0, lo, hi);
    EXPECT_DOUBLE_EQ(lo.x, -50);

    // Margins widen the window before the fit.
    EXPECT_TRUE(gdi.SetWorldWindow(0, 0, 0, 100, 50, 10, 5, 10, 5));
    gdi.GetWorldWindow(1, lo, hi);
    EXPECT_DOUBLE_EQ(lo.x, -10);
    EXPECT_DOUBLE_EQ(hi.y, 55);
}

TEST(DrawDeviceMapping, WindowsOutsideTheLimitsFallBackToTheLimitSquare)
{
    struct Case {
        const char* name;
        int fit;
        double x0, y0, x1, y1;
        double lx, ly, hx, hy;
    };
    const Case cases[] = {
        // A 1.0 square about (10, 20), widened to the 2 : 1 device when fitting.
        {"0.5 square, fit", 1, 9.75, 19.75, 10.25, 20.25, 9.0, 19.5, 11.0, 20.5},
        {"0.5 square, no fit", 0, 9.75, 19.75, 10.25, 20.25, 9.5, 19.5, 10.5, 20.5},
        {"zero extent", 0, 10, 20, 10, 20, 9.5, 19.5, 10.5, 20.5},
        {"just under the minimum", 0, 0, 0, 0.9999, 5, -0.00005, 2.0, 0.99995, 3.0},
        {"over the maximum", 0, 0, 0, 2e7, 2e7, 5e6, 5e6, 1.5e7, 1.5e7},
        {"outside half the maximum", 0, 5e6, 0, 5e6 + 10, 10, 5, 5 - 5e6, 1e7 + 5, 5 + 5e6},
        // Damaged extents: the largest square about the origin.
        {"not a number", 0, std::nan(""), 0, 100, 100, -5e6, -5e6, 5e6, 5e6},
        {"infinite", 0, -INFINITY, 0, INFINITY, 100, -5e6, -5e6, 5e6, 5e6},
        {"infinite, fit", 1, 0, 0, 100, INFINITY, -1e7, -5e6, 1e7, 5e6},
    };
    for (const Case& c : cases) {
        CMoxGDI gdi;
        ASSERT_TRUE(gdi.SetDeviceSize(200, 100));
        EXPECT_FALSE(gdi.SetWorldWindow(c.fit, c.x0, c.y0, c.x1, c.y1, 0, 0, 0, 0)) << c.name;
        ZxPoint2d lo{}, hi{};
        gdi.GetWorldWindow(1, lo, hi);
        const double cx = (c.lx + c.hx) / 2, cy = (c.ly + c.hy) / 2;
        EXPECT_NEAR((lo.x + hi.x) / 2, cx, 1e-6) << c.name;
        EXPECT_NEAR((lo.y + hi.y) / 2, cy, 1e-6) << c.name;
        EXPECT_NEAR(hi.x - lo.x, c.hx - c.lx, 1e-6) << c.name;
        EXPECT_NEAR(hi.y - lo.y, c.hy - c.ly, 1e-6) << c.name;
        gdi.GetWorldWindow(0, lo, hi);
        EXPECT_NEAR(hi.x - lo.x, c.hx - c.lx, 1e-6) << c.name << " (home)";
    }
}

TEST(DrawDeviceMapping, CheckWindowCodes)
{
    CMoxGDI gdi;
    EXPECT_EQ(gdi.CheckWindow(0, 0, 1.0, 1.0), 0);
    EXPECT_EQ(gdi.CheckWindow(0, 0, 0.99, 1.0), 1);
    EXPECT_EQ(gdi.CheckWindow(0, 0, 1.0, std::nan("")), 1);
    EXPECT_EQ(gdi.CheckWindow(-5e6, -5e6, 5e6 + 1, 0), 2);
    EXPECT_EQ(gdi.CheckWindow(-5e6, -5e6, 5e6, 5e6), 0);
    EXPECT_EQ(gdi.CheckWindow(-5e6 - 0.001, 0, 0, 10), 3);
}

TEST(DrawDeviceMapping, RefusedSizesAndLimitsChangeNothing)
{
    CMoxGDI gdi;
    ASSERT_TRUE(gdi.SetDeviceSize(-300, 200));
    MoxRect r{};
    gdi.GetDeviceRect(r);
    EXPECT_EQ(r.right, 300);
    EXPECT_EQ(r.bottom, 200);
    EXPECT_FALSE(gdi.SetDeviceSize(0, 10));
    EXPECT_FALSE(gdi.SetDeviceSize(10, 0));
    gdi.SetDeviceRect({10, 10, 410, 310}, 100, 50);
    gdi.GetDeviceRect(r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 300);
    EXPECT_EQ(r.bottom, 250);

    EXPECT_FALSE(gdi.SetZoomLimits(1.0, 1.00005));
    EXPECT_FALSE(gdi.SetZoomLimits(0.00005, 10));
    EXPECT_TRUE(gdi.SetZoomLimits(1.0, 1.0001));
    EXPECT_EQ(gdi.CheckWindow(-0.5, -0.5, 0.50005, 0.50005), 0);
    EXPECT_EQ(gdi.CheckWindow(0, 0, 1.0002, 1.0), 2);
}

TEST(DrawDeviceMapping, ZoomToRectKeepsTheHomeWindow)
{
    CMoxGDI gdi;
    ASSERT_TRUE(gdi.SetDeviceSize(1000, 500));
    ASSERT_TRUE(gdi.SetWorldWindow(0, 0, 0, 100, 50, 0, 0, 0, 0));
    // Corners in any order; 10 x 10 grows to the home aspect 2 : 1.
    EXPECT_TRUE(gdi.ZoomToRect(30, 30, 20, 20));
    ZxPoint2d lo{}, hi{};
    gdi.GetWorldWindow(1, lo, hi);
    EXPECT_DOUBLE_EQ(lo.x, 15);
    EXPECT_DOUBLE_EQ(hi.x, 35);
    EXPECT_DOUBLE_EQ(lo.y, 20);
    EXPECT_DOUBLE_EQ(hi.y, 30);
    EXPECT_NEAR(gdi.GetPixelSize(), 0.02, 1e-12);
    gdi.GetWorldWindow(0, lo, hi);
    EXPECT_DOUBLE_EQ(hi.x, 100);
    EXPECT_NEAR(gdi.GetHomePixelSize(), 0.1, 1e-12);

    EXPECT_FALSE(gdi.ZoomToRect(10, 10, 10.1, 10.1));
    gdi.GetWorldWindow(1, lo, hi);
    EXPECT_NEAR(hi.x - lo.x, 2.0, 1e-9);
    EXPECT_NEAR(hi.y - lo.y, 1.0, 1e-9);

    EXPECT_FALSE(gdi.ZoomToRect(std::nan(""), 10, 20, 20));
    gdi.GetWorldWindow(1, lo, hi);
    EXPECT_DOUBLE_EQ(lo.x, -1e7);
    EXPECT_DOUBLE_EQ(hi.y, 5e6);
    int ix = 0, iy = 0;
    gdi.WorldToDevice(0, 0, ix, iy);
    EXPECT_EQ(ix, 500);
    EXPECT_EQ(iy, 250);
}

TEST(DrawDeviceMapping, ClipSegmentToTheWindow)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    ZxPoint2d q1{}, q2{};
    ASSERT_EQ(gdi.ClipSegment({-10, 25}, {50, 25}, q1, q2), 0);
    EXPECT_DOUBLE_EQ(std::min(q1.x, q2.x), 0);
    EXPECT_DOUBLE_EQ(std::max(q1.x, q2.x), 50);
    EXPECT_EQ(gdi.ClipSegment({-10, 60}, {200, 60}, q1, q2), 1);
    EXPECT_DOUBLE_EQ(q1.x, -10);
    EXPECT_DOUBLE_EQ(q2.x, 200);
}

// --------------------------------------------------------------- pens --

TEST(DrawDevicePens, EffectiveColours)
{
    CMoxGDI gdi;
    COLORREF c = 1;
    EXPECT_TRUE(gdi.GetPenColor(0, c));
    EXPECT_EQ(c, 0xFFFFFFu) << "pen 0 is XOR-flagged: black XOR white";
    EXPECT_TRUE(gdi.GetPenColor(8, c));
    EXPECT_EQ(c, 0xFF8000u);
    EXPECT_TRUE(gdi.GetPenColor(19, c));
    EXPECT_EQ(c, 0x323296u);
    EXPECT_TRUE(gdi.GetPenColor(20, c));
    EXPECT_EQ(c, 0u);
    EXPECT_TRUE(gdi.GetPenColor(255, c)) << "256 pens";
    EXPECT_EQ(c, 0u);
    EXPECT_FALSE(gdi.GetPenColor(300, c));
    EXPECT_EQ(c, 0u);
    c = 5;
    EXPECT_FALSE(gdi.GetPenColor(-1, c));
    EXPECT_EQ(c, 0u);
    EXPECT_EQ(gdi.DrawColour(-1), 0xFFFFFFu);
    EXPECT_EQ(gdi.DrawColour(256), 0u);

    // The whole table in and out; pen 255 is the last.
    int flags[256];
    COLORREF colours[256];
    gdi.GetPenTable(flags, colours);
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[255], 0);
    flags[255] = 1;
    colours[255] = 0x00FF00;
    gdi.SetPenTable(flags, colours);
    EXPECT_TRUE(gdi.GetPenColor(255, c));
    EXPECT_EQ(c, 0xFF00FFu) << "green XOR white";

    MoxSetPenPalette(gdi, 0, {0x111111, 0x222222});
    EXPECT_TRUE(gdi.GetPenColor(0, c));
    EXPECT_EQ(c, 0x111111u) << "flag cleared by the palette";
    EXPECT_TRUE(gdi.GetPenColor(2, c));
    EXPECT_EQ(c, 0xFF0000u) << "beyond the palette unchanged";

    gdi.SetBackgroundColor(0x000000);
    MoxSetPenPalette(gdi, 1, {0x0000FF});
    EXPECT_TRUE(gdi.GetPenColor(0, c));
    EXPECT_EQ(c, 0x0000FFu);
}

TEST(DrawDevicePens, XorDrawingRestoresTheRasterOperation)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    gdi.DrawLine(1, 5, 0, 1, 10, 10, 20, 10, false, true);
    ASSERT_EQ(dc.ops.size(), 1u);
    EXPECT_EQ(dc.ops[0].rop, kMoxR2XorPen);
    EXPECT_EQ(dc.ops[0].pen.color, 0x0000FFu ^ 0xFFFFFFu);
    EXPECT_EQ(dc.GetROP2(), kMoxR2CopyPen);
    EXPECT_EQ(dc.Pen(), MoxPen{}) << "the pen goes back too";

    gdi.DrawLine(0, -1, 0, 1, 10, 10, 20, 10, false, true);
    EXPECT_EQ(dc.ops[1].rop, kMoxR2CopyPen);
    EXPECT_EQ(dc.ops[1].pen.color, 0xFFFFFFu) << "negative pen: the background";
}

TEST(DrawDevicePens, XorFigureShowsItsColourAndTwiceLeavesTheBuffer)
{
    CMoxGDI gdi;
    MoxRgbBackend dc(1000, 500);
    SetUpWindow(gdi, dc);
    const std::vector<COLORREF> before = dc.Pixels();

    gdi.DrawLine(1, 5, 0, 1, 10, 25, 20, 25, false, true);
    EXPECT_EQ(dc.Pixel(150, 250), 0x0000FFu) << "red over white";
    gdi.DrawLine(1, 5, 0, 1, 10, 25, 20, 25, false, true);
    EXPECT_EQ(dc.Pixels(), before);

    // Pen 0 keeps its XOR flag: its colour is the background, so XOR leaves white.
    gdi.DrawLine(1, 0, 0, 1, 10, 25, 20, 25, false, true);
    EXPECT_EQ(dc.Pixels(), before);

    // A set of figures, each drawn twice, in any order.
    const double circle[3] = {50, 25, 12};
    for (int pass = 0; pass < 2; ++pass) {
        gdi.DrawLine(1, 3, 2, 3, 0, 0, 100, 50, false, true);
        gdi.DrawCircleArcPen(0, 1, 6, 0, 2, circle, true);
        gdi.SetPixelPen(1, 7, 5, 5);
        CMoxGePoint2dArray pts(true);
        pts.AddXY(1, 1, 0.0001);
        pts.AddXY(90, 45, 0.0001);
        pts.AddXY(90, 5, 0.0001);
        gdi.DrawPolylineObject(1, 8, 1, 3, pts, false, true);
    }
    EXPECT_EQ(dc.Pixels(), before);
}

// ---------------------------------------------------------- lines --

TEST(DrawDeviceLines, PensOfTheLineTypes)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    struct Case {
        int lineType;
        int count;
        std::vector<unsigned> pattern;
    };
    const Case cases[] = {
        {1, 2, {6, 3}}, {2, 2, {2, 3}}, {3, 4, {6, 4, 2, 4}}, {4, 6, {9, 4, 2, 4, 2, 4}}, {7, 2, {6, 3}},
    };
    for (const Case& c : cases) {
        dc.ops.clear();
        gdi.DrawLine(0, 2, c.lineType, 1, 10, 10, 20, 20, false, true);
        ASSERT_EQ(dc.ops.size(), 1u) << c.lineType;
        const MoxPen& pen = dc.ops[0].pen;
        EXPECT_TRUE(pen.geometric) << c.lineType;
        ASSERT_EQ(pen.count, c.count) << c.lineType;
        EXPECT_EQ(std::vector<unsigned>(pen.pattern, pen.pattern + pen.count), c.pattern) << c.lineType;
    }
    dc.ops.clear();
    gdi.DrawLine(0, 2, 0, 3, 10, 10, 20, 20, false, true);
    EXPECT_FALSE(dc.ops[0].pen.geometric);
    EXPECT_EQ(dc.ops[0].pen.width, 3);

    dc.ops.clear();
    gdi.DrawLineDevice(0x123456, 2, 1, 0, 0, 10, 10);
    gdi.DrawLineDevice(0x123456, 9, 1, 0, 0, 10, 10);
    EXPECT_EQ(dc.ops[0].pen.style, 2);
    EXPECT_EQ(dc.ops[1].pen.style, 0);
    EXPECT_FALSE(dc.ops[0].pen.geometric);
}

TEST(DrawDeviceLines, ClippedAndDegenerateLines)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    gdi.DrawLine(0, 2, 0, 1, -50, 25, 50, 25, false, true);
    ASSERT_EQ(dc.ops.size(), 1u);
    EXPECT_EQ(dc.ops[0].pts[0].x == 0 || dc.ops[0].pts[1].x == 0, true);
    gdi.DrawLine(0, 2, 0, 1, -50, 25, 50, 25, false, false);
    EXPECT_EQ(dc.ops[1].pts[0].x, -500) << "unclipped";
    gdi.DrawLine(0, 2, 0, 1, 200, 25, 300, 25, false, true);
    gdi.DrawLine(0, 2, 0, 1, 10, 10, 10.04, 10.04, false, true);
    EXPECT_EQ(dc.ops.size(), 2u) << "outside, and both ends on one pixel";

    // With the pen selected by the caller none is created.
    const int selections = dc.PenSelections();
    gdi.DrawLine(0, 2, 0, 1, 10, 10, 20, 10, true, true);
    EXPECT_EQ(dc.PenSelections(), selections);
}

// ----------------------------------------------------------- arcs --

void ArcShape(double cx, double cy, double r, double fromDeg, double toDeg, double out[6])
{
    out[0] = cx;
    out[1] = cy;
    out[2] = cx + r * std::cos(fromDeg * M_PI / 180);
    out[3] = cy + r * std::sin(fromDeg * M_PI / 180);
    out[4] = cx + r * std::cos(toDeg * M_PI / 180);
    out[5] = cy + r * std::sin(toDeg * M_PI / 180);
}

TEST(DrawDeviceArcs, ArcPrimitiveOrChords)
{
    struct Case {
        const char* name;
        double windowWidth;  // world units across 1000 pixels
        double radiusPx;
        double degrees;
        int lineType;
        int arcs;
        int chords;
    };
    const Case cases[] = {
        {"90 degrees, radius 100 px", 100, 100, 90, 0, 1, 0},
        {"10 degrees, radius 600 px", 100, 600, 10, 0, 0, 10},
        {"10 degrees, line type 4", 100, 600, 10, 4, 0, 10},
        {"14.99 degrees", 100, 600, 14.99, 0, 0, 15},
        {"15 degrees", 100, 600, 15, 0, 1, 0},
        {"5 degrees, radius 2000 px", 100, 2000, 5, 0, 0, 17},
        {"window 1.5 units wide", 1.5, 200, 90, 0, 0, 31},
    };
    for (const Case& c : cases) {
        CMoxGDI gdi;
        MoxRecordingBackend dc;
        ASSERT_TRUE(gdi.SetZoomLimits(0.1, 1e7));
        gdi.SetDeviceSize(1000, 1000);
        gdi.SetWorldWindow(0, 0, 0, c.windowWidth, c.windowWidth, 0, 0, 0, 0);
        gdi.SetDC(&dc);
        const double ps = gdi.GetPixelSize();
        double arc[6];
        // The arc runs up from device (505, 995).
        ArcShape(ps * (505 - c.radiusPx), ps * 5, c.radiusPx * ps, 0, c.degrees, arc);
        gdi.DrawCircleArcPen(1, 0, 2, c.lineType, 1, arc, false);
        EXPECT_EQ(static_cast<int>(dc.OpsOf(MoxDrawOp::kArc).size()), c.arcs) << c.name;
        const auto lines = dc.OpsOf(MoxDrawOp::kLine);
        EXPECT_EQ(static_cast<int>(lines.size()), c.chords) << c.name;
        if (!lines.empty()) {
            int sx = 0, sy = 0, ex = 0, ey = 0;
            gdi.WorldToDevice(arc[2], arc[3], sx, sy);
            gdi.WorldToDevice(arc[4], arc[5], ex, ey);
            EXPECT_EQ(lines.front().pts[0], (MoxDevPoint{sx, sy})) << c.name;
            EXPECT_EQ(lines.back().pts[1], (MoxDevPoint{ex, ey})) << c.name;
            EXPECT_EQ(lines.front().pen.count, c.lineType == 4 ? 6 : 0) << c.name;
        }
    }
}

TEST(DrawDeviceArcs, CirclesFullCirclesAndDegenerateArcs)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    const double circle[3] = {50, 25, 10};
    gdi.DrawCircleArcPen(0, 0, 2, 0, 1, circle, false);
    ASSERT_EQ(dc.ops.size(), 1u);
    EXPECT_EQ(dc.ops[0].kind, MoxDrawOp::kArc);
    EXPECT_EQ(dc.ops[0].rect.left, 400);
    EXPECT_EQ(dc.ops[0].rect.top, 150);
    EXPECT_EQ(dc.ops[0].rect.right, 600);
    EXPECT_EQ(dc.ops[0].rect.bottom, 350);
    EXPECT_EQ(dc.ops[0].pts[0], (MoxDevPoint{600, 250}));
    EXPECT_EQ(dc.ops[0].pts[1], (MoxDevPoint{600, 250}));

    // An arc whose ends coincide within 1e-4 is a full circle.
    const double closed[6] = {50, 25, 60, 25, 60, 25.00005};
    gdi.DrawCircleArcPen(1, 0, 2, 0, 1, closed, false);
    ASSERT_EQ(dc.ops.size(), 2u);
    EXPECT_EQ(dc.ops[1].pts[0], dc.ops[1].pts[1]);

    // Nothing for a tiny radius or an end on the centre; an arc whose
    // device ends coincide is left out.
    const double tiny[3] = {50, 25, 0.00009};
    const double onCentre[6] = {50, 25, 60, 25, 50, 25};
    const double sameDevicePoint[6] = {50, 25, 60, 25, 60, 25.01};
    gdi.DrawCircleArcPen(0, 0, 2, 0, 1, tiny, false);
    gdi.DrawCircleArcPen(1, 0, 2, 0, 1, onCentre, false);
    gdi.DrawCircleArcPen(1, 0, 2, 0, 1, sameDevicePoint, false);
    EXPECT_EQ(dc.ops.size(), 2u);

    // DrawCurve is the same operation under the entities' name.
    gdi.DrawCurve(0, 1, 5, 0, 3, circle, true);
    ASSERT_EQ(dc.ops.size(), 3u);
    EXPECT_EQ(dc.ops[2].kind, MoxDrawOp::kArc);
    EXPECT_EQ(dc.ops[2].rect.left, 400);
    EXPECT_EQ(dc.ops[2].pen.width, 3);
    EXPECT_EQ(dc.ops[2].pen.color, 0x0000FFu ^ 0xFFFFFFu);
    EXPECT_EQ(dc.ops[2].rop, kMoxR2XorPen);
}

TEST(DrawDeviceArcs, ClippingThroughTheLayoutRoutines)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    TestLayout layout;
    const double crossing[3] = {95, 25, 10};
    const double inside[3] = {50, 25, 10};
    const double outside[3] = {150, 25, 10};

    // Without the routines a crossing circle is drawn whole.
    gdi.SetLayoutRoutines(nullptr);
    gdi.DrawCircleArcPen(0, 0, 2, 0, 1, crossing, true);
    EXPECT_EQ(dc.OpsOf(MoxDrawOp::kArc).size(), 1u);

    gdi.SetLayoutRoutines(&layout);
    dc.ops.clear();
    layout.clipResult = 0;
    layout.pieces = {{{95, 35}, {85, 25}}, {{85, 25}, {95, 15}}};
    gdi.DrawCircleArcPen(0, 0, 2, 0, 1, crossing, true);
    const auto arcs = dc.OpsOf(MoxDrawOp::kArc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(layout.lastKind, 0);
    EXPECT_EQ(arcs[0].pts[0], (MoxDevPoint{950, 150}));
    EXPECT_EQ(arcs[0].pts[1], (MoxDevPoint{850, 250}));

    layout.clipResult = 1;
    dc.ops.clear();
    gdi.DrawCircleArcPen(0, 0, 2, 0, 1, crossing, true);
    EXPECT_TRUE(dc.ops.empty());

    // Wholly inside or outside the window needs no routine.
    const int calls = layout.clipCalls;
    gdi.DrawCircleArcPen(0, 0, 2, 0, 1, inside, true);
    gdi.DrawCircleArcPen(0, 0, 2, 0, 1, outside, true);
    EXPECT_EQ(layout.clipCalls, calls);
    EXPECT_EQ(dc.OpsOf(MoxDrawOp::kArc).size(), 1u);
}

// A device draws with the class library's own clipping unless told otherwise:
// a circle across the window's edge becomes the arc inside it.
TEST(DrawDeviceArcs, DefaultRoutinesClipACrossingCircle)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    const double crossing[3] = {95, 25, 10};
    gdi.DrawCircleArcPen(0, 0, 2, 0, 1, crossing, true);
    const auto arcs = dc.OpsOf(MoxDrawOp::kArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NE(arcs[0].pts[0], arcs[0].pts[1]);  // a piece, not the whole circle
}

// -------------------------------------------------------- polygons --

TEST(DrawDevicePolygons, FillKinds)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    const ZxPoint2d tri[3] = {{10, 10}, {20, 30}, {30, 10}};
    struct Case {
        int fillKind;
        MoxDrawOp::Kind op;
        int brushKind;
        int hatch;
    };
    const Case cases[] = {
        {0, MoxDrawOp::kPolyline, 0, 0},  {10, MoxDrawOp::kPolygon, 1, 0}, {19, MoxDrawOp::kPolygon, 1, 0},
        {20, MoxDrawOp::kPolygon, 2, 0},  {22, MoxDrawOp::kPolygon, 2, 2}, {25, MoxDrawOp::kPolygon, 2, 5},
        {5, MoxDrawOp::kPolyline, 0, 0},  {26, MoxDrawOp::kPolyline, 0, 0},
    };
    for (const Case& c : cases) {
        dc.ops.clear();
        gdi.DrawPolygon(2, 3, 0, c.fillKind, 1, 3, tri);
        ASSERT_EQ(dc.ops.size(), 1u) << c.fillKind;
        const MoxDrawOp& op = dc.ops[0];
        EXPECT_EQ(op.kind, c.op) << c.fillKind;
        EXPECT_EQ(op.pen.color, 0xFF0000u) << c.fillKind;
        if (c.op == MoxDrawOp::kPolyline) {
            ASSERT_EQ(op.pts.size(), 4u) << c.fillKind;
            EXPECT_EQ(op.pts[3], op.pts[0]) << c.fillKind;
        } else {
            EXPECT_EQ(op.pts.size(), 3u) << c.fillKind;
            EXPECT_EQ(op.brush.kind, c.brushKind) << c.fillKind;
            EXPECT_EQ(op.brush.hatch, c.hatch) << c.fillKind;
            EXPECT_EQ(op.brush.color, 0x00FF00u) << c.fillKind;
        }
        EXPECT_EQ(dc.Brush(), MoxBrush{}) << "brush restored";
    }
    dc.ops.clear();
    gdi.DrawPolygon(2, 3, 0, 10, 1, 0, tri);
    EXPECT_TRUE(dc.ops.empty());
}

TEST(DrawDevicePolygons, OffsetLoopAndTranslucentPolygons)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    // A clockwise 10 x 10 square offset by 10 pixels (1 world unit) inwards.
    const ZxPoint2d sq[5] = {{10, 10}, {10, 20}, {20, 20}, {20, 10}, {10, 10}};
    gdi.DrawPolygonOffset(0x11, 0x22, 0, 10, 1, 10, 5, sq);
    ASSERT_EQ(dc.ops.size(), 1u);
    EXPECT_EQ(dc.ops[0].pts[0], (MoxDevPoint{110, 390}));
    EXPECT_EQ(dc.ops[0].pts[2], (MoxDevPoint{190, 310}));

    CMoxGeLoop2d empty;
    dc.ops.clear();
    gdi.DrawLoopPolygon(2, 3, 0, 10, 1, 0, empty);
    gdi.DrawPolygonAlpha(2, 100, 3, 100, 0, 10, 1, 0, empty);
    EXPECT_TRUE(dc.ops.empty());

    CMoxGeLoop2d loop;
    for (const ZxPoint2d& p : sq) loop.AddXY(p.x, p.y, 0.0001);
    gdi.DrawPolygonAlpha(5, 128, 0, 10, 1, 22, 2, 0, loop);
    ASSERT_EQ(dc.ops.size(), 1u);
    const MoxAlphaStyle& s = dc.ops[0].alpha;
    EXPECT_EQ(s.edge, 0x80FF0000u) << "pen 5 red at alpha 128";
    EXPECT_EQ(s.fill, 0xFFFFFFFFu) << "pen 0 is opaque whatever the alpha";
    EXPECT_EQ(s.fillKind, 2);
    EXPECT_EQ(s.hatchFore, s.edge);
    EXPECT_EQ(s.dashStyle, 1);
    EXPECT_EQ(s.width, 2);
}

// ------------------------------------------------- arrows and images --

TEST(DrawDeviceArrows, HeadsAndCircles)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    gdi.DrawArrowLine(0x10, 0, 1, 10, 10, 50, 10, 30, 5, 0, 0);
    const auto lines = dc.OpsOf(MoxDrawOp::kLine);
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) EXPECT_EQ(lines[i].pts[0], (MoxDevPoint{500, 400})) << "head at the second end";
    EXPECT_EQ(lines[1].pts[1].x, lines[2].pts[1].x);
    EXPECT_EQ(lines[1].pts[1].y + lines[2].pts[1].y, 800) << "symmetric about the line";

    dc.ops.clear();
    gdi.DrawArrowLine(0x10, 0, 1, 10, 10, 50, 10, 30, 5, -1, 1);
    EXPECT_EQ(dc.OpsOf(MoxDrawOp::kLine).size(), 1u);
    EXPECT_EQ(dc.OpsOf(MoxDrawOp::kArc).size(), 2u);

    dc.ops.clear();
    gdi.DrawArrowLine(0x10, 0, 1, 10, 10, 10.00005, 10, 30, 5, -1, 0);
    EXPECT_TRUE(dc.ops.empty());
}

TEST(DrawDeviceImages, BitmapOrFrameWithName)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    const ZxPoint2d corners[5] = {{10, 30}, {40, 30}, {40, 10}, {10, 10}, {10, 30}};
    const double size[2] = {30, 20};
    MoxBitmap bmp;
    bmp.width = 2;
    bmp.height = 2;
    bmp.pixels.assign(4, 0x123456);

    gdi.DrawImage(-1, 2, 0, corners, {1, 0}, size, 4, "NAME", &bmp);
    ASSERT_EQ(dc.ops.size(), 1u);
    EXPECT_EQ(dc.ops[0].kind, MoxDrawOp::kPlgBlt);
    EXPECT_EQ(dc.ops[0].pts[0], (MoxDevPoint{100, 200}));
    EXPECT_EQ(dc.ops[0].pts[1], (MoxDevPoint{400, 200}));
    EXPECT_EQ(dc.ops[0].pts[2], (MoxDevPoint{100, 400}));

    dc.ops.clear();
    gdi.DrawImage(0, 2, 0, corners, {1, 0}, size, 4, "NAME", &bmp);
    const auto lines = dc.OpsOf(MoxDrawOp::kLine);
    ASSERT_EQ(lines.size(), 4u);
    for (const MoxDrawOp& l : lines) EXPECT_EQ(l.pen.width, 2);
    EXPECT_FALSE(dc.OpsOf(MoxDrawOp::kText).empty()) << "the name in the Windows font";
    EXPECT_TRUE(dc.OpsOf(MoxDrawOp::kPlgBlt).empty());

    // No name length: the frame without the name, reported on the debugger
    // output.
    qortest::TempDir channels;
    qortest::EnvGuard runtime{"XDG_RUNTIME_DIR", channels.path()};
    qor::debug_channel::Listener debugger("qor_debug");
    dc.ops.clear();
    gdi.DrawImage(0, 2, 0, corners, {1, 0}, size, 0, "NAME", &bmp);
    EXPECT_EQ(dc.OpsOf(MoxDrawOp::kLine).size(), 4u);
    EXPECT_TRUE(dc.OpsOf(MoxDrawOp::kText).empty());
    std::string report;
    ASSERT_TRUE(debugger.receive(report, 1000));
    EXPECT_NE(report.find("name length 0"), std::string::npos) << report;
}

}  // namespace

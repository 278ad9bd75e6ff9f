// XOR feedback overlays of the drawing device: drag figures (nested sets,
// free curves, the drag rectangle), cross-hair, rubber band, pick mark,
// highlight and drag text. On the RGB backend every overlay taken off again
// leaves the buffer byte for byte as it was.
#include "tests/mox/draw_fixtures.h"
#include "tests/support/ge_builders.h"

#include <gtest/gtest.h>

using drawtest::SetUpWindow;

namespace {

std::vector<MoxDrawOp> Lines(const MoxRecordingBackend& dc) { return dc.OpsOf(MoxDrawOp::kLine); }

TEST(DrawOverlayCrossHair, StoresRedrawsAndErases)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    gdi.SetDeviceSize(400, 300);
    gdi.SetWorldWindow(0, 0, 0, 400, 300, 0, 0, 0, 0);
    gdi.SetDC(&dc);

    gdi.CrossHair(1, 100, 50);
    auto lines = Lines(dc);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pts, (std::vector<MoxDevPoint>{{-300, 50}, {500, 50}}));
    EXPECT_EQ(lines[1].pts, (std::vector<MoxDevPoint>{{100, -250}, {100, 350}}));
    EXPECT_EQ(lines[0].rop, kMoxR2XorPen);
    EXPECT_EQ(lines[0].pen.color, 0x8080FFu ^ 0xFFFFFFu);
    EXPECT_EQ(lines[0].pen.width, 1);

    dc.ops.clear();
    gdi.CrossHair(1, 120, 60);
    lines = Lines(dc);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].pts[0], (MoxDevPoint{-300, 50})) << "the old cross first";
    EXPECT_EQ(lines[2].pts[0], (MoxDevPoint{-280, 60}));

    dc.ops.clear();
    gdi.CrossHair(2, 0, 0);
    gdi.CrossHair(3, 0, 0);
    EXPECT_EQ(Lines(dc).size(), 2u) << "hidden once";
    dc.ops.clear();
    gdi.CrossHair(4, 0, 0);
    ASSERT_EQ(Lines(dc).size(), 2u) << "step 4 draws the stored cross whatever the flag";
    EXPECT_EQ(Lines(dc)[0].pts[0], (MoxDevPoint{-280, 60}));
    EXPECT_EQ(dc.GetROP2(), kMoxR2CopyPen);
}

TEST(DrawOverlayRubberBand, FiguresByKind)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    const double quad[8] = {10, 10, 10, 20, 30, 20, 30, 10};
    struct Case {
        int kind;
        std::size_t lines;
        std::size_t arcs;
    };
    const Case cases[] = {{0, 4, 0}, {1, 3, 0}, {2, 0, 1}, {3, 2, 0}, {4, 3, 0}, {5, 4, 0}, {6, 0, 0}};
    for (const Case& c : cases) {
        dc.ops.clear();
        gdi.RubberBand(0, 0, nullptr);
        dc.ops.clear();
        gdi.RubberBand(1, c.kind, quad);
        EXPECT_EQ(Lines(dc).size(), c.lines) << c.kind;
        EXPECT_EQ(dc.OpsOf(MoxDrawOp::kArc).size(), c.arcs) << c.kind;
    }
    // Kind 4's middle line at x = (p0.x + p2.x) / 2 from p0.y to p1.y.
    dc.ops.clear();
    gdi.RubberBand(0, 0, nullptr);
    dc.ops.clear();
    gdi.SetRubberBandWidth(3);
    gdi.RubberBand(1, 4, quad);
    const auto lines = Lines(dc);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].pts, (std::vector<MoxDevPoint>{{200, 400}, {200, 300}}));
    EXPECT_EQ(lines[2].pen.width, 3);
}

TEST(DrawOverlayPickMark, SizeAndSegments)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    gdi.SetPickMarkSize(7);
    EXPECT_EQ(gdi.GetPickMarkSize(), 8);
    gdi.SetPickMarkSize(10);
    gdi.SetPickMarkColor(1, 2, 3);
    EXPECT_EQ(gdi.GetPickMarkColor(), 0x030201u);
    gdi.DrawPickMark(1, 0, 50, 25);
    const auto lines = Lines(dc);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pts, (std::vector<MoxDevPoint>{{495, 250}, {505, 250}}));
    EXPECT_EQ(lines[1].pts, (std::vector<MoxDevPoint>{{500, 255}, {500, 245}}));
    EXPECT_EQ(lines[0].pen.color, 0x030201u);
}

TEST(DrawOverlayDragRect, OutsideTheWindowDrawsNothingAndKeepsTheRasterOperation)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    gdi.BeginDragFigures(0, 0, 2, 0);
    dc.SetROP2(4);
    const double outside[8] = {200, 10, 300, 40, 300, 40, 250, 60};
    gdi.ShowDragRect(2, outside, 1);
    EXPECT_TRUE(dc.OpsOf(MoxDrawOp::kFillRegion).empty());
    EXPECT_EQ(dc.GetROP2(), 4);

    // Corner mode 2 takes the fourth point; the rectangle is clamped to the window.
    const double lines[8] = {10, 10, 90, 10, 90, 10, 150, 40};
    gdi.ShowDragRect(2, lines, 2);
    auto fills = dc.OpsOf(MoxDrawOp::kFillRegion);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect.left, 100);
    EXPECT_EQ(fills[0].rect.right, 1000);
    EXPECT_EQ(fills[0].rect.top, 100);
    EXPECT_EQ(fills[0].rect.bottom, 400);
    EXPECT_EQ(fills[0].rop, kMoxR2XorPen);
    EXPECT_EQ(fills[0].color, 0xDCDCDCu ^ 0xFFFFFFu);
    EXPECT_EQ(dc.GetROP2(), 4);

    // Showing again erases the stored one first; on a black background the grey is dark.
    dc.ops.clear();
    gdi.SetBackgroundColor(0);
    gdi.ShowDragRect(2, lines, 0);
    fills = dc.OpsOf(MoxDrawOp::kFillRegion);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1].color, 0x323232u);
}

TEST(DrawOverlayDragFigures, NestedSetsRestoreTheScreenExactly)
{
    CMoxGDI gdi;
    MoxRgbBackend dc(1000, 500);
    SetUpWindow(gdi, dc);
    const std::vector<COLORREF> blank = dc.Pixels();
    gdi.SetDragPen(0x0000FF, 0, 1);

    gdi.BeginDragFigures(0, 0, 3, 0);
    const double first[12] = {10, 10, 90, 10, 90, 10, 90, 40, 90, 40, 10, 10};
    gdi.ShowDragFigures(3, first, nullptr);
    const double moved[12] = {12, 10, 92, 10, 92, 10, 92, 40, 92, 40, 12, 10};
    gdi.ShowDragFigures(3, moved, nullptr);
    const std::vector<COLORREF> withFirst = dc.Pixels();
    EXPECT_EQ(dc.Pixel(500, 400), 0x0000FFu);
    EXPECT_EQ(dc.Pixel(100, 399), 0xFFFFFFu) << "the first position was erased";

    // A second set over the first: the first stays on the screen.
    gdi.BeginDragFigures(1, 1, 2, 0);
    EXPECT_EQ(dc.Pixels(), withFirst);
    const double circles[6] = {50, 25, 5, 50, 25, 10};
    gdi.ShowDragFigures(2, circles, nullptr);
    EXPECT_EQ(dc.Pixel(600, 250), 0x0080FFu) << "pen 16's colour";
    gdi.ShowDragFigures(2, circles, nullptr);
    gdi.EndDragFigures(1);
    EXPECT_EQ(dc.Pixels(), withFirst) << "the second set is gone, the first shown";
    EXPECT_EQ(gdi.GetDragKind(), 0);

    gdi.SuspendDragFigures();
    EXPECT_EQ(dc.Pixels(), blank);
    gdi.DrawDragFigures(0, 1, 3, moved, nullptr);  // the owner redraws after a repaint
    gdi.EndDragFigures(0);
    EXPECT_EQ(dc.Pixels(), blank);

    // Freed: a show without a new begin does nothing.
    gdi.ShowDragFigures(3, first, nullptr);
    EXPECT_EQ(dc.Pixels(), blank);
}

TEST(DrawOverlayDragFigures, FreeCurvesAndLineTypes)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    const double pts[16] = {10, 10, 0, 0, 30, 40, 0, 0, 60, 10, 0, 0, 90, 40, 0, 0};
    const int types[4] = {1, 2, 3, 0};
    struct Case {
        const char* name;
        int kind;
        int n;
        int divisions;
        std::size_t segments;
    };
    const Case cases[] = {
        {"spline, 4 points, 7 divisions", 3, 4, 7, 21},
        {"spline, 2 points, 1 division", 3, 2, 1, 1},
        {"spline, 1 point", 3, 1, 7, 0},
        {"spline, 0 divisions taken as 1", 3, 4, 0, 3},
        {"Bezier, 4 points, 7 divisions", 4, 4, 7, 21},
        {"Bezier, 1 point", 4, 1, 7, 0},
    };
    for (const Case& c : cases) {
        dc.ops.clear();
        gdi.SetCurveDivisions(c.divisions);
        gdi.BeginDragFigures(0, c.kind, 4, 1);
        gdi.ShowDragFigures(c.n, pts, types);
        const auto lines = Lines(dc);
        EXPECT_EQ(lines.size(), c.segments) << c.name;
        if (c.segments == 21) {
            EXPECT_EQ(lines[0].pen.count, 2) << c.name << ": span 0 in line type 1";
            EXPECT_EQ(lines[20].pen.count, 4) << c.name << ": span 2 in line type 3";
        }
        gdi.EndDragFigures(0);
    }
    gdi.SetCurveDivisions(-3);
    EXPECT_EQ(gdi.GetCurveDivisions(), 1);

    // A repeated point does not break the spline; a repeated control point
    // stays in the parametric curve and pulls it.
    dc.ops.clear();
    gdi.SetCurveDivisions(7);
    gdi.BeginDragFigures(0, 3, 3, 0);
    const double repeated[12] = {10, 10, 0, 0, 10, 10, 0, 0, 60, 40, 0, 0};
    gdi.ShowDragFigures(3, repeated, nullptr);
    EXPECT_EQ(Lines(dc).size(), 7u);
    gdi.EndDragFigures(0);
    for (int twice : {0, 1}) {
        dc.ops.clear();
        gdi.BeginDragFigures(0, 4, 3, 0);
        const double controls[12] = {10, 10, 0, 0, 50, 40, 0, 0, 90, 10, 0, 0};
        const double pulled[12] = {10, 10, 0, 0, 50, 40, 0, 0, 50, 40, 0, 0};
        gdi.ShowDragFigures(3, twice ? pulled : controls, nullptr);
        const auto lines = Lines(dc);
        ASSERT_EQ(lines.size(), 14u) << twice;
        // At t = 1/2 the curve lies at (P0 + 2 P1 + P2) / 4: y 25, or 32.5
        // when the top control point is doubled.
        EXPECT_EQ(lines[7].pts[0].y, twice ? 175 : 250) << twice;
        gdi.EndDragFigures(0);
    }
    // More figures than allocated: only the allocated ones.
    dc.ops.clear();
    gdi.BeginDragFigures(0, 0, 1, 0);
    const double two[8] = {10, 10, 20, 10, 10, 20, 20, 20};
    gdi.ShowDragFigures(2, two, nullptr);
    EXPECT_EQ(Lines(dc).size(), 1u);
}

TEST(DrawOverlayHighlight, StepsOverStoredLoops)
{
    CMoxGDI gdi;
    MoxRecordingBackend dc;
    SetUpWindow(gdi, dc);
    const std::vector<CMoxGeLoop2d> loops = {qortest::loop2d_of({{10, 10}, {20, 20}, {30, 10}})};
    gdi.Highlight(1, loops);
    auto lines = Lines(dc);
    ASSERT_EQ(lines.size(), 2u) << "no closing segment";
    EXPECT_EQ(lines[0].pen.width, 4);
    EXPECT_EQ(lines[0].pen.color, 0xFF0000u ^ 0xFFFFFFu);
    gdi.HighlightStep(2);
    gdi.HighlightStep(2);
    EXPECT_EQ(Lines(dc).size(), 4u) << "hidden once";
    gdi.RedrawHighlight();
    EXPECT_EQ(Lines(dc).size(), 4u) << "not shown: nothing to redraw";
    gdi.HighlightStep(1);
    EXPECT_EQ(Lines(dc).size(), 6u) << "shown again from the stored loops";
    gdi.HighlightStep(0);
    gdi.HighlightStep(4);
    EXPECT_EQ(Lines(dc).size(), 8u);
}

TEST(DrawOverlayTextDrag, ShowEraseAndRedraw)
{
    CMoxGDI gdi;
    MoxRgbBackend dc(1000, 500);
    SetUpWindow(gdi, dc);
    const std::vector<COLORREF> blank = dc.Pixels();
    gdi.SetDragPen(0x00FF00, 0, 1);
    // Without a stroke font every character is a box glyph.
    gdi.ShowTextDrag(1, 10, 5, 10, 10, 1, 0, "AB", nullptr, 0, 0);
    EXPECT_NE(dc.Pixels(), blank);
    gdi.ShowTextDrag(1, 10, 5, 20, 20, 1, 0, "AB\r\nC", "\r\n", 2, 1);
    gdi.HideTextDrag();
    EXPECT_EQ(dc.Pixels(), blank);
    gdi.EraseTextDrag();
    gdi.RedrawTextDrag();
    EXPECT_EQ(dc.Pixels(), blank) << "nothing shown, nothing drawn";
    gdi.ShowTextDrag(1, 10, 5, 20, 20, 1, 0, "X", nullptr, 0, 0);
    gdi.RedrawTextDrag();
    EXPECT_EQ(dc.Pixels(), blank) << "redraw after a wipe: here it erases";
    gdi.ResetTextDrag();
}

}  // namespace

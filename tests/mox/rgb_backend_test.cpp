// The RGB-buffer drawing backend: its rasteriser (lines with widths and
// dashes, polygon fills and hatches, arcs, regions, block transfers,
// translucent polygons, text boxes) and its bitwise XOR.
#include "mox/MoxRgbBackend.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

// The row y from x0 to x1 - 1 as "#" (not white) and "." (white).
std::string Row(const MoxRgbBackend& dc, int y, int x0, int x1)
{
    std::string s;
    for (int x = x0; x < x1; ++x) s += dc.Pixel(x, y) == kWhite ? '.' : '#';
    return s;
}

TEST(RgbBackend, LinesLeaveOutTheirLastPixel)
{
    MoxRgbBackend dc(40, 20);
    MoxPen pen;
    pen.color = 0x0000FF;
    dc.SelectPen(pen);
    dc.MoveTo(2, 5);
    dc.LineTo(10, 5);
    EXPECT_EQ(Row(dc, 5, 0, 12), "..########..");
    EXPECT_EQ(dc.Pixel(2, 5), 0x0000FFu);

    // Width 3 covers the rows either side.
    pen.width = 3;
    dc.SelectPen(pen);
    dc.MoveTo(2, 10);
    dc.LineTo(10, 10);
    EXPECT_EQ(Row(dc, 9, 0, 12), ".##########.");
    EXPECT_EQ(Row(dc, 11, 0, 12), ".##########.");

    // A line far beyond the buffer costs nothing and draws its visible part.
    pen.width = 1;
    dc.SelectPen(pen);
    dc.MoveTo(INT_MIN, 15);
    dc.LineTo(INT_MAX, 15);
    EXPECT_EQ(Row(dc, 15, 0, 40), std::string(40, '#'));
    dc.MoveTo(INT_MIN, INT_MIN);
    dc.LineTo(INT_MIN, INT_MAX);
    // A circle of radius 2^31 about the origin passes nowhere near the buffer.
    const std::vector<COLORREF> before = dc.Pixels();
    dc.Arc({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, 0}, {INT_MAX, 0});
    MoxLogFont huge;
    huge.height = INT_MIN;
    dc.SelectFont(huge);
    dc.TextOut(INT_MAX, INT_MAX, "AB");
    EXPECT_EQ(dc.Pixels(), before);
}

TEST(RgbBackend, DashPatterns)
{
    MoxRgbBackend dc(40, 6);
    MoxPen pen;
    pen.geometric = true;
    pen.count = 2;
    pen.pattern[0] = 6;
    pen.pattern[1] = 3;
    dc.SelectPen(pen);
    dc.MoveTo(0, 1);
    dc.LineTo(30, 1);
    EXPECT_EQ(Row(dc, 1, 0, 30), "######...######...######...###");

    MoxPen dot;
    dot.style = 2;
    dc.SelectPen(dot);
    dc.MoveTo(0, 3);
    dc.LineTo(12, 3);
    EXPECT_EQ(Row(dc, 3, 0, 12), "###...###...");
}

TEST(RgbBackend, PolygonFillsAndHatches)
{
    MoxRgbBackend dc(20, 20);
    MoxPen pen;
    pen.color = 0x000000;
    dc.SelectPen(pen);
    dc.SelectBrush({1, 0x00FF00, 0});
    const MoxDevPoint square[4] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
    dc.Polygon(square, 4);
    EXPECT_EQ(dc.Pixel(7, 7), 0x00FF00u);
    EXPECT_EQ(dc.Pixel(2, 7), 0x000000u) << "the edge in the pen";
    EXPECT_EQ(dc.Pixel(15, 7), kWhite);

    // A forward-diagonal hatch: only pixels with x - y a multiple of 8, on a
    // transparent background.
    MoxRgbBackend hatch(20, 20);
    hatch.SetBkMode(kMoxBkTransparent);
    MoxPen none;
    none.color = kWhite;
    hatch.SelectPen(none);
    hatch.SelectBrush({2, 0xFF0000, 2});
    hatch.Polygon(square, 4);
    for (int y = 4; y < 11; ++y)
        for (int x = 4; x < 11; ++x)
            EXPECT_EQ(hatch.Pixel(x, y), ((x - y) % 8 == 0) ? 0xFF0000u : kWhite) << x << "," << y;

    // An opaque background fills the gaps in the background colour.
    MoxRgbBackend opaque(20, 20);
    opaque.SetBkColor(0x808080);
    opaque.SelectPen(none);
    opaque.SelectBrush({2, 0xFF0000, 0});
    opaque.Polygon(square, 4);
    EXPECT_EQ(opaque.Pixel(5, 8), 0xFF0000u);
    EXPECT_EQ(opaque.Pixel(5, 7), 0x808080u);
}

TEST(RgbBackend, ArcsRunCounterClockwiseOnTheScreen)
{
    MoxRgbBackend dc(100, 100);
    MoxPen pen;
    pen.color = 0;
    dc.SelectPen(pen);
    // A quarter from east to north about (50, 50), radius 30.
    dc.Arc({20, 20, 80, 80}, {80, 50}, {50, 20});
    EXPECT_NE(dc.Pixel(80, 50), kWhite);
    EXPECT_NE(dc.Pixel(50, 20), kWhite);
    EXPECT_NE(dc.Pixel(71, 29), kWhite);
    EXPECT_EQ(dc.Pixel(50, 80), kWhite);
    EXPECT_EQ(dc.Pixel(20, 50), kWhite);
    // Equal ends: the whole circle.
    MoxRgbBackend full(100, 100);
    full.SelectPen(pen);
    full.Arc({20, 20, 80, 80}, {80, 50}, {80, 50});
    EXPECT_NE(full.Pixel(50, 80), kWhite);
    EXPECT_NE(full.Pixel(20, 50), kWhite);
}

TEST(RgbBackend, BlockTransferAndTranslucentPolygon)
{
    MoxRgbBackend dc(40, 40);
    MoxBitmap bmp;
    bmp.width = 2;
    bmp.height = 2;
    bmp.pixels = {0x000001, 0x000002, 0x000003, 0x000004};
    const MoxDevPoint corners[3] = {{10, 10}, {30, 10}, {10, 30}};
    ASSERT_TRUE(dc.PlgBlt(corners, bmp));
    EXPECT_EQ(dc.Pixel(12, 12), 1u);
    EXPECT_EQ(dc.Pixel(28, 12), 2u);
    EXPECT_EQ(dc.Pixel(12, 28), 3u);
    EXPECT_EQ(dc.Pixel(28, 28), 4u);
    EXPECT_EQ(dc.Pixel(31, 31), kWhite);
    const MoxDevPoint flat[3] = {{10, 10}, {30, 10}, {20, 10}};
    EXPECT_FALSE(dc.PlgBlt(flat, bmp));

    MoxRgbBackend alpha(40, 40);
    MoxAlphaStyle style;
    style.edge = 0xFF000000;
    style.fill = 0x80FF0000;  // red at half
    style.fillKind = 1;
    const MoxDevPoint sq[4] = {{5, 5}, {30, 5}, {30, 30}, {5, 30}};
    alpha.PolygonAlpha(sq, 4, style);
    EXPECT_EQ(alpha.Pixel(15, 15), 0x7F7FFFu) << "half red over white";
    EXPECT_EQ(alpha.Pixel(5, 15), 0x000080u) << "the fill goes over the black edge";
    EXPECT_EQ(alpha.Pixel(30, 15), 0x000000u) << "the edge outside the fill";
}

TEST(RgbBackend, XorTwiceLeavesEveryPixel)
{
    const std::vector<std::pair<const char*, std::function<void(MoxRgbBackend&)>>> figures = {
        {"wide dashed line", [](MoxRgbBackend& dc) {
             MoxPen p;
             p.color = 0x123456;
             p.width = 4;
             p.geometric = true;
             p.count = 4;
             p.pattern[0] = 6;
             p.pattern[1] = 4;
             p.pattern[2] = 2;
             p.pattern[3] = 4;
             dc.SelectPen(p);
             dc.MoveTo(-20, 5);
             dc.LineTo(70, 55);
         }},
        {"polyline", [](MoxRgbBackend& dc) {
             const MoxDevPoint pts[4] = {{5, 5}, {40, 5}, {40, 40}, {5, 5}};
             dc.Polyline(pts, 4);
         }},
        {"hatched polygon", [](MoxRgbBackend& dc) {
             dc.SelectBrush({2, 0x00FF00, 5});
             const MoxDevPoint pts[5] = {{3, 3}, {50, 10}, {20, 45}, {45, 45}, {3, 30}};
             dc.Polygon(pts, 5);
         }},
        {"arc", [](MoxRgbBackend& dc) { dc.Arc({-10, -10, 60, 60}, {60, 25}, {0, 25}); }},
        {"text boxes", [](MoxRgbBackend& dc) {
             MoxLogFont f;
             f.height = 10;
             f.width = 5;
             f.escapement = 300;
             dc.SelectFont(f);
             dc.SetTextColor(0xFF00FF);
             dc.TextOut(10, 30, "AB\x88\x9F");
         }},
        {"region", [](MoxRgbBackend& dc) { dc.FillRegion({40, 40, 10, 10}, 0xDCDCDC); }},
        {"pixel", [](MoxRgbBackend& dc) { dc.SetPixel(7, 7, 0x0000FF); }},
    };
    for (const auto& [name, draw] : figures) {
        MoxRgbBackend dc(50, 50);
        for (int y = 0; y < 50; ++y) dc.SetPixel(y, y, 0x3366CC);
        const std::vector<COLORREF> before = dc.Pixels();
        dc.SetROP2(kMoxR2XorPen);
        MoxPen p;
        p.color = 0xFFFF00;
        dc.SelectPen(p);
        draw(dc);
        EXPECT_NE(dc.Pixels(), before) << name;
        draw(dc);
        EXPECT_EQ(dc.Pixels(), before) << name;
    }
}

TEST(RgbBackend, XorPolylineColoursItsCornersOnce)
{
    MoxRgbBackend dc(20, 20);
    dc.SetROP2(kMoxR2XorPen);
    MoxPen p;
    p.color = 0xFFFFFF;
    dc.SelectPen(p);
    const MoxDevPoint pts[3] = {{2, 2}, {10, 2}, {10, 10}};
    dc.Polyline(pts, 3);
    EXPECT_EQ(dc.Pixel(10, 2), 0u) << "the corner is drawn once, not undone by the second segment";
    EXPECT_EQ(dc.Pixel(10, 10), kWhite) << "the last pixel is left out";
}

TEST(RgbBackend, TextBoxesFollowTheAlignment)
{
    MoxRgbBackend dc(60, 40);
    MoxLogFont f;
    f.height = 10;
    f.width = 6;
    dc.SelectFont(f);
    const MoxSize ext = dc.GetTextExtent("AB\x88\x9F");
    EXPECT_EQ(ext.cx, 24);
    EXPECT_EQ(ext.cy, 10);
    dc.SetTextAlign(kMoxTaLeft | kMoxTaBottom);
    dc.TextOut(10, 30, "A\x88\x9F");
    // Cells of 6: "A" from x 10 to 15, the double-byte character from 16 to 27.
    EXPECT_EQ(Row(dc, 20, 8, 30), "..##################..");
    EXPECT_EQ(Row(dc, 25, 8, 30), "..#....##..........#..");
}

}  // namespace

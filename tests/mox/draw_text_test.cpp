// Text output of the drawing device: the small-text frame, line layout,
// the stroke-font path (cells, box glyphs, the full-width space), the
// Windows-font path and the font state.
#include "tests/mox/draw_fixtures.h"

#include "platform/debug_channel.h"

#include <gtest/gtest.h>

#include <cmath>

using drawtest::GPt;
using drawtest::LoadFont;
using drawtest::MakeFont;
using drawtest::TestLayout;

namespace {

// Glyphs of our test font: "Ａ" a base line across the whole cell, "Ｂ" a
// vertical stroke in its middle.
const std::vector<GPt> kBaseLine = {{-8, 0, true}, {7, 0, false}};
const std::vector<GPt> kUpright = {{0, 0, true}, {0, 15, false}};

class DrawTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(LoadFont(font, dir, MakeFont({{0x8260, kBaseLine}, {0x8261, kUpright}})), 0);
        // 8 pixels per world unit (exact in binary): world (x, y) is device
        // (8 x, 512 - 8 y).
        gdi.SetDeviceSize(1024, 512);
        gdi.SetWorldWindow(0, 0, 0, 128, 64, 0, 0, 0, 0);
        gdi.SetDC(&dc);
        gdi.SetLayoutRoutines(&layout);
    }
    std::vector<MoxDrawOp> Lines() const { return dc.OpsOf(MoxDrawOp::kLine); }

    qortest::TempDir dir;
    CMoxGfont font;
    TestLayout layout;
    CMoxGDI gdi;
    MoxRecordingBackend dc;
};

TEST_F(DrawTextTest, SmallTextFrame)
{
    {
        // "ABC" 3 high with pitch 2 and spacing 0.5 at 0.5 units a pixel (6
        // pixels, framed): the frame is 0.5 x 2 + 2 x 3 = 7 wide and 3 high.
        CMoxGDI coarse;
        MoxRecordingBackend rec;
        coarse.SetDeviceSize(256, 128);
        coarse.SetWorldWindow(0, 0, 0, 128, 64, 0, 0, 0, 0);
        coarse.SetDC(&rec);
        coarse.DrawText(0, 2, 3, 2, 0.5, 1, 10, 10, 1, 0, "ABC", nullptr, 0, 0);
        const auto edges = rec.OpsOf(MoxDrawOp::kLine);
        ASSERT_EQ(edges.size(), 4u);
        const std::vector<MoxDevPoint> corners = {{20, 108}, {20, 102}, {34, 102}, {34, 108}};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(edges[i].pts[0], corners[i]) << i;
            EXPECT_EQ(edges[i].pts[1], corners[(i + 1) % 4]) << i;
        }
        EXPECT_TRUE(rec.OpsOf(MoxDrawOp::kText).empty()) << "the frame stands for the text";
    }

    // A text 0.3 high is 2.4 pixels, framed. "ABC" with pitch 2 and spacing
    // 0.5 is 0.5 x 2 + 2 x 3 = 7 wide.
    EXPECT_EQ(gdi.DrawSmallTextBox(0, 2, 0.3, 2, 0.5, 10, 10, 1, 0, "ABC", nullptr, 0), 1);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].pts, (std::vector<MoxDevPoint>{{80, 432}, {80, 430}}));
    EXPECT_EQ(lines[1].pts, (std::vector<MoxDevPoint>{{80, 430}, {136, 430}}));
    EXPECT_EQ(lines[2].pts, (std::vector<MoxDevPoint>{{136, 430}, {136, 432}}));
    EXPECT_EQ(lines[0].pen.width, 1);

    struct Case {
        const char* name;
        double height;
        const char* text;
        int result;
    };
    const Case cases[] = {
        {"8.5 pixels framed", 8.5 / 8, "AB", 1},
        {"8.7 pixels drawn", 8.7 / 8, "AB", 0},
        {"no width: no frame", 0.3, "", 0},
        {"only separators", 0.3, "\r\n", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gdi.DrawSmallTextBox(0, 2, c.height, 1, 0, 10, 10, 1, 0, c.text, "\r\n", 0), c.result) << c.name;
    gdi.SetSmallTextLimit(9);
    EXPECT_EQ(gdi.DrawSmallTextBox(0, 2, 8.7 / 8, 1, 0, 10, 10, 1, 0, "AB", nullptr, 0), 1);
    gdi.SetSmallTextLimit(0);
    EXPECT_EQ(gdi.DrawSmallTextBox(0, 2, 8.7 / 8, 1, 0, 10, 10, 1, 0, "AB", nullptr, 0), 1) << "limit 0 ignored";
    gdi.SetSmallTextBoxes(false);
    EXPECT_EQ(gdi.DrawSmallTextBox(0, 2, 0.3, 1, 0, 10, 10, 1, 0, "AB", nullptr, 0), 0);
}

TEST_F(DrawTextTest, PrinterDrawsSmallTextInTheStrokeFont)
{
    gdi.SetStrokeFont(&font);
    dc.SetPrinting(true);
    ASSERT_EQ(gdi.GetFontMode(), 1);
    // 8.5 pixels: small, but printing.
    EXPECT_EQ(gdi.DrawSmallTextBox(0, 2, 8.5 / 8, 1, 0, 10, 10, 1, 0, "A", nullptr, 0), 2);
    gdi.DrawText(0, 2, 8.5 / 8, 1, 0, 1, 10, 10, 1, 0, "A", nullptr, 0, 0);
    EXPECT_TRUE(dc.OpsOf(MoxDrawOp::kText).empty());
    ASSERT_EQ(Lines().size(), 1u) << "the base line of the stroke glyph";

    dc.ops.clear();
    dc.SetPrinting(false);
    gdi.DrawText(0, 2, 8.7 / 8, 1, 0, 1, 10, 10, 1, 0, "A", nullptr, 0, 0);
    EXPECT_EQ(dc.OpsOf(MoxDrawOp::kText).size(), 1u) << "on screen the Windows font";
}

TEST_F(DrawTextTest, StrokeFontCellsBoxesAndSpaces)
{
    gdi.SetStrokeFont(&font);
    gdi.SetFont(0, nullptr);
    struct Case {
        const char* name;
        const char* text;
        double spacing;
        std::vector<std::vector<MoxDevPoint>> lines;
    };
    // Pitch 2 (16 pixels per cell), height 4, origin (10, 10) = device (80, 432).
    const Case cases[] = {
        {"full-width A spans two cells", "Ａ", 0, {{{80, 432}, {110, 432}}}},
        {"half-width A: the same glyph in one cell", "A", 0, {{{80, 432}, {95, 432}}}},
        {"full-width space: a gap of two cells", "　Ａ", 0, {{{112, 432}, {142, 432}}}},
        {"spacing per character", "AB", 0.5, {{{80, 432}, {95, 432}}, {{108, 432}, {108, 402}}}},
        {"upright glyph in its middle", "Ｂ", 0, {{{96, 432}, {96, 402}}}},
    };
    for (const Case& c : cases) {
        dc.ops.clear();
        gdi.DrawText(0, 2, 4, 2, c.spacing, 2, 10, 10, 1, 0, c.text, nullptr, 0, 0);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].pts, c.lines[i]) << c.name << " " << i;
        EXPECT_TRUE(dc.OpsOf(MoxDrawOp::kText).empty()) << c.name;
        if (!lines.empty()) {
            EXPECT_EQ(lines[0].pen.width, 2) << c.name;
        }
    }

    // A code absent from the font, a byte without a full-width form and a
    // lone lead byte: the box glyph of six strokes each.
    for (const char* text : {"亜", "~", "\xE0"}) {
        dc.ops.clear();
        gdi.DrawText(0, 2, 4, 2, 0, 1, 10, 10, 1, 0, text, nullptr, 0, 0);
        EXPECT_EQ(Lines().size(), 6u) << text;
    }
    // Without the layout routines single bytes are boxes too.
    gdi.SetLayoutRoutines(nullptr);
    dc.ops.clear();
    gdi.DrawText(0, 2, 4, 2, 0, 1, 10, 10, 1, 0, "A", nullptr, 0, 0);
    EXPECT_EQ(Lines().size(), 6u);

    // Under two pixels high nothing is drawn; upward text turns the glyph.
    dc.ops.clear();
    gdi.SetSmallTextBoxes(false);
    gdi.DrawText(0, 2, 0.2, 2, 0, 1, 10, 10, 1, 0, "Ａ", nullptr, 0, 0);
    EXPECT_TRUE(dc.ops.empty());
    gdi.DrawText(0, 2, 4, 2, 0, 1, 10, 10, 0, 5, "Ａ", nullptr, 0, 0);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].pts, (std::vector<MoxDevPoint>{{80, 432}, {80, 402}}));
}

TEST_F(DrawTextTest, LinesAreStackedAndAligned)
{
    // Another face: one text-out per line at the device image of its start.
    gdi.SetFont(1, "Other");
    dc.SetTextExtent({100, 20});
    // "AB" over "C", gap 1, height 3, right-aligned: the first line starts 4
    // above the origin, the second on it shifted right by one pitch.
    gdi.DrawText(0, 2, 3, 2, 0.5, 1, 10, 10, 1, 0, "AB\r\nC", "\r\n", 1, 2);
    const auto texts = dc.OpsOf(MoxDrawOp::kText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "AB");
    EXPECT_EQ(texts[0].pts[0], (MoxDevPoint{80, 400}));
    EXPECT_EQ(texts[1].text, "C");
    EXPECT_EQ(texts[1].pts[0], (MoxDevPoint{96, 432}));
    // Stretched to fill len x pitch by height: 2 x 2 / 0.125 / 100 x 12 = 3.84
    // and 12 x 3 / 0.125 / 20 = 14.4.
    EXPECT_EQ(texts[0].font.width, 4);
    EXPECT_EQ(texts[0].font.height, 14);
    EXPECT_EQ(texts[0].textAlign, kMoxTaLeft | kMoxTaBottom);
    EXPECT_EQ(texts[0].bkMode, kMoxBkTransparent);
    EXPECT_EQ(dc.Font().height, 12) << "the font goes back";
    EXPECT_EQ(gdi.GetLogFont().width, 12) << "the description keeps its size";

    // A face the backend cannot measure draws nothing and says so on the
    // debugger output.
    qortest::TempDir channels;
    qortest::EnvGuard runtime{"XDG_RUNTIME_DIR", channels.path()};
    qor::debug_channel::Listener debugger("qor_debug");
    dc.ops.clear();
    dc.SetTextExtent({0, 20});
    gdi.DrawText(0, 2, 3, 2, 0.5, 1, 10, 10, 1, 0, "AB", nullptr, 1, 2);
    EXPECT_TRUE(dc.OpsOf(MoxDrawOp::kText).empty());
    std::string report;
    ASSERT_TRUE(debugger.receive(report, 1000));
    EXPECT_NE(report.find("text extent 0 x 20"), std::string::npos) << report;
}

TEST_F(DrawTextTest, WindowsFontRunsAndItalic)
{
    // Gothic: one text-out per character, single- and double-byte runs in
    // their own sizes, dropped by |r - height| / f.
    gdi.DrawText(0, 5, 3, 2, 0, 1, 10, 10, 1, 0, "Aア", nullptr, 0, 0);
    auto texts = dc.OpsOf(MoxDrawOp::kText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "A");
    EXPECT_EQ(texts[0].font.height, 28);  // 3 x 1.2 / 0.125 = 28.8
    EXPECT_EQ(texts[0].font.width, 14);   // 2 x 0.9 / 0.125 = 14.4
    EXPECT_EQ(texts[0].pts[0], (MoxDevPoint{80, 436}));  // dropped 0.6 / 1.13
    EXPECT_EQ(texts[1].font.height, 25);  // 3 x 1.05 / 0.125 = 25.2
    EXPECT_EQ(texts[1].font.width, 16);   // 2 x 1.01 / 0.125 = 16.16
    EXPECT_EQ(texts[1].pts[0], (MoxDevPoint{96, 433}));  // one pitch on, dropped 0.15 / 0.9
    EXPECT_EQ(texts[0].textColor, 0x0000FFu);

    // Italic moves the start back by a third of the pitch (3 / 3 = 8 pixels)
    // and leaves the base line: Mincho drops (3 x 1.33 - 3) / 1.6 = 0.61875,
    // upright or italic. SetTextFont is SetFontMode answering the flag.
    dc.ops.clear();
    gdi.SetFontMode(1, 400, 0, "ＭＳ 明朝");
    gdi.DrawText(0, 5, 3, 3, 0, 1, 10, 10, 1, 0, "A", nullptr, 0, 0);
    EXPECT_EQ(gdi.SetTextFont(1, 700, 5, ""), 1);
    EXPECT_EQ(gdi.GetFontIndex(gdi.GetLogFont().faceName), 1);
    gdi.DrawText(0, 5, 3, 3, 0, 1, 10, 10, 1, 0, "A", nullptr, 0, 0);
    texts = dc.OpsOf(MoxDrawOp::kText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].pts[0], (MoxDevPoint{80, 437})) << "upright";
    EXPECT_EQ(texts[1].pts[0], (MoxDevPoint{72, 437})) << "italic";
    EXPECT_EQ(texts[1].font.weight, 700);
    EXPECT_EQ(texts[1].font.italic, 1);
    EXPECT_EQ(gdi.SetTextFont(1, 400, 0, ""), 0);
    EXPECT_EQ(gdi.GetLogFont().italic, 0);

    // The escapement of upward text.
    dc.ops.clear();
    gdi.SetFontMode(1, 400, 0, "");
    gdi.DrawText(0, 5, 3, 2, 0, 1, 10, 10, 0, 1, "A", nullptr, 0, 0);
    EXPECT_EQ(dc.OpsOf(MoxDrawOp::kText)[0].font.escapement, 900);
}

TEST_F(DrawTextTest, FontStateAndFallback)
{
    EXPECT_EQ(gdi.GetFontIndex("ＭＳ ゴシック"), 0);
    EXPECT_EQ(gdi.GetFontIndex("ＭＳ 明朝"), 1);
    EXPECT_EQ(gdi.GetFontIndex("ＭＳ Ｐゴシック"), -1);
    EXPECT_EQ(gdi.GetFontIndex(nullptr), -1);
    double f[6];
    gdi.GetFontFactors(-1, f);
    EXPECT_EQ(f[0], 2.0);
    gdi.GetFontFactors(1, f);
    EXPECT_EQ(f[4], 1.6);

    gdi.SetFontMode(7, 400, 0, "X");
    EXPECT_EQ(gdi.GetFontMode(), 0);
    // Stroke mode without a stroke font: the Windows font, for good.
    gdi.DrawText(0, 2, 3, 2, 0, 1, 10, 10, 1, 0, "A", nullptr, 0, 0);
    EXPECT_EQ(gdi.GetFontMode(), 1);
    EXPECT_STREQ(gdi.GetLogFont().faceName, "ＭＳ ゴシック");
    EXPECT_EQ(dc.OpsOf(MoxDrawOp::kText).size(), 1u);
    gdi.SetStrokeFont(nullptr);
    EXPECT_EQ(gdi.GetStrokeFont(), nullptr);

    // A long face is cut to 31 bytes on a character boundary.
    gdi.SetFont(1, "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ");
    EXPECT_EQ(std::string(gdi.GetLogFont().faceName), "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ");

    MoxLogFont other;
    other.height = 40;
    MoxLogFont previous;
    gdi.SwapLogFont(other, previous);
    EXPECT_EQ(gdi.GetLogFont().height, 40);
    EXPECT_EQ(previous.height, 12);
}

TEST_F(DrawTextTest, TextBetweenReadsLeftToRight)
{
    gdi.SetFont(1, "Other");
    dc.SetTextExtent({10, 10});
    // "AB" with pitch 2 and spacing 0.5 is 4.5 long: from x = 5 - 2.25.
    EXPECT_EQ(gdi.DrawTextBetween(0, 2, 3, 2, 0.5, 1, {10, 0}, {0, 0}, "AB", true, nullptr, 0, 0), 1);
    auto texts = dc.OpsOf(MoxDrawOp::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].pts[0], (MoxDevPoint{22, 512}));
    EXPECT_EQ(texts[0].font.escapement, 0);

    dc.ops.clear();
    EXPECT_EQ(gdi.DrawTextBetween(0, 2, 3, 2, 0.5, 1, {10, 0}, {0, 0}, "AB", false, nullptr, 0, 0), 1);
    EXPECT_EQ(dc.OpsOf(MoxDrawOp::kText)[0].font.escapement, 1800);
    EXPECT_EQ(gdi.DrawTextBetween(0, 2, 3, 2, 0.5, 1, {0, 10}, {0, 0}, "AB", true, nullptr, 0, 0), 1);
    EXPECT_EQ(dc.OpsOf(MoxDrawOp::kText)[1].font.escapement, 900) << "straight down is turned up";

    dc.ops.clear();
    EXPECT_EQ(gdi.DrawTextBetween(0, 2, 3, 2, 0.5, 1, {10, 0}, {0, 0}, "", true, nullptr, 0, 0), 0);
    EXPECT_EQ(gdi.DrawTextBetween(0, 2, 3, 2, 0.5, 1, {5, 5}, {5, 5}, "AB", true, nullptr, 0, 0), 0);
    EXPECT_TRUE(dc.ops.empty());
}

TEST_F(DrawTextTest, MarksLabelsAndAlignment)
{
    gdi.SetTextMarks(true);
    gdi.DrawText(0, 2, 3, 2, 0, 1, 10, 10, 1, 0, "AB", nullptr, 0, 0);
    EXPECT_EQ(dc.OpsOf(MoxDrawOp::kArc).size(), 4u) << "a circle at each corner of the frame";
    gdi.SetTextMarks(false);

    dc.ops.clear();
    gdi.DrawTextPoints(0x10, 0x20, 1, 2, 10, 50, 25, 1, 0, "Label");
    auto texts = dc.OpsOf(MoxDrawOp::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font.height, -13);  // 10 points at 96 pixels per inch
    EXPECT_EQ(texts[0].font.width, 0);
    EXPECT_EQ(texts[0].textAlign, kMoxTaCenter | kMoxTaBottom);
    EXPECT_EQ(texts[0].bkMode, kMoxBkTransparent);
    EXPECT_EQ(texts[0].pts[0], (MoxDevPoint{400, 312}));

    dc.ops.clear();
    gdi.DrawTextWorld(0x10, 0x20, 2, 1, 2, 1, 50, 25, 1, 0, "Label", true);
    texts = dc.OpsOf(MoxDrawOp::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font.height, 16);
    EXPECT_EQ(texts[0].font.width, 8);
    EXPECT_EQ(texts[0].textAlign, kMoxTaRight | kMoxTaBaseline);
    EXPECT_EQ(texts[0].bkMode, kMoxBkOpaque);
    EXPECT_EQ(texts[0].bkColor, 0x20u);

    gdi.SetTextAlign(3, 0);
    EXPECT_EQ(dc.GetTextAlign(), kMoxTaRight | kMoxTaBaseline);
    gdi.SetTextAlign(0, -1);
    EXPECT_EQ(dc.GetTextAlign(), kMoxTaRight | kMoxTaBaseline);
    EXPECT_DOUBLE_EQ(gdi.PointsToWorld(72), 12);
}

TEST_F(DrawTextTest, XorTextTwiceOnRgbLeavesTheBuffer)
{
    MoxRgbBackend rgb(1024, 512);
    gdi.SetDC(&rgb);
    const std::vector<COLORREF> before = rgb.Pixels();
    gdi.SetStrokeFont(&font);
    for (int mode : {0, 1}) {
        gdi.SetFont(mode, nullptr);
        for (int pass = 0; pass < 2; ++pass) {
            gdi.DrawText(1, 5, 3, 2, 0.5, 2, 10, 10, 1, 0.2, "ＡＢ亜 A\r\n２", "\r\n", 1, 1);
            gdi.DrawText(1, 5, 0.3, 2, 0.5, 2, 60, 30, 0, 1, "small", nullptr, 0, 0);
            if (pass == 0) {
                EXPECT_NE(rgb.Pixels(), before) << "mode " << mode;
            }
        }
        EXPECT_EQ(rgb.Pixels(), before) << "mode " << mode;
    }
}

}  // namespace

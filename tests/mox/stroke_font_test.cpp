// The stroke font: loading its three files, glyph lookup with the code
// exchange table, and damaged files answered without reading outside them.
#include "tests/mox/draw_fixtures.h"

#include <gtest/gtest.h>

using drawtest::FontBytes;
using drawtest::GPt;
using drawtest::LoadFont;
using drawtest::MakeFont;

namespace {

int Glyph(const CMoxGfont& font, unsigned code, std::vector<MoxGlyphPoint>& pts, std::vector<int>& up, int room = 200)
{
    const char c[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    pts.assign(static_cast<std::size_t>(std::max(room, 1)), {99, 99});
    up.assign(pts.size(), 9);
    int count = room;
    const int r = font.GetGlyph(c, count, pts.data(), up.data());
    pts.resize(static_cast<std::size_t>(std::max(count, 0)));
    up.resize(pts.size());
    return r;
}

TEST(StrokeFont, GlyphFromIndexPointsAndPenBits)
{
    // Code 0x824F with index record (1000, 5): point bytes 1000 to 1004, pen
    // bits 0 to 4 (from the most significant) of byte 125.
    FontBytes f;
    f.index.assign(60 * 189 * sizeof(T_mas_GfontIndx), '\0');
    drawtest::SetIndex(f.index, 0x824F, 1000, 5);
    f.points.assign(1005, '\0');
    const unsigned char bytes[5] = {0x8F, 0x00, 0xF0, 0x37, 0x4A};
    for (int i = 0; i < 5; ++i) f.points[1000 + i] = static_cast<char>(bytes[i]);
    f.pens.assign(126, '\0');
    f.pens[125] = static_cast<char>(0xA7);  // 1 0 1 0 0, then bits of other points
    qortest::TempDir dir;
    CMoxGfont font;
    ASSERT_EQ(LoadFont(font, dir, f), 0);
    EXPECT_TRUE(font.IsKindOf(RUNTIME_CLASS(CObject)));

    std::vector<MoxGlyphPoint> pts;
    std::vector<int> up;
    ASSERT_EQ(Glyph(font, 0x824F, pts, up), 0);
    ASSERT_EQ(pts.size(), 5u);
    const int want[5][3] = {{0, 15, 1}, {-8, 0, 0}, {7, 0, 1}, {-5, 7, 0}, {-4, 10, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pts[i].x, want[i][0]) << i;
        EXPECT_EQ(pts[i].y, want[i][1]) << i;
        EXPECT_EQ(up[i], want[i][2]) << i;
    }
    // GetStrokes is the same lookup.
    const char code[2] = {static_cast<char>(0x82), 0x4F};
    MoxGlyphPoint strokes[8];
    int flags[8];
    int count = 8;
    EXPECT_EQ(font.GetStrokes(code, count, strokes, flags), 0);
    ASSERT_EQ(count, 5);
    EXPECT_EQ(strokes[4].x, -4);
    EXPECT_EQ(flags[2], 1);

    // A code without points: a glyph of none.
    EXPECT_EQ(Glyph(font, 0x8250, pts, up), 0);
    EXPECT_TRUE(pts.empty());
}

TEST(StrokeFont, CodesLookedUpAsOthers)
{
    const std::vector<GPt> a = {{-8, 0, true}, {7, 15, false}};
    const std::vector<GPt> b = {{0, 0, true}, {0, 15, false}, {3, 3, false}};
    qortest::TempDir dir;
    CMoxGfont font;
    ASSERT_EQ(LoadFont(font, dir, MakeFont({{0xE9CB, a}, {0x9E77, b}, {0x8166, a}, {0x8168, b}})), 0);
    struct Case {
        unsigned code;
        int result;
        std::size_t points;
    };
    const Case cases[] = {
        {0x88B1, 0, 2},  // as 0xE9CB
        {0xE9CB, 0, 0},  // as 0x88B1, which has no points
        {0x954F, 0, 3},  // as 0x9E77
        {0xFA56, 0, 2},  // full-width apostrophe: 0x8166
        {0xFA57, 0, 3},  // full-width quotation mark: 0x8168
        {0x8140, -2, 0},  // full-width space
        {0xA0A1, -1, 0},  // lead byte in the gap
        {0xDF40, -1, 0},
        {0x7F40, -1, 0},
        {0xFD40, -1, 0},
        {0x8130, -1, 0},  // trail byte below 0x40
        {0x81FD, -1, 0},  // trail byte above 0xFC
    };
    for (const Case& c : cases) {
        std::vector<MoxGlyphPoint> pts;
        std::vector<int> up;
        EXPECT_EQ(Glyph(font, c.code, pts, up), c.result) << std::hex << c.code;
        EXPECT_EQ(pts.size(), c.points) << std::hex << c.code;
    }
}

TEST(StrokeFont, RoomCutsLongGlyphs)
{
    std::vector<GPt> longGlyph;
    for (int i = 0; i < 250; ++i) longGlyph.push_back({i % 16 - 8, i % 16, i % 3 == 0});
    qortest::TempDir dir;
    CMoxGfont font;
    ASSERT_EQ(LoadFont(font, dir, MakeFont({{0x8260, longGlyph}})), 0);
    std::vector<MoxGlyphPoint> pts(200);
    std::vector<int> up(200);
    int count = 200;
    const char code[2] = {static_cast<char>(0x82), static_cast<char>(0x60)};
    ASSERT_EQ(font.GetGlyph(code, count, pts.data(), up.data()), 0);
    EXPECT_EQ(count, 199);
    EXPECT_EQ(pts[198].x, 198 % 16 - 8);
    EXPECT_EQ(pts[199].x, 249 % 16 - 8) << "the slot after them holds the last point";
    EXPECT_EQ(pts[199].y, 249 % 16);

    count = 0;
    EXPECT_EQ(font.GetGlyph(code, count, pts.data(), up.data()), 0);
    EXPECT_EQ(count, 0) << "no room: nothing written";
}

TEST(StrokeFont, LoadFailuresNameTheFile)
{
    const FontBytes good = MakeFont({{0x8260, {{-8, 0, true}, {7, 0, false}}}});
    struct Case {
        const char* name;
        int missing;  // file left out (0 none)
        std::string index, points, pens;
        int result;
    };
    const Case cases[] = {
        {"index missing", 1, good.index, good.points, good.pens, 1},
        {"points missing", 2, good.index, good.points, good.pens, 2},
        {"pens missing", 3, good.index, good.points, good.pens, 3},
        {"index of 7 bytes", 0, std::string(7, '\0'), good.points, good.pens, 1},
        {"empty point file", 0, good.index, "", good.pens, 2},
        {"empty pen file", 0, good.index, good.points, "", 3},
    };
    for (const Case& c : cases) {
        qortest::TempDir dir;
        const char* names[3] = {"GfontIndex.mas", "GfontData1.mas", "GfontData2.mas"};
        const std::string* data[3] = {&c.index, &c.points, &c.pens};
        for (int i = 0; i < 3; ++i)
            if (c.missing != i + 1) qortest::write_bytes(dir.file(names[i]), *data[i]);
        CMoxGfont font;
        EXPECT_EQ(font.Load(dir.file(names[0]).c_str(), dir.file(names[1]).c_str(), dir.file(names[2]).c_str()),
                  c.result)
            << c.name;
        std::vector<MoxGlyphPoint> pts;
        std::vector<int> up;
        EXPECT_EQ(Glyph(font, 0x8260, pts, up, 5), -1) << c.name << ": a partly loaded font has no glyphs";
        EXPECT_EQ(pts.size(), 5u) << c.name << ": count left unchanged";
    }
    CMoxGfont font;
    EXPECT_EQ(font.ReadFile(0, "/nonexistent/GfontIndex.mas"), 1);
    qortest::TempDir dir;
    qortest::write_bytes(dir.file("seven"), std::string(7, 'x'));
    EXPECT_EQ(font.ReadFile(0, dir.file("seven").c_str()), 2);
    EXPECT_EQ(font.ReadFile(1, dir.file("seven").c_str()), 0);
}

TEST(StrokeFont, DamagedFilesHaveNoGlyph)
{
    const FontBytes good = MakeFont({{0x8260, {{-8, 0, true}, {7, 0, false}, {0, 15, false}}}});
    struct Case {
        const char* name;
        std::int32_t start;
        std::int32_t count;
        std::size_t indexBytes;  // 0: the whole index
        std::size_t penBytes;    // 0: as made
    };
    const std::size_t rec = static_cast<std::size_t>(drawtest::RecordOf(0x8260)) * sizeof(T_mas_GfontIndx);
    const Case cases[] = {
        {"start past the points", 3, 1, 0, 0},
        {"count past the points", 0, 4, 0, 0},
        {"negative start", -1, 2, 0, 0},
        {"negative count", 0, -3, 0, 0},
        {"huge count", 0, 0x7FFFFFFF, 0, 0},
        {"index ends before the record", 0, 3, rec + 7, 0},
        {"pen file too short", 0, 3, 0, 0xFFFF},
    };
    for (const Case& c : cases) {
        FontBytes f = good;
        drawtest::SetIndex(f.index, 0x8260, c.start, c.count);
        if (c.indexBytes) f.index.resize(c.indexBytes);
        if (c.penBytes) {
            f.points.assign(20, '\0');
            f.pens.assign(1, '\0');
            drawtest::SetIndex(f.index, 0x8260, 0, 12);
        }
        qortest::TempDir dir;
        CMoxGfont font;
        ASSERT_EQ(LoadFont(font, dir, f), 0) << c.name;
        std::vector<MoxGlyphPoint> pts;
        std::vector<int> up;
        EXPECT_EQ(Glyph(font, 0x8260, pts, up), -1) << c.name;
    }

    // Loading again starts from an empty font.
    qortest::TempDir dir;
    CMoxGfont font;
    ASSERT_EQ(LoadFont(font, dir, good), 0);
    EXPECT_EQ(font.Load(dir.file("none").c_str(), dir.file("none").c_str(), dir.file("none").c_str()), 1);
    EXPECT_FALSE(font.IsLoaded());
    font.Free();
    font.Free();
}

}  // namespace

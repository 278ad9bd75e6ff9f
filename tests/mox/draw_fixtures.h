// Fixtures of the drawing-device tests: a device on a recording or RGB
// backend with a fixed window, a small stroke font of our own written in
// the font's three-file format, and layout routines for the device.
#pragma once

#include "mox/CMoxGDI.h"
#include "mox/MoxRecordingBackend.h"
#include "mox/MoxRgbBackend.h"

#include "tests/support/test_support.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace drawtest {

// One glyph point: x -8..7, y 0..15, pen up or down.
struct GPt {
    int x;
    int y;
    bool up;
};

// The three font files' bytes for the glyphs by code (lead byte << 8 | trail).
struct FontBytes {
    std::string index;
    std::string points;
    std::string pens;
};

inline int RecordOf(unsigned code)
{
    const unsigned lead = code >> 8, trail = code & 0xFF;
    const int row = lead <= 0x9F ? static_cast<int>(lead) - 0x81 : static_cast<int>(lead) - 0xC1;
    return row * 189 + static_cast<int>(trail) - 0x40;
}

// Writes the index record of the code (the index must hold it).
inline void SetIndex(std::string& index, unsigned code, std::int32_t start, std::int32_t count)
{
    T_mas_GfontIndx rec{};
    rec.start = start;
    rec.count = count;
    std::memcpy(index.data() + static_cast<std::size_t>(RecordOf(code)) * sizeof rec, &rec, sizeof rec);
}

// A complete index (60 x 189 records) with the glyphs in code order.
inline FontBytes MakeFont(const std::map<unsigned, std::vector<GPt>>& glyphs)
{
    FontBytes f;
    f.index.assign(60 * 189 * sizeof(T_mas_GfontIndx), '\0');
    std::vector<bool> bits;
    for (const auto& [code, pts] : glyphs) {
        SetIndex(f.index, code, static_cast<std::int32_t>(f.points.size()), static_cast<std::int32_t>(pts.size()));
        for (const GPt& p : pts) {
            f.points.push_back(static_cast<char>(((p.x + 8) << 4) | p.y));
            bits.push_back(p.up);
        }
    }
    if (f.points.empty()) {
        f.points.push_back('\0');
        bits.push_back(false);
    }
    f.pens.assign((bits.size() + 7) / 8, '\0');
    for (std::size_t j = 0; j < bits.size(); ++j)
        if (bits[j]) f.pens[j / 8] = static_cast<char>(f.pens[j / 8] | (0x80 >> (j % 8)));
    return f;
}

// Writes the font into the folder under the system's file names and loads it.
inline int LoadFont(CMoxGfont& font, const qortest::TempDir& dir, const FontBytes& f)
{
    qortest::write_bytes(dir.file("GfontIndex.mas"), f.index);
    qortest::write_bytes(dir.file("GfontData1.mas"), f.points);
    qortest::write_bytes(dir.file("GfontData2.mas"), f.pens);
    return font.Load(dir.file("GfontIndex.mas").c_str(), dir.file("GfontData1.mas").c_str(),
                     dir.file("GfontData2.mas").c_str());
}

// Layout routines for tests: full-width forms of the space, digits and
// letters; arc clipping answers a fixed result and records its calls.
class TestLayout : public IMoxDrawLayout {
public:
    int ClipArcToRect(int kind, const ZxPoint2d& centre, const ZxPoint2d& start, const ZxPoint2d& end, double,
                      double, double, double, double, std::vector<ZxPoint2d>& centres,
                      std::vector<ZxPoint2d>& starts, std::vector<ZxPoint2d>& ends) const override
    {
        ++clipCalls;
        lastKind = kind;
        (void)start;
        (void)end;
        for (const auto& piece : pieces) {
            centres.push_back(centre);
            starts.push_back(piece.first);
            ends.push_back(piece.second);
        }
        return clipResult;
    }
    int ToFullWidth(unsigned char c, unsigned char out[2]) const override
    {
        unsigned code = 0;
        if (c == 0x20) code = 0x8140;
        else if (c >= '0' && c <= '9') code = 0x824F + (c - '0');
        else if (c >= 'A' && c <= 'Z') code = 0x8260 + (c - 'A');
        else if (c >= 'a' && c <= 'z') code = 0x8281 + (c - 'a');
        else return 1;
        out[0] = static_cast<unsigned char>(code >> 8);
        out[1] = static_cast<unsigned char>(code & 0xFF);
        return 0;
    }

    int clipResult = 0;
    std::vector<std::pair<ZxPoint2d, ZxPoint2d>> pieces;
    mutable int clipCalls = 0;
    mutable int lastKind = -1;
};

// Device of 1000 x 500 pixels over the world window (0, 0)-(100, 50): one
// pixel is 0.1 world units, world (x, y) is device (10 x, 500 - 10 y).
template <class Backend>
void SetUpWindow(CMoxGDI& gdi, Backend& dc)
{
    gdi.SetDeviceSize(1000, 500);
    gdi.SetWorldWindow(0, 0, 0, 100, 50, 0, 0, 0, 0);
    gdi.SetDC(&dc);
}

}  // namespace drawtest

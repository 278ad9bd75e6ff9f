// The stroke font: glyphs of the double-byte Shift-JIS characters as short
// lists of points on a 16 x 16 grid, each point carrying a pen-up bit. The
// drawing device draws stroke-font texts with it (mox/CMoxGDI.h).
//
// Three files, each read whole (integers little-endian):
// - index (GfontIndex.mas): T_mas_GfontIndx records (start, count: the
//   glyph's first point in the point arrays and its number of points), one
//   per double-byte code. The record of lead byte b and trail byte t is row * 189 + (t - 0x40),
//   row = b - 0x81 for b 0x81-0x9F, b - 0xC1 for b 0xE0-0xFC (60 rows).
// - points (GfontData1.mas): one byte per point; high nibble x + 8 (x -8..7
//   along the reading direction), low nibble y (0..15 up from the base line).
// - pen bits (GfontData2.mas): one bit per point, the first point of a byte
//   in its most significant bit; 1 is pen up (move), 0 pen down (stroke from
//   the previous point).
// The files are untrusted: a record that points outside the data read, or a
// code outside the index, has no glyph.
#pragma once

#include "inc/records/T_mas_GfontData1.h"
#include "inc/records/T_mas_GfontData2.h"
#include "inc/records/T_mas_GfontIndx.h"
#include "platform/mfc_object.h"

#include <string>

// A glyph point on the 16 x 16 grid.
struct MoxGlyphPoint {
    int x;
    int y;
};

class CMoxGfont : public CObject {
    DECLARE_DYNAMIC(CMoxGfont)
public:
    // Size of one index record and of the complete index.
    static constexpr int kIndexRecordSize = sizeof(T_mas_GfontIndx);
    static constexpr int kTrailCount = 189;
    static constexpr int kRows = 60;

    CMoxGfont() = default;
    ~CMoxGfont() override;
    CMoxGfont(const CMoxGfont&) = delete;
    CMoxGfont& operator=(const CMoxGfont&) = delete;

    // Frees what is loaded, then reads the index, point and pen-bit files (in
    // that order) with ReadFile. 0 when all three were read, else 1, 2 or 3
    // for the first that failed.
    virtual int Load(const char* indexPath, const char* pointPath, const char* penPath);
    // Reads the whole file as kind 0 (index, 8-byte records), 1 (point
    // bytes) or 2 (pen bits) and marks it loaded. 0 success; 1 its status
    // cannot be read (missing); 2 it holds no whole record; 3 it cannot be
    // read; 4 no memory. Bytes after the last whole index record are ignored.
    virtual int ReadFile(int kind, const char* path);
    // The glyph of the double-byte code (lead byte first). count holds the
    // room of points and penUp on entry (at least 1 for any point to be
    // written) and the number of points on return. 0 for a glyph (count may
    // be 0), -1 when there is none, -2 for the full-width space.
    // A glyph longer than room - 1 points yields its first room - 1 points,
    // and the slot after them holds its last point.
    virtual int GetGlyph(const char code[2], int& count, MoxGlyphPoint* points, int* penUp) const;
    // GetGlyph, by the name the plotter output of texts calls it.
    int GetStrokes(const char code[2], int& count, MoxGlyphPoint* points, int* penUp) const
    {
        return GetGlyph(code, count, points, penUp);
    }
    // Frees each loaded buffer.
    virtual void Free();

    bool IsLoaded() const { return m_indexLoaded && m_pointsLoaded && m_penLoaded; }

private:
    bool m_indexLoaded = false;
    std::string m_index;
    bool m_pointsLoaded = false;
    std::string m_points;
    bool m_penLoaded = false;
    std::string m_pen;
};

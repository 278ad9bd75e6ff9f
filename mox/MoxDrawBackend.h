// The drawing surface under the 2D drawing device (mox/CMoxGDI.h): the few
// device-context services the device draws with, in device pixels (y down).
// A backend keeps the selected pen, brush and font, the raster operation and
// the text attributes, as a Windows device context does; the device selects
// its objects, draws and selects the previous ones back.
//
// Backends: MoxRecordingBackend (records every call, for tests) and
// MoxRgbBackend (an RGB pixel buffer with its own rasteriser and true
// bitwise XOR). A window backend comes with the 2D view.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A colour as Windows stores it: 0x00BBGGRR (red in the low byte).
using COLORREF = std::uint32_t;

constexpr COLORREF MoxRGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// A device rectangle (left, top, right, bottom).
struct MoxRect {
    int left;
    int top;
    int right;
    int bottom;
};

struct MoxSize {
    int cx;
    int cy;
};

struct MoxDevPoint {
    int x;
    int y;
    friend bool operator==(const MoxDevPoint&, const MoxDevPoint&) = default;
};

// Raster operations (the Windows R2_ codes the device uses).
inline constexpr int kMoxR2CopyPen = 13;
inline constexpr int kMoxR2XorPen = 7;

// Background modes.
inline constexpr int kMoxBkTransparent = 1;
inline constexpr int kMoxBkOpaque = 2;

// Text alignment flags (Windows TA_ values).
inline constexpr unsigned kMoxTaLeft = 0;
inline constexpr unsigned kMoxTaRight = 2;
inline constexpr unsigned kMoxTaCenter = 6;
inline constexpr unsigned kMoxTaTop = 0;
inline constexpr unsigned kMoxTaBottom = 8;
inline constexpr unsigned kMoxTaBaseline = 24;

// A pen. A cosmetic pen draws `style` (0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, the Windows PS_ styles); a geometric pen draws the user
// pattern: `count` entries in pixels alternating drawn and blank runs,
// starting with a drawn run (none: solid).
struct MoxPen {
    COLORREF color = 0;
    int width = 1;
    bool geometric = false;
    int style = 0;
    int count = 0;
    unsigned pattern[6] = {};
    friend bool operator==(const MoxPen&, const MoxPen&) = default;
};

// A brush: kind 0 hollow (no fill), 1 solid, 2 hatched with `hatch` (the
// Windows HS_ styles: 0 horizontal, 1 vertical, 2 forward diagonal "\",
// 3 backward diagonal "/", 4 cross, 5 diagonal cross).
struct MoxBrush {
    int kind = 0;
    COLORREF color = 0;
    int hatch = 0;
    friend bool operator==(const MoxBrush&, const MoxBrush&) = default;
};

// A font description (the fields of a Windows LOGFONT). A positive height
// is the cell height, a negative one the character height, in pixels; width
// 0 takes the face's own proportion. The escapement is in tenths of a degree
// counter-clockwise. The face name is cp932, at most 31 bytes.
struct MoxLogFont {
    int height = 12;
    int width = 12;
    int escapement = 0;
    int orientation = 0;
    int weight = 400;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 128;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    char faceName[32] = {};
};

// A bitmap: width x height colours, rows from the top.
struct MoxBitmap {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
};

// Style of a translucent polygon. Colours are ARGB (alpha in the top byte,
// then red, green, blue). dashStyle: 0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, each relative to the width. fillKind: 0 none, 1 solid of
// fill, 2 a horizontal hatch of hatchFore lines over fill.
struct MoxAlphaStyle {
    std::uint32_t edge = 0;
    int width = 1;
    int dashStyle = 0;
    int fillKind = 0;
    std::uint32_t fill = 0;
    std::uint32_t hatchFore = 0;
};

class IMoxDrawBackend {
public:
    virtual ~IMoxDrawBackend() = default;

    // State; each returns what it replaced.
    virtual int SetROP2(int rop) = 0;
    virtual int GetROP2() const = 0;
    virtual MoxPen SelectPen(const MoxPen& pen) = 0;
    virtual MoxBrush SelectBrush(const MoxBrush& brush) = 0;
    virtual MoxLogFont SelectFont(const MoxLogFont& font) = 0;
    virtual COLORREF SetTextColor(COLORREF c) = 0;
    virtual COLORREF SetBkColor(COLORREF c) = 0;
    virtual int SetBkMode(int mode) = 0;
    virtual unsigned SetTextAlign(unsigned align) = 0;
    virtual unsigned GetTextAlign() const = 0;

    // Lines in the selected pen: LineTo draws from the current position and
    // leaves out its last pixel; Polyline joins the n points.
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Polyline(const MoxDevPoint* pts, int n) = 0;
    // A closed polygon: filled with the selected brush, outlined with the pen
    // (alternate fill rule).
    virtual void Polygon(const MoxDevPoint* pts, int n) = 0;
    // The arc of the ellipse in `box`, counter-clockwise on the screen from
    // the ray through `start` to the ray through `end`; equal rays give the
    // whole ellipse.
    virtual void Arc(const MoxRect& box, MoxDevPoint start, MoxDevPoint end) = 0;
    virtual void SetPixel(int x, int y, COLORREF c) = 0;
    // Text in the selected font, the text colour and alignment.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual MoxSize GetTextExtent(std::string_view text) = 0;
    // Paints the rectangle (right and bottom excluded) with a solid colour in
    // the raster operation.
    virtual void FillRegion(const MoxRect& r, COLORREF c) = 0;
    // Copies the whole bitmap onto the parallelogram whose upper left, upper
    // right and lower left corners are pts[0], pts[1] and pts[2].
    virtual bool PlgBlt(const MoxDevPoint pts[3], const MoxBitmap& bitmap) = 0;
    // A translucent polygon: outline first, then the fill over it (winding).
    virtual void PolygonAlpha(const MoxDevPoint* pts, int n, const MoxAlphaStyle& style) = 0;

    // Device capabilities.
    virtual int LogPixelsY() const = 0;
    virtual bool IsPrinting() const = 0;
};

// The device state that every backend keeps the same way: the selected
// objects, colours, modes and alignment, each setter answering what it
// replaced. Backends derive from it and draw.
class MoxDrawStateBackend : public IMoxDrawBackend {
public:
    int SetROP2(int rop) override { return Swap(m_rop, rop); }
    int GetROP2() const override { return m_rop; }
    MoxPen SelectPen(const MoxPen& pen) override { return Swap(m_pen, pen); }
    MoxBrush SelectBrush(const MoxBrush& brush) override { return Swap(m_brush, brush); }
    MoxLogFont SelectFont(const MoxLogFont& font) override { return Swap(m_font, font); }
    COLORREF SetTextColor(COLORREF c) override { return Swap(m_textColor, c); }
    COLORREF SetBkColor(COLORREF c) override { return Swap(m_bkColor, c); }
    int SetBkMode(int mode) override { return Swap(m_bkMode, mode); }
    unsigned SetTextAlign(unsigned align) override { return Swap(m_textAlign, align); }
    unsigned GetTextAlign() const override { return m_textAlign; }

protected:
    template <class T>
    static T Swap(T& field, const T& value)
    {
        T old = field;
        field = value;
        return old;
    }

    int m_rop = kMoxR2CopyPen;
    MoxPen m_pen;
    MoxBrush m_brush;
    MoxLogFont m_font;
    COLORREF m_textColor = 0;
    COLORREF m_bkColor = 0xFFFFFF;
    int m_bkMode = kMoxBkOpaque;
    unsigned m_textAlign = 0;
};

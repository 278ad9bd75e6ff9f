// A drawing backend over an RGB pixel buffer, with its own rasteriser: lines
// with widths and dash patterns, polygons with solid and hatched fills, arcs,
// pixels, region fills, parallelogram block transfers and translucent
// polygons. The XOR raster operation is a true bitwise XOR of the colour
// into each pixel, once per pixel and drawing call, so a figure drawn twice
// in XOR mode leaves the buffer as it was. Every drawing call, pixels and
// texts included, honours the raster operation.
//
// Texts are drawn as boxes: each character as the outline of its cells (one
// cell of the font's width per byte, half its height when the width is 0,
// as high as the font), turned by the escapement, in the text colour.
#pragma once

#include "mox/MoxDrawBackend.h"

#include <cstdint>
#include <vector>

class MoxRgbBackend : public MoxDrawStateBackend {
public:
    // A width x height buffer filled with `fill`; sizes below 1 become 1.
    MoxRgbBackend(int width, int height, COLORREF fill = 0xFFFFFF);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The colour at (x, y); 0 outside the buffer.
    COLORREF Pixel(int x, int y) const;
    // All pixels, rows from the top.
    const std::vector<COLORREF>& Pixels() const { return m_pixels; }
    void Clear(COLORREF fill);


    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const MoxDevPoint* pts, int n) override;
    void Polygon(const MoxDevPoint* pts, int n) override;
    void Arc(const MoxRect& box, MoxDevPoint start, MoxDevPoint end) override;
    void SetPixel(int x, int y, COLORREF c) override;
    void TextOut(int x, int y, std::string_view text) override;
    MoxSize GetTextExtent(std::string_view text) override;
    void FillRegion(const MoxRect& r, COLORREF c) override;
    bool PlgBlt(const MoxDevPoint pts[3], const MoxBitmap& bitmap) override;
    void PolygonAlpha(const MoxDevPoint* pts, int n, const MoxAlphaStyle& style) override;

    int LogPixelsY() const override { return 96; }
    bool IsPrinting() const override { return false; }

private:
    // The pixels one drawing call covers, each once.
    class Cover {
    public:
        void Add(std::int64_t x, std::int64_t y, int width, int height);
        std::vector<std::uint32_t>& Indices();

    private:
        std::vector<std::uint32_t> m_idx;
    };

    struct Dash {
        const unsigned* pattern = nullptr;
        int count = 0;
        std::int64_t period = 0;
        std::int64_t pos = 0;
        bool On() const;
    };

    Dash PenDash(const MoxPen& pen, unsigned storage[6]) const;
    void Stroke(Cover& cover, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width,
                Dash& dash, bool last) const;
    void Stamp(Cover& cover, std::int64_t x, std::int64_t y, int width) const;
    void FillPolygon(Cover& cover, const MoxDevPoint* pts, int n, bool winding) const;
    void Apply(Cover& cover, COLORREF c);
    void Blend(Cover& cover, std::uint32_t argb);
    void ApplyEach(Cover& cover, COLORREF on, bool background, COLORREF off, int hatch);

    int m_width;
    int m_height;
    std::vector<COLORREF> m_pixels;
    MoxDevPoint m_cur{0, 0};
};

// A drawing backend that draws nothing and records every drawing call with
// the state it was drawn in, so that tests can read what the device did.
#pragma once

#include "mox/MoxDrawBackend.h"

#include <string>
#include <vector>

// One recorded drawing call.
struct MoxDrawOp {
    enum Kind { kLine, kPolyline, kPolygon, kArc, kPixel, kText, kFillRegion, kPlgBlt, kPolygonAlpha };
    Kind kind = kLine;
    // State at the call.
    int rop = kMoxR2CopyPen;
    MoxPen pen;
    MoxBrush brush;
    MoxLogFont font;
    COLORREF textColor = 0;
    COLORREF bkColor = 0;
    int bkMode = kMoxBkOpaque;
    unsigned textAlign = 0;
    // Arguments: a line's two ends, the points of a polyline or polygon, an
    // arc's start and end, a pixel or a text's position, the three corners of
    // a block transfer.
    std::vector<MoxDevPoint> pts;
    MoxRect rect{};        // arc box, painted rectangle
    COLORREF color = 0;    // pixel, painted rectangle
    std::string text;
    MoxAlphaStyle alpha;
    int bitmapWidth = 0;
    int bitmapHeight = 0;
};

class MoxRecordingBackend : public MoxDrawStateBackend {
public:
    MoxRecordingBackend() = default;

    MoxPen SelectPen(const MoxPen& pen) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(const MoxDevPoint* pts, int n) override;
    void Polygon(const MoxDevPoint* pts, int n) override;
    void Arc(const MoxRect& box, MoxDevPoint start, MoxDevPoint end) override;
    void SetPixel(int x, int y, COLORREF c) override;
    void TextOut(int x, int y, std::string_view text) override;
    // Each byte is a cell of the font's width (half its height when the
    // width is 0), as high as the font.
    MoxSize GetTextExtent(std::string_view text) override;
    void FillRegion(const MoxRect& r, COLORREF c) override;
    bool PlgBlt(const MoxDevPoint pts[3], const MoxBitmap& bitmap) override;
    void PolygonAlpha(const MoxDevPoint* pts, int n, const MoxAlphaStyle& style) override;

    int LogPixelsY() const override { return m_logPixelsY; }
    bool IsPrinting() const override { return m_printing; }

    // Test settings.
    void SetPrinting(bool printing) { m_printing = printing; }
    void SetLogPixelsY(int ppi) { m_logPixelsY = ppi; }
    // A fixed answer for GetTextExtent.
    void SetTextExtent(MoxSize size) { m_fixedExtent = size; m_hasFixedExtent = true; }

    // The calls recorded so far, and the selected objects.
    std::vector<MoxDrawOp> ops;
    const MoxPen& Pen() const { return m_pen; }
    const MoxBrush& Brush() const { return m_brush; }
    const MoxLogFont& Font() const { return m_font; }
    int PenSelections() const { return m_penSelections; }
    // The ops of one kind.
    std::vector<MoxDrawOp> OpsOf(MoxDrawOp::Kind kind) const;

private:
    MoxDrawOp Begin(MoxDrawOp::Kind kind) const;

    MoxDevPoint m_cur{0, 0};
    int m_logPixelsY = 96;
    bool m_printing = false;
    bool m_hasFixedExtent = false;
    MoxSize m_fixedExtent{0, 0};
    int m_penSelections = 0;
};

#include "mox/MoxRecordingBackend.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

MoxPen MoxRecordingBackend::SelectPen(const MoxPen& pen)
{
    ++m_penSelections;
    return MoxDrawStateBackend::SelectPen(pen);
}

MoxDrawOp MoxRecordingBackend::Begin(MoxDrawOp::Kind kind) const
{
    MoxDrawOp op;
    op.kind = kind;
    op.rop = m_rop;
    op.pen = m_pen;
    op.brush = m_brush;
    op.font = m_font;
    op.textColor = m_textColor;
    op.bkColor = m_bkColor;
    op.bkMode = m_bkMode;
    op.textAlign = m_textAlign;
    return op;
}

void MoxRecordingBackend::MoveTo(int x, int y) { m_cur = {x, y}; }

void MoxRecordingBackend::LineTo(int x, int y)
{
    MoxDrawOp op = Begin(MoxDrawOp::kLine);
    op.pts = {m_cur, {x, y}};
    ops.push_back(std::move(op));
    m_cur = {x, y};
}

void MoxRecordingBackend::Polyline(const MoxDevPoint* pts, int n)
{
    MoxDrawOp op = Begin(MoxDrawOp::kPolyline);
    if (n > 0) op.pts.assign(pts, pts + n);
    ops.push_back(std::move(op));
}

void MoxRecordingBackend::Polygon(const MoxDevPoint* pts, int n)
{
    MoxDrawOp op = Begin(MoxDrawOp::kPolygon);
    if (n > 0) op.pts.assign(pts, pts + n);
    ops.push_back(std::move(op));
}

void MoxRecordingBackend::Arc(const MoxRect& box, MoxDevPoint start, MoxDevPoint end)
{
    MoxDrawOp op = Begin(MoxDrawOp::kArc);
    op.rect = box;
    op.pts = {start, end};
    ops.push_back(std::move(op));
}

void MoxRecordingBackend::SetPixel(int x, int y, COLORREF c)
{
    MoxDrawOp op = Begin(MoxDrawOp::kPixel);
    op.pts = {{x, y}};
    op.color = c;
    ops.push_back(std::move(op));
}

void MoxRecordingBackend::TextOut(int x, int y, std::string_view text)
{
    MoxDrawOp op = Begin(MoxDrawOp::kText);
    op.pts = {{x, y}};
    op.text = std::string(text);
    ops.push_back(std::move(op));
}

MoxSize MoxRecordingBackend::GetTextExtent(std::string_view text)
{
    if (m_hasFixedExtent) return m_fixedExtent;
    const std::int64_t h = std::llabs(m_font.height);
    const std::int64_t w = m_font.width != 0 ? std::llabs(m_font.width) : h / 2;
    const std::int64_t cx = static_cast<std::int64_t>(text.size()) * w;
    return {static_cast<int>(std::min<std::int64_t>(cx, INT32_MAX)),
            static_cast<int>(std::min<std::int64_t>(h, INT32_MAX))};
}

void MoxRecordingBackend::FillRegion(const MoxRect& r, COLORREF c)
{
    MoxDrawOp op = Begin(MoxDrawOp::kFillRegion);
    op.rect = r;
    op.color = c;
    ops.push_back(std::move(op));
}

bool MoxRecordingBackend::PlgBlt(const MoxDevPoint pts[3], const MoxBitmap& bitmap)
{
    MoxDrawOp op = Begin(MoxDrawOp::kPlgBlt);
    op.pts = {pts[0], pts[1], pts[2]};
    op.bitmapWidth = bitmap.width;
    op.bitmapHeight = bitmap.height;
    ops.push_back(std::move(op));
    return true;
}

void MoxRecordingBackend::PolygonAlpha(const MoxDevPoint* pts, int n, const MoxAlphaStyle& style)
{
    MoxDrawOp op = Begin(MoxDrawOp::kPolygonAlpha);
    if (n > 0) op.pts.assign(pts, pts + n);
    op.alpha = style;
    ops.push_back(std::move(op));
}

std::vector<MoxDrawOp> MoxRecordingBackend::OpsOf(MoxDrawOp::Kind kind) const
{
    std::vector<MoxDrawOp> out;
    for (const MoxDrawOp& op : ops)
        if (op.kind == kind) out.push_back(op);
    return out;
}

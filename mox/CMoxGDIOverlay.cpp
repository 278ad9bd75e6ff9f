// The XOR feedback overlays of the drawing device: drag figures and their
// filled rectangle, the drag text, cross-hair, rubber band, pick mark and
// highlighted polylines. Each overlay remembers what it drew; drawing it a
// second time in XOR mode removes it.
#include "mox/CMoxGDI.h"

#include "geometry/zx_curve.h"

#include <algorithm>

namespace {

// Most divisions of a free-curve span drawn (more add nothing on a screen).
constexpr int kMaxCurveDivisions = 1000;

}  // namespace

// ======================================================= IMoxGDI state ==

void IMoxGDI::SetDragPen(COLORREF colour, int lineType, int width)
{
    for (DragSet* set : {&m_drag, &m_saved}) {
        set->colour = colour;
        set->lineType = lineType;
        set->width = width;
    }
}

void IMoxGDI::SetDragKind(int kind) { m_drag.kind = kind >= 0 && kind <= 2 ? kind : 0; }

int IMoxGDI::GetDragKind() const { return m_drag.kind >= 0 && m_drag.kind <= 2 ? m_drag.kind : -1; }

void IMoxGDI::SetCurveDivisions(int n) { m_curveDivisions = std::max(n, 1); }

int IMoxGDI::GetCurveDivisions() const { return m_curveDivisions; }

void IMoxGDI::BeginDragFigures(int mode, int kind, int count, int withLineTypes)
{
    if (mode == 1 && m_drag.mode == 0 && m_drag.count > 0) {
        // The first set stays on the screen while the second one runs.
        m_saved = std::move(m_drag);
        if (m_saved.withLineTypes != 1) m_saved.lineTypes.clear();
        m_drag = DragSet{};
        m_drag.lineType = m_saved.lineType;
        m_drag.width = m_saved.width;
        m_drag.colour = m_penColours[16];
    }
    m_drag.mode = mode;
    m_drag.kind = kind >= 0 && kind <= 4 ? kind : 0;
    m_drag.count = std::max(count, 0);
    m_drag.withLineTypes = withLineTypes;
    m_drag.shown = 0;
    m_drag.rectShown = 0;
    m_drag.drawn = 0;
    m_drag.rectCount = 0;
    m_drag.lineTypes.clear();
    m_drag.coordinates.clear();
    m_drag.rect.clear();
    if (m_drag.count > 0) {
        const std::size_t numbers = static_cast<std::size_t>(m_drag.count) * DragNumbers(m_drag.kind);
        if (withLineTypes == 1) m_drag.lineTypes.assign(static_cast<std::size_t>(m_drag.count), 0);
        m_drag.coordinates.assign(numbers, 0.0);
        m_drag.rect.assign(numbers, 0.0);
    }
}

void IMoxGDI::ShowDragFigures(int n, const double* coordinates, const int* lineTypes)
{
    if (m_drag.count <= 0) return;
    if (m_drag.shown) EraseDragSet();
    else m_drag.shown = 1;
    DrawDragFigures(1, 1, n, coordinates, lineTypes);
}

// Draws the stored figures of the current set once more.
void IMoxGDI::EraseDragSet()
{
    DrawDragFigures(0, 1, m_drag.drawn, m_drag.coordinates.data(),
                    m_drag.withLineTypes == 1 ? m_drag.lineTypes.data() : nullptr);
}

void IMoxGDI::EraseDragFigures()
{
    if (m_drag.shown) {
        EraseDragSet();
        m_drag.shown = 0;
    }
    if (m_drag.rectShown) {
        if (!m_rectErased) DrawDragRect(0, m_drag.rectCount, m_drag.rect.data());
        m_drag.rectShown = 0;
        m_rectErased = 0;
    }
}

void IMoxGDI::SuspendDragFigures()
{
    if (m_drag.shown) EraseDragSet();
    m_rectErased = 1;
}

void IMoxGDI::EndDragFigures(int restore)
{
    EraseDragFigures();
    if (restore == 1 && m_saved.count > 0) {
        m_drag = std::move(m_saved);
        ResetSavedDrag();
        m_drag.mode = 0;
        return;
    }
    m_drag.lineTypes.clear();
    m_drag.coordinates.clear();
    m_drag.rect.clear();
    m_drag.count = 0;
    m_drag.drawn = 0;
    m_drag.rectCount = 0;
}

void IMoxGDI::ResetSavedDrag() { m_saved = DragSet{}; }

void IMoxGDI::ResetTextDrag() { m_textDrag = TextDrag{}; }

void IMoxGDI::ShowTextDrag(int strokeWidth, double height, double pitch, double x, double y, double dirX, double dirY,
                           const char* text, const char* separator, double lineGap, int alignment)
{
    if (m_textDrag.shown) EraseTextDrag();
    m_textDrag.shown = 1;
    DrawTextDrag(1, 1, strokeWidth, height, pitch, x, y, dirX, dirY, text, separator, lineGap, alignment);
}

void IMoxGDI::EraseTextDrag()
{
    if (!m_textDrag.shown) return;
    RedrawTextDrag();
    m_textDrag.shown = 0;
}

void IMoxGDI::HideTextDrag() { EraseTextDrag(); }

void IMoxGDI::RedrawTextDrag()
{
    if (!m_textDrag.shown) return;
    const TextDrag& t = m_textDrag;
    DrawTextDrag(0, 1, t.strokeWidth, t.height, t.pitch, t.x, t.y, t.dirX, t.dirY, t.text.c_str(),
                 t.hasSeparator ? t.separator.c_str() : nullptr, t.lineGap, t.alignment);
}

// ====================================================== CMoxGDI drawing ==

void CMoxGDI::StoreSet(DragSet& set, int n, const double* coordinates, const int* lineTypes)
{
    const int k = coordinates ? std::clamp(n, 0, set.count) : 0;
    const std::size_t numbers = static_cast<std::size_t>(k) * DragNumbers(set.kind);
    std::copy(coordinates, coordinates + numbers, set.coordinates.begin());
    if (set.withLineTypes == 1 && lineTypes) std::copy(lineTypes, lineTypes + k, set.lineTypes.begin());
    set.drawn = k;
}

void CMoxGDI::DrawDragFigures(int store, int xorMode, int n, const double* coordinates, const int* lineTypes)
{
    COLORREF c = m_drag.colour;
    XorScope scope(*this, xorMode, c);
    if (store == 1) {
        StoreSet(m_drag, n, coordinates, lineTypes);
        DrawSet(m_drag, c, m_drag.drawn, m_drag.coordinates.data(),
                m_drag.withLineTypes == 1 ? m_drag.lineTypes.data() : nullptr);
    } else {
        DrawSet(m_drag, c, n, coordinates, lineTypes);
    }
}

void CMoxGDI::DrawSavedDragFigures(int store, int xorMode, int n, const double* coordinates, const int* lineTypes)
{
    COLORREF c = m_saved.colour;
    XorScope scope(*this, xorMode, c);
    if (store == 1) {
        StoreSet(m_saved, n, coordinates, lineTypes);
        DrawSet(m_saved, c, m_saved.drawn, m_saved.coordinates.data(),
                m_saved.withLineTypes == 1 ? m_saved.lineTypes.data() : nullptr);
    } else {
        DrawSet(m_saved, c, n, coordinates, lineTypes);
    }
}

// Draws n figures of the set's kind in the colour (already combined for XOR).
void CMoxGDI::DrawSet(const DragSet& set, COLORREF colour, int n, const double* coordinates, const int* lineTypes)
{
    if (!coordinates || n <= 0) return;
    const int numbers = DragNumbers(set.kind);
    auto lineType = [&](int i) { return set.withLineTypes == 1 && lineTypes ? lineTypes[i] : set.lineType; };
    if (set.kind <= 2) {
        for (int i = 0; i < n; ++i) {
            const double* f = coordinates + static_cast<std::size_t>(i) * numbers;
            if (set.kind == 0) DrawLineColor(colour, lineType(i), set.width, {f[0], f[1]}, {f[2], f[3]}, false, true);
            else DrawCircleArc(set.kind == 1 ? 0 : 1, colour, lineType(i), set.width, f, true);
        }
        return;
    }
    // Free curves through (kind 3) or controlled by (kind 4) the figures'
    // points, at most 50 of them. A point repeated in a row is left out of
    // the interpolating curve, which cannot pass through one point twice in
    // a row; a repeated control point pulls the parametric curve and stays.
    std::vector<ZxPoint2d> pts;
    std::vector<int> figure;
    for (int i = 0; i < n && static_cast<int>(pts.size()) < kMaxCurvePoints; ++i) {
        const double* f = coordinates + static_cast<std::size_t>(i) * numbers;
        if (set.kind == 3 && !pts.empty() && pts.back().x == f[0] && pts.back().y == f[1]) continue;
        pts.push_back({f[0], f[1]});
        figure.push_back(i);
    }
    const int m = static_cast<int>(pts.size());
    if (m < 2) return;
    const int divisions = std::clamp(m_curveDivisions, 1, kMaxCurveDivisions);
    const std::size_t samples = static_cast<std::size_t>(m - 1) * divisions;
    CMoxFreeCurve curve;
    std::vector<ZxPoint2d> out;
    int count = 0;
    if (set.kind == 3) {
        out.resize(samples + 1);
        count = curve.SplinePoints(pts.data(), out.data(), m, divisions);
    } else {
        // The parameter steps add up rounding errors: room for a few more.
        out.resize(samples + samples / 100 + 4);
        curve.SetStep(divisions, m);
        count = curve.BezierPoints(pts.data(), out.data(), m);
    }
    for (int s = 0; s + 1 < count; ++s) {
        const int span = std::min(s / divisions, m - 2);
        DrawLineColor(colour, lineType(figure[span]), set.width, out[s], out[s + 1], false, true);
    }
}

void CMoxGDI::ShowDragRect(int n, const double* data, int cornerMode)
{
    if (m_drag.count <= 0) return;
    if (cornerMode != 0) m_cornerMode = cornerMode;
    if (!m_drag.rectShown || m_rectErased) {
        m_drag.rectShown = 1;
        m_rectErased = 0;
    } else {
        DrawDragRect(0, m_drag.rectCount, m_drag.rect.data());
    }
    DrawDragRect(1, n, data);
}

void CMoxGDI::DrawDragRect(int store, int n, const double* data)
{
    if (!m_dc) return;
    const int oldRop = m_dc->SetROP2(kMoxR2XorPen);
    const COLORREF fill = (m_background != 0 ? 0xDCDCDC : 0x323232) ^ m_background;
    const double* d = data;
    int k = n;
    if (store == 1) {
        k = data ? std::clamp(n, 0, m_drag.count) : 0;
        const std::size_t numbers = static_cast<std::size_t>(k) * DragNumbers(m_drag.kind);
        if (numbers > 0) std::copy(data, data + numbers, m_drag.rect.begin());
        m_drag.rectCount = k;
        d = m_drag.rect.data();
    }
    const std::size_t have = d && k > 0 ? static_cast<std::size_t>(k) * DragNumbers(m_drag.kind) : 0;
    const std::size_t second = m_cornerMode == 1 ? 1 : m_cornerMode == 2 ? 3 : 0;
    if (second != 0 && have >= 2 * second + 2) {
        const double* w = m_window;
        auto clamp = [&](double x, double y) {
            return ZxPoint2d{std::clamp(x, w[0], w[2]), std::clamp(y, w[1], w[3])};
        };
        const ZxPoint2d a = clamp(d[0], d[1]);
        const ZxPoint2d b = clamp(d[2 * second], d[2 * second + 1]);
        ZxPoint2d q1{}, q2{};
        if (ClipSegment(a, b, q1, q2) == 0) {
            MoxDevPoint pa{}, pb{};
            WorldToDevice(a.x, a.y, pa.x, pa.y);
            WorldToDevice(b.x, b.y, pb.x, pb.y);
            // A rectangle clamped flat onto the window's edge has no inside.
            if (pa.x != pb.x && pa.y != pb.y)
                m_dc->FillRegion({std::min(pa.x, pb.x), std::min(pa.y, pb.y), std::max(pa.x, pb.x),
                                  std::max(pa.y, pb.y)},
                                 fill);
        }
    }
    m_dc->SetROP2(oldRop);
}

void CMoxGDI::DrawTextDrag(int store, int xorMode, int strokeWidth, double height, double pitch, double x, double y,
                           double dirX, double dirY, const char* text, const char* separator, double lineGap,
                           int alignment)
{
    if (store == 1) {
        TextDrag& t = m_textDrag;
        t.strokeWidth = strokeWidth;
        t.height = height;
        t.pitch = pitch;
        t.x = x;
        t.y = y;
        t.dirX = dirX;
        t.dirY = dirY;
        t.text = text ? text : "";
        t.hasSeparator = separator != nullptr;
        t.separator = separator ? separator : "";
        t.lineGap = lineGap;
        t.alignment = alignment;
    }
    COLORREF c = m_drag.colour;
    XorScope scope(*this, xorMode, c);
    DrawTextLines(false, c, height, pitch, 0, strokeWidth, x, y, dirX, dirY, text, separator, lineGap, alignment);
}

// ------------------------------------------------------------ cross-hair --

void CMoxGDI::DrawStoredCross(int xorMode)
{
    COLORREF c = m_cross.colour;
    XorScope scope(*this, xorMode, c);
    const MoxDevPoint* s = m_cross.seg;
    DrawLineDevice(c, 0, 1, s[0].x, s[0].y, s[1].x, s[1].y);
    DrawLineDevice(c, 0, 1, s[2].x, s[2].y, s[3].x, s[3].y);
}

void CMoxGDI::CrossHair(int step, int x, int y)
{
    switch (step) {
    case 0:
        if (m_cross.shown) DrawStoredCross(1);
        m_cross.shown = 0;
        std::fill(std::begin(m_cross.seg), std::end(m_cross.seg), MoxDevPoint{0, 0});
        break;
    case 1:
        if (m_cross.shown) DrawStoredCross(1);
        else m_cross.shown = 1;
        DrawCrossHair(1, 1, x, y);
        break;
    case 2:
    case 3:
        if (m_cross.shown) DrawStoredCross(1);
        m_cross.shown = 0;
        break;
    case 4:
        DrawStoredCross(1);
        break;
    default:
        break;
    }
}

void CMoxGDI::DrawCrossHair(int store, int xorMode, int x, int y)
{
    const int w = m_deviceRect.right - m_deviceRect.left;
    const int h = m_deviceRect.bottom - m_deviceRect.top;
    const MoxDevPoint seg[4] = {{x - w, y}, {x + w, y}, {x, y - h}, {x, y + h}};
    COLORREF c = m_cross.colour;
    if (store == 1) std::copy(seg, seg + 4, m_cross.seg);
    XorScope scope(*this, xorMode, c);
    DrawLineDevice(c, 0, 1, seg[0].x, seg[0].y, seg[1].x, seg[1].y);
    DrawLineDevice(c, 0, 1, seg[2].x, seg[2].y, seg[3].x, seg[3].y);
}

// ----------------------------------------------------------- rubber band --

void CMoxGDI::DrawStoredRubberBand(int xorMode)
{
    const double pts[8] = {m_rubber.pts[0], m_rubber.pts[1], m_rubber.pts[2], m_rubber.pts[3],
                           m_rubber.pts[4], m_rubber.pts[5], m_rubber.pts[6], m_rubber.pts[7]};
    DrawRubberBand(0, xorMode, m_rubber.kind, pts);
}

void CMoxGDI::RubberBand(int step, int kind, const double* points)
{
    switch (step) {
    case 0:
        if (m_rubber.shown) DrawStoredRubberBand(1);
        m_rubber.shown = 0;
        m_rubber.kind = 0;
        std::fill(std::begin(m_rubber.pts), std::end(m_rubber.pts), 0.0);
        break;
    case 1:
        if (m_rubber.shown) DrawStoredRubberBand(1);
        else m_rubber.shown = 1;
        DrawRubberBand(1, 1, kind, points);
        break;
    case 2:
    case 3:
        if (m_rubber.shown) DrawStoredRubberBand(1);
        m_rubber.shown = 0;
        break;
    case 4:
        if (m_rubber.shown) DrawStoredRubberBand(1);
        break;
    default:
        break;
    }
}

void CMoxGDI::DrawRubberBand(int store, int xorMode, int kind, const double* points)
{
    if (!points) return;
    const int numbers = kind == 1 ? 6 : kind == 2 ? 3 : 8;
    if (store == 1) {
        m_rubber.kind = kind;
        std::fill(std::begin(m_rubber.pts), std::end(m_rubber.pts), 0.0);
        std::copy(points, points + numbers, m_rubber.pts);
    }
    COLORREF c = m_rubber.colour;
    XorScope scope(*this, xorMode, c);
    const int w = m_rubber.width;
    auto p = [&](int i) { return ZxPoint2d{points[2 * i], points[2 * i + 1]}; };
    auto line = [&](const ZxPoint2d& a, const ZxPoint2d& b) { DrawLineColor(c, 0, w, a, b, false, true); };
    switch (kind) {
    case 0:
        for (int i = 0; i < 4; ++i) line(p(i), p((i + 1) % 4));
        break;
    case 1:
        for (int i = 0; i < 3; ++i) line(p(i), p((i + 1) % 3));
        break;
    case 2: {
        const double circle[3] = {points[0], points[1], points[2]};
        DrawCircleArc(0, c, 0, w, circle, true);
        break;
    }
    case 3:
    case 4:
    case 5:
        line(p(0), p(2));
        line(p(1), p(3));
        if (kind == 4) {
            const double mx = (points[0] + points[4]) / 2;
            line({mx, points[1]}, {mx, points[3]});
        } else if (kind == 5) {
            line(p(3), p(0));
            line(p(2), p(1));
        }
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------- pick mark --

void CMoxGDI::DrawPickMark(int store, int xorMode, double x, double y)
{
    const double half = m_pick.size * m_pixelSize / 2;
    const ZxPoint2d seg[4] = {{x - half, y}, {x + half, y}, {x, y - half}, {x, y + half}};
    if (store == 1) std::copy(seg, seg + 4, m_pick.seg);
    COLORREF c = m_pick.colour;
    XorScope scope(*this, xorMode, c);
    DrawLineColor(c, 0, m_pick.width, seg[0], seg[1], false, true);
    DrawLineColor(c, 0, m_pick.width, seg[2], seg[3], false, true);
}

// ------------------------------------------------------------- highlight --

void CMoxGDI::Highlight(int step, const std::vector<CMoxGeLoop2d>& loops)
{
    static const std::vector<CMoxGeLoop2d> kNone;
    switch (step) {
    case 0:
        if (m_highlight.shown) DrawHighlight(0, 1, kNone);
        m_highlight.shown = 0;
        m_highlight.loops.clear();
        break;
    case 1:
        if (m_highlight.shown) DrawHighlight(0, 1, kNone);
        else m_highlight.shown = 1;
        DrawHighlight(1, 1, loops);
        break;
    case 2:
    case 3:
        if (m_highlight.shown) DrawHighlight(0, 1, kNone);
        m_highlight.shown = 0;
        break;
    case 4:
        if (m_highlight.shown) DrawHighlight(0, 1, kNone);
        break;
    default:
        break;
    }
}

void CMoxGDI::HighlightStep(int step) { Highlight(step, {}); }

void CMoxGDI::RedrawHighlight() { Highlight(4, {}); }

void CMoxGDI::DrawHighlight(int store, int xorMode, const std::vector<CMoxGeLoop2d>& loops)
{
    if (store == 1 && !loops.empty()) m_highlight.loops = loops;
    COLORREF c = m_highlight.colour;
    XorScope scope(*this, xorMode, c);
    for (const CMoxGeLoop2d& loop : m_highlight.loops) {
        const int n = loop.GetCount();
        ZxPoint2d prev{};
        for (int i = 0; i < n; ++i) {
            ZxPoint2d p{};
            loop.GetAtXY(i, p.x, p.y);
            if (i > 0) DrawLineColor(c, 0, m_highlight.width, prev, p, false, true);
            prev = p;
        }
    }
}

// The drawing device's transform, pen table and drawing primitives; text
// output is in CMoxGDIText.cpp and the XOR overlays in CMoxGDIOverlay.cpp.
#include "mox/CMoxGDI.h"

#include "geometry/zx_drawing2d.h"
#include "geometry/zx_offset.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"
#include "mox/MoxDebug.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Lengths and coordinates closer than this are the same.
constexpr double kTolPoint = 1e-4;
// Smallest minimum window extent SetZoomLimits accepts, and the least gap
// between the minimum and the maximum.
constexpr double kMinZoomExtent = 1e-4;
// Default palette of pens 0 to 19.
constexpr COLORREF kDefaultPens[20] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFF8000, 0x80FF80,
    0xFFFF80, 0xFF80FF, 0x80FFFF, 0xC0C0C0, 0x808080, 0x008000, 0x0080FF, 0x8080FF, 0x800080, 0x323296,
};

// Half away from zero, INT32_MIN when out of range.
int RoundDevice(double v) { return qor::to_int32(v >= 0 ? v + 0.5 : v - 0.5); }

bool Near(const ZxPoint2d& a, const ZxPoint2d& b)
{
    return std::fabs(a.x - b.x) <= kTolPoint && std::fabs(a.y - b.y) <= kTolPoint;
}

}  // namespace

int MoxDashPattern(int lineType, unsigned pattern[6])
{
    static constexpr unsigned kPatterns[4][6] = {{6, 3}, {2, 3}, {6, 4, 2, 4}, {9, 4, 2, 4, 2, 4}};
    static constexpr int kCounts[4] = {2, 2, 4, 6};
    const int row = lineType >= 1 && lineType <= 4 ? lineType - 1 : 0;
    std::copy(kPatterns[row], kPatterns[row] + 6, pattern);
    return kCounts[row];
}

// ============================================================== IMoxGDI ==

int IMoxGDI::DragNumbers(int kind)
{
    switch (kind) {
    case 1: return 3;
    case 2: return 6;
    default: return 4;
    }
}

IMoxGDI::IMoxGDI()
{
    for (int i = 0; i < 256; ++i) {
        m_xorFlags[i] = i == 0 ? 1 : 0;
        m_penColours[i] = i < 20 ? kDefaultPens[i] : 0;
    }
}

void IMoxGDI::SetDC(IMoxDrawBackend*) {}

int IMoxGDI::ClipSegment(const ZxPoint2d& p1, const ZxPoint2d& p2, ZxPoint2d& q1, ZxPoint2d& q2) const
{
    return zx_clip_seg_rect2d(m_window[0], m_window[1], m_window[2], m_window[3], kTolPoint, p1, p2, &q1, &q2);
}

void IMoxGDI::SetDeviceRect(const MoxRect& r, int marginX, int marginY)
{
    SetDeviceSize(std::abs(r.right - r.left) - marginX, std::abs(r.bottom - r.top) - marginY);
}

bool IMoxGDI::SetDeviceSize(int width, int height)
{
    if (width == 0 || height == 0) return false;
    m_deviceRect = {0, 0, std::abs(width), std::abs(height)};
    return true;
}

void IMoxGDI::GetDeviceRect(MoxRect& out) const { out = m_deviceRect; }

bool IMoxGDI::SetZoomLimits(double minExtent, double maxExtent)
{
    if (minExtent < kMinZoomExtent || maxExtent < minExtent + kMinZoomExtent) return false;
    m_minExtent = minExtent;
    m_maxExtent = maxExtent;
    return true;
}

// Grows the window (never shrinks it) to the aspect of a reference of width
// refW and height refH. A reference without area leaves it as it is.
void IMoxGDI::FitToAspect(double refW, double refH, double w[4]) const
{
    if (!(refW > 0) || !(refH > 0)) return;
    const double width = w[2] - w[0];
    const double height = w[3] - w[1];
    if (refH / height > refW / width) {
        const double h = width * refH / refW;
        const double cy = (w[1] + w[3]) / 2;
        w[1] = cy - h / 2;
        w[3] = cy + h / 2;
    } else {
        const double wd = height * refW / refH;
        const double cx = (w[0] + w[2]) / 2;
        w[0] = cx - wd / 2;
        w[2] = cx + wd / 2;
    }
}

void IMoxGDI::SetWindowAtLimit(int fit, int which, double cx, double cy, double window[4]) const
{
    const double side = which == 0 ? m_minExtent : m_maxExtent;
    window[0] = cx - side / 2;
    window[1] = cy - side / 2;
    window[2] = cx + side / 2;
    window[3] = cy + side / 2;
    if (fit == 1)
        FitToAspect(m_deviceRect.right - m_deviceRect.left, m_deviceRect.bottom - m_deviceRect.top, window);
}

int IMoxGDI::CheckWindow(double x0, double y0, double x1, double y1) const
{
    const double ex = std::fabs(x1 - x0);
    const double ey = std::fabs(y1 - y0);
    // Written so that a NaN extent fails the first test.
    if (!(ex >= m_minExtent) || !(ey >= m_minExtent)) return 1;
    if (ex > m_maxExtent || ey > m_maxExtent) return 2;
    const double edge = m_maxExtent / 2 + kTolPoint;
    if (x0 < -edge || y0 < -edge || x1 > edge || y1 > edge) return 3;
    return 0;
}

bool IMoxGDI::SetWorldWindow(int fit, double x0, double y0, double x1, double y1, double marginLeft,
                             double marginBottom, double marginRight, double marginTop)
{
    double w[4] = {x0 - marginLeft, y0 - marginBottom, x1 + marginRight, y1 + marginTop};
    if (fit == 1) FitToAspect(m_deviceRect.right - m_deviceRect.left, m_deviceRect.bottom - m_deviceRect.top, w);
    m_savedDeviceRect = m_deviceRect;
    const bool ok = TakeWindow(fit, w);
    std::copy(m_window, m_window + 4, m_home);
    UpdatePixelSize(m_pixelSize);
    m_homePixelSize = m_pixelSize;
    return ok;
}

bool IMoxGDI::ZoomToRect(double x0, double y0, double x1, double y1)
{
    double w[4] = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    FitToAspect(m_home[2] - m_home[0], m_home[3] - m_home[1], w);
    const bool ok = TakeWindow(1, w);
    UpdatePixelSize(m_pixelSize);
    return ok;
}

// The current window becomes w when it passes CheckWindow; else the limit
// square about its centre (fitted to the device when fit is 1) and false. A
// window without a finite centre (a coordinate that is not a number or is
// infinite, from damaged extents) would leave every point unmapped: the
// largest square about the origin stands for it.
bool IMoxGDI::TakeWindow(int fit, const double w[4])
{
    const double cx = (w[0] + w[2]) / 2;
    const double cy = (w[1] + w[3]) / 2;
    const bool finite = std::isfinite(w[0]) && std::isfinite(w[1]) && std::isfinite(w[2]) && std::isfinite(w[3]) &&
                        std::isfinite(cx) && std::isfinite(cy);
    if (!finite) {
        SetWindowAtLimit(fit, 1, 0, 0, m_window);
        return false;
    }
    const int k = CheckWindow(w[0], w[1], w[2], w[3]);
    if (k != 0) {
        SetWindowAtLimit(fit, k - 1, cx, cy, m_window);
        return false;
    }
    std::copy(w, w + 4, m_window);
    return true;
}

void IMoxGDI::GetWorldWindow(int which, ZxPoint2d& lowerLeft, ZxPoint2d& upperRight) const
{
    const double* w = which == 0 ? m_home : m_window;
    lowerLeft = {w[0], w[1]};
    upperRight = {w[2], w[3]};
}

bool IMoxGDI::UpdatePixelSize(double& size)
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    DeviceToWorld(0, 0, x0, y0);
    DeviceToWorld(0, 1, x1, y1);
    size = std::hypot(x1 - x0, y1 - y0);
    return size > 0.01;
}

void IMoxGDI::DeviceToWorld(int ix, int iy, double& x, double& y) const
{
    const MoxRect& d = m_deviceRect;
    x = static_cast<double>(ix) / (d.right - d.left) * (m_window[2] - m_window[0]) + m_window[0];
    y = static_cast<double>(d.bottom - iy) / (d.bottom - d.top) * (m_window[3] - m_window[1]) + m_window[1];
}

void IMoxGDI::WorldToDevice(double x, double y, int& ix, int& iy) const
{
    const MoxRect& d = m_deviceRect;
    ix = RoundDevice((x - m_window[0]) / (m_window[2] - m_window[0]) * (d.right - d.left));
    iy = RoundDevice(d.bottom - (y - m_window[1]) / (m_window[3] - m_window[1]) * (d.bottom - d.top));
}

int IMoxGDI::WorldLengthToDevice(const double& length) const { return qor::to_int32(length / m_pixelSize + 0.5); }

// ============================================================== CMoxGDI ==

CMoxGDI::CMoxGDI()
{
    static constexpr char kGothic[] = "ＭＳ ゴシック";
    std::copy(kGothic, kGothic + sizeof kGothic, m_logFont.faceName);
}

void CMoxGDI::SetDC(IMoxDrawBackend* dc)
{
    m_dc = dc;
    if (m_dc) m_dc->SetBkColor(m_background);
}

bool CMoxGDI::IsPrinting() const { return m_dc && m_dc->IsPrinting(); }

void CMoxGDI::SetArcLimits(int chordLength, double minAngle, double minExtent)
{
    m_chordLength = std::max(chordLength, 10);
    m_minArcAngle = std::max(minAngle, 15.0);
    m_arcMinExtent = std::max(minExtent, 2.0);
}

COLORREF CMoxGDI::SetBackgroundColor(const COLORREF& c)
{
    const COLORREF old = m_background;
    m_background = c;
    return old;
}

bool CMoxGDI::GetPenColor(int pen, COLORREF& c) const
{
    if (pen < 0 || pen > 255) {
        c = 0;
        return false;
    }
    c = m_xorFlags[pen] ? m_penColours[pen] ^ m_background : m_penColours[pen];
    return true;
}

void CMoxGDI::SetPenTable(const int flags[256], const COLORREF colours[256])
{
    std::copy(flags, flags + 256, m_xorFlags);
    std::copy(colours, colours + 256, m_penColours);
}

void CMoxGDI::GetPenTable(int flags[256], COLORREF colours[256]) const
{
    std::copy(m_xorFlags, m_xorFlags + 256, flags);
    std::copy(m_penColours, m_penColours + 256, colours);
}

void MoxSetPenPalette(CMoxGDI& device, int xorFlag, const std::vector<COLORREF>& colours)
{
    int flags[256];
    COLORREF table[256];
    device.GetPenTable(flags, table);
    const std::size_t n = std::min<std::size_t>(colours.size(), 256);
    for (std::size_t i = 0; i < n; ++i) {
        flags[i] = xorFlag;
        table[i] = colours[i];
    }
    device.SetPenTable(flags, table);
}

COLORREF CMoxGDI::DrawColour(int pen) const
{
    if (pen < 0) return m_background;
    COLORREF c = 0;
    GetPenColor(pen, c);
    return c;
}

bool CMoxGDI::SelectPen(COLORREF c, int lineType, int width, MoxPen& pen, MoxPen& old)
{
    pen = MoxPen{};
    pen.color = c;
    pen.width = width;
    if (lineType != 0) {
        pen.geometric = true;
        pen.count = MoxDashPattern(lineType, pen.pattern);
    }
    old = m_dc ? m_dc->SelectPen(pen) : MoxPen{};
    return true;
}

void CMoxGDI::RestoreObject(const MoxPen&, const MoxPen& old)
{
    if (m_dc) m_dc->SelectPen(old);
}

CMoxGDI::XorScope::XorScope(CMoxGDI& gdi, int xorMode, COLORREF& c) : m_dc(gdi.m_dc)
{
    if (xorMode != 1 || !m_dc) return;
    m_old = m_dc->SetROP2(kMoxR2XorPen);
    c ^= gdi.m_background;
    m_on = true;
}

CMoxGDI::XorScope::~XorScope()
{
    if (m_on) m_dc->SetROP2(m_old);
}

double CMoxGDI::PointsToWorld(int points) const
{
    const int ppi = m_dc ? m_dc->LogPixelsY() : 96;
    return static_cast<double>(points) * ppi / 72.0 * m_pixelSize;
}

// ------------------------------------------------------- lines, pixels --

void CMoxGDI::SetPixelColor(COLORREF c, double x, double y)
{
    if (!m_dc) return;
    int ix = 0, iy = 0;
    WorldToDevice(x, y, ix, iy);
    m_dc->SetPixel(ix, iy, c);
}

void CMoxGDI::SetPixelPen(int xorMode, int pen, double x, double y)
{
    COLORREF c = DrawColour(pen);
    XorScope scope(*this, xorMode, c);
    SetPixelColor(c, x, y);
}

void CMoxGDI::DrawLineColor(COLORREF c, int lineType, int width, const ZxPoint2d& p1, const ZxPoint2d& p2,
                            bool penSelected, bool clip)
{
    if (!m_dc) return;
    ZxPoint2d a = p1, b = p2;
    if (clip && ClipSegment(p1, p2, a, b) != 0) return;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    WorldToDevice(a.x, a.y, x1, y1);
    WorldToDevice(b.x, b.y, x2, y2);
    if (x1 == x2 && y1 == y2) return;
    MoxPen pen, old;
    if (!penSelected) SelectPen(c, lineType, width, pen, old);
    m_dc->MoveTo(x1, y1);
    m_dc->LineTo(x2, y2);
    if (!penSelected) RestoreObject(pen, old);
}

void CMoxGDI::DrawLineDevice(COLORREF c, int style, int width, int x1, int y1, int x2, int y2)
{
    if (!m_dc) return;
    MoxPen pen;
    pen.color = c;
    pen.width = width;
    pen.style = style >= 1 && style <= 4 ? style : 0;
    const MoxPen old = m_dc->SelectPen(pen);
    m_dc->MoveTo(x1, y1);
    m_dc->LineTo(x2, y2);
    m_dc->SelectPen(old);
}

void CMoxGDI::DrawLine(int xorMode, int pen, int lineType, int width, double x1, double y1, double x2, double y2,
                       bool penSelected, bool clip)
{
    COLORREF c = DrawColour(pen);
    XorScope scope(*this, xorMode, c);
    DrawLineColor(c, lineType, width, {x1, y1}, {x2, y2}, penSelected, clip);
}

void CMoxGDI::DrawPolylineObject(int xorMode, int pen, int lineType, int width, const CMoxGePoint2dArray& points,
                                 bool penSelected, bool clip)
{
    const int n = points.GetCount();
    if (n < 2) return;
    COLORREF c = DrawColour(pen);
    XorScope scope(*this, xorMode, c);
    ZxPoint2d prev{};
    points.GetAtXY(0, prev.x, prev.y);
    for (int i = 1; i < n; ++i) {
        ZxPoint2d p{};
        points.GetAtXY(i, p.x, p.y);
        DrawLineColor(c, lineType, width, prev, p, penSelected, clip);
        prev = p;
    }
}

void CMoxGDI::DrawArrowLine(COLORREF c, int lineType, int width, double x1, double y1, double x2, double y2,
                            double angleDegrees, double length, int skipEnd, int mode)
{
    if (std::fabs(x1 - x2) <= kTolPoint && std::fabs(y1 - y2) <= kTolPoint) return;
    const ZxPoint2d ends[2] = {{x1, y1}, {x2, y2}};
    DrawLineColor(c, lineType, width, ends[0], ends[1], false, true);
    const double d = std::hypot(x2 - x1, y2 - y1);
    const double angle = angleDegrees * M_PI / 180.0;
    for (int i = 0; i < 2; ++i) {
        if (i == skipEnd) continue;
        const ZxPoint2d& e = ends[i];
        const ZxPoint2d& o = ends[1 - i];
        if (mode == 1) {
            const double circle[3] = {e.x, e.y, length};
            DrawCircleArc(0, c, lineType, width, circle, true);
            continue;
        }
        const ZxPoint2d q{e.x + (o.x - e.x) / d * length, e.y + (o.y - e.y) / d * length};
        ZxPoint2d r1{}, r2{};
        zx_rotate_point2d(q, e, angle, &r1);
        zx_rotate_point2d(q, e, -angle, &r2);
        DrawLineColor(c, lineType, width, e, r1, false, true);
        DrawLineColor(c, lineType, width, e, r2, false, true);
    }
}

// ------------------------------------------------------ circles, arcs --

void CMoxGDI::DrawCircleArcPen(int kind, int xorMode, int pen, int lineType, int width, const double* shape,
                               bool clip)
{
    COLORREF c = DrawColour(pen);
    XorScope scope(*this, xorMode, c);
    DrawCircleArc(kind, c, lineType, width, shape, clip);
}

namespace {

// Centre, start and end of a circle (kind 0: cx, cy, r; start = end =
// (cx + r, cy)) or an arc (kind 1: centre, start, end).
bool ShapePoints(int kind, const double* shape, ZxPoint2d& c, ZxPoint2d& s, ZxPoint2d& e)
{
    if (!shape) return false;
    if (kind == 0) {
        c = {shape[0], shape[1]};
        s = e = {shape[0] + shape[2], shape[1]};
        return true;
    }
    if (kind == 1) {
        c = {shape[0], shape[1]};
        s = {shape[2], shape[3]};
        e = {shape[4], shape[5]};
        return true;
    }
    return false;
}

}  // namespace

int CMoxGDI::ClipCircleArc(int kind, const double* shape, int& count, std::vector<ZxPoint2d>& centres,
                           std::vector<ZxPoint2d>& starts, std::vector<ZxPoint2d>& ends) const
{
    count = 0;
    centres.clear();
    starts.clear();
    ends.clear();
    ZxPoint2d c{}, s{}, e{};
    if (!ShapePoints(kind, shape, c, s, e)) return 1;
    const double r = std::hypot(s.x - c.x, s.y - c.y);
    const double* w = m_window;
    // The circle's bounding square settles the plain cases exactly.
    if (c.x + r < w[0] || c.x - r > w[2] || c.y + r < w[1] || c.y - r > w[3]) return 1;
    const bool inside = c.x - r >= w[0] && c.x + r <= w[2] && c.y - r >= w[1] && c.y + r <= w[3];
    if (!inside && m_layout) {
        const int k = m_layout->ClipArcToRect(kind, c, s, e, w[0], w[1], w[2], w[3], kTolPoint, centres, starts, ends);
        count = static_cast<int>(std::min({centres.size(), starts.size(), ends.size()}));
        return k;
    }
    // Inside, or crossing without the clipping routine: the shape whole (the
    // backend clips it to its pixels).
    centres.push_back(c);
    starts.push_back(s);
    ends.push_back(e);
    count = 1;
    return 2;
}

void CMoxGDI::DrawCircleArc(int kind, COLORREF c, int lineType, int width, const double* shape, bool clip)
{
    ZxPoint2d centre{}, start{}, end{};
    if (!m_dc || !ShapePoints(kind, shape, centre, start, end)) return;
    if (clip) {
        int count = 0;
        std::vector<ZxPoint2d> cs, ss, es;
        const int k = ClipCircleArc(kind, shape, count, cs, ss, es);
        if (k == 1) return;
        if (k == 0) {
            for (int i = 0; i < count; ++i) DrawOneCircleArc(1, c, lineType, width, cs[i], ss[i], es[i]);
            return;
        }
    }
    DrawOneCircleArc(kind, c, lineType, width, centre, start, end);
}

// One circle (kind 0) or arc piece (kind 1; a piece whose ends coincide is a
// whole circle): by the arc primitive, or by chords for a small angle or an
// extreme magnification.
void CMoxGDI::DrawOneCircleArc(int kind, COLORREF c, int lineType, int width, const ZxPoint2d& centre,
                               const ZxPoint2d& start, const ZxPoint2d& end)
{
    const double r = std::hypot(start.x - centre.x, start.y - centre.y);
    if (Near(start, centre) || Near(end, centre) || r <= kTolPoint) return;
    const bool circle = kind == 0 || Near(start, end);
    MoxPen pen, old;
    SelectPen(c, lineType, width, pen, old);
    MoxRect box{};
    WorldToDevice(centre.x - r, centre.y + r, box.left, box.top);
    WorldToDevice(centre.x + r, centre.y - r, box.right, box.bottom);
    bool arcPrimitive = true;
    if (!circle) {
        double signedDeg = 0, angle = 0;
        int flag = 0;
        zxa206(start.x, start.y, centre.x, centre.y, end.x, end.y, kTolPoint, &signedDeg, &angle, &flag);
        const bool magnified = m_window[2] - m_window[0] < m_arcMinExtent || m_window[3] - m_window[1] < m_arcMinExtent;
        if (flag == 0 && (magnified || angle < m_minArcAngle - kTolPoint)) {
            DrawArcChords(lineType, centre, start, angle);
            arcPrimitive = false;
        }
    }
    if (arcPrimitive) {
        MoxDevPoint s{}, e{};
        WorldToDevice(start.x, start.y, s.x, s.y);
        WorldToDevice(end.x, end.y, e.x, e.y);
        if (circle) m_dc->Arc(box, s, s);
        else if (!(s == e)) m_dc->Arc(box, s, e);
    }
    RestoreObject(pen, old);
}

// The arc as n chords of about the pattern length (the solid chord length
// for line type 0), at least 10, each clipped; the pen is selected.
void CMoxGDI::DrawArcChords(int lineType, const ZxPoint2d& centre, const ZxPoint2d& start, double angle)
{
    double chord = m_chordLength;
    if (lineType != 0) {
        unsigned pattern[6];
        const int n = MoxDashPattern(lineType, pattern);
        chord = 0;
        for (int i = 0; i < n; ++i) chord += pattern[i];
    }
    int cx = 0, cy = 0, sx = 0, sy = 0;
    WorldToDevice(centre.x, centre.y, cx, cy);
    WorldToDevice(start.x, start.y, sx, sy);
    const double devRadius = std::hypot(static_cast<double>(sx) - cx, static_cast<double>(sy) - cy);
    if (devRadius <= kTolPoint) return;
    const double rad = angle * M_PI / 180.0;
    const int n = std::max(10, qor::to_int32(devRadius * rad / chord));
    const double step = rad / n;
    ZxPoint2d prev = start;
    for (int i = 1; i <= n; ++i) {
        ZxPoint2d next{};
        zx_rotate_point2d(start, centre, step * i, &next);
        DrawLineColor(0, lineType, 0, prev, next, true, true);
        prev = next;
    }
}

// ------------------------------------------------------------ polygons --

void CMoxGDI::DrawPolygon(int edgePen, int fillPen, int lineType, int fillKind, int width, int count,
                          const ZxPoint2d* points)
{
    DrawPolygonColors(DrawColour(edgePen), DrawColour(fillPen), lineType, fillKind, width, count, points);
}

void CMoxGDI::DrawPolygonColors(COLORREF edge, COLORREF fill, int lineType, int fillKind, int width, int count,
                                const ZxPoint2d* points)
{
    if (!m_dc || count <= 0 || !points) return;
    MoxPen pen, old;
    SelectPen(edge, lineType, width, pen, old);
    MoxBrush brush;
    if (fillKind >= 10 && fillKind <= 19) brush = {1, fill, 0};
    else if (fillKind >= 20 && fillKind <= 25) brush = {2, fill, fillKind - 20};
    std::vector<MoxDevPoint> dev(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i) WorldToDevice(points[i].x, points[i].y, dev[i].x, dev[i].y);
    if (brush.kind == 0) {
        dev[count] = dev[0];
        m_dc->Polyline(dev.data(), count + 1);
    } else {
        const MoxBrush oldBrush = m_dc->SelectBrush(brush);
        m_dc->Polygon(dev.data(), count);
        m_dc->SelectBrush(oldBrush);
    }
    RestoreObject(pen, old);
}

void CMoxGDI::DrawPolygonOffset(COLORREF edge, COLORREF fill, int lineType, int fillKind, int width,
                                int offsetPixels, int count, const ZxPoint2d* points)
{
    // The offset needs a closed polygon of three points or more.
    if (offsetPixels == 0 || count < 3 || !points) {
        DrawPolygonColors(edge, fill, lineType, fillKind, width, count, points);
        return;
    }
    std::vector<ZxPoint2d> out(static_cast<std::size_t>(count));
    int status = 0;
    zx_offset_closed_polygon2d(offsetPixels * m_pixelSize, count, points, kTolPoint, out.data(), &status);
    DrawPolygonColors(edge, fill, lineType, fillKind, width, count, out.data());
}

namespace {

std::vector<ZxPoint2d> ListPoints(const CMoxGePoint2dArray& list)
{
    std::vector<ZxPoint2d> pts(static_cast<std::size_t>(std::max(list.GetCount(), 0)));
    for (std::size_t i = 0; i < pts.size(); ++i) list.GetAtXY(static_cast<int>(i), pts[i].x, pts[i].y);
    return pts;
}

std::uint32_t Argb(int alpha, COLORREF c)
{
    return (static_cast<std::uint32_t>(alpha & 0xFF) << 24) | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

}  // namespace

void CMoxGDI::DrawLoopPolygon(int edgePen, int fillPen, int lineType, int fillKind, int width, int offsetPixels,
                              const CMoxGePoint2dArray& points)
{
    const std::vector<ZxPoint2d> pts = ListPoints(points);
    if (pts.empty()) return;
    DrawPolygonOffset(DrawColour(edgePen), DrawColour(fillPen), lineType, fillKind, width, offsetPixels,
                      static_cast<int>(pts.size()), pts.data());
}

void CMoxGDI::DrawPolygonAlpha(int edgePen, int edgeAlpha, int fillPen, int fillAlpha, int dashStyle, int fillKind,
                               int width, int offsetPixels, const CMoxGePoint2dArray& points)
{
    std::vector<ZxPoint2d> pts = ListPoints(points);
    if (!m_dc || pts.empty()) return;
    const int ea = edgePen > 0 ? std::clamp(edgeAlpha, 0, 255) : 255;
    const int fa = fillPen > 0 ? std::clamp(fillAlpha, 0, 255) : 255;
    MoxAlphaStyle style;
    style.edge = Argb(ea, DrawColour(edgePen));
    style.fill = Argb(fa, DrawColour(fillPen));
    style.width = width;
    style.dashStyle = dashStyle >= 0 && dashStyle <= 4 ? dashStyle : 0;
    if (fillKind >= 10 && fillKind <= 19) style.fillKind = 1;
    else if (fillKind >= 20 && fillKind <= 25) {
        style.fillKind = 2;
        style.hatchFore = style.edge;
    }
    if (offsetPixels != 0 && pts.size() >= 3) {
        std::vector<ZxPoint2d> out(pts.size());
        int status = 0;
        zx_offset_closed_polygon2d(offsetPixels * m_pixelSize, static_cast<int>(pts.size()), pts.data(), kTolPoint,
                                   out.data(), &status);
        pts = std::move(out);
    }
    std::vector<MoxDevPoint> dev(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) WorldToDevice(pts[i].x, pts[i].y, dev[i].x, dev[i].y);
    m_dc->PolygonAlpha(dev.data(), static_cast<int>(dev.size()), style);
}

// --------------------------------------------------------------- images --

void CMoxGDI::DrawImage(int kind, int pen, int xorMode, const ZxPoint2d corners[5], const ZxPoint2d& direction,
                        const double size[2], int nameLength, const char* name, const MoxBitmap* bitmap)
{
    if (!m_dc || !corners) return;
    if (kind == -1) {
        if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return;
        MoxDevPoint dev[3];
        WorldToDevice(corners[0].x, corners[0].y, dev[0].x, dev[0].y);
        WorldToDevice(corners[1].x, corners[1].y, dev[1].x, dev[1].y);
        WorldToDevice(corners[3].x, corners[3].y, dev[2].x, dev[2].y);
        m_dc->PlgBlt(dev, *bitmap);
        return;
    }
    const int boxes = m_smallTextBoxes;
    const int marks = m_textMarks;
    m_smallTextBoxes = 0;
    m_textMarks = 0;
    if (size && name && nameLength > 0) {
        const int corner = size[0] >= 0 ? (size[1] >= 0 ? 0 : 3) : (size[1] >= 0 ? 1 : 2);
        DrawText(xorMode, pen, std::fabs(size[1]), std::fabs(size[0] / nameLength), 0, 1, corners[corner].x,
                 corners[corner].y, direction.x, direction.y, name, nullptr, 0, 0);
    } else if (name && *name) {
        MoxDebugPrintf("CMoxGDI::DrawImage: name length %d, name not drawn\n", nameLength);
    }
    for (int i = 0; i < 4; ++i)
        DrawLine(xorMode, pen, 0, 2, corners[i].x, corners[i].y, corners[i + 1].x, corners[i + 1].y, false, true);
    m_smallTextBoxes = boxes;
    m_textMarks = marks;
}

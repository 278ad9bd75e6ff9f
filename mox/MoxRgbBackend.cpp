#include "mox/MoxRgbBackend.h"

#include "platform/cp932.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Most chords an arc is sampled into; at that count the chords of even a
// radius of 10^9 pixels stray less than a quarter pixel from the curve.
constexpr int kMaxArcChords = 1 << 18;
// Hatch lines repeat every 8 pixels.
constexpr int kHatchPeriod = 8;

// Dash patterns of the cosmetic pen styles 1 to 4, in pixels.
constexpr unsigned kCosmeticDash[4][6] = {{18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
constexpr int kCosmeticCount[4] = {2, 2, 4, 6};

bool HatchHit(int hatch, std::int64_t x, std::int64_t y)
{
    const bool h = (y % kHatchPeriod) == 0;
    const bool v = (x % kHatchPeriod) == 0;
    const bool f = ((x - y) % kHatchPeriod + kHatchPeriod) % kHatchPeriod == 0;
    const bool b = ((x + y) % kHatchPeriod) == 0;
    switch (hatch) {
    case 0: return h;
    case 1: return v;
    case 2: return f;
    case 3: return b;
    case 4: return h || v;
    default: return f || b;
    }
}

COLORREF ArgbToColour(std::uint32_t argb)
{
    return ((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16);
}

}  // namespace

// ---------------------------------------------------------------- cover --

void MoxRgbBackend::Cover::Add(std::int64_t x, std::int64_t y, int width, int height)
{
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    m_idx.push_back(static_cast<std::uint32_t>(y * width + x));
}

std::vector<std::uint32_t>& MoxRgbBackend::Cover::Indices()
{
    std::sort(m_idx.begin(), m_idx.end());
    m_idx.erase(std::unique(m_idx.begin(), m_idx.end()), m_idx.end());
    return m_idx;
}

bool MoxRgbBackend::Dash::On() const
{
    if (count == 0 || period == 0) return true;
    std::int64_t p = pos % period;
    for (int i = 0; i < count; ++i) {
        if (p < pattern[i]) return i % 2 == 0;
        p -= pattern[i];
    }
    return true;
}

// ---------------------------------------------------------------- state --

MoxRgbBackend::MoxRgbBackend(int width, int height, COLORREF fill)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill & 0xFFFFFF)
{
}

COLORREF MoxRgbBackend::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void MoxRgbBackend::Clear(COLORREF fill) { std::fill(m_pixels.begin(), m_pixels.end(), fill & 0xFFFFFF); }

// ------------------------------------------------------------ rasterising --

MoxRgbBackend::Dash MoxRgbBackend::PenDash(const MoxPen& pen, unsigned storage[6]) const
{
    Dash d;
    if (pen.geometric && pen.count > 0) {
        std::copy(pen.pattern, pen.pattern + 6, storage);
        d.count = std::min(pen.count, 6);
    } else if (!pen.geometric && pen.style >= 1 && pen.style <= 4) {
        std::copy(kCosmeticDash[pen.style - 1], kCosmeticDash[pen.style - 1] + 6, storage);
        d.count = kCosmeticCount[pen.style - 1];
    }
    d.pattern = storage;
    for (int i = 0; i < d.count; ++i) d.period += storage[i];
    return d;
}

void MoxRgbBackend::Stamp(Cover& cover, std::int64_t x, std::int64_t y, int width) const
{
    if (width <= 1) {
        cover.Add(x, y, m_width, m_height);
        return;
    }
    const int lo = -(width - 1) / 2;
    for (int dy = lo; dy < lo + width; ++dy)
        for (int dx = lo; dx < lo + width; ++dx) cover.Add(x + dx, y + dy, m_width, m_height);
}

// A line from (x0, y0) to (x1, y1) (its last pixel only when `last`), cut to
// the buffer and a pen width around it first, so that far-away ends cost
// nothing. The dash position advances by one per step.
void MoxRgbBackend::Stroke(Cover& cover, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                           int width, Dash& dash, bool last) const
{
    const std::int64_t steps = std::max(std::llabs(x1 - x0), std::llabs(y1 - y0));
    const double margin = std::max(width, 1) + 1.0;
    const double xmin = -margin, ymin = -margin, xmax = m_width - 1 + margin, ymax = m_height - 1 + margin;
    const double dx = static_cast<double>(x1 - x0), dy = static_cast<double>(y1 - y0);
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                dash.pos += steps;
                return;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    if (t0 > t1) {
        dash.pos += steps;
        return;
    }
    const std::int64_t first = static_cast<std::int64_t>(std::floor(t0 * steps));
    const std::int64_t endStep = t1 >= 1 ? steps : static_cast<std::int64_t>(std::ceil(t1 * steps));
    const std::int64_t begin = dash.pos;
    // Bresenham along the major axis from step `first`.
    const std::int64_t ax = std::llabs(x1 - x0), ay = std::llabs(y1 - y0);
    const std::int64_t sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    for (std::int64_t i = first; i <= endStep; ++i) {
        if (i == steps && !last) break;
        std::int64_t x, y;
        if (ax >= ay) {
            x = x0 + sx * i;
            y = y0 + sy * (steps == 0 ? 0 : std::llround(static_cast<double>(ay) * i / steps));
        } else {
            y = y0 + sy * i;
            x = x0 + sx * (steps == 0 ? 0 : std::llround(static_cast<double>(ax) * i / steps));
        }
        dash.pos = begin + i;
        if (dash.On()) Stamp(cover, x, y, width);
    }
    dash.pos = begin + steps;
}

void MoxRgbBackend::FillPolygon(Cover& cover, const MoxDevPoint* pts, int n, bool winding) const
{
    if (n < 3) return;
    double ylo = pts[0].y, yhi = pts[0].y;
    for (int i = 1; i < n; ++i) {
        ylo = std::min<double>(ylo, pts[i].y);
        yhi = std::max<double>(yhi, pts[i].y);
    }
    const int rowFirst = static_cast<int>(std::max(0.0, std::floor(ylo)));
    const int rowLast = static_cast<int>(std::min<double>(m_height - 1, std::ceil(yhi)));
    std::vector<std::pair<double, int>> xs;
    for (int row = rowFirst; row <= rowLast; ++row) {
        const double yc = row + 0.5;
        xs.clear();
        for (int i = 0; i < n; ++i) {
            const MoxDevPoint& a = pts[i];
            const MoxDevPoint& b = pts[(i + 1) % n];
            if (a.y == b.y) continue;
            const bool up = a.y < b.y;
            const double ya = a.y, yb = b.y;
            if (!((ya <= yc && yc < yb) || (yb <= yc && yc < ya))) continue;
            const double x = a.x + (yc - ya) * (static_cast<double>(b.x) - a.x) / (yb - ya);
            xs.push_back({x, up ? 1 : -1});
        }
        std::sort(xs.begin(), xs.end());
        int wind = 0;
        for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
            wind += winding ? xs[k].second : 1;
            const bool inside = winding ? wind != 0 : wind % 2 != 0;
            if (!inside) continue;
            const double xa = std::max(xs[k].first, -1.0), xb = std::min(xs[k + 1].first, m_width + 1.0);
            const std::int64_t from = static_cast<std::int64_t>(std::ceil(xa - 0.5));
            const std::int64_t to = static_cast<std::int64_t>(std::ceil(xb - 0.5));
            for (std::int64_t x = std::max<std::int64_t>(from, 0); x < std::min<std::int64_t>(to, m_width); ++x)
                cover.Add(x, row, m_width, m_height);
        }
    }
}

void MoxRgbBackend::Apply(Cover& cover, COLORREF c)
{
    c &= 0xFFFFFF;
    for (std::uint32_t i : cover.Indices()) m_pixels[i] = m_rop == kMoxR2XorPen ? m_pixels[i] ^ c : c;
}

void MoxRgbBackend::ApplyEach(Cover& cover, COLORREF on, bool background, COLORREF off, int hatch)
{
    for (std::uint32_t i : cover.Indices()) {
        const std::int64_t x = i % m_width, y = i / m_width;
        COLORREF c;
        if (HatchHit(hatch, x, y)) c = on & 0xFFFFFF;
        else if (background) c = off & 0xFFFFFF;
        else continue;
        m_pixels[i] = m_rop == kMoxR2XorPen ? m_pixels[i] ^ c : c;
    }
}

void MoxRgbBackend::Blend(Cover& cover, std::uint32_t argb)
{
    const unsigned a = argb >> 24;
    const COLORREF src = ArgbToColour(argb);
    for (std::uint32_t i : cover.Indices()) {
        const COLORREF dst = m_pixels[i];
        COLORREF out = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const unsigned s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
            out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
        }
        m_pixels[i] = out;
    }
}

// --------------------------------------------------------------- drawing --

void MoxRgbBackend::MoveTo(int x, int y) { m_cur = {x, y}; }

void MoxRgbBackend::LineTo(int x, int y)
{
    Cover cover;
    unsigned storage[6];
    Dash dash = PenDash(m_pen, storage);
    Stroke(cover, m_cur.x, m_cur.y, x, y, m_pen.width, dash, false);
    Apply(cover, m_pen.color);
    m_cur = {x, y};
}

void MoxRgbBackend::Polyline(const MoxDevPoint* pts, int n)
{
    if (n < 2) return;
    Cover cover;
    unsigned storage[6];
    Dash dash = PenDash(m_pen, storage);
    for (int i = 0; i + 1 < n; ++i)
        Stroke(cover, pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, m_pen.width, dash, false);
    Apply(cover, m_pen.color);
}

void MoxRgbBackend::Polygon(const MoxDevPoint* pts, int n)
{
    if (n < 2) return;
    if (m_brush.kind != 0) {
        Cover fill;
        FillPolygon(fill, pts, n, false);
        if (m_brush.kind == 1) Apply(fill, m_brush.color);
        else ApplyEach(fill, m_brush.color, m_bkMode == kMoxBkOpaque, m_bkColor, m_brush.hatch);
    }
    Cover edge;
    unsigned storage[6];
    Dash dash = PenDash(m_pen, storage);
    for (int i = 0; i < n; ++i)
        Stroke(edge, pts[i].x, pts[i].y, pts[(i + 1) % n].x, pts[(i + 1) % n].y, m_pen.width, dash, false);
    Apply(edge, m_pen.color);
}

void MoxRgbBackend::Arc(const MoxRect& box, MoxDevPoint start, MoxDevPoint end)
{
    const double cx = (static_cast<double>(box.left) + box.right) / 2;
    const double cy = (static_cast<double>(box.top) + box.bottom) / 2;
    const double a = std::fabs(static_cast<double>(box.right) - box.left) / 2;
    const double b = std::fabs(static_cast<double>(box.bottom) - box.top) / 2;
    // Angles counter-clockwise on the screen (y down).
    const double ts = std::atan2(cy - start.y, start.x - cx);
    const double te = std::atan2(cy - end.y, end.x - cx);
    double sweep = te - ts;
    if (start == end || sweep == 0) sweep = 2 * M_PI;
    while (sweep <= 0) sweep += 2 * M_PI;
    const double r = std::max(a, b);
    const int n = static_cast<int>(std::clamp(std::ceil(sweep * r / 2), 8.0, static_cast<double>(kMaxArcChords)));
    Cover cover;
    unsigned storage[6];
    Dash dash = PenDash(m_pen, storage);
    // Sample points stay in 64 bits: a box far off the buffer has them
    // beyond the int range.
    auto at = [&](int i) {
        const double t = ts + sweep * i / n;
        return std::pair<std::int64_t, std::int64_t>{std::llround(cx + a * std::cos(t)),
                                                     std::llround(cy - b * std::sin(t))};
    };
    auto prev = at(0);
    for (int i = 1; i <= n; ++i) {
        const auto next = at(i);
        Stroke(cover, prev.first, prev.second, next.first, next.second, m_pen.width, dash, i == n);
        prev = next;
    }
    Apply(cover, m_pen.color);
}

void MoxRgbBackend::SetPixel(int x, int y, COLORREF c)
{
    Cover cover;
    cover.Add(x, y, m_width, m_height);
    Apply(cover, c);
}

namespace {

// Largest cell drawn; beyond it a box is far off any buffer anyway.
constexpr std::int64_t kMaxCell = 1 << 24;

// Cell width and height of the boxes of the selected font.
void CellSize(const MoxLogFont& font, int& cw, int& ch)
{
    const std::int64_t h = std::min<std::int64_t>(std::llabs(font.height), kMaxCell);
    ch = h == 0 ? 12 : static_cast<int>(h);
    const std::int64_t w = std::min<std::int64_t>(std::llabs(font.width), kMaxCell);
    cw = w != 0 ? static_cast<int>(w) : std::max(ch / 2, 1);
}

}  // namespace

MoxSize MoxRgbBackend::GetTextExtent(std::string_view text)
{
    int cw = 0, ch = 0;
    CellSize(m_font, cw, ch);
    const std::int64_t cx = static_cast<std::int64_t>(text.size()) * cw;
    return {static_cast<int>(std::min<std::int64_t>(cx, INT32_MAX)), ch};
}

void MoxRgbBackend::TextOut(int x, int y, std::string_view text)
{
    int cw = 0, ch = 0;
    CellSize(m_font, cw, ch);
    const double total = static_cast<double>(text.size()) * cw;
    double left = 0;
    if ((m_textAlign & kMoxTaCenter) == kMoxTaCenter) left = -total / 2;
    else if (m_textAlign & kMoxTaRight) left = -total;
    const double top = (m_textAlign & (kMoxTaBottom | kMoxTaBaseline)) != 0 ? -ch : 0;
    const double phi = m_font.escapement / 10.0 * M_PI / 180.0;
    const double c = std::cos(phi), s = std::sin(phi);
    // Text coordinates (along, down) to the screen, turned counter-clockwise.
    auto place = [&](double u, double v) {
        return std::pair<std::int64_t, std::int64_t>{std::llround(x + u * c + v * s), std::llround(y - u * s + v * c)};
    };
    Cover cover;
    unsigned storage[6];
    Dash solid = PenDash(MoxPen{}, storage);
    std::size_t cell = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = qor::cp932::char_len(text, i);
        const double u0 = left + static_cast<double>(cell) * cw;
        const double u1 = u0 + static_cast<double>(len) * cw - 1;
        const std::pair<std::int64_t, std::int64_t> q[4] = {place(u0, top), place(u1, top), place(u1, top + ch - 1),
                                                            place(u0, top + ch - 1)};
        for (int k = 0; k < 4; ++k)
            Stroke(cover, q[k].first, q[k].second, q[(k + 1) % 4].first, q[(k + 1) % 4].second, 1, solid, true);
        cell += len;
        i += len;
    }
    Apply(cover, m_textColor);
}

void MoxRgbBackend::FillRegion(const MoxRect& r, COLORREF c)
{
    Cover cover;
    const int x0 = std::max(std::min(r.left, r.right), 0), x1 = std::min(std::max(r.left, r.right), m_width);
    const int y0 = std::max(std::min(r.top, r.bottom), 0), y1 = std::min(std::max(r.top, r.bottom), m_height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) cover.Add(x, y, m_width, m_height);
    Apply(cover, c);
}

bool MoxRgbBackend::PlgBlt(const MoxDevPoint pts[3], const MoxBitmap& bitmap)
{
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height)
        return false;
    const double e1x = static_cast<double>(pts[1].x) - pts[0].x, e1y = static_cast<double>(pts[1].y) - pts[0].y;
    const double e2x = static_cast<double>(pts[2].x) - pts[0].x, e2y = static_cast<double>(pts[2].y) - pts[0].y;
    const double det = e1x * e2y - e1y * e2x;
    if (det == 0) return false;
    double xlo = pts[0].x, xhi = pts[0].x, ylo = pts[0].y, yhi = pts[0].y;
    const double cornersX[3] = {static_cast<double>(pts[1].x), static_cast<double>(pts[2].x), pts[1].x + e2x};
    const double cornersY[3] = {static_cast<double>(pts[1].y), static_cast<double>(pts[2].y), pts[1].y + e2y};
    for (int i = 0; i < 3; ++i) {
        xlo = std::min(xlo, cornersX[i]);
        xhi = std::max(xhi, cornersX[i]);
        ylo = std::min(ylo, cornersY[i]);
        yhi = std::max(yhi, cornersY[i]);
    }
    const int x0 = static_cast<int>(std::clamp(std::floor(xlo), 0.0, static_cast<double>(m_width)));
    const int x1 = static_cast<int>(std::clamp(std::ceil(xhi), 0.0, static_cast<double>(m_width)));
    const int y0 = static_cast<int>(std::clamp(std::floor(ylo), 0.0, static_cast<double>(m_height)));
    const int y1 = static_cast<int>(std::clamp(std::ceil(yhi), 0.0, static_cast<double>(m_height)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const double px = x + 0.5 - pts[0].x, py = y + 0.5 - pts[0].y;
            const double u = (px * e2y - py * e2x) / det;
            const double v = (e1x * py - e1y * px) / det;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            const int sx = std::min(static_cast<int>(u * bitmap.width), bitmap.width - 1);
            const int sy = std::min(static_cast<int>(v * bitmap.height), bitmap.height - 1);
            m_pixels[static_cast<std::size_t>(y) * m_width + x] =
                bitmap.pixels[static_cast<std::size_t>(sy) * bitmap.width + sx] & 0xFFFFFF;
        }
    }
    return true;
}

void MoxRgbBackend::PolygonAlpha(const MoxDevPoint* pts, int n, const MoxAlphaStyle& style)
{
    if (n < 2) return;
    const unsigned w = static_cast<unsigned>(std::max(style.width, 1));
    const unsigned patterns[5][6] = {{}, {3 * w, w}, {w, w}, {3 * w, w, w, w}, {3 * w, w, w, w, w, w}};
    const int counts[5] = {0, 2, 2, 4, 6};
    const int ds = style.dashStyle >= 0 && style.dashStyle <= 4 ? style.dashStyle : 0;
    Dash dash;
    dash.pattern = patterns[ds];
    dash.count = counts[ds];
    for (int i = 0; i < dash.count; ++i) dash.period += patterns[ds][i];
    Cover edge;
    for (int i = 0; i < n; ++i)
        Stroke(edge, pts[i].x, pts[i].y, pts[(i + 1) % n].x, pts[(i + 1) % n].y, style.width, dash, false);
    Blend(edge, style.edge);
    if (style.fillKind == 0) return;
    Cover fill;
    FillPolygon(fill, pts, n, true);
    if (style.fillKind == 1) {
        Blend(fill, style.fill);
        return;
    }
    Cover lines, gaps;
    for (std::uint32_t i : fill.Indices()) {
        const std::int64_t x = i % m_width, y = i / m_width;
        (HatchHit(0, x, y) ? lines : gaps).Add(x, y, m_width, m_height);
    }
    Blend(gaps, style.fill);
    Blend(lines, style.hatchFore);
}

// Text output of the drawing device: drawing texts in cells (stroke font or
// Windows font), the small-text frame, labels in world units or points, and
// the font state.
#include "mox/CMoxGDI.h"

#include "mox/MoxDebug.h"
#include "mox/MoxTextLayout.h"
#include "platform/cp932.h"
#include "platform/numeric.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

constexpr char kGothic[] = "ＭＳ ゴシック";
constexpr char kMincho[] = "ＭＳ 明朝";

// Room for the points of one stroke glyph.
constexpr int kGlyphRoom = 200;

// The box glyph drawn for a character the stroke font cannot draw.
constexpr MoxGlyphPoint kBoxGlyph[8] = {{-6, 2}, {-6, 14}, {6, 14}, {6, 2}, {-6, 2}, {6, 14}, {-6, 14}, {6, 2}};
constexpr int kBoxPenUp[8] = {1, 0, 0, 0, 0, 0, 1, 0};

// The text's lines, cut at every separator (none: one line).
std::vector<std::string_view> SplitLines(std::string_view text, const char* separator)
{
    std::vector<std::string_view> lines;
    const std::string_view sep = separator ? std::string_view(separator) : std::string_view();
    if (sep.empty()) {
        lines.push_back(text);
        return lines;
    }
    std::size_t pos = 0;
    for (;;) {
        const std::size_t at = qor::cp932::find(text, sep, pos);
        if (at == std::string_view::npos) break;
        lines.push_back(text.substr(pos, at - pos));
        pos = at + sep.size();
    }
    lines.push_back(text.substr(pos));
    return lines;
}

// The unit vector of (dx, dy); false for a zero or non-finite direction.
bool Unit(double dx, double dy, double& ux, double& uy)
{
    const double len = std::hypot(dx, dy);
    if (!(len > 0) || !std::isfinite(len)) return false;
    ux = dx / len;
    uy = dy / len;
    return true;
}

// The escapement of a direction in tenths of a degree.
int Escapement(double dx, double dy) { return qor::to_int32(std::atan2(dy, dx) * 180.0 / M_PI * 10 + 0.5); }

// a * b / c rounded half away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    const long long p = static_cast<long long>(a) * b;
    const long long d = std::llabs(static_cast<long long>(c));
    const long long q = (std::llabs(p) + d / 2) / d;
    return static_cast<int>((p < 0) != (c < 0) ? -q : q);
}

}  // namespace

// ------------------------------------------------------------- font state --

void CMoxGDI::SetFontMode(int mode, int weight, int italic, const char* face)
{
    m_fontMode = mode == 1 ? 1 : 0;
    if (m_fontMode != 1) return;
    if (face && *face) qor::cp932::copy_to_field(m_logFont.faceName, sizeof m_logFont.faceName, face);
    m_logFont.weight = weight;
    m_logFont.italic = italic != 0 ? 1 : 0;
}

void CMoxGDI::SetFont(int mode, const char* face) { SetFontMode(mode, 400, 0, face); }

void CMoxGDI::SetStrokeFont(const CMoxGfont* font)
{
    if (font) m_strokeFont = font;
}

int CMoxGDI::GetFontIndex(const char* face) const
{
    if (!face) return -1;
    if (std::strcmp(face, kGothic) == 0) return 0;
    if (std::strcmp(face, kMincho) == 0) return 1;
    return -1;
}

void CMoxGDI::GetFontFactors(int index, double f[6]) const
{
    static constexpr double kFactors[3][6] = {
        {1.2, 1.05, 0.9, 1.01, 1.13, 0.9},
        {1.33, 1.05, 0.9, 1.01, 1.6, 0.8},
        {2.0, 2.0, 2.0, 2.0, 2.0, 2.0},
    };
    const int row = index == 0 || index == 1 ? index : 2;
    for (int i = 0; i < 6; ++i) f[i] = kFactors[row][i];
}

void CMoxGDI::SelectLogFont(const MoxLogFont& font)
{
    if (!m_dc) return;
    const MoxLogFont old = m_dc->SelectFont(font);
    if (!m_fontSelected) m_oldFont = old;
    m_fontSelected = true;
}

void CMoxGDI::RestoreFont()
{
    if (!m_dc || !m_fontSelected) return;
    m_dc->SelectFont(m_oldFont);
    m_fontSelected = false;
}

void CMoxGDI::SwapLogFont(const MoxLogFont& font, MoxLogFont& previous)
{
    previous = m_logFont;
    m_logFont = font;
}

void CMoxGDI::SetTextColor(COLORREF c)
{
    if (m_dc) m_dc->SetTextColor(c);
}

void CMoxGDI::SetBkColor(COLORREF c)
{
    if (m_dc) m_dc->SetBkColor(c);
}

void CMoxGDI::SetBkMode(int mode)
{
    if (m_dc) m_dc->SetBkMode(mode);
}

void CMoxGDI::SetTextAlign(int h, int v)
{
    static constexpr unsigned kAlign[3][3] = {
        {kMoxTaLeft | kMoxTaTop, kMoxTaLeft | kMoxTaBaseline, kMoxTaLeft | kMoxTaBottom},
        {kMoxTaCenter | kMoxTaTop, kMoxTaCenter | kMoxTaBaseline, kMoxTaCenter | kMoxTaBottom},
        {kMoxTaRight | kMoxTaTop, kMoxTaRight | kMoxTaBaseline, kMoxTaRight | kMoxTaBottom},
    };
    if (h < 0 || h > 2 || v < 0 || v > 2 || !m_dc) return;
    m_dc->SetTextAlign(kAlign[h][v]);
}

void CMoxGDI::TextOutDevice(int x, int y, const char* text)
{
    if (m_dc && text) m_dc->TextOut(x, y, text);
}

MoxSize CMoxGDI::GetTextExtent(const char* text)
{
    if (!m_dc || !text) return {0, 0};
    return m_dc->GetTextExtent(text);
}

// --------------------------------------------------------- drawing texts --

void CMoxGDI::DrawText(int xorMode, int pen, double height, double pitch, double spacing, int strokeWidth, double x,
                       double y, double dirX, double dirY, const char* text, const char* separator, double lineGap,
                       int alignment)
{
    if (!m_dc || !text || !*text) return;
    const int r = DrawSmallTextBox(xorMode, pen, height, pitch, spacing, x, y, dirX, dirY, text, separator, lineGap);
    if (r == 1) return;
    if (m_textMarks == 1)
        DrawTextMarks(xorMode, pen, height, pitch, spacing, x, y, dirX, dirY, text, separator, lineGap);
    COLORREF c = DrawColour(pen);
    XorScope scope(*this, xorMode, c);
    bool winFont = m_fontMode == 1 && r != 2;
    if (!winFont && !m_strokeFont) {
        // Without a stroke font the device keeps to the Windows font.
        m_fontMode = 1;
        qor::cp932::copy_to_field(m_logFont.faceName, sizeof m_logFont.faceName, kGothic);
        winFont = true;
    }
    DrawTextLines(winFont, c, height, pitch, spacing, strokeWidth, x, y, dirX, dirY, text, separator, lineGap,
                  alignment);
}

int CMoxGDI::DrawTextBetween(int xorMode, int pen, double height, double pitch, double spacing, int strokeWidth,
                             const ZxPoint2d& p1, const ZxPoint2d& p2, const char* text, bool upright,
                             const char* separator, double lineGap, int alignment)
{
    if (!text || !*text) return 0;
    double ux = 0, uy = 0;
    if (!Unit(p2.x - p1.x, p2.y - p1.y, ux, uy)) return 0;
    if (upright && (ux < -1e-6 || (std::fabs(ux) <= 1e-6 && uy < -1e-6))) {
        ux = -ux;
        uy = -uy;
    }
    const double len = static_cast<double>(std::strlen(text));
    const double back = ((len - 1) * spacing + len * pitch) / 2;
    const double x = (p1.x + p2.x) / 2 - ux * back;
    const double y = (p1.y + p2.y) / 2 - uy * back;
    DrawText(xorMode, pen, height, pitch, spacing, strokeWidth, x, y, ux, uy, text, separator, lineGap, alignment);
    return 1;
}

int CMoxGDI::TextFrame(double height, double pitch, double spacing, double x, double y, double dirX, double dirY,
                       const char* text, const char* separator, double lineGap, ZxPoint2d corners[5]) const
{
    double ux = 0, uy = 0;
    if (!text || !Unit(dirX, dirY, ux, uy)) return 0;
    return MoxTextFrame(height, pitch, spacing, {x, y}, {ux, uy}, text, corners, separator, lineGap);
}

int CMoxGDI::DrawSmallTextBox(int xorMode, int pen, double height, double pitch, double spacing, double x, double y,
                              double dirX, double dirY, const char* text, const char* separator, double lineGap)
{
    if (m_smallTextBoxes == 0 || qor::to_int32(height / m_pixelSize + 0.4) > m_smallTextLimit) return 0;
    if (IsPrinting()) return 2;
    ZxPoint2d p[5];
    if (TextFrame(height, pitch, spacing, x, y, dirX, dirY, text, separator, lineGap, p) == 0) return 0;
    for (int i = 0; i < 4; ++i) DrawLine(xorMode, pen, 0, 1, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, false, true);
    return 1;
}

void CMoxGDI::DrawTextMarks(int xorMode, int pen, double height, double pitch, double spacing, double x, double y,
                            double dirX, double dirY, const char* text, const char* separator, double lineGap)
{
    if (IsPrinting()) return;
    ZxPoint2d p[5];
    if (TextFrame(height, pitch, spacing, x, y, dirX, dirY, text, separator, lineGap, p) == 0) return;
    for (int i = 0; i < 4; ++i) {
        const double circle[3] = {p[i].x, p[i].y, m_pixelSize};
        DrawCircleArcPen(0, xorMode, pen, 0, 2, circle, true);
    }
}

void CMoxGDI::DrawTextLines(bool winFont, COLORREF c, double height, double pitch, double spacing, int strokeWidth,
                            double x, double y, double dirX, double dirY, const char* text, const char* separator,
                            double lineGap, int alignment)
{
    double ux = 0, uy = 0;
    if (!text || !Unit(dirX, dirY, ux, uy)) return;
    const std::vector<std::string_view> lines = SplitLines(text, separator);
    std::size_t longest = 0;
    for (std::string_view l : lines) longest = std::max(longest, l.size());
    const double g = height + lineGap;
    const std::size_t n = lines.size();
    for (std::size_t j = 0; j < n; ++j) {
        if (lines[j].empty()) continue;
        const double along = alignment * 0.5 * static_cast<double>(longest - lines[j].size()) * pitch;
        const double across = static_cast<double>(n - 1 - j) * g;
        const double sx = x + along * ux - across * uy;
        const double sy = y + along * uy + across * ux;
        const std::string line(lines[j]);
        if (winFont) DrawTextWinFont(c, height, pitch, spacing, sx, sy, ux, uy, line.c_str());
        else DrawTextStrokeFont(c, strokeWidth, height, pitch, spacing, sx, sy, ux, uy, line.c_str());
    }
}

void CMoxGDI::DrawTextStrokeFont(COLORREF c, int strokeWidth, double height, double pitch, double spacing, double x,
                                 double y, double dirX, double dirY, const char* text)
{
    double ux = 0, uy = 0;
    if (!m_dc || !text || !Unit(dirX, dirY, ux, uy)) return;
    if (qor::to_int32(height / m_pixelSize) < 2) return;
    MoxPen pen, old;
    SelectPen(c, 0, strokeWidth, pen, old);
    const std::string_view s(text);
    MoxGlyphPoint glyph[kGlyphRoom];
    int penUp[kGlyphRoom];
    int pos = 0;
    int k = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = qor::cp932::char_len(s, i);
        char code[2] = {0, 0};
        int cells = 1;
        bool has = true;
        if (len == 2) {
            code[0] = s[i];
            code[1] = s[i + 1];
            cells = 2;
        } else {
            unsigned char full[2] = {0, 0};
            has = m_layout && m_layout->ToFullWidth(static_cast<unsigned char>(s[i]), full) == 0;
            code[0] = static_cast<char>(full[0]);
            code[1] = static_cast<char>(full[1]);
        }
        int count = kGlyphRoom;
        int result = -1;
        if (has && m_strokeFont) result = m_strokeFont->GetGlyph(code, count, glyph, penUp);
        const MoxGlyphPoint* pts = glyph;
        const int* up = penUp;
        if (result == -1 || (result == 0 && count == 0)) {
            pts = kBoxGlyph;
            up = kBoxPenUp;
            count = 8;
            result = 0;
        }
        if (result == 0) {
            const double cell = pos * pitch + k * spacing;
            const double unit = pitch * cells / 16.0;
            auto place = [&](const MoxGlyphPoint& g) {
                const double along = cell + (g.x + 8) * unit;
                const double across = g.y * height / 16.0;
                return ZxPoint2d{x + along * ux - across * uy, y + along * uy + across * ux};
            };
            ZxPoint2d prev = place({0, 0});
            for (int j = 0; j < count; ++j) {
                const ZxPoint2d p = place(pts[j]);
                if (up[j] == 0) DrawLineColor(c, 0, strokeWidth, prev, p, true, true);
                prev = p;
            }
        }
        pos += cells;
        ++k;
        i += len;
    }
    RestoreObject(pen, old);
}

void CMoxGDI::DrawTextWinFont(COLORREF c, double height, double pitch, double /*spacing*/, double x, double y,
                              double dirX, double dirY, const char* text)
{
    double ux = 0, uy = 0;
    if (!m_dc || !text || !*text || !Unit(dirX, dirY, ux, uy)) return;
    const int index = GetFontIndex(m_logFont.faceName);
    double f[6];
    GetFontFactors(index, f);
    m_dc->SetTextAlign(kMoxTaLeft | kMoxTaBottom);
    m_dc->SetTextColor(c);
    m_dc->SetBkColor(m_background);
    m_dc->SetBkMode(kMoxBkTransparent);
    m_logFont.escapement = Escapement(ux, uy);
    double sx = x, sy = y;
    if (m_logFont.italic) {
        sx -= ux * pitch / 3;
        sy -= uy * pitch / 3;
    }
    const std::string_view s(text);
    if (index == -1) {
        // Another face: the whole line stretched to len x pitch by height.
        const MoxLogFont saved = m_logFont;
        SelectLogFont(m_logFont);
        const MoxSize ext = m_dc->GetTextExtent(s);
        RestoreFont();
        if (ext.cx == 0 || ext.cy == 0 || !(m_pixelSize > 0)) {
            MoxDebugPrintf("CMoxGDI::DrawTextWinFont: text extent %d x %d, text not drawn\n", ext.cx, ext.cy);
            return;
        }
        MoxLogFont font = saved;
        font.width = qor::to_int32(static_cast<double>(s.size()) * pitch / m_pixelSize / ext.cx * saved.width + 0.5);
        const double savedHeight = std::fabs(static_cast<double>(saved.height));
        font.height = qor::to_int32(savedHeight * (height / m_pixelSize / ext.cy) + 0.5);
        SelectLogFont(font);
        int ix = 0, iy = 0;
        WorldToDevice(sx, sy, ix, iy);
        TextOutDevice(ix, iy, text);
        RestoreFont();
        return;
    }
    // Gothic or Mincho: character by character, each run of single- or
    // double-byte characters in its own font.
    std::vector<int> kinds;
    std::vector<std::string> runs;
    MoxSplitCharRuns(s, kinds, runs);
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const bool dbcs = kinds[run] == 2;
        const std::size_t size = dbcs ? 2 : 1;
        const double r = height * (dbcs ? f[1] : f[0]);
        const double u = pitch * (dbcs ? f[3] : f[2]);
        const double t = std::fabs(r - height) / (dbcs ? f[5] : f[4]);
        MoxLogFont font = m_logFont;
        font.height = qor::to_int32(r / m_pixelSize);
        font.width = qor::to_int32(u / m_pixelSize);
        SelectLogFont(font);
        for (std::size_t i = 0; i + size <= runs[run].size(); i += size) {
            const std::string ch = runs[run].substr(i, size);
            // Dropped by t to the right of the direction, normal (uy, -ux).
            int ix = 0, iy = 0;
            WorldToDevice(sx + t * uy, sy - t * ux, ix, iy);
            TextOutDevice(ix, iy, ch.c_str());
            sx += ux * pitch * static_cast<double>(size);
            sy += uy * pitch * static_cast<double>(size);
        }
        RestoreFont();
    }
}

void CMoxGDI::DrawTextWorld(COLORREF textColor, COLORREF bkColor, int h, int v, double height, double width, double x,
                            double y, double dirX, double dirY, const char* text, bool opaque)
{
    if (!m_dc || !text) return;
    m_logFont.height = qor::to_int32(height / m_pixelSize);
    m_logFont.width = qor::to_int32(width / m_pixelSize);
    m_logFont.escapement = Escapement(dirX, dirY);
    SelectLogFont(m_logFont);
    m_dc->SetTextColor(textColor);
    m_dc->SetBkColor(bkColor);
    m_dc->SetBkMode(opaque ? kMoxBkOpaque : kMoxBkTransparent);
    SetTextAlign(h, v);
    int ix = 0, iy = 0;
    WorldToDevice(x, y, ix, iy);
    TextOutDevice(ix, iy, text);
    RestoreFont();
}

void CMoxGDI::DrawTextPoints(COLORREF textColor, COLORREF bkColor, int h, int v, int points, double x, double y,
                             double dirX, double dirY, const char* text)
{
    if (!m_dc || !text) return;
    m_logFont.height = -MulDiv(points, m_dc->LogPixelsY(), 72);
    m_logFont.width = 0;
    m_logFont.escapement = Escapement(dirX, dirY);
    SelectLogFont(m_logFont);
    m_dc->SetTextColor(textColor);
    m_dc->SetBkColor(bkColor);
    m_dc->SetBkMode(kMoxBkTransparent);
    SetTextAlign(h, v);
    int ix = 0, iy = 0;
    WorldToDevice(x, y, ix, iy);
    TextOutDevice(ix, iy, text);
    RestoreFont();
}

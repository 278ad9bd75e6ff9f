// Dimension figures of the entity container: dimension and extension lines,
// end marks, value texts with underlines, and chains with pitch labels.
#include "mox/CMoxEntManager.h"
#include "mox/MoxGePointArray.h"
#include "mox/MoxString.h"

#include "geometry/zx_line2d.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kTol = 0.0001;
constexpr double kReadTol = 0.000001;

ZxVector2d unit(const ZxPoint2d& a, const ZxPoint2d& b)
{
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    return l > 0 ? ZxVector2d{(b.x - a.x) / l, (b.y - a.y) / l} : ZxVector2d{0, 0};
}

ZxPoint2d add(const ZxPoint2d& p, const ZxVector2d& v, double k)
{
    return {p.x + k * v.x, p.y + k * v.y};
}

ZxVector2d left(const ZxVector2d& v)
{
    return {-v.y, v.x};
}

ZxVector2d turn(const ZxVector2d& v, double a)
{
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

ZxPoint2d foot(const ZxPoint2d& p, const ZxPoint2d& a, const ZxVector2d& d)
{
    const double t = (p.x - a.x) * d.x + (p.y - a.y) * d.y;
    return {a.x + t * d.x, a.y + t * d.y};
}

// The value in the number format: fixed-point with the decimals, trailing
// zeros cut unless fixed, then digit grouping.
std::string format_value(double v, const MoxNumberFormat& f)
{
    char fmt[32];
    std::snprintf(fmt, sizeof fmt, "%%.%dlf", f.decimals < 0 ? 0 : f.decimals);
    std::string out;
    MoxFormatDouble(v, fmt, out, f.fixed == 0, false);
    if (f.grouping == 1) MoxSetThousandsSeparators(out);
    return out;
}

// Width of a text: single-byte and double-byte characters.
double text_width(const std::string& s, double cw, double cs)
{
    int single = 0, doubled = 0;
    for (std::size_t i = 0; i < s.size();) {
        if (MoxSjisCharSize(static_cast<unsigned char>(s[i])) == 2 && i + 1 < s.size()) {
            ++doubled;
            i += 2;
        } else {
            ++single;
            ++i;
        }
    }
    return (single + 2 * doubled) * cw + (single + doubled - 1) * cs;
}

}  // namespace

int CMoxEntManager::AddDimension(int mode, int pen, int textPen, const ZxPoint2d& p1, const ZxPoint2d& p2,
                                 const ZxPoint2d& linePoint, const ZxVector2d& lineDir, const MoxDimStyle& style,
                                 const MoxDimSizes& sizes, const MoxDimTextPlace& place,
                                 const MoxNumberFormat& format, double charWidth, double textHeight,
                                 double charSpacing, double textGap, const MoxDimCounter& counter,
                                 const std::string& text, const std::string& text2, MoxDimResult& result,
                                 ZxPoint2d points[6])
{
    if (std::hypot(p2.x - p1.x, p2.y - p1.y) <= kTol) return 1;
    ZxPoint2d s = p1, e = p2;
    int lineSide = place.lineSide == 1 ? 1 : -1;
    if (mode == 1) {
        s = foot(p1, linePoint, lineDir);
        e = foot(p2, linePoint, lineDir);
        lineSide = -1;
    }
    if (AddDimensionLines(mode, pen, p1, p2, s, e, style, sizes, counter, lineSide, result, points) <= 0) return 1;
    AddDimensionText(textPen, points[0], points[1], place, format, charWidth, textHeight, charSpacing, textGap,
                     counter, text, text2, result);
    return 0;
}

int CMoxEntManager::AddDimensionLines(int mode, int pen, const ZxPoint2d& p1, const ZxPoint2d& p2,
                                      const ZxPoint2d& lineStart, const ZxPoint2d& lineEnd, const MoxDimStyle& style,
                                      const MoxDimSizes& sizes, const MoxDimCounter& counter, int lineSide,
                                      MoxDimResult& result, ZxPoint2d points[6])
{
    for (int i = 0; i < 10; ++i) result.slot[i] = -1;
    for (int i = 0; i < 6; ++i) points[i] = {0, 0};
    const double angle = sizes.arrowAngle * M_PI / 180.0;
    double gap = sizes.gap, over = sizes.overshoot;
    ZxPoint2d ls = lineStart, le = lineEnd;
    if (mode == 0) {
        int status = 0;
        const double dist = (sizes.gap + sizes.rise) * (lineSide == 1 ? -1 : 1);  // positive goes right
        zx_offset_seg2d(p1.x, p1.y, p2.x, p2.y, dist, kTol, &ls.x, &ls.y, &le.x, &le.y, &status);
        if (status != 0) return -1;
        gap *= lineSide;
        over *= lineSide;
    }
    const ZxVector2d d = unit(ls, le);
    const ZxVector2d n = left(d);
    if (mode == 1) {
        int side = 0;
        zx_line_side2d(ls, p1, d, kTol, &side);
        gap *= side;
        over *= side;
    }
    points[0] = foot(p1, ls, d);
    points[1] = foot(p2, ls, d);
    int count = 0;
    const auto line = [&](int slot, int type, const ZxPoint2d& a, const ZxPoint2d& b, int attr) {
        const std::int16_t info[4] = {static_cast<std::int16_t>(type < 0 ? 0 : type), 1, 0, 0};
        const int k = AddLine(pen, info, a, b, 0, counter.base + attr, counter.serial, "", 0, 0);
        if (slot >= 0) result.slot[slot] = k;
        if (k >= 0) ++count;
    };
    if (style.lineType >= 1) line(0, style.lineType - 1, points[0], points[1], 1);
    points[2] = add(p1, n, gap);
    points[3] = add(points[0], n, over);
    if (style.ext1Type >= 1) line(1, style.ext1Type - 1, points[2], points[3], 2);
    points[5] = add(p2, n, gap);
    points[4] = add(points[1], n, over);
    if (style.ext2Type >= 1) line(2, style.ext2Type - 1, points[4], points[5], 3);
    const int marks[2] = {style.startMark, style.endMark};
    for (int end = 0; end < 2; ++end) {
        const int kind = marks[end];
        if (kind == 0) continue;
        const ZxPoint2d at = points[end];
        const ZxVector2d dir = end == 0 ? d : ZxVector2d{-d.x, -d.y};
        const int firstSlot = end == 0 ? 3 : 6;
        const int markType = style.lineType - 1;
        if (kind == 1) {
            const std::int16_t info[4] = {static_cast<std::int16_t>(markType < 0 ? 0 : markType), 1, 0, 0};
            const int k = AddCircle(pen, info, at, sizes.markSize, 0, counter.base + 4, counter.serial, "", 0, 0);
            result.slot[firstSlot] = k;
            if (k >= 0) ++count;
            continue;
        }
        for (int j = 0; j < 2; ++j) {
            const ZxVector2d t = turn(dir, j == end ? angle : -angle);
            line(firstSlot + j, markType, at, add(at, t, sizes.markSize), 4);
            if (kind == 3) break;
        }
    }
    return count;
}

int CMoxEntManager::AddDimensionText(int textPen, const ZxPoint2d& start, const ZxPoint2d& end,
                                     const MoxDimTextPlace& place, const MoxNumberFormat& format, double charWidth,
                                     double textHeight, double charSpacing, double textGap,
                                     const MoxDimCounter& counter, const std::string& text,
                                     const std::string& text2, MoxDimResult& result)
{
    for (int i = 10; i < 15; ++i) result.slot[i] = -1;
    const double L = std::hypot(end.x - start.x, end.y - start.y);
    const std::string value = text.empty() ? format_value(L, format) : text;
    const double W = text_width(value, charWidth, charSpacing);
    const ZxVector2d d = unit(start, end);
    double a = 0, b = 0;
    switch (place.align) {
    case 1: a = -W; b = 0; break;
    case 2: a = L; b = L + W; break;
    case 3: a = 0; b = W; break;
    case 4: a = L - W; b = L; break;
    default: a = (L - W) / 2; b = (L + W) / 2; break;
    }
    ZxPoint2d e0 = add(start, d, a), e1 = add(start, d, b);
    const double angle = std::atan2(e1.y - e0.y, e1.x - e0.x);
    const bool swapped = angle > M_PI / 2 + kReadTol || angle <= -(M_PI / 2 - kReadTol);
    if (swapped) std::swap(e0, e1);
    const ZxVector2d t = unit(e0, e1);
    const ZxVector2d nt = left(t);
    const ZxPoint2d m{(e0.x + e1.x) / 2, (e0.y + e1.y) / 2};
    const int side = swapped ? (place.textSide == 1 ? 2 : 1) : place.textSide;
    const bool above = side == 1;
    const std::int16_t underlineInfo[4] = {0, 0, 0, 0};
    const auto put = [&](const std::string& s, double width, double across, int textSlot, int lineSlot,
                         double underAcross) {
        const ZxPoint2d pos = add(add(m, t, -width / 2), nt, across);
        result.slot[textSlot] = AddString(textPen, 0, textHeight, charWidth, charSpacing, pos, t, 0, s, 0,
                                          counter.base + 51, counter.serial, "", 0, 0, 0);
        if (format.underline == 1) {
            const ZxPoint2d u0 = add(add(m, t, -width / 2), nt, underAcross);
            const ZxPoint2d u1 = add(add(m, t, width / 2), nt, underAcross);
            result.slot[lineSlot] =
                AddLine(textPen, underlineInfo, u0, u1, 0, counter.base + 5, counter.serial, "", 0, 0);
        }
    };
    const double below = -(textHeight + textGap);
    put(value, W, above ? textGap : below, 10, 12, above ? 0.5 * textGap : -(1.5 * textGap + textHeight));
    if (!text2.empty()) {
        const double W2 = text_width(text2, charWidth, charSpacing);
        put(text2, W2, above ? below : textGap, 11, 13, above ? -(1.5 * textGap + textHeight) : 0.5 * textGap);
    }
    return 0;
}

void CMoxEntManager::MakePitchLabels(const MoxNumberFormat& format, const std::string& prefix, double tol,
                                     CMoxGePoint2dArray& points, std::vector<std::string>& labels, int mergeEnds)
{
    labels.clear();
    const int count = points.GetCount();
    if (count < 5) {
        labels.assign(static_cast<std::size_t>(count), std::string());
        return;
    }
    std::vector<ZxPoint2d> pts(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) points.GetAtXY(i, pts[static_cast<std::size_t>(i)].x, pts[static_cast<std::size_t>(i)].y);
    points.RemoveAll();
    const auto keep = [&](int i) {
        const ZxPoint2d& p = pts[static_cast<std::size_t>(i)];
        points.AddXY(p.x, p.y, kTol);
        labels.emplace_back();
    };
    const auto span = [&](int i) {
        const ZxPoint2d& a = pts[static_cast<std::size_t>(i - 1)];
        const ZxPoint2d& b = pts[static_cast<std::size_t>(i)];
        return std::hypot(b.x - a.x, b.y - a.y);
    };
    const int k = 2 - (mergeEnds == 1 ? 1 : 0);
    for (int i = 0; i < k; ++i) keep(i);
    const int e = count - k;
    for (int n = k; n < e; ++n) {
        const double d0 = span(n);
        int j = 0;
        while (n + j + 1 <= e) {
            const double s = span(n + j + 1);
            if (!(d0 >= s - tol && d0 <= s + tol)) break;
            ++j;
        }
        if (j > 0) {
            char buf[512];
            std::snprintf(buf, sizeof buf, "%s%s", prefix.c_str(), format_value(d0, format).c_str());
            labels.back() = buf;
        }
        n += j;
        if (n != e) keep(n);
    }
    for (int i = e; i < count; ++i) keep(i);
}

bool CMoxEntManager::AddChainDimension(int mode, int pen, int textPen, const ZxPoint2d& linePoint,
                                       const ZxVector2d& lineDir, const MoxDimStyle& style, const MoxDimSizes& sizes,
                                       MoxDimTextPlace place, const MoxNumberFormat& format, int alternate,
                                       double charWidth, double textHeight, double charSpacing, double textGap,
                                       MoxDimCounter& counter, CMoxGePoint2dArray& points, const std::string& prefix,
                                       double tol, int mergeEnds)
{
    if (points.GetCount() < 2) return true;
    std::vector<std::string> labels;
    if (!prefix.empty()) MakePitchLabels(format, prefix, tol, points, labels, mergeEnds);
    const int count = points.GetCount();
    std::string second;
    for (int i = 0; i + 1 < count; ++i) {
        if (count > 2) place.align = i == 0 ? 1 : (i == count - 2 ? 2 : 0);
        if (static_cast<std::size_t>(i) < labels.size()) second = labels[static_cast<std::size_t>(i)];
        ZxPoint2d a{}, b{};
        points.GetAtXY(i, a.x, a.y);
        points.GetAtXY(i + 1, b.x, b.y);
        MoxDimResult result{};
        ZxPoint2d dims[6];
        AddDimension(mode, pen, textPen, a, b, linePoint, lineDir, style, sizes, place, format, charWidth,
                     textHeight, charSpacing, textGap, counter, "", second, result, dims);
        ++counter.serial;
        if (alternate == 1) place.textSide = place.textSide == 1 ? 2 : 1;
    }
    return false;
}

#include "mox/MoxTextLayout.h"

#include "geometry/zx_circle.h"
#include "geometry/zx_drawing2d.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_polygon.h"
#include "geometry/zx_vector.h"
#include "mox/MoxString.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <numbers>

namespace cp = qor::cp932;

namespace {

// Points closer than this are one point for the base line of a text.
constexpr double kTextPointTol = 0.0001;
// A frame narrower than this is no frame.
constexpr double kTextWidthTol = 0.0001;
// Longest filter text MoxGetFilterExtensions looks at.
constexpr std::size_t kFilterMax = 1023;

// The first position of any single-byte character of `set` in the text, at
// a character boundary.
std::size_t find_any(std::string_view text, std::string_view set)
{
    for (std::size_t i = 0; i < text.size(); i += cp::char_len(text, i)) {
        if (cp::char_len(text, i) == 1 && set.find(text[i]) != std::string_view::npos) return i;
    }
    return std::string_view::npos;
}

}  // namespace

// ---- String routines --------------------------------------------------------------

int MoxExpandNumberRange(std::string_view text, std::string_view separator, int low, int high,
                         std::vector<std::string>& out)
{
    std::vector<std::string> pieces;
    const int n = MoxSplitString(text, separator, pieces);
    if (n == 0 || n >= 3) return 0;
    for (const std::string& p : pieces)
        if (!MoxIsNumericText(p, 1, 0)) return 0;

    out.clear();
    const std::size_t at = find_any(text, separator);
    if (at == std::string_view::npos) {
        low = high = ToInteger(pieces[0]);
    } else if (at == 0) {
        if (n > 1) high = ToInteger(pieces[1]);
    } else if (at + 1 == text.size()) {
        low = ToInteger(pieces[0]);
    } else {
        low = ToInteger(pieces[0]);
        high = n > 1 ? ToInteger(pieces[1]) : high;
    }
    // Counted in 64 bits, so that a range ending at the largest int ends.
    for (long long v = low; v <= high; ++v) out.push_back(std::to_string(v));
    return static_cast<int>(out.size());
}

bool MoxGetKeyValue(std::string_view line, std::string_view key, std::string& value)
{
    if (line.size() < key.size() + 1 || line.substr(0, key.size()) != key || line[key.size()] != '=') return false;
    std::string_view v = line.substr(key.size() + 1);
    if (!v.empty() && v.front() == '"') v.remove_prefix(1);
    // A final quote is a character of its own: it is never a trail byte.
    if (!v.empty() && v.back() == '"' && !cp::is_trail_at(v, v.size() - 1)) v.remove_suffix(1);
    value.assign(v);
    return true;
}

void MoxGetFilterExtensions(std::string_view filter, std::vector<std::string>& out)
{
    const std::string_view f = filter.substr(0, cp::cut_length(filter, kFilterMax));
    std::size_t pos = 0;
    for (;;) {
        const std::size_t star = cp::find(f, "*.", pos);
        if (star == std::string_view::npos) return;
        const std::size_t dot = star + 1;
        std::size_t end = cp::find_char(f, ';', dot);
        if (end == std::string_view::npos) end = cp::find_char(f, ')', dot);
        if (end == std::string_view::npos) return;
        out.emplace_back(f.substr(dot, end - dot));
        pos = end + 1;
    }
}

// ---- Text geometry ---------------------------------------------------------------

void MoxTextWidth(std::string_view text, double w, double s, double& width)
{
    std::vector<int> kinds;
    std::vector<std::string> runs;
    MoxSplitCharRuns(text, kinds, runs);
    double singles = 0.0;
    double doubles = 0.0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (kinds[i] == 2) doubles += static_cast<double>(runs[i].size() / 2);
        else singles += static_cast<double>(runs[i].size());
    }
    width = (singles + 2.0 * doubles) * w + (singles + doubles - 1.0) * s;
}

int MoxTextFrame(double H, double w, double s, const ZxPoint2d& base, const ZxVector2d& dir,
                 std::string_view text, ZxPoint2d out[5], const char* separator, double L)
{
    const std::string_view sep = separator ? separator : "";
    std::size_t lines = 1;
    std::size_t longest = 0;
    if (sep.empty()) {
        longest = text.size();
    } else {
        std::size_t start = 0;
        for (;;) {
            const std::size_t at = cp::find(text, sep, start);
            const std::size_t end = at == std::string_view::npos ? text.size() : at;
            longest = std::max(longest, end - start);
            if (at == std::string_view::npos) break;
            ++lines;
            start = at + sep.size();
        }
    }
    const double m = static_cast<double>(lines);
    const double n = static_cast<double>(longest);
    const double height = (m - 1.0) * L + m * H;
    if (longest == 0) return 0;
    const double width = (n - 1.0) * s + n * w;
    if (std::fabs(width) <= kTextWidthTol) return 0;

    ZxPoint2d p[5];
    p[0] = base;
    zx_move_point2d(p[0], dir, 1, 0.0, height, &p[1]);
    zx_move_point2d(p[1], dir, 1, width, 0.0, &p[2]);
    zx_move_point2d(p[2], dir, 1, 0.0, -height, &p[3]);
    p[4] = p[0];
    for (int i = 0; i < 5; ++i) out[i] = p[i];
    return 1;
}

void MoxTextOffsetPoint(int valign, int halign, int inverse, const ZxPoint2d& point, const ZxVector2d& dir,
                        double H, double W, ZxPoint2d& out)
{
    double a = halign == 0 ? 0.0 : halign == 1 ? W / 2.0 : W;
    double c = valign == 0 ? 0.0 : valign == 1 ? H / 2.0 : H;
    if (inverse == 1) {
        a = -a;
        c = -c;
    }
    zx_move_point2d(point, dir, 1, a, c, &out);
}

void MoxTextAnchorPoint(bool inverse, int halign, int valign, const ZxPoint2d& point, const ZxVector2d& dir,
                        double H, double w, double s, std::string_view text, ZxPoint2d& out)
{
    double width = 0.0;
    MoxTextWidth(text, w, s, width);
    MoxTextOffsetPoint(valign, halign, inverse ? 1 : 0, point, dir, H, width, out);
}

int MoxAlignCode(int toParts, int& row, int& column, int& code)
{
    if (toParts != 0) {
        if (code < 0 || code > 8) return 1;
        row = code / 3;
        column = code % 3;
        return 0;
    }
    if (row < 0 || row > 2 || column < 0 || column > 2) return 1;
    code = 3 * row + column;
    return 0;
}

int MoxTextBaseOrder(bool order, const ZxPoint2d& p, const ZxPoint2d& q, ZxPoint2d& first, ZxPoint2d& second,
                     ZxVector2d& dir, int& code)
{
    double dist = 0.0;
    int same = 0;
    zx_dist2d_tol(p.x, p.y, q.x, q.y, kTextPointTol, &dist, &same);
    if (same != 0) return 1;
    const bool leftward = zx_reading_direction2d(p, q) == -1;
    const ZxPoint2d a = p;
    const ZxPoint2d b = q;
    if (leftward && order) {
        first = b;
        second = a;
        code = 2;
    } else {
        first = a;
        second = b;
        code = 1;
    }
    ZxVector2d u{};
    zx_unit_vector2d(first, second, &u);
    dir = u;
    return leftward ? -1 : 0;
}

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The angle of c -> p from +x, 0 .. 2 pi.
double angle_of(const ZxPoint2d& c, const ZxPoint2d& p)
{
    double a = 0.0;
    zx_signed_angle2d({1.0, 0.0}, {p.x - c.x, p.y - c.y}, &a);
    return a < 0.0 ? a + kTwoPi : a;
}

// The box as a closed clockwise polygon, the radius and the arc's angles.
struct ArcInBox {
    ZxPoint2d poly[5];
    double r;
    double start;
    double end;
    int relation;  // of the kernel: 1 inside, 4 crossing
};

ArcInBox relate(bool isArc, const ZxPoint2d& c, const ZxPoint2d& s, const ZxPoint2d& e, const MoxBox2d& box,
                double tol)
{
    ArcInBox a{{{box.x1, box.y1}, {box.x1, box.y2}, {box.x2, box.y2}, {box.x2, box.y1}, {box.x1, box.y1}},
               0.0, 0.0, 0.0, 0};
    zx_point_dist2d(c, s, &a.r);
    if (isArc) {
        a.start = angle_of(c, s);
        a.end = angle_of(c, e);
        a.relation = zx_arc_polygon_relation2d(5, a.poly, a.r, a.start, a.end, c, tol);
    } else {
        a.relation = zx_circle_polygon_relation2d(5, a.poly, a.r, c, tol, nullptr);
    }
    return a;
}

}  // namespace

int MoxArcBoxRelation(bool isArc, const ZxPoint2d& c, const ZxPoint2d& s, const ZxPoint2d& e, const MoxBox2d& box,
                      double tol)
{
    const int rel = relate(isArc, c, s, e, box, tol).relation;
    return rel == 1 ? 1 : rel == 4 ? 2 : 0;
}

int MoxClipArcToBox(bool isArc, const ZxPoint2d& c, const ZxPoint2d& s, const ZxPoint2d& e, const MoxBox2d& box,
                    double tol, std::vector<ZxPoint2d>& centres, std::vector<ZxPoint2d>& starts,
                    std::vector<ZxPoint2d>& ends, int& count)
{
    count = 0;
    centres.clear();
    starts.clear();
    ends.clear();
    const ArcInBox a = relate(isArc, c, s, e, box, tol);
    if (a.relation == 1) {
        centres.push_back(c);
        starts.push_back(s);
        ends.push_back(e);
        count = 1;
        return 2;
    }
    if (a.relation != 4) return 1;

    // The crossings with the box's edges, each once.
    std::vector<ZxPoint2d> cross;
    for (int k = 0; k < 4; ++k) {
        const ZxPoint2d& p1 = a.poly[k];
        const ZxPoint2d& p2 = a.poly[k + 1];
        ZxPoint2d pts[2] = {};
        int n = isArc ? zx_line_arc_intersect2d(p1, p2, a.r, a.start, a.end, c, tol, pts) - 1
                      : zxa602(p1, p2, a.r, c, tol, pts);
        n = std::clamp(n, 0, 2);
        for (int i = 0; i < n; ++i) {
            int on = 0;
            zx_point_on_seg2d(pts[i].x, pts[i].y, p1.x, p1.y, p2.x, p2.y, tol, &on);
            if (on == 0) continue;
            bool known = false;
            for (const ZxPoint2d& q : cross) {
                double d = 0.0;
                int same = 0;
                zx_dist2d_tol(q.x, q.y, pts[i].x, pts[i].y, tol, &d, &same);
                known = known || same != 0;
            }
            if (!known) cross.push_back(pts[i]);
        }
    }

    // In the order met going round from s (exchange sort on the angle at c).
    std::vector<double> key(cross.size());
    for (std::size_t i = 0; i < cross.size(); ++i) {
        double deg = 0.0;
        double deg360 = 0.0;
        int status = 0;
        zxa206(s.x, s.y, c.x, c.y, cross[i].x, cross[i].y, tol, &deg, &deg360, &status);
        key[i] = deg360;
    }
    for (std::size_t i = 0; i + 1 < cross.size(); ++i) {
        for (std::size_t j = i + 1; j < cross.size(); ++j) {
            if (key[j] < key[i]) {
                std::swap(key[i], key[j]);
                std::swap(cross[i], cross[j]);
            }
        }
    }

    std::vector<ZxPoint2d> breaks;
    if (isArc) breaks.push_back(s);
    breaks.insert(breaks.end(), cross.begin(), cross.end());
    if (isArc) breaks.push_back(e);
    else if (!cross.empty()) breaks.push_back(cross.front());

    // A piece between two break points is kept when its middle lies inside.
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const ZxPoint2d& b0 = breaks[i];
        const ZxPoint2d& b1 = breaks[i + 1];
        double d = 0.0;
        zx_signed_angle2d({b0.x - c.x, b0.y - c.y}, {b1.x - c.x, b1.y - c.y}, &d);
        if (d < 0.0) d += kTwoPi;
        ZxVector2d mid{};
        zx_turn_vector2d({b0.x - c.x, b0.y - c.y}, d / 2.0, &mid);
        int where = 0;
        zx_point_in_polygon2d(1, 5, a.poly, c.x + mid.x, c.y + mid.y, tol, &where);
        if (where == kZxPipRight) {
            centres.push_back(c);
            starts.push_back(b0);
            ends.push_back(b1);
            ++count;
        }
    }
    return 0;
}

// ---- Characters ---------------------------------------------------------------------

void MoxSplitCharRuns(std::string_view text, std::vector<int>& kinds, std::vector<std::string>& runs)
{
    kinds.clear();
    runs.clear();
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = cp::char_len(text, i);
        const int kind = static_cast<int>(n);
        if (kinds.empty() || kinds.back() != kind) {
            kinds.push_back(kind);
            runs.emplace_back();
        }
        runs.back().append(text.substr(i, n));
        i += n;
    }
}

void MoxSjisToJis(unsigned char& first, unsigned char& second)
{
    if (first == 0xFA && (second == 0x56 || second == 0x57)) {
        second = second == 0x56 ? 0x47 : 0x49;
        first = 0x21;
        return;
    }
    unsigned b1 = first;
    unsigned b2 = second;
    if (b2 >= 0x80) b2 -= 1;
    if (b1 >= 0xA0) b1 -= 0x40;
    b1 = (2 * b1 + 0x7F) & 0xFF;
    if (b2 > 0x9D) {
        b2 -= 0x5E;
        b1 += 1;
    }
    first = static_cast<unsigned char>((b1 - 0x60) & 0xFF);
    second = static_cast<unsigned char>((b2 - 0x1F) & 0xFF);
}

namespace {

// Full-width forms of the ASCII punctuation.
struct FullWidth {
    unsigned char code;
    unsigned short sjis;
};
constexpr FullWidth kPunct[] = {
    {0x21, 0x8149}, {0x22, 0xFA57}, {0x23, 0x8194}, {0x24, 0x8190}, {0x25, 0x8193}, {0x26, 0x8195},
    {0x27, 0xFA56}, {0x28, 0x8169}, {0x29, 0x816A}, {0x2A, 0x8196}, {0x2B, 0x817B}, {0x2C, 0x8143},
    {0x2D, 0x817C}, {0x2E, 0x8144}, {0x2F, 0x815E}, {0x3A, 0x8146}, {0x3B, 0x8147}, {0x3C, 0x8183},
    {0x3D, 0x8181}, {0x3E, 0x8184}, {0x3F, 0x8148}, {0x40, 0x8197}, {0x5B, 0x816D}, {0x5C, 0x818F},
    {0x5D, 0x816E}, {0x5E, 0x814F}, {0x5F, 0x8151}, {0x60, 0x814D}, {0x7B, 0x816F}, {0x7C, 0x8162},
    {0x7D, 0x8170}, {0x7E, 0x8150},
};

// Half-width katakana 0xA1 to 0xDF.
constexpr unsigned short kKana[] = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348,  // A1-AB
    0x8383, 0x8385, 0x8387, 0x8362, 0x815B,                                                  // AC-B0
    0x8341, 0x8343, 0x8345, 0x8347, 0x8349,                                                  // ｱ-ｵ
    0x834A, 0x834C, 0x834E, 0x8350, 0x8352,                                                  // ｶ-ｺ
    0x8354, 0x8356, 0x8358, 0x835A, 0x835C,                                                  // ｻ-ｿ
    0x835E, 0x8360, 0x8363, 0x8365, 0x8367,                                                  // ﾀ-ﾄ
    0x8369, 0x836A, 0x836B, 0x836C, 0x836D,                                                  // ﾅ-ﾉ
    0x836E, 0x8371, 0x8374, 0x8377, 0x837A,                                                  // ﾊ-ﾎ
    0x837D, 0x837E, 0x8380, 0x8381, 0x8382,                                                  // ﾏ-ﾓ
    0x8384, 0x8386, 0x8388,                                                                  // ﾔ-ﾖ
    0x8389, 0x838A, 0x838B, 0x838C, 0x838D,                                                  // ﾗ-ﾛ
    0x838F, 0x8393,                                                                          // ﾜ, ﾝ
    0x814A, 0x814B,                                                                          // ﾞ, ﾟ
};
static_assert(std::size(kKana) == 0xDF - 0xA1 + 1);

}  // namespace

int MoxToFullWidth(unsigned char code, unsigned char out[2])
{
    unsigned v = 0;
    if (code < 0x20 || code > 0xDF) return 1;
    if (code == 0x20 || (code >= 0x7F && code <= 0xA0)) v = 0x8140;
    else if (code >= '0' && code <= '9') v = 0x824F + (code - '0');
    else if (code >= 'A' && code <= 'Z') v = 0x8260 + (code - 'A');
    else if (code >= 'a' && code <= 'z') v = 0x8281 + (code - 'a');
    else if (code >= 0xA1) v = kKana[code - 0xA1];
    else {
        for (const FullWidth& f : kPunct)
            if (f.code == code) v = f.sjis;
    }
    out[0] = static_cast<unsigned char>(v >> 8);
    out[1] = static_cast<unsigned char>(v & 0xFF);
    return 0;
}

#include "mox/MoxJointFigure.h"

#include "geometry/zx_clip.h"
#include "geometry/zx_line2d.h"
#include "mox/CMoxEntManager.h"

#include <algorithm>
#include <cstdio>

#include <cmath>

namespace {

constexpr double kTol = 0.0001;
// Length of the joint line that the member end faces are measured on.
constexpr double kJointLineLength = 500;

bool one_of(int v, std::initializer_list<int> list)
{
    for (int x : list)
        if (v == x) return true;
    return false;
}

// The point a along the unit direction u and n along its left normal from p.
ZxPoint2d at(const ZxPoint2d& p, const ZxVector2d& u, double a, double n)
{
    return {p.x + a * u.x - n * u.y, p.y + a * u.y + n * u.x};
}

void add_line(CMoxEntManager& m, const MoxJointFigureSettings& s, const ZxPoint2d& a, const ZxPoint2d& b)
{
    m.AddLine(s.pen, s.lineType, a, b, 0, s.sysatr1, s.sysatr2, "", 0, 0);
}

// Foot of p on the line through a and b; false when a and b coincide.
bool project(const ZxPoint2d& a, const ZxPoint2d& b, const ZxPoint2d& p, ZxPoint2d& foot)
{
    double dist = 0;
    int degenerate = 1, position = 0;
    zx_project_on_seg2d(a.x, a.y, b.x, b.y, p.x, p.y, kTol, &dist, &foot.x, &foot.y, &degenerate, &position);
    return degenerate == 0;
}

// The segment between the feet of A and B on the joint line through the
// centre across the direction, offset by +gap/2 and -gap/2 (faces[0], [1]).
bool joint_faces(const ZxPoint2d& centre, const ZxVector2d& direction, const ZxPoint2d& a, const ZxPoint2d& b,
                 double gap, ZxSeg2d faces[2])
{
    const ZxPoint2d far = at(centre, direction, 0, kJointLineLength);
    ZxPoint2d fa{}, fb{};
    if (!project(centre, far, a, fa) || !project(centre, far, b, fb)) return false;
    int i = 0;
    for (double d : {gap / 2, -gap / 2}) {
        int status = 0;
        ZxSeg2d& f = faces[i++];
        zx_offset_seg2d(fa.x, fa.y, fb.x, fb.y, d, kTol, &f.p1.x, &f.p1.y, &f.p2.x, &f.p2.y, &status);
        if (status != 0) return false;
    }
    return true;
}

// The column code: columns (0 counts as 1), staggered from 10 on with the
// stagger kind in the units.
struct Columns {
    int count;
    bool staggered;
    int kind;
};

Columns columns_of(int code)
{
    if (code == 0) code = 1;
    if (code < 10) return {code, false, 0};
    return {code / 10, true, code % 10};
}

void bolt_mark(CMoxEntManager& m, const MoxJointFigureSettings& s, int kind, const ZxPoint2d& p, bool special)
{
    if (special)
        m.AddMarkerUp(kind, p, s.boltMarkSizes, s.pen, 2, 1, 0, 0, "");
    else
        m.AddMarkerPen(s.pen, kind, p, s.boltMarkSizes, 0, 0, "");
}

void bolt_number(CMoxEntManager& m, const MoxJointFigureSettings& s, const ZxPoint2d& p, int number,
                 const ZxVector2d& dir)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    m.AddString(s.pen, 0, s.textHeight, s.charWidth, s.charSpacing, p, dir, 0, text, 0, s.sysatr1, s.sysatr2, "", 0,
                0, 0);
}

bool listed(const std::vector<int>& numbers, int n)
{
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

}  // namespace

// ------------------------------------------------------------ records ---

MoxPendingDimension::MoxPendingDimension() : points{CMoxGePoint2dArray(true), CMoxGePoint2dArray(true)} {}

void MoxPendingDimension::Clear()
{
    points[0].RemoveAll();
    points[1].RemoveAll();
    row = 0;
    direction = {0, 0};
    base = {0, 0};
}

void GetFlangeThickness(const CMoxEntManager&, const MoxJointFigureData& data, const MoxJointFigureSettings& settings,
                        double& outer, double& inner, double& flange)
{
    outer = data.outerThickness;
    inner = data.innerThickness;
    const int shape = settings.sectionShape;
    if (one_of(shape, {1, 2, 3, 4, 7, 10, 11, 12, 13, 29, 41}))
        flange = settings.section[3];
    else if (one_of(shape, {5, 8, 9, 30}))
        flange = settings.section[2];
    else if (shape == 6)
        flange = settings.section[1];
    else
        flange = 0;
}

double GetWebBoltShift(const CMoxEntManager&, const MoxJointFigureData& data, const MoxJointFigureSettings& settings,
                       int side)
{
    if (settings.sideSelection == -1) return 0;
    const bool second = settings.sideSelection == 0 && side == 1;
    const MoxJointBoltGroup& g = second ? data.webBolts2 : data.webBolts1;
    const double L = second ? data.web2Length : data.webLength;
    const double e = second ? data.webShift2 : data.webShift1;
    const int code = g.columns == 0 ? 1 : g.columns;
    int n = g.count / 2;
    n = code >= 10 ? n / (code / 10) + 1 : n / code;
    const double shift = settings.section[0] / 2 - L / 2 + (L - (n - 1) * g.pitch) / 2 - e;
    if (side == 0) return shift;
    if (side == 1) return -shift;
    return 0;
}

// ------------------------------------------------------ member ends ---

void AddFlangeEndWithScallop(CMoxEntManager& m, int side, const ZxPoint2d& base, const double section[4],
                             const double scallop[4], double length, const ZxVector2d& direction,
                             const int codes[2], int pen, const std::int16_t lineType[4], int sysatr1, int sysatr2,
                             ZxPoint2d& out)
{
    const auto line = [&](const ZxPoint2d& a, const ZxPoint2d& b) {
        m.AddLine(pen, lineType, a, b, 0, sysatr1, sysatr2, "", 0, 0);
    };
    const int code = codes[side == 0 ? 0 : 1];
    const double h = (direction.x < -kTol || direction.y < -kTol) ? -1 : 1;
    const double s = (code == 2 || code == 3) ? 0 : scallop[0];
    const double d1 = section[0], t2 = section[3];
    // Along and across positions in the frame of the base point and the direction.
    const double outerAlong = side == 0 ? 2 * s : s;
    const double outerAcross = side == 0 ? d1 / 2 * h : -d1 / 2 * h;
    const ZxPoint2d outerStart = at(base, direction, outerAlong, outerAcross);
    line(outerStart, at(outerStart, direction, length, 0));
    const double innerAcross = side == 0 ? outerAcross - t2 * h : outerAcross + t2 * h;
    if (code != 3) {
        const double innerAlong = side == 0 ? outerAlong - s : outerAlong + s;
        const ZxPoint2d innerStart = at(base, direction, innerAlong, innerAcross);
        line(innerStart, at(base, direction, outerAlong + length, innerAcross));
        line(innerStart, outerStart);
    }
    const ZxPoint2d foot = at(base, direction, 0, innerAcross);
    out = foot;
    if (code == 2 || code == 3) return;
    // The weld access hole: a quarter arc from r2 along the direction to r2
    // across towards the axis.
    const double r2 = scallop[1];
    const double towardsAxis = innerAcross > 0 ? -1 : 1;
    const ZxPoint2d p = at(foot, direction, r2, 0);
    const ZxPoint2d q = at(foot, direction, 0, towardsAxis * r2);
    const double cross = (p.x - foot.x) * (q.y - foot.y) - (p.y - foot.y) * (q.x - foot.x);
    if (cross > 0)
        m.AddArc(pen, lineType, foot, p, q, 0, sysatr1, sysatr2, "", 0, 0);
    else
        m.AddArc(pen, lineType, foot, q, p, 0, sysatr1, sysatr2, "", 0, 0);
    out = q;
}

void CMoxEntManager::AddBeamEndFlanges(const double section[4], const double scallop[4], double length,
                                       const ZxVector2d& direction, const int codes[2], int pen,
                                       const std::int16_t lineType[4], int sysatr1, int sysatr2, ZxPoint2d out[2])
{
    for (int side = 0; side < 2; ++side)
        if (codes[side] > 0)
            AddFlangeEndWithScallop(*this, side, {0, 0}, section, scallop, length, direction, codes, pen, lineType,
                                    sysatr1, sysatr2, out[side]);
}

void AddFlangeSplicePlates(CMoxEntManager& m, int side, const ZxPoint2d& point, const ZxVector2d& direction,
                           const MoxJointFigureData& data, const MoxJointFigureSettings& settings, ZxPoint2d& out,
                           double& halfLength)
{
    if (data.outerThickness <= kTol || data.flangeCode[side == 0 ? 0 : 1] != 0) return;
    MoxJointFigureSettings st = settings;
    st.lineType[0] = 0;
    double outer = 0, inner = 0, flange = 0;
    GetFlangeThickness(m, data, settings, outer, inner, flange);
    const double s = side == 0 ? 1 : -1;
    const double face = settings.section[0] / 2;
    const auto rect = [&](double halfLen, double from, double to) {
        const ZxPoint2d c[4] = {at(point, direction, -halfLen, s * from), at(point, direction, halfLen, s * from),
                                at(point, direction, halfLen, s * to), at(point, direction, -halfLen, s * to)};
        for (int i = 0; i < 4; ++i) add_line(m, st, c[i], c[(i + 1) % 4]);
        return c[0];
    };
    out = rect(data.outerLength / 2, face, face + outer);
    rect(data.innerLength / 2, face - flange, face - flange - inner);
    if (data.outerLength < data.webWidth - kTol) {
        for (double across : {face, face - flange})
            add_line(m, st, at(point, direction, -data.webWidth / 2, s * across),
                     at(point, direction, data.webWidth / 2, s * across));
        halfLength = 0;
    } else {
        halfLength = data.outerLength / 2;
    }
}

// ---------------------------------------------------------- joint gap ---

int CMoxEntManager::AddJointGapLines(const ZxPoint2d& centre, const ZxVector2d& direction, const ZxPoint2d& a,
                                     const ZxPoint2d& b, const ZxPoint2d outline[5], const MoxJointFigureData& data,
                                     const MoxJointFigureSettings& settings)
{
    ZxSeg2d faces[2];
    if (!joint_faces(centre, direction, a, b, data.gap, faces)) return 1;
    for (const ZxSeg2d& f : faces) {
        ZxSeg2d pieces[16];
        int codes[16] = {};
        int mode = kZxOrientUnknown, count = 16, status = 0;
        zxc402(0, 5, outline, f.p1.x, f.p1.y, f.p2.x, f.p2.y, kTol, &mode, &count, pieces, codes, &status);
        if (status != 0 && status != 1) {
            count = 1;
            pieces[0] = f;
            codes[0] = kZxPieceOnEdge;
        }
        const int inside = mode == kZxOrientCcw ? kZxPieceLeft : kZxPieceRight;
        for (int i = 0; i < count && i < 16; ++i) {
            std::int16_t info[4] = {static_cast<std::int16_t>(codes[i] == inside ? 1 : 0), settings.lineType[1],
                                    settings.lineType[2], settings.lineType[3]};
            AddLine(settings.pen, info, pieces[i].p1, pieces[i].p2, 0, settings.sysatr1, settings.sysatr2, "", 0, 0);
        }
    }
    return 0;
}

int AddBeamEndLines(CMoxEntManager& m, const int codes[2], const ZxPoint2d& centre, const ZxVector2d& direction,
                    const ZxPoint2d& a, const ZxPoint2d& b, const MoxJointFigureData& data,
                    MoxJointFigureSettings& settings, ZxPoint2d out[2])
{
    const auto zero = [](const ZxPoint2d& p) { return std::fabs(p.x) <= kTol && std::fabs(p.y) <= kTol; };
    if (zero(a) && zero(b)) return 0;
    ZxSeg2d faces[2];
    if (!joint_faces(centre, direction, a, b, data.gap, faces)) return 1;
    out[0] = faces[0].p1;
    out[1] = faces[1].p1;
    if (codes[0] != 0 && codes[1] != 0) return -1;
    double outer = 0, inner = 0, f = 0;
    GetFlangeThickness(m, data, settings, outer, inner, f);
    std::int16_t solid[4] = {0, settings.lineType[1], settings.lineType[2], settings.lineType[3]};
    const auto unit = [](const ZxPoint2d& p, const ZxPoint2d& q) {
        const double l = std::hypot(q.x - p.x, q.y - p.y);
        return l > 0 ? ZxVector2d{(q.x - p.x) / l, (q.y - p.y) / l} : ZxVector2d{0, 0};
    };
    const ZxVector2d u = unit(faces[0].p1, faces[0].p2);
    for (const ZxSeg2d& face : faces) {
        if (codes[0] == 0)
            m.AddLine(settings.pen, solid, face.p1, at(face.p1, u, f, 0), 0, settings.sysatr1, settings.sysatr2, "",
                      0, 0);
        if (codes[1] == 0)
            m.AddLine(settings.pen, solid, face.p2, at(face.p2, u, -f, 0), 0, settings.sysatr1, settings.sysatr2, "",
                      0, 0);
    }
    // The faces less the flanges and the inner plates, on the joint line.
    const ZxPoint2d far = at(centre, direction, 0, kJointLineLength);
    ZxPoint2d fa{}, fb{};
    project(centre, far, a, fa);
    project(centre, far, b, fb);
    const ZxVector2d v = unit(fa, fb);
    if (codes[0] == 0) fa = at(fa, v, f + inner, 0);
    if (codes[1] == 0) fb = at(fb, v, -(f + inner), 0);
    const ZxPoint2d* p = settings.refPoints;
    const ZxPoint2d outline[5] = {p[0], p[1], p[2], p[3], p[0]};
    return m.AddJointGapLines(centre, direction, fa, fb, outline, data, settings);
}

// -------------------------------------------------------- chains, bolts ---

void CMoxEntManager::AddJointChainDimension(CMoxGePoint2dArray& points, const MoxJointFigureSettings& s, int row,
                                            int line, bool mergeEnds)
{
    const int l = line == 0 ? 0 : 1;
    const double base[2] = {s.dimBase[l].x, s.dimBase[l].y};
    const double dir[2] = {s.dimDir[l].x, s.dimDir[l].y};
    points.ProjectOntoLine(base, dir, true);
    const MoxDimStyle style{1, 1, 1, 1, 1};
    const MoxDimSizes sizes{s.extensionGap, s.dimRowDistance - row * s.dimRowStep, 10, 0, s.dotRadius, 0};
    const MoxDimTextPlace place{1, 1, 0};
    const MoxNumberFormat format{0, 1, 0, 0};
    MoxDimCounter counter{3100, 0};
    AddChainDimension(0, s.dimPen, s.textPen, s.dimBase[l], s.dimDir[l], style, sizes, place, format,
                      points.GetCount() >= 4 ? 1 : 0, s.charWidth, s.textHeight, s.charSpacing, s.textGap, counter,
                      points, "@", kTol, mergeEnds ? 1 : 0);
}

void AddFlangeBoltPattern(CMoxEntManager& m, const MoxJointFigureData& data, const MoxJointFigureSettings& s)
{
    const MoxJointBoltGroup& g = data.flangeBolts;
    const Columns cols = columns_of(g.columns);
    const int n = g.count / 4;
    const double step = cols.staggered ? 2 * g.staggerPitch : g.pitch;
    const double x0 = (s.refPoints[0].x + s.refPoints[1].x) / 2;
    CMoxGePoint2dArray a1(true), a2(true);
    for (int f = 0; f < 2; ++f) {
        const double sign = f == 0 ? -1 : 1;
        const double yf = f == 0 ? s.refPoints[0].y : s.refPoints[2].y;
        for (int t = 0; t < cols.count; ++t) {
            int bolts = n / cols.count;
            double shift = 0;
            if (cols.staggered) {
                const bool odd = t % 2 == 1;
                const bool evenCount = cols.count % 2 == 0;
                // Kind 1 shifts the odd columns of an odd count and the even
                // columns of an even count; kind 2 the others.
                bool shifted = evenCount ? !odd : odd;
                if (cols.kind == 2) shifted = !shifted;
                if (shifted)
                    shift = g.staggerPitch;
                else if (n % cols.count != 0)
                    ++bolts;
            }
            for (double v : {1.0, -1.0}) {
                const double x = x0 + sign * v * (g.gauge1 / 2 + t * g.gauge2);
                for (int k = 0; k < bolts; ++k) {
                    const ZxPoint2d p{x, yf + sign * (shift + g.edge + k * step)};
                    bolt_mark(m, s, g.markKind, p, false);
                    if (f == 0) {
                        a1.AddXY(p.x, p.y, kTol);
                        a2.AddXY(p.x, p.y, kTol);
                    }
                }
            }
        }
    }
    a1.AddXY(s.refPoints[0].x, s.refPoints[0].y, kTol);
    a1.AddXY(s.refPoints[1].x, s.refPoints[1].y, kTol);
    m.AddJointChainDimension(a1, s, 2, 0, false);
    a2.AddXY(s.refPoints[0].x, s.refPoints[0].y, kTol);
    a2.AddXY(s.refPoints[3].x, s.refPoints[3].y, kTol);
    for (const ZxPoint2d& p : s.extraPoints) a2.AddXY(p.x, p.y, kTol);
    m.AddJointChainDimension(a2, s, 2, 1, false);
}

void CMoxEntManager::AddPlateBoltPattern(const MoxJointBoltGroup& g, const MoxJointFigureSettings& s)
{
    const Columns cols = columns_of(g.columns);
    const int columns = cols.staggered ? 2 : cols.count;
    const int n = g.count / 2;
    const double step = cols.staggered ? 2 * g.staggerPitch : g.pitch;
    const double x0 = (s.refPoints[0].x + s.refPoints[1].x) / 2;
    CMoxGePoint2dArray a1(true), a2(true);
    for (int t = 0; t < columns; ++t) {
        int bolts = n / columns;
        double shift = 0;
        if (cols.staggered) {
            bolts = n / 2;
            const bool shifted = (cols.kind == 1 && t == 0) || (cols.kind == 2 && t == 1);
            if (shifted)
                shift = g.staggerPitch;
            else if (n % 2 == 1)
                ++bolts;
        }
        for (double v : {1.0, -1.0}) {
            const double x = x0 - v * (t * g.gauge2 + g.gauge1 / 2);
            for (int k = 0; k < bolts; ++k) {
                const ZxPoint2d p{x, s.refPoints[0].y - g.offset - (shift + g.edge + k * step)};
                bolt_mark(*this, s, g.markKind, p, false);
                a1.AddXY(p.x, p.y, kTol);
                a2.AddXY(p.x, p.y, kTol);
            }
        }
    }
    a1.AddXY(s.refPoints[0].x, s.refPoints[0].y, kTol);
    a1.AddXY(s.refPoints[1].x, s.refPoints[1].y, kTol);
    AddJointChainDimension(a1, s, 2, 0, true);
    a2.AddXY(s.refPoints[0].x, s.refPoints[0].y, kTol);
    for (const ZxPoint2d& p : s.extraPoints) a2.AddXY(p.x, p.y, kTol);
    a2.AddXY(s.refPoints[0].x, s.refPoints[0].y - g.offset, kTol);
    AddJointChainDimension(a2, s, 2, 1, true);
}

void AddWebBoltPattern(CMoxEntManager& m, const MoxJointFigureData& data, const MoxJointFigureSettings& s, int side)
{
    const bool second = side == 1 && s.sideSelection == 0;
    const MoxJointBoltGroup& g = second ? data.webBolts2 : data.webBolts1;
    const Columns cols = columns_of(g.columns);
    const int half = g.count / 2;
    const double x0 = (s.refPoints[0].x + s.refPoints[1].x) / 2;
    const ZxVector2d textDir = s.orientation != 0 ? ZxVector2d{0, 1} : ZxVector2d{1, 0};
    CMoxGePoint2dArray a1(true), a2(true);
    std::vector<std::pair<ZxPoint2d, int>> numbered;
    for (int pass = 0; pass < 2; ++pass) {
        const double msign = pass == 0 ? -1 : 1;
        const double ys = pass == 0 ? s.refPoints[0].y : s.refPoints[2].y;
        int earlier = 0;
        for (int t = 0; t < cols.count; ++t) {
            int h = half / cols.count;
            if (cols.staggered) {
                const bool odd = t % 2 == 1;
                const bool lessOne = cols.kind == 1 ? odd : !odd;
                if (!lessOne) ++h;
            }
            const double y = ys + msign * (g.edge + t * g.gauge1);
            const int pairs = h / 2;
            // Positions and numbers of the column's bolts.
            std::vector<std::pair<double, int>> bolts;
            if (h % 2 == 1) bolts.push_back({x0, half - pairs - earlier});
            for (int k = 0; k < pairs; ++k) {
                double off = 0;
                if (!cols.staggered)
                    off = h % 2 == 1 ? g.pitch * (k + 1) : g.pitch * (k + 0.5);
                else
                    off = h % 2 == 1 ? 2 * g.pitch * (k + 1) : g.pitch * (2 * k + 1);
                bolts.push_back({x0 - off, half - h / 2 - h % 2 - k - earlier});
                bolts.push_back({x0 + off, k + half - pairs - earlier + 1});
            }
            for (const auto& [x, number] : bolts) {
                const ZxPoint2d p{x, y};
                const bool isListed = listed(data.listed, number);
                if (isListed && s.boltNumbering != 1) continue;
                bolt_mark(m, s, g.markKind, p, isListed);
                if (pass == 0) {
                    a1.AddXY(p.x, p.y, kTol);
                    numbered.push_back({p, number});
                }
            }
            earlier += h;
        }
    }
    if (s.boltNumbering != 0)
        for (const auto& [p, number] : numbered) bolt_number(m, s, p, number, textDir);
    a1.AddXY(s.refPoints[0].x, s.refPoints[0].y, kTol);
    a1.AddXY(s.refPoints[1].x, s.refPoints[1].y, kTol);
    m.AddJointChainDimension(a1, s, 2, 0, false);
    a2.AddXY(s.refPoints[0].x, s.refPoints[0].y, kTol);
    a2.AddXY(s.refPoints[3].x, s.refPoints[3].y, kTol);
    for (const ZxPoint2d& p : s.extraPoints) a2.AddXY(p.x, p.y, kTol);
    m.AddJointChainDimension(a2, s, 2, 1, false);
}

void AddNumberedBoltRows(CMoxEntManager& m, int kind, const MoxJointPlateData& data, const MoxJointFigureSettings& s)
{
    int N = data.count;
    double g = data.length;
    if (kind == 5) {
        N /= 2;
        g += s.lengthOffset;
    }
    const bool useList = kind >= 2 && kind <= 4;
    const ZxVector2d textDir = s.orientation != 0 ? ZxVector2d{1, 0} : ZxVector2d{0, 1};
    const ZxPoint2d& P1 = s.refPoints[0];
    const ZxPoint2d& P2 = s.refPoints[1];
    CMoxGePoint2dArray a1(true), a2(true);
    std::vector<std::pair<ZxPoint2d, int>> numbered;
    const auto bolt = [&](const ZxPoint2d& p, int number, bool record) {
        const bool isListed = useList && listed(data.listed, number);
        if (isListed && s.boltNumbering != 1) return;
        bolt_mark(m, s, data.markKind, p, isListed);
        if (!record) return;
        a1.AddXY(p.x, p.y, kTol);
        a2.AddXY(p.x, p.y, kTol);
        numbered.push_back({p, number});
    };
    if (data.rowFlag != 0) {
        const double y = P1.y - data.edge[1];
        const double start = kind == 5 ? 0 : P1.x;
        for (int k = 0; k < N; ++k) bolt({start + (k * data.pitch + data.edge[0]), y}, k + 1, true);
        if (kind == 5)
            for (int k = 0; k < N; ++k) bolt({-g - (k * data.pitch + data.edge[0]), y}, k + 1, false);
    } else {
        const Columns cols = columns_of(data.columns);
        const int k = cols.count;
        const double pitch = cols.staggered ? 2 * data.pitch : data.pitch;
        int numberTop = N;
        for (int pass = 0; pass < (kind == 5 ? 2 : 1); ++pass) {
            numberTop = N;
            for (int t = 0; t < k; ++t) {
                int bolts = N / k;
                double start = data.edge[0];
                if (cols.staggered) {
                    const bool selected = cols.kind == 1 ? t % 2 == 1 : t % 2 == 0;
                    if (selected)
                        start += pitch / 2;
                    else
                        ++bolts;
                }
                const double across = t * data.gauge + data.edge[2];
                const double x = pass == 0 ? P2.x - across : P1.x + across;
                for (int j = 0; j < bolts; ++j)
                    bolt({x, P2.y - start - j * pitch}, numberTop - bolts + 1 + j, pass == 0);
                numberTop -= bolts;
            }
        }
    }
    if (s.boltNumbering != 0)
        for (const auto& [p, number] : numbered) bolt_number(m, s, p, number, textDir);
    const ZxPoint2d first = kind == 5 ? ZxPoint2d{0, P1.y} : P1;
    a1.AddXY(first.x, first.y, kTol);
    a1.AddXY(P2.x, P2.y, kTol);
    m.AddJointChainDimension(a1, s, 2, 0, false);
    CMoxGePoint2dArray b2(true);
    b2.AddXY(first.x, first.y, kTol);
    b2.AddXY(s.refPoints[3].x, s.refPoints[3].y, kTol);
    m.AddJointChainDimension(b2, s, 1, 1, false);
}

void CMoxEntManager::FlushPendingDimension(const MoxJointFigureData& data, MoxJointFigureSettings& s)
{
    if (s.sideSelection != 0) return;
    MoxPendingDimension& pd = *m_Pending;
    s.dimBase[0] = pd.base;
    s.dimDir[0] = pd.direction;
    for (int i = 0; i < pd.points[1].GetCount(); ++i) {
        double x = 0, y = 0;
        pd.points[1].GetAtXY(i, x, y);
        if (pd.points[0].Find(x, y, kTol) < 0) pd.points[0].AddXY(x, y, kTol);
    }
    AddJointChainDimension(pd.points[0], s, pd.row, 0, false);
    pd.Clear();
    // The fillers: filler 2 solid, then filler 1 dashed unless both are as thick.
    const ZxVector2d dir{0, -1};
    const ZxPoint2d centre{s.fillers[2], 0};
    const double half = data.outerLength / 2;
    for (int f : {1, 0}) {
        const double t = s.fillers[f];
        if (t == 0) continue;
        if (f == 0 && std::fabs(s.fillers[0] - s.fillers[1]) <= kTol) continue;
        const std::int16_t info[4] = {static_cast<std::int16_t>(f == 1 ? 0 : 1), s.lineType[1], s.lineType[2],
                                      s.lineType[3]};
        for (double across : {t / 2, -t / 2})
            AddLine(s.pen, info, at(centre, dir, -half, across), at(centre, dir, half, across), 0, s.sysatr1,
                    s.sysatr2, "", 0, 0);
    }
}

#include "mox/MoxJointFigure.h"

#include "geometry/zx_clip.h"
#include "geometry/zx_line2d.h"
#include "mox/CMoxEntManager.h"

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

// The joint figures by figure kind: the splice joint (flange plate view,
// web view, web plate sides, assembled view), the plate joint, the single
// plate joint and the bolted plate joints.
#include "mox/CMoxEntManager.h"
#include "mox/MoxJointFigure.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTol = 0.0001;

// The point a along the unit direction u and n along its left normal from p.
ZxPoint2d at(const ZxPoint2d& p, const ZxVector2d& u, double a, double n)
{
    return {p.x + a * u.x - n * u.y, p.y + a * u.y + n * u.x};
}

void add_line(CMoxEntManager& m, const MoxJointFigureSettings& s, const ZxPoint2d& a, const ZxPoint2d& b)
{
    m.AddLine(s.pen, s.lineType, a, b, 0, s.sysatr1, s.sysatr2, "", 0, 0);
}

void set_line_type(MoxJointFigureSettings& s, int type)
{
    s.lineType[0] = static_cast<std::int16_t>(type);
}

// Turns every entity about the origin by the angle (degrees).
void turn(CMoxEntManager& m, double angle)
{
    if (std::fabs(angle) > kTol) m.TransformAll(0, 0, {0, 0}, 0, 0, angle);
}

// A chain of the given points on dimension line `line`.
void chain(CMoxEntManager& m, const MoxJointFigureSettings& s, std::initializer_list<ZxPoint2d> pts, int row,
           int line, bool merge)
{
    CMoxGePoint2dArray a(true);
    for (const ZxPoint2d& p : pts) a.AddXY(p.x, p.y, kTol);
    m.AddJointChainDimension(a, s, row, line, merge);
}

// The flange codes of the splice figure: codes of 0 count as 1 when the
// outer plate has no thickness.
void splice_codes(const MoxJointFigureData& d, int codes[2])
{
    for (int i = 0; i < 2; ++i) {
        codes[i] = d.flangeCode[i];
        if (d.outerThickness <= kTol && codes[i] == 0) codes[i] = 1;
    }
}

bool welded(int code)
{
    return code == 1 || code == 2;
}

// The flange plate view in A and the web view in B.
void splice_views(CMoxEntManager& A, CMoxEntManager& B, const MoxJointFigureData& d, MoxJointFigureSettings& s)
{
    A.AddFlangePlateView(d, s);
    AddWebView(B, d, s);
}

}  // namespace

// ---------------------------------------------------------- the splice ---

void CMoxEntManager::AddSpliceJointFigure(const MoxJointFigureData& d, MoxJointFigureSettings& s)
{
    int codes[2];
    splice_codes(d, codes);
    const double angle = s.orientation != 0 ? 270 : 0;
    if (welded(codes[0]) && welded(codes[1])) {
        AddAssembledJointView(d, s);
        turn(*this, angle);
        return;
    }
    CMoxEntManager A, B;
    splice_views(A, B, d, s);
    turn(A, angle);
    turn(B, angle);
    double ra[4], rb[4];
    A.GetExtents(ra);
    B.GetExtents(rb);
    double dx = ra[2] - rb[0];
    if (s.viewGapDivisor > 0) dx += (rb[2] - rb[0]) / s.viewGapDivisor;
    B.MoveAll({0, 0}, {dx, 0});
    CopyFrom(A, false, -1, -1, nullptr);
    CopyFrom(B, false, -1, -1, nullptr);
}

void AddSpliceJointPair(CMoxEntManager& target, const MoxJointFigureData& d, MoxJointFigureSettings& s)
{
    if (d.outerThickness <= kTol) return;
    CMoxEntManager A, B;
    splice_views(A, B, d, s);
    double ra[4], rb[4];
    A.GetExtents(ra);
    B.GetExtents(rb);
    B.MoveAll({0, 0}, {ra[2] - rb[0] + (ra[2] - ra[0]) / 3, 0});
    target.CopyFrom(A, false, -1, -1, nullptr);
    target.CopyFrom(B, false, -1, -1, nullptr);
}

void CMoxEntManager::AddFlangePlateView(const MoxJointFigureData& d, MoxJointFigureSettings& s)
{
    set_line_type(s, 0);
    const double w = d.outerWidth, L = d.outerLength;
    const ZxPoint2d c[4] = {{-w / 2, L / 2}, {w / 2, L / 2}, {w / 2, -L / 2}, {-w / 2, -L / 2}};
    for (int i = 0; i < 4; ++i) add_line(*this, s, c[i], c[(i + 1) % 4]);
    set_line_type(s, 1);
    const double t1 = s.section[2];
    const ZxPoint2d web[2] = {{-t1 / 2, L / 2}, {t1 / 2, L / 2}};
    for (const ZxPoint2d& p : web) add_line(*this, s, p, {p.x, -L / 2});
    for (double y : {d.gap / 2, -d.gap / 2}) add_line(*this, s, {-w / 2, y}, {w / 2, y});
    s.dimDir[0] = {1, 0};
    s.dimBase[0] = c[0];
    chain(*this, s, {c[0], c[1]}, 1, 0, false);
    s.dimDir[1] = {0, 1};
    s.dimBase[1] = c[3];
    chain(*this, s, {c[0], c[3]}, 1, 1, false);
    s.extraPoints[0] = web[0];
    s.extraPoints[1] = web[1];
    for (int i = 0; i < 4; ++i) s.refPoints[i] = c[i];
    AddFlangeBoltPattern(*this, d, s);
}

void AddWebView(CMoxEntManager& m, const MoxJointFigureData& d, MoxJointFigureSettings& s)
{
    int codes[2];
    splice_codes(d, codes);
    if (s.sideSelection >= 0) {
        codes[0] = s.sideSelection == 2 ? 3 : 0;
        codes[1] = s.sideSelection == 1 ? 3 : 0;
    }
    // The flanges at the joint are visible edges.
    set_line_type(s, 0);
    ZxPoint2d points[2] = {};
    double half = 0;
    const double length = static_cast<int>(d.outerLength / 2);
    for (int side = 0; side < 2; ++side) {
        if (codes[side] != 0) {
            ZxPoint2d out{};
            AddFlangeEndWithScallop(m, side, {0, d.gap / 2}, s.section, s.scallop, length, {0, 1}, codes, s.pen,
                                    s.lineType, s.sysatr1, s.sysatr2, out);
            AddFlangeEndWithScallop(m, side, {0, -d.gap / 2}, s.section, s.scallop, length, {0, -1}, codes, s.pen,
                                    s.lineType, s.sysatr1, s.sysatr2, points[side]);
        } else {
            AddFlangeSplicePlates(m, side, {0, 0}, {0, -1}, d, s, points[side], half);
        }
    }
    if (s.sideSelection == 0) {
        m.AddWebPlateSide({0, 0}, {0, -1}, points, half, d, s, 0);
        m.AddWebPlateSide({0, 0}, {0, -1}, points, half, d, s, 1);
        m.FlushPendingDimension(d, s);
    } else if (s.sideSelection == 1) {
        m.AddWebPlateSide({0, 0}, {0, -1}, points, half, d, s, 1);
    } else if (s.sideSelection == 2) {
        m.AddWebPlateSide({0, 0}, {0, -1}, points, half, d, s, 0);
    } else {
        m.AddWebPlateSide({0, 0}, {0, -1}, points, half, d, s, -1);
    }
}

void CMoxEntManager::AddWebPlateSide(const ZxPoint2d& centre, const ZxVector2d& dir, const ZxPoint2d fp[2],
                                     double shiftArg, const MoxJointFigureData& d, MoxJointFigureSettings& s,
                                     int side)
{
    set_line_type(s, 0);
    int codes[2];
    splice_codes(d, codes);
    if (s.sideSelection > 0) {
        if (side == 0) codes[0] = 3;
        if (side == 1) codes[1] = 3;
        if (side == -1) codes[1] = 0;
    }
    const bool second = side == 1 && s.sideSelection == 0;
    const double w = second ? d.web2Width : d.webWidth;
    const double L = second ? d.web2Length : d.webLength;
    const double t = second ? d.web2Thickness : d.webThickness;
    if (t <= kTol) return;
    const double sh = GetWebBoltShift(*this, d, s, side);
    const ZxPoint2d c[4] = {at(centre, dir, -w / 2, -L / 2 + sh), at(centre, dir, -w / 2, L / 2 + sh),
                            at(centre, dir, w / 2, L / 2 + sh), at(centre, dir, w / 2, -L / 2 + sh)};
    for (int i = 0; i < 4; ++i) add_line(*this, s, c[i], c[(i + 1) % 4]);
    const double d1 = s.section[0];

    // Dimension line 0 across the member: the flange points, then corners 1 and 2.
    CMoxGePoint2dArray across(true);
    for (int k = 0; k < 2; ++k) {
        if (codes[k] != 0 && codes[k] != 3) continue;
        if (s.sideSelection == 0 && ((side == 0 && k == 0) || (side == 1 && k == 1))) continue;
        across.AddXY(fp[k].x, fp[k].y, kTol);
    }
    across.AddXY(c[0].x, c[0].y, kTol);
    across.AddXY(c[1].x, c[1].y, kTol);
    const ZxPoint2d base0 = shiftArg != 0 ? at(centre, dir, -shiftArg, d1 / 2) : c[0];
    if (s.sideSelection == 0) {
        MoxPendingDimension& pd = GetPendingDimension();
        CMoxGePoint2dArray& store = pd.points[side == 1 ? 1 : 0];
        for (int i = 0; i < across.GetCount(); ++i) {
            double x = 0, y = 0;
            across.GetAtXY(i, x, y);
            store.AddXY(x, y, kTol);
        }
        pd.row = 1;
        pd.direction = {1, 0};
        pd.base = base0;
    } else {
        s.dimDir[0] = {1, 0};
        s.dimBase[0] = base0;
        AddJointChainDimension(across, s, 1, 0, false);
    }

    // Dimension line 1 along the member: corners 1 and 4.
    double outer = 0, inner = 0, flange = 0;
    GetFlangeThickness(*this, d, s, outer, inner, flange);
    double bx = 0;
    if (side == 0)
        bx = codes[1] != 0 ? at(centre, dir, 0, d1 / 2).x : fp[1].x - outer;
    else
        bx = codes[0] != 0 ? at(centre, dir, 0, -d1 / 2).x : fp[0].x - outer;
    s.dimDir[1] = side == 0 ? ZxVector2d{0, -1} : ZxVector2d{0, 1};
    s.dimBase[1] = {bx, c[3].y};
    chain(*this, s, {c[0], c[3]}, 1, 1, false);

    for (int i = 0; i < 4; ++i) s.refPoints[i] = c[i];
    // With a side selection the flanges are not cut at the joint.
    MoxJointFigureSettings ends = s;
    if (s.sideSelection >= 0) ends.sectionShape = 0;
    AddBeamEndLines(*this, codes, centre, dir, fp[0], fp[1], d, ends, s.extraPoints);
    AddWebBoltPattern(*this, d, s, side);
}

void CMoxEntManager::AddAssembledJointView(const MoxJointFigureData& d, MoxJointFigureSettings& s)
{
    s.sideLength = 400;
    int codes[2];
    splice_codes(d, codes);
    ZxPoint2d first[2] = {}, second[2] = {};
    AddBeamEndFlanges(s.section, s.scallop, s.sideLength, {0, -1}, codes, s.pen, s.lineType, s.sysatr1, s.sysatr2,
                      first);
    CMoxEntManager other;
    other.AddBeamEndFlanges(s.section, s.scallop, s.sideLength, {0, 1}, codes, s.pen, s.lineType, s.sysatr1,
                            s.sysatr2, second);
    other.MoveAll({0, 0}, {0, d.gap});
    CopyFrom(other, false, -1, -1, nullptr);
    MoveAll({0, 0}, {0, -d.gap / 2});
    for (ZxPoint2d& p : first) p.y -= d.gap / 2;
    AddWebPlateSide({0, 0}, {0, -1}, first, 0, d, s, -1);
    const double w = d.webWidth, L = d.webLength;
    const ZxVector2d dir{0, -1};
    const ZxPoint2d a = at({0, 0}, dir, -w / 2, -L / 2), b = at({0, 0}, dir, w / 2, L / 2);
    const ZxPoint2d outline[5] = {a, {a.x, b.y}, b, {b.x, a.y}, a};
    AddJointGapLines({0, 0}, dir, first[0], first[1], outline, d, s);
}

// ------------------------------------------------------ plate joints ---

void AddSinglePlateJointFigure(CMoxEntManager& m, const MoxJointBoltGroup& g, MoxJointFigureSettings& s)
{
    set_line_type(s, 0);
    const int code = g.columns == 0 ? 1 : g.columns;
    const int half = g.count / 2;
    const double e = code >= 10 ? half * g.staggerPitch : (half / code) * g.pitch;
    const double a = s.section[1];
    const double b = g.edge + 150 + e + g.offset;
    const ZxPoint2d c[4] = {{-a / 2, b / 2}, {a / 2, b / 2}, {a / 2, -b / 2}, {-a / 2, -b / 2}};
    add_line(m, s, c[0], c[1]);
    add_line(m, s, c[1], c[2]);
    add_line(m, s, c[3], c[0]);
    set_line_type(s, 1);
    const double t1 = s.section[2];
    const ZxPoint2d web[2] = {{-t1 / 2, b / 2}, {t1 / 2, b / 2}};
    for (const ZxPoint2d& p : web) add_line(m, s, p, {p.x, -b / 2});
    s.dimDir[0] = {1, 0};
    s.dimBase[0] = c[0];
    chain(m, s, {c[0], c[1]}, 1, 0, false);
    s.dimDir[1] = {0, 1};
    s.dimBase[1] = c[3];
    chain(m, s, {c[0], c[3]}, 1, 1, false);
    s.extraPoints[0] = web[0];
    s.extraPoints[1] = web[1];
    for (int i = 0; i < 4; ++i) s.refPoints[i] = c[i];
    m.AddPlateBoltPattern(g, s);
    turn(m, 270);
}

void AddPlateJointFigure(CMoxEntManager& m, const MoxJointType6Data& d, MoxJointFigureSettings& s)
{
    s.dimDir[0] = {1, 0};
    s.dimDir[1] = {0, 1};
    s.sideViewAnchorMode = 1;
    set_line_type(s, 0);
    const int shape = s.sectionShape;
    const double a = d.plateA, b = d.plateB, c = d.plateLength;
    const double h = d.offsetLength, o = d.secondDistance, m2 = d.secondSizes[0];
    const double gap = s.endGap;

    // The members on both sides.
    const bool view0 = shape == 5 || s.sideViewSelection == 1 || s.sideViewSelection == 2;
    CMoxEntManager temp;
    temp.AddSectionSideFromPoint(1, {0, 0}, shape, s.section, view0 ? 0 : 2, {1, 0}, static_cast<int>(c), 1, s.sysatr1,
                                 s.sysatr2, "", false);
    if (!view0) std::swap(s.section[0], s.section[1]);
    m = temp;
    const double x = d.offsetFlag == 1 && shape != 5 ? h : gap;
    temp.TransformAll(0, 0, {0, 0}, x, 0, 180);
    m.CopyFrom(temp, false, -1, -1, nullptr);
    const double d1 = s.section[0], d3 = s.section[2], d4 = s.section[3];

    if (d.offsetFlag == 1) {
        if (shape == 5) {
            set_line_type(s, 1);
            add_line(m, s, {h, d1 / 2 - d3}, {h, -(d1 / 2 - d3)});
            set_line_type(s, 0);
        } else {
            add_line(m, s, {-h, d1 / 2 - d4}, {-h, -(d1 / 2 - d4)});
            for (double y : {d1 / 2 - d4, -(d1 / 2 - d4)}) add_line(m, s, {-h, y}, {0, y});
        }
    }
    if (d.secondMember == 1 && (shape == 5 || shape == 6)) {
        set_line_type(s, 1);
        for (double xx : {-(o + gap), -(o + gap + m2)}) add_line(m, s, {xx, d1 / 2 - d3}, {xx, -(d1 / 2 - d3)});
        set_line_type(s, 0);
        if (d.secondCode == 8) {
            temp.DeleteAllEntities();
            const ZxPoint2d mark{0, 0};
            temp.AddSectionOutline(0, 1, {0, 0}, d.secondCode, d.secondSizes, s.pen, s.sysatr1, s.sysatr2, "", 1,
                                   &mark, 0, false, 0);
            const double X = -(o + gap + 1.5 * m2);
            temp.TransformAll(0, 0, {X, 0}, X, 0, 90);
            m.CopyFrom(temp, false, -1, -1, nullptr);
        }
    }

    // The plate below the member.
    const double xc = (d.reachRight - d.reachLeft) / 2;
    const double x1 = xc - c / 2, x2 = xc + c / 2;
    const double yb = -(d1 / 2 + a);
    add_line(m, s, {x1, yb + b}, {x2, yb + b});
    add_line(m, s, {x1, yb}, {x2, yb});
    add_line(m, s, {x1, yb}, {x1, yb + a});
    add_line(m, s, {x2, yb}, {x2, yb + a});

    s.dimDir[0] = {-1, 0};
    s.dimBase[0] = {x2, yb};
    s.dimBase[1] = {x1, yb};
    chain(m, s, {{x1, yb}, {x2, yb}}, 0, 0, false);
    chain(m, s, {{x1, yb + b}, {x1, yb}, {x1, -d1 / 2}}, 2, 1, true);
    const double yt = d1 / 2 + a;
    s.dimBase[1] = {x1, yt};
    chain(m, s, {{x1, yt}, {x1, yt - a}}, 1, 1, true);

    // Bolts from both plate ends, each mirrored above the member.
    const int perRow = d.count / 2;
    const double rise = 2 * (a - d.rowDistance) + d1;
    CMoxGePoint2dArray lower(true), upper(true);
    for (int end = 0; end < 2; ++end) {
        const double start = end == 0 ? x1 : x2;
        const double sign = end == 0 ? 1 : -1;
        for (int k = 0; k < perRow; ++k) {
            const ZxPoint2d p{start + sign * (k * d.pitch + d.edge), yb + d.rowDistance};
            const ZxPoint2d q{p.x, p.y + rise};
            m.AddMarkerPen(s.pen, d.markKind, p, s.boltMarkSizes, 0, 0, "");
            m.AddMarkerPen(s.pen, d.markKind, q, s.boltMarkSizes, 0, 0, "");
            if (end == 0) {
                lower.AddXY(p.x, p.y, kTol);
                upper.AddXY(q.x, q.y, kTol);
            }
        }
    }
    lower.AddXY(-d.reachLeft, 0, kTol);
    lower.AddXY(d.reachRight, 0, kTol);
    m.AddJointChainDimension(lower, s, 1, 0, false);
    m.AddJointChainDimension(upper, s, 2, 1, true);
    s.dimDir[0] = {1, 0};
    s.dimBase[0] = {x1, yt};
    chain(m, s, {{-d.reachLeft, 0}, {0, 0}, {d.reachRight, 0}}, 2, 0, false);

    // The plate pieces over the bolts, their inner corners set back.
    const double run = (perRow - 1) * d.pitch + 2 * d.edge;
    const double cs = s.cornerSize;
    const double t = a - cs;
    const std::int16_t solid[4] = {0, s.lineType[1], s.lineType[2], s.lineType[3]};
    const std::int16_t dashed[4] = {1, s.lineType[1], s.lineType[2], s.lineType[3]};
    const auto piece = [&](double endX, double sign, double outerY, double innerY, const std::int16_t* shortInfo) {
        const double farX = endX + sign * run;
        const double up = innerY > outerY ? 1 : -1;  // from the outer face towards the inner one
        const auto line = [&](ZxPoint2d p, ZxPoint2d q, const std::int16_t* info) {
            m.AddLine(s.pen, info, p, q, 0, s.sysatr1, s.sysatr2, "", 0, 0);
        };
        line({endX, outerY}, {endX, innerY}, solid);
        line({endX, outerY}, {farX, outerY}, solid);
        const ZxPoint2d shortEnd{farX, outerY + up * t};
        line({farX, outerY}, shortEnd, shortInfo);
        const ZxPoint2d setBack{farX - sign * cs, innerY};
        const ZxPoint2d corner{farX, innerY};
        if (s.cornerArcs == 1 && cs > kTol) {
            // A quarter arc about the corner, counter-clockwise.
            const double cross = (shortEnd.x - corner.x) * (setBack.y - corner.y) -
                                 (shortEnd.y - corner.y) * (setBack.x - corner.x);
            if (cross > 0)
                m.AddArc(s.pen, solid, corner, shortEnd, setBack, 0, s.sysatr1, s.sysatr2, "", 0, 0);
            else
                m.AddArc(s.pen, solid, corner, setBack, shortEnd, 0, s.sysatr1, s.sysatr2, "", 0, 0);
        } else {
            line(shortEnd, setBack, solid);
        }
        line(setBack, {endX, innerY}, solid);
    };
    piece(x1, 1, yt, yt - a, solid);
    piece(x2, -1, yt, yt - a, solid);
    piece(x2, -1, yb, yb + a, dashed);
    piece(x1, 1, yb, yb + a, dashed);
}

void CMoxEntManager::AddBoltedPlateJointFigure(int kind, const MoxJointPlateData& data, MoxJointFigureSettings& s)
{
    MoxJointPlateData d = data;
    if (d.edge[1] <= kTol) d.edge[1] = d.edge[0];
    if (d.edge[2] <= kTol) d.edge[2] = d.rowFlag != 0 ? d.edge[0] : d.edge[1];
    s.dimDir[0] = {1, 0};
    s.dimDir[1] = {0, 1};
    s.sideViewAnchorMode = 1;
    const int shape = s.sectionShape;
    const double d1 = s.section[0];
    const double w = d.cutT[0], h2 = d.cutT[1], u1 = d.cutT[2], u2 = d.cutT[3];
    const double v = d.boxLength != 0 ? d.boxLength : h2;
    const double* box = d.boxEnd;
    const int code = d.columns;
    const int c = code > 10 ? code / 10 : code;
    const bool boxEnd = (shape == 5 || shape == 6) && kind >= 3 && kind <= 5;
    const bool boxSized = box[1] > kTol && box[4] > kTol;
    const double Lbox = d.boxLength > 0 ? d.boxLength : s.scallop[3];

    ZxPoint2d anchor = s.orientation != 0 ? ZxPoint2d{0, -d.shift} : ZxPoint2d{0, 0};
    double along = 0;
    if (boxEnd) {
        if (boxSized)
            along = box[4] + box[0];
        else if (d.rowFlag != 0)
            along = (d.count - 1) * d.pitch + d.edge[2] + d.edge[0] + Lbox + 10;
        else
            along = (c - 1) * d.gauge + d.edge[2] + d.edge[1] + Lbox + 10;
        anchor.x += along;
    }
    if (kind == 2) {
        set_line_type(s, 0);
        const int codes[2] = {1, 1};
        ZxPoint2d pts[2] = {};
        AddBeamEndFlanges(s.section, s.scallop, s.sideLength, {1, 0}, codes, s.pen, s.lineType, s.sysatr1, s.sysatr2,
                          pts);
        add_line(*this, s, pts[0], pts[1]);
    } else {
        AddSectionSideFromPoint(1, anchor, shape == 9 ? 8 : shape, s.section, shape == 9 ? 0 : 1, {1, 0},
                                s.sideLength, s.pen, s.sysatr1, s.sysatr2, "", false);
    }
    const double x0 = kind == 9 || kind == 10 ? -w : 0;
    int count = d.count;
    double g = d.length;
    if (kind == 5) {
        count /= 2;
        g += s.lengthOffset;
    }

    // The plate's half height D and its far side C.
    double D = 0, C = 0;
    if (d.rowFlag != 0) {
        D = d.edge[1];
        C = (count - 1) * d.pitch + x0 + d.edge[2] + d.edge[0];
    } else {
        int k = code <= 10 ? (code == 0 ? 1 : code) : 1;
        int n = count;
        if (code <= 10) {
            if (count % k != 0) n = count - 1;
        } else {
            n = (count / (code / 10)) * 2 + 1;
        }
        if (n % 2 == 0 && (n / 2) % k == 0)
            D = ((n / 2 - 1) / k) * d.pitch + d.pitch / 2 + d.edge[0];
        else
            D = ((n / 2) / k) * d.pitch + d.edge[0];
        C = d.edge[2] + d.edge[1] + x0 + (c - 1) * d.gauge;
    }
    s.dimBase[0] = {0, d1 / 2};
    s.dimBase[1] = {0, -d1 / 2};
    if (kind == 9 || kind == 10) {
        s.dimBase[0] = {-w, v / 2};
        s.dimBase[1] = {-w, -v / 2};
    }
    if (kind == 5) s.dimBase[1] = {-C - g, 0};

    // The plate's sides (dashed) and its end.
    set_line_type(s, 1);
    const double xs = kind == 9 || kind == 10 ? -w : (kind == 5 ? s.dimBase[1].x : 0);
    add_line(*this, s, {xs, D}, {C, D});
    double lowStart = -D, lowEnd = -D - s.cutLength;
    if ((kind == 4 || kind == 8 || kind == 10) && s.lowerFaceFlag == 0) {
        lowStart = anchor.y - d1 / 2;
        lowEnd = lowStart - s.cutLength;
    }
    add_line(*this, s, {xs, lowStart}, {C, lowEnd});
    if (kind == 4 && s.bevelSide == 1)
        AddString(s.pen, 0, s.textHeight, s.charWidth, s.charSpacing, {C, lowEnd - s.textHeight}, {1, 0}, 0,
                  "両刃落", 0, s.sysatr1, s.sysatr2, "", 0, 0, 0);
    add_line(*this, s, {C, lowEnd}, {C, D});
    if (kind == 5) add_line(*this, s, {xs, lowStart}, {xs, D});
    // The plate's corners, P1 and P2 on its upper side as in every joint
    // figure: the bolt rows and columns start from them.
    s.refPoints[1] = {C, D};
    s.refPoints[2] = {C, lowEnd};
    s.refPoints[0] = {s.dimBase[1].x, D};
    s.refPoints[3] = {s.dimBase[1].x, lowEnd};

    // The member end of a box.
    if (boxEnd) {
        const ZxPoint2d e0{along, -d.shift};
        const ZxPoint2d ends[2] = {e0, {e0.x + s.sideLength, e0.y}};
        const double p12 = std::hypot(s.refPoints[1].x - s.refPoints[0].x, s.refPoints[1].y - s.refPoints[0].y);
        if (!boxSized) {
            const double sizes[4] = {p12 + 10 + Lbox, d1 + s.scallop[2], 10, 10};
            AddSteppedEnd(0, 1, 1, sizes, d1, ends, {}, 0.1, 0.0001, s.pen, s.lineType[1]);
        } else {
            const double sizes[4] = {box[0] + box[4], box[2], box[3], box[0]};
            AddSteppedEnd(0, 1, 1, sizes, box[5], ends, {}, 0.1, 0.0001, s.pen, s.lineType[1]);
        }
    } else if (kind == 9 || kind == 10) {
        const ZxPoint2d e0{anchor.x + w, anchor.y};
        const ZxPoint2d ends[2] = {e0, {e0.x + s.sideLength, e0.y}};
        const double sizes[4] = {w, v, u1, u2};
        AddSteppedEnd(0, 1, 0, sizes, d1, ends, {}, 0.1, 0.0001, s.pen, s.lineType[1]);
    }

    if (kind == 5) chain(*this, s, {s.refPoints[0], s.refPoints[1]}, 1, 0, false);
    chain(*this, s, {s.refPoints[0], s.refPoints[3]}, 0, 1, false);
    AddNumberedBoltRows(*this, kind, d, s);
}

#include "mox/MoxGeLoop2d.h"

#include "geometry/zx_clip.h"
#include "geometry/zx_combine.h"
#include "geometry/zx_drawing2d.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_offset.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_polygon.h"
#include "geometry/zx_simplify.h"
#include "geometry/zx_transform.h"
#include "platform/numeric.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = kPi / 2.0;
constexpr double kQuarterPi = kPi / 4.0;
// The tolerance of the circle and arc relations.
constexpr double kRelationTol = qor::kTolPoint;

bool within(double v, double w, double tol)
{
    return w - tol <= v && v <= w + tol;
}

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// The region test's answer for a relation r of the circle (or arc) to the
// polygon: 1 inside, 3 apart, 4 crossing.
int circle_hit(int r, int wanted, int crossMode)
{
    if (r == kZxCircleInPolygon) return wanted == 0 ? 1 : 0;
    if (r == kZxCircleApart) return wanted == 1 ? 1 : 0;
    if (r == kZxCircleCrossesEdge) return crossMode == 1 || crossMode == 2 ? 1 : 0;
    return 0;
}

}  // namespace

CMoxGeLoop2d::CMoxGeLoop2d() : CMoxGePoint2dArray(false)
{
    Init(true);
}

void CMoxGeLoop2d::RemoveAll()
{
    m_nOrientation = 0;
    CMoxGePoint2dArray::RemoveAll();
}

void CMoxGeLoop2d::Init(bool allowDuplicates)
{
    m_bAllowDuplicates = allowDuplicates;
    RemoveAll();
}

void CMoxGeLoop2d::Refill(const ZxPoint2d* pts, int n, double tol)
{
    ClearPoints();
    for (int k = 0; k < n; ++k) AddXY(pts[k].x, pts[k].y, tol);
}

std::vector<ZxPoint2d> CMoxGeLoop2d::PrepareRegion(int kind, bool& clockwise) const
{
    std::vector<ZxPoint2d> pts = Records();
    const int n = GetCount();
    // The inside and the outside of the polygon are taken from the way its
    // points run, so that a loop whose orientation was never set still
    // answers them right; other kinds follow the stored orientation.
    if (kind == 0) {
        zxc219(n, pts.data(), kZxClockwise, pts.data());
        clockwise = true;
    } else if (kind == 1) {
        zxc219(n, pts.data(), kZxCounterClockwise, pts.data());
        clockwise = false;
    } else {
        clockwise = m_nOrientation == kZxClockwise;
    }
    return pts;
}

// --------------------------------------------------------- rectangles ----

void CMoxGeLoop2d::SetRectMinMax(int orientation, const double min[2], const double max[2])
{
    const double a[2] = {max[0], max[1]};
    const double c[2] = {min[0], min[1]};
    const double b_cw[2] = {max[0], min[1]};
    const double d_cw[2] = {min[0], max[1]};
    const bool cw = orientation == 0;
    AddArr(a, qor::kTolPoint);
    AddArr(cw ? b_cw : d_cw, qor::kTolPoint);
    AddArr(c, qor::kTolPoint);
    AddArr(cw ? d_cw : b_cw, qor::kTolPoint);
    AddArr(a, qor::kTolPoint);
    m_nOrientation = orientation;
}

void CMoxGeLoop2d::SetRect(int orientation, const double a[2], const double b[2])
{
    RemoveAll();
    double min[2], max[2];
    for (int k = 0; k < 2; ++k) {
        if (b[k] - qor::kTolPoint > a[k]) {
            min[k] = a[k];
            max[k] = b[k];
        } else {
            min[k] = b[k];
            max[k] = a[k];
        }
    }
    SetRectMinMax(orientation, min, max);
}

void CMoxGeLoop2d::SetRectSize(int orientation, double height, double width)
{
    const double a[2] = {-width / 2.0, -height / 2.0};
    const double b[2] = {width / 2.0, height / 2.0};
    SetRect(orientation, a, b);
}

bool CMoxGeLoop2d::SetBand(double w, const double p1[2], const double cut1[2], const double p2[2],
                           const double cut2[2], double tolDir, double tol)
{
    RemoveAll();
    CMoxGePoint2d a, b;
    a.SetArr(p1);
    b.SetArr(p2);
    CMoxGeLineSeg2d axis;
    if (!axis.SetPt(a, b, tol)) return false;

    // The end lines run across the cut directions.
    CMoxGeVector2d c1, c2, n1, n2;
    if (!c1.SetArr(cut1, tolDir) || !c2.SetArr(cut2, tolDir)) return false;
    c1.GetPerpVector(n1);
    c2.GetPerpVector(n2);

    ZxPoint2d meet{};
    int parallel = 0;
    zx_line_intersect_pd2d(a.Rec(), n1.Rec(), b.Rec(), n2.Rec(), tolDir, &meet, &parallel);
    const double x[2] = {meet.x, meet.y};
    bool meetInside = false;
    if (parallel == 0) {
        double foot[2], dist = 0.0;
        axis.GetPerpFoot(foot, dist, x, tol);
        meetInside = dist < w - tol;
    }

    for (int side = 0; side < 2; ++side) {
        CMoxGeLineSeg2d line;
        axis.GetOffset(line, side == 0 ? w : -w, tol);
        if (meetInside) {
            double foot[2], dist = 0.0;
            line.GetPerpFoot(foot, dist, x, tol);
            if (dist <= w + tol) {
                AddArr(x, tol);
                continue;
            }
        }
        CMoxGePoint2d q1, q2;
        if (!line.IntersectLine(a, n1, tolDir, q1) || !line.IntersectLine(b, n2, tolDir, q2)) {
            RemoveAll();
            return false;
        }
        if (side == 0) {
            AddPt(q2, tol);
            AddPt(q1, tol);
        } else {
            AddPt(q1, tol);
            AddPt(q2, tol);
        }
    }
    Close(tol);
    return true;
}

void CMoxGeLoop2d::Close(double tol)
{
    if (m_points.empty()) return;
    if (m_points.back().IsEqualPt(m_points.front(), tol)) return;
    const CMoxGePoint2d first = m_points.front();
    AddPt(first, qor::kTolPoint);
}

int CMoxGeLoop2d::SetDirection(int wanted)
{
    std::vector<ZxPoint2d> pts = Records();
    const int n = GetCount();
    const int reversed = zxc219(n, pts.data(), wanted, pts.data());
    RemoveAll();
    for (int k = 0; k < n; ++k) {
        const double p[2] = {pts[at(k)].x, pts[at(k)].y};
        AddArr(p, qor::kTolPoint);
    }
    m_nOrientation = wanted;
    return reversed;
}

bool CMoxGeLoop2d::GetNeighbours(int i, CMoxGePoint2d& p, CMoxGePoint2d& prev, CMoxGePoint2d& next) const
{
    p.SetXY(0.0, 0.0);
    prev.SetXY(0.0, 0.0);
    next.SetXY(0.0, 0.0);
    const int n = GetCount();
    if (n == 0 || !IsValidIndex(i)) return false;
    const bool closed = m_points.front().IsEqualPt(m_points.back(), qor::kTolPoint);
    p = m_points[at(i)];
    const int ip = i > 0 ? i - 1 : (closed ? n - 2 : n - 1);
    const int in = i < n - 1 ? i + 1 : (closed ? 1 : 0);
    const bool okPrev = GetAtPt(ip, prev);
    const bool okNext = GetAtPt(in, next);
    return okPrev && okNext;
}

// --------------------------------------------------------- region tests --

bool CMoxGeLoop2d::ContainsPoint(int kind, const double p[2], double tol) const
{
    std::vector<CMoxGePoint2d> one(1);
    one[0].SetArr(p);
    std::vector<int> idx;
    return ClassifyPoints(kind, one, idx, tol) > 0;
}

int CMoxGeLoop2d::ClassifyPoints(int kind, const std::vector<CMoxGePoint2d>& pts, std::vector<int>& idx,
                                 double tol) const
{
    idx.clear();
    bool clockwise = true;
    const std::vector<ZxPoint2d> poly = PrepareRegion(kind, clockwise);
    const int mode = clockwise ? 1 : 0;
    for (std::size_t k = 0; k < pts.size(); ++k) {
        int r = 0;
        zx_point_in_polygon2d(mode, GetCount(), poly.data(), pts[k].x, pts[k].y, tol, &r);
        if (r > kZxPipLeft) idx.push_back(static_cast<int>(k));
    }
    return static_cast<int>(idx.size());
}

int CMoxGeLoop2d::TestCircle(int wanted, int crossMode, const double centre[2], double radius) const
{
    std::vector<ZxPoint2d> pts = Records();
    zxc219(GetCount(), pts.data(), kZxClockwise, pts.data());
    const int r = zx_circle_polygon_relation2d(GetCount(), pts.data(), radius, ZxPoint2d{centre[0], centre[1]},
                                               kRelationTol, nullptr);
    return circle_hit(r, wanted, crossMode);
}

int CMoxGeLoop2d::TestArc(int wanted, int crossMode, const double centre[2], double radius, double start,
                          double end) const
{
    std::vector<ZxPoint2d> pts = Records();
    zxc219(GetCount(), pts.data(), kZxClockwise, pts.data());
    const int r = zx_arc_polygon_relation2d(GetCount(), pts.data(), radius, start, end,
                                            ZxPoint2d{centre[0], centre[1]}, kRelationTol);
    return circle_hit(r, wanted, crossMode);
}

// ---------------------------------------------------------- outline checks

bool CMoxGeLoop2d::CheckRightAngles(double tol, double tolAng) const
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i) {
        CMoxGeLineSeg2d e1, e2;
        if (!GetEdgeSeg(i, tol, e1) || !GetEdgeSeg(i + 1, tol, e2)) return false;
        CMoxGeVector2d d1, d2;
        e1.GetDirectionVec(d1, tolAng);
        e2.GetDirectionVec(d2, tolAng);
        const double a = std::fabs(d1.AngleToVec(d2));
        if (!within(a, kHalfPi, tolAng) && !within(a, kPi, tolAng)) return false;
    }
    return true;
}

int CMoxGeLoop2d::CheckDuplicates(double tol) const
{
    const int n = GetCount();
    bool firstLast = false;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (!m_points[at(i)].IsEqualPt(m_points[at(j)], tol)) continue;
            if (i == 0 && j == n - 1) {
                firstLast = true;
            } else {
                return 1;
            }
        }
    }
    return firstLast ? 2 : 0;
}

bool CMoxGeLoop2d::IsSelfIntersecting(double tol) const
{
    const std::vector<ZxPoint2d> pts = Records();
    int flag = 0;
    zx_polygon_self_intersects2d(GetCount(), pts.data(), tol, &flag);
    return flag != 0;
}

int CMoxGeLoop2d::FindEdge(const double p[2], double tol) const
{
    for (int i = 0; i + 1 < GetCount(); ++i) {
        const CMoxGePoint2d& a = m_points[at(i)];
        const CMoxGePoint2d& b = m_points[at(i + 1)];
        int c = 0;
        zx_point_on_seg2d(p[0], p[1], a.x, a.y, b.x, b.y, tol, &c);
        if (c > 0) return i;
    }
    return -1;
}

int CMoxGeLoop2d::FindOverlapEdgeSeg(CMoxGeLineSeg2d seg, double tol) const
{
    double s[2], e[2];
    seg.GetArr(s, e);
    return FindOverlapEdge(s, e, tol);
}

int CMoxGeLoop2d::FindOverlapEdge(const double s[2], const double e[2], double tol) const
{
    for (int i = 0; i + 1 < GetCount(); ++i) {
        CMoxGeLineSeg2d edge;
        if (GetEdgeSeg(i, tol, edge) && edge.OverlapSeg(s, e, tol)) return i;
    }
    return -1;
}

// ----------------------------------------------------- measures, moves ----

bool CMoxGeLoop2d::CheckClosed()
{
    const int n = GetCount();
    if (n < 3) return false;
    const CMoxGePoint2d& f = m_points.front();
    const CMoxGePoint2d& l = m_points.back();
    if (!within(l.x, f.x, qor::kTolPoint) || !within(l.y, f.y, qor::kTolPoint)) return false;
    const std::vector<ZxPoint2d> pts = Records();
    double area = 0.0;
    int orient = 0;
    zx_polygon_area2d(n, pts.data(), &area, &orient);
    m_nOrientation = orient;
    return true;
}

void CMoxGeLoop2d::GetEdge(int i, double a[2], double b[2]) const
{
    const int n = GetCount();
    if (n == 0) {
        a[0] = a[1] = b[0] = b[1] = 0.0;
        return;
    }
    const int ia = ((i % n) + n) % n;
    const int ib = (ia + 1) % n;
    m_points[at(ia)].GetArr(a);
    m_points[at(ib)].GetArr(b);
}

bool CMoxGeLoop2d::GetEdgeSeg(int i, double tol, CMoxGeLineSeg2d& seg) const
{
    double a[2], b[2];
    GetEdge(i, a, b);
    return seg.SetArr(a, b, tol);
}

int CMoxGeLoop2d::CopyPoints(std::vector<ZxPoint2d>& pts) const
{
    pts = Records();
    return GetCount();
}

void CMoxGeLoop2d::GetCentroid(double c[2]) const
{
    const std::vector<ZxPoint2d> pts = Records();
    c[0] = c[1] = 0.0;
    zx_polygon_centroid2d(GetCount(), pts.data(), &c[0], &c[1]);
}

void CMoxGeLoop2d::GetBoundingBox(double min[2], double max[2], double tol) const
{
    min[0] = min[1] = DBL_MAX;
    max[0] = max[1] = -DBL_MAX;
    for (const auto& p : m_points) {
        if (p.x > max[0] + tol) max[0] = p.x;
        if (p.y > max[1] + tol) max[1] = p.y;
        if (p.x < min[0] - tol) min[0] = p.x;
        if (p.y < min[1] - tol) min[1] = p.y;
    }
}

void CMoxGeLoop2d::Move(double dx, double dy)
{
    for (auto& p : m_points) p.SetXY(p.x + dx, p.y + dy);
    PointsChanged();
}

void CMoxGeLoop2d::RotateDeg(double angle, double tol, double cx, double cy)
{
    for (auto& p : m_points) {
        double x = 0.0, y = 0.0;
        int flag = 0;
        zx_rotate_point2d_deg(cx, cy, p.x, p.y, angle, tol, &x, &y, &flag);
        p.SetXY(x, y);
    }
    PointsChanged();
}

bool CMoxGeLoop2d::OffsetLoop(double distance, double tol)
{
    const int n = GetCount();
    const std::vector<ZxPoint2d> pts = Records();
    std::vector<ZxPoint2d> out(at(n));
    int status = 0;
    zx_offset_closed_polygon2d(distance, n, pts.data(), tol, out.data(), &status);
    // A degenerate edge at the first corner (or too few points) fails; the
    // corner of two parallel edges is the moved point and stands.
    if (status == kZxCornerOneDegenerate || status == kZxCornerBothDegenerate) return false;
    Refill(out.data(), n, tol);
    return true;
}

void CMoxGeLoop2d::Simplify(int mode, double tol)
{
    const int n = GetCount();
    const std::vector<ZxPoint2d> pts = Records();
    std::vector<int> codes(at(n));
    std::vector<ZxPoint2d> out(at(n));
    int m = 0;
    zx_simplify_polygon2d(n, pts.data(), mode, tol, codes.data(), &m, out.data());
    if (m <= 2) return;
    Refill(out.data(), m, tol);
    Close(tol);
}

void CMoxGeLoop2d::SimplifyPoints(int mode, double tol)
{
    const int n = GetCount();
    const std::vector<ZxPoint2d> pts = Records();
    std::vector<int> codes(at(n));
    std::vector<ZxPoint2d> out(at(n));
    int m = 0;
    zx_simplify_polygon2d(n, pts.data(), mode, tol, codes.data(), &m, out.data());
    Refill(out.data(), m, tol);
}

bool CMoxGeLoop2d::IntersectLine(const double p[2], const double dir[2], double tol, double tolPar,
                                 double first[2], double last[2]) const
{
    const std::vector<ZxPoint2d> pts = Records();
    const ZxPoint2d q{p[0], p[1]};
    const ZxVector2d u{dir[0], dir[1]};
    ZxPoint2d x{};
    int i1 = -1, i2 = -1;
    zx_line_polyline_extreme2d(GetCount(), pts.data(), q, u, false, tolPar, tol, &x, &i1);
    if (i1 >= 0) {
        first[0] = x.x;
        first[1] = x.y;
    }
    zx_line_polyline_extreme2d(GetCount(), pts.data(), q, u, true, tolPar, tol, &x, &i2);
    if (i2 >= 0) {
        last[0] = x.x;
        last[1] = x.y;
    }
    return i1 >= 0 && i2 >= 0;
}

// ------------------------------------------------------ checked input ----

int CMoxGeLoop2d::AddPtChecked(const CMoxGePoint2d& p, double tol, double tolAxis, bool axisOnly)
{
    const int n = GetCount();
    bool closing = false;
    for (int i = 0; i < n; ++i) {
        if (!m_points[at(i)].IsEqualPt(p, tol)) continue;
        if (i == 0 && n >= 3) {
            closing = true;
            break;
        }
        return -1;
    }

    if (n >= 1) {
        const CMoxGeLineSeg2d edge(m_points.back(), p);
        double len = 0.0;
        if (!edge.GetLength(len, tol)) return -2;
        double pa[2];
        p.GetArr(pa);
        for (int k = 1; k < n; ++k) {
            CMoxGeLineSeg2d old(m_points[at(k - 1)], m_points[at(k)]);
            double q[2];
            m_points[at(k - 1)].GetArr(q);
            if (old.ClassifyArr(pa, tol) == 2 || edge.ClassifyArr(q, tol) == 2) return -2;
            if (k == n - 1) continue;  // the last edge ends where the new one starts
            CMoxGePoint2d x;
            if (old.IntersectSegPt(edge, tol, x)) {
                const int c = zxa311(edge.start.Rec(), edge.end.Rec(), x.Rec(), tol);
                if (c != 3 && c != 4) return -2;
            }
        }
        if (axisOnly) {
            double d[2];
            edge.GetDirection(d, tol);
            if (!within(std::fabs(d[0]), 1.0, tolAxis) && !within(std::fabs(d[1]), 1.0, tolAxis)) return -3;
        }
    }

    if (closing) {
        const CMoxGePoint2d first = m_points.front();
        AppendRaw(first.x, first.y);
        return 1;
    }
    AppendRaw(p.x, p.y);
    return 0;
}

int CMoxGeLoop2d::AddArrChecked(const double p[2], double tol, double tolAxis, bool axisOnly)
{
    CMoxGePoint2d q;
    q.SetArr(p);
    return AddPtChecked(q, tol, tolAxis, axisOnly);
}

// ------------------------------------------------- segments and hatching --

int CMoxGeLoop2d::ClassifySegment(int kind, bool boundaryCounts, const double a[2], const double b[2],
                                  double tol) const
{
    bool clockwise = true;
    const std::vector<ZxPoint2d> poly = PrepareRegion(kind, clockwise);
    int mode = clockwise ? kZxOrientCw : kZxOrientUnknown;
    int count = kSegmentMaxPieces;
    ZxSeg2d pieces[kSegmentMaxPieces];
    int codes[kSegmentMaxPieces];
    int status = 0;
    zxc402(0, GetCount(), poly.data(), a[0], a[1], b[0], b[1], tol, &mode, &count, pieces, codes, &status);
    int hits = 0;
    for (int k = 0; k < count; ++k) {
        if (codes[k] == kZxPieceRight || (codes[k] == kZxPieceOnEdge && boundaryCounts)) ++hits;
    }
    if (count == 1 && hits == 1) return 2;
    return hits > 0 ? 1 : 0;
}

int CMoxGeLoop2d::ClassifySegmentPieces(int kind, bool boundaryInside, const double a[2], const double b[2],
                                        double tol, int& count, ZxSeg2d* pieces, int* codes) const
{
    bool clockwise = true;
    const std::vector<ZxPoint2d> poly = PrepareRegion(kind, clockwise);
    int mode = clockwise ? kZxOrientCw : kZxOrientUnknown;
    int status = 0;
    zxc402(0, GetCount(), poly.data(), a[0], a[1], b[0], b[1], tol, &mode, &count, pieces, codes, &status);
    for (int k = 0; k < count; ++k) {
        if (codes[k] == kZxPieceOnEdge) codes[k] = boundaryInside ? kZxPieceRight : kZxPieceLeft;
    }
    return status != 0 ? -1 : 0;
}

int CMoxGeLoop2d::GetHatchLines(int kind, double pitch, double /*unused*/, std::vector<CMoxGeLineSeg2d>& segs) const
{
    segs.clear();
    const int n = GetCount();
    if (n < 3) return -1;
    std::vector<ZxPoint2d> cw = Records();
    zxc219(n, cw.data(), kZxClockwise, cw.data());

    // The direction of the first edge that has one (a repeated first point
    // has none).
    ZxVector2d d{0.0, 0.0};
    for (int k = 0; k + 1 < n; ++k) {
        if (cw[at(k)].x != cw[at(k + 1)].x || cw[at(k)].y != cw[at(k + 1)].y) {
            zx_unit_vector2d(cw[at(k)], cw[at(k + 1)], &d);
            break;
        }
    }
    if (d.x == 0.0 && d.y == 0.0) return 0;

    std::vector<ZxVector2d> dirs;
    auto turned = [&](double angle) {
        ZxVector2d t{};
        zx_turn_vector2d(d, angle, &t);
        return t;
    };
    switch (kind) {
    case 0: dirs = {turned(kQuarterPi)}; break;
    case 1: dirs = {turned(-kQuarterPi)}; break;
    case 2: dirs = {d}; break;
    case 3: dirs = {turned(kHalfPi)}; break;
    case 4: dirs = {turned(kQuarterPi), turned(-kQuarterPi)}; break;
    case 5: dirs = {d, turned(kHalfPi)}; break;
    default: break;
    }

    const ZxPoint2d origin = m_points.front().Rec();
    std::vector<ZxPoint2d> starts(kHatchMaxSegments), ends(kHatchMaxSegments);
    for (const ZxVector2d& dir : dirs) {
        int count = kHatchMaxSegments;
        zx_hatch_lines2d(n, cw.data(), origin, dir, pitch, &count, starts.data(), ends.data());
        for (int k = 0; k < count; ++k) {
            CMoxGeLineSeg2d seg;
            const double s[2] = {starts[at(k)].x, starts[at(k)].y};
            const double e[2] = {ends[at(k)].x, ends[at(k)].y};
            seg.SetStartArr(s);
            seg.SetEndArr(e);
            segs.push_back(seg);
        }
    }
    return static_cast<int>(segs.size());
}

// ----------------------------------------------- combination, splitting --

int CMoxGeLoop2d::Combine(int mode, double tol, const CMoxGeLoop2d& other, std::vector<CMoxGeLoop2d>& out) const
{
    out.clear();
    const std::vector<ZxPoint2d> a = Records();
    const std::vector<ZxPoint2d> b = other.Records();
    int loops = kCombineMaxLoops;
    int starts[kCombineMaxLoops] = {};
    int counts[kCombineMaxLoops] = {};
    std::vector<ZxPoint2d> pts(kCombineMaxPoints);
    int status = 0;
    zxc501(mode, GetCount(), a.data(), other.GetCount(), b.data(), &loops, starts, counts, pts.data(),
           kCombineMaxPoints, tol, kCombineMaxPieces, &status);
    if (status != 0) return -status;
    if (mode == 0 && loops == 0) return 0;
    if (mode != 0 && loops == 2) return 0;  // two loops that do not touch stay two
    for (int k = 0; k < loops; ++k) {
        CMoxGeLoop2d loop;
        for (int j = 0; j < counts[k]; ++j) {
            const ZxPoint2d& p = pts[at(starts[k] + j)];
            loop.AddXY(p.x, p.y, tol);
        }
        loop.Close(tol);
        loop.Simplify(kZxSimplifyAll, tol);
        out.push_back(loop);
    }
    return loops;
}

int CMoxGeLoop2d::SplitByLine(const double p[2], const double dir[2], std::vector<CMoxGeLoop2d>& out) const
{
    out.clear();
    const int n = GetCount();
    if (n < 3 || (dir[0] == 0.0 && dir[1] == 0.0)) return 1;
    const std::vector<ZxPoint2d> pts = Records();
    const std::size_t room = 3 * at(n);
    std::vector<ZxPoint2d> buf(room), piecePts(room);
    std::vector<int> starts(room), lengths(room);
    buf[0].x = kSplitReach;
    int pieces = 0, error = 0;
    zx_split_polygon_by_line2d(ZxPoint2d{p[0], p[1]}, ZxVector2d{dir[0], dir[1]}, -n, pts.data(),
                               static_cast<int>(room), buf.data(), &pieces, starts.data(), lengths.data(),
                               piecePts.data(), &error);
    for (int k = 0; k < pieces; ++k) {
        if (lengths[at(k)] <= 0) continue;
        CMoxGeLoop2d loop;
        loop.RemoveAll();
        for (int j = 0; j < lengths[at(k)]; ++j) {
            const ZxPoint2d& q = piecePts[at(starts[at(k)] + j)];
            loop.AddXY(q.x, q.y, qor::kTolPoint);
        }
        out.push_back(loop);
    }
    return out.empty() ? 1 : 0;
}

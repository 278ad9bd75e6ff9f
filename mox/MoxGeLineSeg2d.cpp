#include "mox/MoxGeLineSeg2d.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_pointrec.h"
#include "geometry/zx_segrel2d.h"
#include "geometry/zx_vector.h"
#include "platform/numeric.h"

#include <cmath>

CMoxGeLineSeg2d::CMoxGeLineSeg2d(const CMoxGePoint2d& a, const CMoxGePoint2d& b) : start(a), end(b) {}

CMoxGeLineSeg2d::CMoxGeLineSeg2d(double x1, double y1, double x2, double y2)
{
    SetXY(x1, y1, x2, y2, qor::kTolPoint);
}

CMoxGeLineSeg2d::CMoxGeLineSeg2d(const double a[2], const double b[2])
{
    SetArr(a, b, qor::kTolPoint);
}

void CMoxGeLineSeg2d::SetStartPt(const CMoxGePoint2d& p)
{
    start = p;
}

void CMoxGeLineSeg2d::SetStartArr(const double p[2])
{
    SetStartXY(p[0], p[1]);
}

void CMoxGeLineSeg2d::SetStartXY(double x, double y)
{
    start.SetXY(x, y);
}

void CMoxGeLineSeg2d::SetEndPt(const CMoxGePoint2d& p)
{
    end = p;
}

void CMoxGeLineSeg2d::SetEndArr(const double p[2])
{
    SetEndXY(p[0], p[1]);
}

void CMoxGeLineSeg2d::SetEndXY(double x, double y)
{
    end.SetXY(x, y);
}

bool CMoxGeLineSeg2d::SetPt(const CMoxGePoint2d& a, const CMoxGePoint2d& b, double tol)
{
    if (a.IsEqualPt(b, tol)) return false;
    start = a;
    end = b;
    return true;
}

bool CMoxGeLineSeg2d::SetArr(const double a[2], const double b[2], double tol)
{
    return SetXY(a[0], a[1], b[0], b[1], tol);
}

bool CMoxGeLineSeg2d::SetXY(double x1, double y1, double x2, double y2, double tol)
{
    start.SetXY(x1, y1);
    end.SetXY(x2, y2);
    double d = 0.0;
    return start.GetDistance(d, end, tol);
}

CMoxGePoint2d CMoxGeLineSeg2d::GetStartPt() const
{
    return start;
}

void CMoxGeLineSeg2d::GetStartArr(double p[2]) const
{
    GetStartXY(p[0], p[1]);
}

void CMoxGeLineSeg2d::GetStartXY(double& x, double& y) const
{
    start.GetXY(x, y);
}

CMoxGePoint2d CMoxGeLineSeg2d::GetEndPt() const
{
    return end;
}

void CMoxGeLineSeg2d::GetEndArr(double p[2]) const
{
    GetEndXY(p[0], p[1]);
}

void CMoxGeLineSeg2d::GetEndXY(double& x, double& y) const
{
    end.GetXY(x, y);
}

void CMoxGeLineSeg2d::GetArr(double s[2], double e[2]) const
{
    GetXY(s[0], s[1], e[0], e[1]);
}

void CMoxGeLineSeg2d::GetXY(double& x1, double& y1, double& x2, double& y2) const
{
    start.GetXY(x1, y1);
    end.GetXY(x2, y2);
}

bool CMoxGeLineSeg2d::GetLength(double& length, double tol) const
{
    return start.GetDistance(length, end, tol);
}

bool CMoxGeLineSeg2d::GetDirectionVec(CMoxGeVector2d& out, double tol) const
{
    double d[2] = {0.0, 0.0};
    const bool ok = GetDirection(d, tol);
    out.SetXY(d[0], d[1], qor::kTolDirection);
    return ok;
}

bool CMoxGeLineSeg2d::GetDirectionXY(double& dx, double& dy, double tol) const
{
    double d[2] = {0.0, 0.0};
    const bool ok = GetDirection(d, tol);
    dx = d[0];
    dy = d[1];
    return ok;
}

bool CMoxGeLineSeg2d::GetDirection(double out[2], double tol) const
{
    out[0] = 0.0;
    out[1] = 0.0;
    double len = 0.0;
    if (!GetLength(len, tol)) return false;
    // A segment that is not degenerate within a negative or zero tol may
    // still have coincident ends; it has no direction.
    if (start.x == end.x && start.y == end.y) return false;
    ZxVector2d u{};
    zx_unit_vector2d(start.Rec(), end.Rec(), &u);
    out[0] = u.x;
    out[1] = u.y;
    return true;
}

bool CMoxGeLineSeg2d::IntersectLine(const CMoxGePoint2d& p, const CMoxGeVector2d& dir, double tol,
                                    CMoxGePoint2d& out) const
{
    out.SetXY(0.0, 0.0);
    double u[2] = {0.0, 0.0};
    // Without a direction on either side the crossing would divide by zero.
    if (!GetDirection(u, tol)) return false;
    if (dir.x == 0.0 && dir.y == 0.0) return false;
    ZxPoint2d x{};
    int parallel = 0;
    zx_line_intersect_pd2d(start.Rec(), ZxVector2d{u[0], u[1]}, p.Rec(), dir.Rec(), tol, &x, &parallel);
    if (parallel != 0) return false;
    out.SetXY(x.x, x.y);
    return true;
}

bool CMoxGeLineSeg2d::IntersectSeg(const CMoxGeLineSeg2d& other, double tol, int& code,
                                   CMoxGePoint2d& out) const
{
    double x = 0.0, y = 0.0;
    int icr = 0, ier = 0;
    zxa509(other.start.x, other.start.y, other.end.x, other.end.y, start.x, start.y, end.x, end.y,
           tol, &x, &y, &icr, &ier);
    code = icr;
    if (ier != 0) return false;
    out.SetXY(x, y);
    return true;
}

void CMoxGeLineSeg2d::GetOffsetArr(double distance, double s[2], double e[2], double tol) const
{
    CMoxGeLineSeg2d moved;
    GetOffset(moved, distance, tol);
    moved.GetArr(s, e);
}

void CMoxGeLineSeg2d::GetOffset(CMoxGeLineSeg2d& out, double distance, double tol) const
{
    double s[2], e[2];
    GetArr(s, e);
    out = CMoxGeLineSeg2d(s, e);
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    int status = 0;
    zx_offset_seg2d(s[0], s[1], e[0], e[1], distance, tol, &x1, &y1, &x2, &y2, &status);
    if (status != 0) return;
    out.SetStartXY(x1, y1);
    out.SetEndXY(x2, y2);
}

void CMoxGeLineSeg2d::GetMidPt(CMoxGePoint2d& out) const
{
    double m[2];
    GetMidArr(m);
    out.SetArr(m);
}

void CMoxGeLineSeg2d::GetMidArr(double out[2]) const
{
    ZxPoint2d m{};
    zx_midpoint2d(start.Rec(), end.Rec(), &m);
    out[0] = m.x;
    out[1] = m.y;
}

void CMoxGeLineSeg2d::GetPerpFoot(double foot[2], double& dist, const double p[2], double tol) const
{
    double u[2];
    GetDirection(u, tol);
    ZxPoint2d f{};
    zx_perp_foot2d(ZxPoint2d{p[0], p[1]}, start.Rec(), ZxVector2d{u[0], u[1]}, &f, &dist);
    foot[0] = f.x;
    foot[1] = f.y;
}

int CMoxGeLineSeg2d::GetOverlap(CMoxGePoint2d& s, CMoxGePoint2d& e, const CMoxGeLineSeg2d& other,
                                double tol, double angtol) const
{
    s.SetXY(0.0, 0.0);
    e.SetXY(0.0, 0.0);
    double x = 0.0, y = 0.0;
    int icr = 0, ier = 0;
    zxa510(start.x, start.y, end.x, end.y, other.start.x, other.start.y, other.end.x, other.end.y,
           tol, &x, &y, &icr, &ier);
    if (ier == 1) return -1;
    if (ier == 2) return 0;

    // The on-segment code of p against this segment (2 strictly inside).
    auto code_on = [&](const CMoxGePoint2d& p) {
        int c = 0;
        zx_point_on_seg2d(p.x, p.y, start.x, start.y, end.x, end.y, tol, &c);
        return c;
    };

    switch (icr) {
    case kZxOverlapApart:
    case kZxOverlapDisjoint:
        return 1;
    case kZxOverlapTouch:
        s.SetXY(x, y);
        return 2;
    case kZxOverlapPartial: {
        CMoxGeVector2d d1, d2;
        GetDirectionVec(d1, angtol);
        other.GetDirectionVec(d2, angtol);
        CMoxGeLineSeg2d t = other;
        const bool same = d2.x >= d1.x - angtol && d2.x <= d1.x + angtol && d2.y >= d1.y - angtol &&
                          d2.y <= d1.y + angtol;
        if (!same) t.SetPt(other.end, other.start, angtol);
        s = code_on(t.start) == 2 ? t.start : start;
        e = code_on(t.end) == 2 ? t.end : end;
        return 3;
    }
    case kZxOverlapContains: {
        s = start;
        e = end;
        const int c = code_on(other.start);
        if (c == 2 || (c == 1 && code_on(other.end) == 2)) {
            s = other.start;
            e = other.end;
        }
        return 3;
    }
    case kZxOverlapSame:
        s = start;
        e = end;
        return 3;
    default:
        return -1;
    }
}

bool CMoxGeLineSeg2d::Offset(double distance, double tol)
{
    if (-tol <= distance && distance <= tol) return false;
    CMoxGeLineSeg2d moved;
    GetOffset(moved, distance, tol);
    double s[2], e[2];
    moved.GetArr(s, e);
    SetArr(s, e, tol);
    return true;
}

int CMoxGeLineSeg2d::Trim(int type, double distance, double tol)
{
    if (-tol <= distance && distance <= tol) return 0;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    int status = 0;
    zx_trim_seg2d(type, distance, start.x, start.y, end.x, end.y, tol, &x1, &y1, &x2, &y2, &status);
    if (status != 0) return status;
    start.SetXY(x1, y1);
    end.SetXY(x2, y2);
    return 0;
}

int CMoxGeLineSeg2d::Mirror(const double p[2], const double dir[2], double /*unused*/)
{
    double x = 0.0, y = 0.0;
    geo_mirror_point_2d(start.x, start.y, p[0], p[1], dir[0], dir[1], &x, &y);
    start.SetXY(x, y);
    geo_mirror_point_2d(end.x, end.y, p[0], p[1], dir[0], dir[1], &x, &y);
    end.SetXY(x, y);
    return 0;
}

bool CMoxGeLineSeg2d::IsOnArr(const double p[2], double tol) const
{
    return ClassifyArr(p, tol) > 0;
}

int CMoxGeLineSeg2d::ClassifyPt(const CMoxGePoint2d& p, double tol) const
{
    double a[2];
    p.GetArr(a);
    return ClassifyArr(a, tol);
}

int CMoxGeLineSeg2d::ClassifyArr(const double p[2], double tol) const
{
    int r = 0;
    zx_point_on_seg2d_pt(ZxPoint2d{p[0], p[1]}, start.Rec(), end.Rec(), tol, &r);
    return r;
}

bool CMoxGeLineSeg2d::OverlapSeg(const double s[2], const double e[2], double tol) const
{
    double x = 0.0, y = 0.0;
    int icr = 0, ier = 0;
    zxa510(start.x, start.y, end.x, end.y, s[0], s[1], e[0], e[1], tol, &x, &y, &icr, &ier);
    if (ier != 0) return false;
    return icr == kZxOverlapPartial || icr == kZxOverlapContains || icr == kZxOverlapSame;
}

bool CMoxGeLineSeg2d::IsParallel(const CMoxGeLineSeg2d& other, double tol) const
{
    double u[2], v[2];
    GetDirection(u, tol);
    other.GetDirection(v, tol);
    return zx_is_parallel2d(ZxVector2d{u[0], u[1]}, ZxVector2d{v[0], v[1]}, tol) == 1;
}

bool CMoxGeLineSeg2d::IntersectSegPt(const CMoxGeLineSeg2d& other, double tol, CMoxGePoint2d& out) const
{
    double x = 0.0, y = 0.0;
    int status = 0;
    zx_seg_intersect2d(kZxSegments, other.start.x, other.start.y, other.end.x, other.end.y, start.x,
                       start.y, end.x, end.y, tol, &x, &y, &status);
    if (status != 0) return false;
    out.SetXY(x, y);
    return true;
}

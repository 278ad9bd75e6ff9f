#include "mox/MoxGeLineSeg3d.h"

#include "geometry/zx_line3d.h"
#include "mox/MoxGeLineSeg2d.h"
#include "platform/numeric.h"

namespace {

// zx_point_on_seg3d of p against a-b.
int on_seg(const double p[3], const double a[3], const double b[3], double tol)
{
    int code = 0;
    zx_point_on_seg3d(p[0], p[1], p[2], a[0], a[1], a[2], b[0], b[1], b[2], tol, &code);
    return code;
}

bool at_end_or_inside(int code)
{
    return code == 1 || code == 2;
}

}  // namespace

void CMoxGeLineSeg3d::SetStartPt(const CMoxGePoint3d& p)
{
    start.SetXYZ(p.GetX(), p.GetY(), p.GetZ());
}

void CMoxGeLineSeg3d::SetStartXYZ(double x, double y, double z)
{
    start.SetXYZ(x, y, z);
}

void CMoxGeLineSeg3d::SetEndPt(const CMoxGePoint3d& p)
{
    end.SetXYZ(p.GetX(), p.GetY(), p.GetZ());
}

void CMoxGeLineSeg3d::SetEndXYZ(double x, double y, double z)
{
    end.SetXYZ(x, y, z);
}

bool CMoxGeLineSeg3d::SetArr(const double a[3], const double b[3], double tol)
{
    return SetXYZ(a[0], a[1], a[2], b[0], b[1], b[2], tol);
}

bool CMoxGeLineSeg3d::SetPt(const CMoxGePoint3d& a, const CMoxGePoint3d& b, double tol)
{
    if (a.IsEqualPt(b, tol)) return false;
    SetStartPt(a);
    SetEndPt(b);
    return true;
}

bool CMoxGeLineSeg3d::SetXYZ(double x1, double y1, double z1, double x2, double y2, double z2, double tol)
{
    start.SetXYZ(x1, y1, z1);
    end.SetXYZ(x2, y2, z2);
    return !start.IsEqualPt(end, tol);
}

CMoxGePoint3d CMoxGeLineSeg3d::GetStartPt() const
{
    return start;
}

void CMoxGeLineSeg3d::GetStartXYZ(double& x, double& y, double& z) const
{
    start.GetXYZ(x, y, z);
}

CMoxGePoint3d CMoxGeLineSeg3d::GetEndPt() const
{
    return end;
}

void CMoxGeLineSeg3d::GetEndXYZ(double& x, double& y, double& z) const
{
    end.GetXYZ(x, y, z);
}

const double* CMoxGeLineSeg3d::GetCoords(int which) const
{
    return which == 0 ? start.GetCoords() : end.GetCoords();
}

double* CMoxGeLineSeg3d::GetCoords(int which)
{
    return which == 0 ? start.GetCoords() : end.GetCoords();
}

void CMoxGeLineSeg3d::GetXYZ(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) const
{
    start.GetXYZ(x1, y1, z1);
    end.GetXYZ(x2, y2, z2);
}

void CMoxGeLineSeg3d::GetPts2d(CMoxGePoint2d& s, CMoxGePoint2d& e) const
{
    s.SetXY(start.GetX(), start.GetY());
    e.SetXY(end.GetX(), end.GetY());
}

CMoxGeVector3d CMoxGeLineSeg3d::GetVector() const
{
    CMoxGeVector3d v;
    start.GetVectorTo(v, end, qor::kTolDirection);
    return v;
}

bool CMoxGeLineSeg3d::IsSameSeg(const CMoxGeLineSeg3d& other, double tol) const
{
    const bool s = other.start.IsEqualPt(start, tol) || other.start.IsEqualPt(end, tol);
    const bool e = other.end.IsEqualPt(start, tol) || other.end.IsEqualPt(end, tol);
    return s && e;
}

int CMoxGeLineSeg3d::RelateSeg(const CMoxGeLineSeg3d& other, double tol) const
{
    return RelateArr(other.start.GetCoords(), other.end.GetCoords(), tol);
}

int CMoxGeLineSeg3d::RelateArr(const double p1[3], const double p2[3], double tol) const
{
    const double* s = start.GetCoords();
    const double* e = end.GetCoords();
    const int a = on_seg(s, p1, p2, tol);
    const int b = on_seg(e, p1, p2, tol);
    const int c = on_seg(p1, s, e, tol);
    const int d = on_seg(p2, s, e, tol);
    if (a == -1 || b == -1 || c == -1 || d == -1) return -2;
    if (a == 0 || b == 0 || c == 0 || d == 0) return -1;
    if (a == 1 && b == 1) return 30;
    if (at_end_or_inside(c) && at_end_or_inside(d)) return 21;
    if (at_end_or_inside(a) && at_end_or_inside(b)) return 22;
    return 0;
}

int CMoxGeLineSeg3d::ClassifyPt(const CMoxGePoint3d& p, double tol) const
{
    return ClassifyArr(p.GetCoords(), tol);
}

int CMoxGeLineSeg3d::ClassifyArr(const double q[3], double tol) const
{
    const int r = on_seg(q, start.GetCoords(), end.GetCoords(), tol);
    if (r <= 0) return r;
    if (r == 1) return start.IsEqualXYZ(q[0], q[1], q[2], tol) ? 1 : 2;
    return r + 1;
}

int CMoxGeLineSeg3d::ClassifyPt2d(const CMoxGePoint2d& p, double tol) const
{
    CMoxGePoint2d s, e;
    GetPts2d(s, e);
    const CMoxGeLineSeg2d plan(s, e);
    const double q[2] = {p.x, p.y};
    return plan.ClassifyArr(q, tol);
}

void CMoxGeLineSeg3d::Move(const CMoxGeVector3d& dir, double distance)
{
    CMoxGePoint3d s, e;
    start.GetOffsetPoint(s, dir, distance);
    end.GetOffsetPoint(e, dir, distance);
    start = s;
    end = e;
}

int CMoxGeLineSeg3d::IntersectSeg(int mode, const CMoxGeLineSeg3d& other, double tol, CMoxGePoint3d& out) const
{
    ZxPoint3d p{};
    int status = 0;
    zx_seg_intersect3d(mode, Rec(), other.Rec(), tol, &p, &status);
    if (status == 0) out.SetXYZ(p.x, p.y, p.z);
    return status;
}

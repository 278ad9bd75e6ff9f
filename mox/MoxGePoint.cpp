#include "mox/MoxGePoint.h"

#include "geometry/zx_circle.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_pointrec.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"
#include "mox/MoxGeLineSeg3d.h"
#include "platform/numeric.h"

#include <cmath>

namespace {

// v lies within tol of w: w - tol <= v <= w + tol.
bool within(double v, double w, double tol)
{
    return w - tol <= v && v <= w + tol;
}

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

// -------------------------------------------------------------- 2D point --

void CMoxGePoint2d::SetArr(const double p[2])
{
    SetXY(p[0], p[1]);
}

void CMoxGePoint2d::SetXY(double px, double py)
{
    x = px;
    y = py;
}

void CMoxGePoint2d::Clear()
{
    SetXY(0.0, 0.0);
}

void CMoxGePoint2d::CopyTo(CMoxGePoint2d& dst) const
{
    const double p[2] = {x, y};
    dst.SetArr(p);
}

void CMoxGePoint2d::GetArr(double p[2]) const
{
    GetXY(p[0], p[1]);
}

void CMoxGePoint2d::GetXY(double& px, double& py) const
{
    px = x;
    py = y;
}

void CMoxGePoint2d::GetVectorTo(CMoxGeVector2d& out, const CMoxGePoint2d& to) const
{
    // The kernel's unit vector divides by the distance; the same point has no
    // direction.
    if (to.x == x && to.y == y) {
        out = CMoxGeVector2d();
        return;
    }
    ZxVector2d u{};
    zx_unit_vector2d(Rec(), to.Rec(), &u);
    out = CMoxGeVector2d(u.x, u.y);
}

bool CMoxGePoint2d::GetDistance(double& dist, const CMoxGePoint2d& other, double tol) const
{
    int flag = 0;
    zx_dist2d_tol(x, y, other.x, other.y, tol, &dist, &flag);
    return flag == 0;
}

void CMoxGePoint2d::GetOffsetPoint(CMoxGePoint2d& out, const CMoxGeVector2d& dir, double along,
                                   double left) const
{
    ZxPoint2d p{};
    zx_move_point2d(Rec(), dir.Rec(), 1, along, left, &p);
    out.SetXY(p.x, p.y);
}

int CMoxGePoint2d::GetSidePoints(CMoxGePoint2d out[2], const CMoxGePoint2d& other, double radius,
                                 double tol) const
{
    ZxPoint2d c{};
    if (zx_circle_centre_2pts2d(Rec(), other.Rec(), radius, 1, tol, &c) == 0) out[0].SetXY(c.x, c.y);
    const int rc = zx_circle_centre_2pts2d(Rec(), other.Rec(), radius, -1, tol, &c);
    if (rc == 0) out[1].SetXY(c.x, c.y);
    return rc;
}

bool CMoxGePoint2d::IsEqualPt(const CMoxGePoint2d& other, double tol) const
{
    return IsEqualXY(other.x, other.y, tol);
}

bool CMoxGePoint2d::IsEqualXY(double px, double py, double tol) const
{
    return within(x, px, tol) && within(y, py, tol);
}

// ------------------------------------------------------------- 2D vector --

CMoxGeVector2d::CMoxGeVector2d(double vx, double vy) : x(0.0), y(0.0)
{
    SetXY(vx, vy, qor::kTolDirection);
}

CMoxGeVector2d::CMoxGeVector2d(const double v[2]) : x(0.0), y(0.0)
{
    SetArr(v, qor::kTolDirection);
}

bool CMoxGeVector2d::SetFromPts(const CMoxGePoint2d& from, const CMoxGePoint2d& to, double tol)
{
    return SetFromXY(from.x, from.y, to.x, to.y, tol);
}

bool CMoxGeVector2d::SetFromXY(double x1, double y1, double x2, double y2, double tol)
{
    return SetXY(x2 - x1, y2 - y1, tol);
}

bool CMoxGeVector2d::SetArr(const double v[2], double tol)
{
    return SetXY(v[0], v[1], tol);
}

bool CMoxGeVector2d::SetXY(double vx, double vy, double tol)
{
    if (within(vx, 0.0, tol) && within(vy, 0.0, tol)) return false;
    x = vx;
    y = vy;
    Normalize();
    return true;
}

void CMoxGeVector2d::Normalize()
{
    ZxVector2d v = Rec();
    zx_normalize2d(&v);
    x = v.x;
    y = v.y;
}

void CMoxGeVector2d::GetArr(double v[2]) const
{
    v[0] = x;
    v[1] = y;
}

void CMoxGeVector2d::GetXY(double& vx, double& vy) const
{
    vx = x;
    vy = y;
}

double CMoxGeVector2d::DotVec(const CMoxGeVector2d& v) const
{
    return Dot(v.x, v.y);
}

double CMoxGeVector2d::Dot(double vx, double vy) const
{
    double d = 0.0;
    zx_dot2d(Rec(), ZxVector2d{vx, vy}, &d);
    return d;
}

double CMoxGeVector2d::CrossVec(const CMoxGeVector2d& v) const
{
    return Cross(v.x, v.y);
}

double CMoxGeVector2d::Cross(double vx, double vy) const
{
    double c = 0.0;
    zx_cross2d(Rec(), ZxVector2d{vx, vy}, &c);
    return c;
}

void CMoxGeVector2d::GetPerpVector(CMoxGeVector2d& out) const
{
    out = CMoxGeVector2d(-y, x);
}

void CMoxGeVector2d::GetReverse(CMoxGeVector2d& out) const
{
    out = CMoxGeVector2d(-x, -y);
}

double CMoxGeVector2d::AngleToVec(const CMoxGeVector2d& v) const
{
    return AngleTo(v.x, v.y);
}

double CMoxGeVector2d::AngleTo(double vx, double vy) const
{
    // The kernel's angle divides by both lengths: a zero vector has no angle.
    if ((x == 0.0 && y == 0.0) || (vx == 0.0 && vy == 0.0)) return 0.0;
    double a = 0.0;
    zx_signed_angle2d_xy(x, y, vx, vy, &a);
    return a;
}

double CMoxGeVector2d::AngleTo2Pi(double vx, double vy) const
{
    const double a = AngleTo(vx, vy);
    if (Cross(vx, vy) < 0.0) return kTwoPi - std::fabs(a);
    return a;
}

void CMoxGeVector2d::GetRotated(CMoxGeVector2d& out, double angle, double tol) const
{
    ZxVector2d r{};
    zx_turn_vector2d(Rec(), angle, &r);
    const double v[2] = {r.x, r.y};
    out = CMoxGeVector2d();
    out.SetArr(v, tol);
}

// -------------------------------------------------------------- 3D point --

void CMoxGePoint3d::SetAt(int i, double value)
{
    if (i < 0 || i > 2) return;
    m_xyz[i] = value;
}

void CMoxGePoint3d::SetArr(const double p[3])
{
    SetXYZ(p[0], p[1], p[2]);
}

void CMoxGePoint3d::SetXYZ(double px, double py, double pz)
{
    m_xyz[0] = px;
    m_xyz[1] = py;
    m_xyz[2] = pz;
}

void CMoxGePoint3d::SetX(double value)
{
    SetAt(0, value);
}

void CMoxGePoint3d::SetY(double value)
{
    SetAt(1, value);
}

void CMoxGePoint3d::SetZ(double value)
{
    SetAt(2, value);
}

void CMoxGePoint3d::Clear()
{
    SetXYZ(0.0, 0.0, 0.0);
}

void CMoxGePoint3d::GetVectorTo(CMoxGeVector3d& out, const CMoxGePoint3d& to, double tol) const
{
    out = CMoxGeVector3d();
    out.SetFromArr(m_xyz, to.m_xyz, tol);
}

const double* CMoxGePoint3d::GetCoords() const
{
    return m_xyz;
}

double* CMoxGePoint3d::GetCoords()
{
    return m_xyz;
}

double CMoxGePoint3d::GetAt(int i) const
{
    if (i < 0 || i > 2) return 0.0;
    return m_xyz[i];
}

void CMoxGePoint3d::GetArr(double p[3]) const
{
    GetXYZ(p[0], p[1], p[2]);
}

void CMoxGePoint3d::GetXYZ(double& px, double& py, double& pz) const
{
    px = m_xyz[0];
    py = m_xyz[1];
    pz = m_xyz[2];
}

double CMoxGePoint3d::GetX() const
{
    return GetAt(0);
}

double CMoxGePoint3d::GetY() const
{
    return GetAt(1);
}

double CMoxGePoint3d::GetZ() const
{
    return GetAt(2);
}

bool CMoxGePoint3d::IsEqualPt(const CMoxGePoint3d& other, double tol) const
{
    return IsEqualXYZ(other.m_xyz[0], other.m_xyz[1], other.m_xyz[2], tol);
}

bool CMoxGePoint3d::IsEqualXYZ(double px, double py, double pz, double tol) const
{
    return within(m_xyz[0], px, tol) && within(m_xyz[1], py, tol) && within(m_xyz[2], pz, tol);
}

void CMoxGePoint3d::GetOffsetPoint(CMoxGePoint3d& out, const CMoxGeVector3d& dir, double distance) const
{
    ZxPoint3d p{};
    zx_move_point3d(Rec(), dir.Rec(), 1, distance, &p);
    out.SetXYZ(p.x, p.y, p.z);
}

double CMoxGePoint3d::GetDistance(const CMoxGePoint3d& other, double tol) const
{
    double d = 0.0;
    int flag = 0;
    zx_dist3d_tol(m_xyz[0], m_xyz[1], m_xyz[2], other.m_xyz[0], other.m_xyz[1], other.m_xyz[2], tol,
                  &d, &flag);
    return d;
}

void CMoxGePoint3d::Move(const CMoxGeVector3d& v)
{
    m_xyz[0] += v.GetX();
    m_xyz[1] += v.GetY();
    m_xyz[2] += v.GetZ();
}

// ------------------------------------------------------------- 3D vector --

bool CMoxGeVector3d::SetVec(const CMoxGeVector3d& v)
{
    return SetArr(v.m_xyz, qor::kTolDirection);
}

bool CMoxGeVector3d::SetFromSeg(const CMoxGeLineSeg3d& seg, double tol)
{
    return SetFromArr(seg.start.GetCoords(), seg.end.GetCoords(), tol);
}

bool CMoxGeVector3d::SetFromPts(const CMoxGePoint3d& from, const CMoxGePoint3d& to, double tol)
{
    return SetFromArr(from.GetCoords(), to.GetCoords(), tol);
}

bool CMoxGeVector3d::SetFromArr(const double from[3], const double to[3], double tol)
{
    ZxVector3d d{};
    zx_sub3d(ZxPoint3d{from[0], from[1], from[2]}, ZxPoint3d{to[0], to[1], to[2]}, &d);
    const double v[3] = {d.x, d.y, d.z};
    if (!SetArr(v, tol)) return false;
    Normalize();
    return true;
}

bool CMoxGeVector3d::SetArr(const double v[3], double tol)
{
    return SetXYZ(v[0], v[1], v[2], tol);
}

bool CMoxGeVector3d::SetXYZ(double vx, double vy, double vz, double tol)
{
    if (within(vx, 0.0, tol) && within(vy, 0.0, tol) && within(vz, 0.0, tol)) return false;
    m_xyz[0] = vx;
    m_xyz[1] = vy;
    m_xyz[2] = vz;
    return true;
}

double CMoxGeVector3d::Normalize()
{
    // The kernel's normalisation divides by the length unguarded.
    if (m_xyz[0] == 0.0 && m_xyz[1] == 0.0 && m_xyz[2] == 0.0) return 0.0;
    ZxVector3d v = Rec();
    const double len = zx_normalize3d(&v);
    m_xyz[0] = v.x;
    m_xyz[1] = v.y;
    m_xyz[2] = v.z;
    return len;
}

void CMoxGeVector3d::Negate()
{
    ZxVector3d v = Rec();
    zx_negate3d(&v);
    m_xyz[0] = v.x;
    m_xyz[1] = v.y;
    m_xyz[2] = v.z;
}

double CMoxGeVector3d::GetAt(int i) const
{
    if (i < 0 || i > 2) return 0.0;
    return m_xyz[i];
}

const double* CMoxGeVector3d::GetCoords() const
{
    return m_xyz;
}

double* CMoxGeVector3d::GetCoords()
{
    return m_xyz;
}

void CMoxGeVector3d::GetArr(double v[3]) const
{
    GetXYZ(v[0], v[1], v[2]);
}

void CMoxGeVector3d::GetXYZ(double& vx, double& vy, double& vz) const
{
    vx = GetAt(0);
    vy = GetAt(1);
    vz = GetAt(2);
}

double CMoxGeVector3d::GetX() const
{
    return GetAt(0);
}

double CMoxGeVector3d::GetY() const
{
    return GetAt(1);
}

double CMoxGeVector3d::GetZ() const
{
    return GetAt(2);
}

double CMoxGeVector3d::AngleTo(const CMoxGeVector3d& v) const
{
    double a = 0.0;
    zx_angle3d_xyz(m_xyz[0], m_xyz[1], m_xyz[2], v.m_xyz[0], v.m_xyz[1], v.m_xyz[2], &a);
    return a;
}

double CMoxGeVector3d::DotVec(const CMoxGeVector3d& v) const
{
    return Dot(v.m_xyz[0], v.m_xyz[1], v.m_xyz[2]);
}

double CMoxGeVector3d::Dot(double vx, double vy, double vz) const
{
    double d = 0.0;
    return zx_dot3d(Rec(), ZxVector3d{vx, vy, vz}, &d);
}

bool CMoxGeVector3d::CrossVec(const CMoxGeVector3d& v, CMoxGeVector3d& out) const
{
    double rx = 0.0, ry = 0.0, rz = 0.0;
    Cross(v.m_xyz[0], v.m_xyz[1], v.m_xyz[2], rx, ry, rz);
    return out.SetXYZ(rx, ry, rz, qor::kTolDirection);
}

void CMoxGeVector3d::Cross(double vx, double vy, double vz, double& rx, double& ry, double& rz) const
{
    zx_cross3d_xyz(m_xyz[0], m_xyz[1], m_xyz[2], vx, vy, vz, &rx, &ry, &rz);
    zx_normalize3d_xyz(&rx, &ry, &rz);
}

void CMoxGeVector3d::GetRotated(const CMoxGeVector3d& axis, double angle, CMoxGeVector3d& out) const
{
    ZxVector3d r{};
    zx_rotate_axis3d(Rec(), axis.Rec(), std::sin(angle), std::cos(angle), &r);
    const double v[3] = {r.x, r.y, r.z};
    out.SetArr(v, qor::kTolDirection);
}

#include "mox/MoxGeCornerPolygon.h"

#include "geometry/zx_circle.h"
#include "geometry/zx_polygon.h"

#include <algorithm>

CMoxGeCornerPolygon::CMoxGeCornerPolygon()
    : m_shape(0), m_closed(false), m_direction(0), m_radius(0.0), m_inner(false)
{
}

void CMoxGeCornerPolygon::Reset()
{
    m_shape = 0;
    m_closed = false;
    m_direction = 0;
    m_radius = 0.0;
    m_vertices.clear();
    m_inner = false;
}

bool CMoxGeCornerPolygon::AddVertex(double x, double y, double tol, int kind, double size)
{
    for (const CMoxGeCornerVertex& v : m_vertices)
        if (v.pt.IsEqualXY(x, y, tol)) return false;
    CMoxGeCornerVertex v;
    v.pt.SetXY(x, y);
    v.size = size;
    v.kind = (size <= tol && size >= -tol) ? kMoxCornerNone : kind;
    m_vertices.push_back(v);
    return true;
}

bool CMoxGeCornerPolygon::Close(int direction, double tol, double tol2)
{
    if (m_shape != 0) {
        m_closed = true;
        return true;
    }
    if (m_vertices.size() < 3) return false;
    if (!m_vertices.front().pt.IsEqualPt(m_vertices.back().pt, 0.0001))
        m_vertices.push_back(m_vertices.front());
    m_closed = true;
    SetDirection(direction);
    return ComputeCorners(tol, tol2);
}

void CMoxGeCornerPolygon::SetCircle(const ZxPoint2d& centre, double radius)
{
    m_cx = centre.x;
    m_cy = centre.y;
    m_radius = radius;
    m_shape = 1;
    Close(1, 0.0001, 1e-6);
}

void CMoxGeCornerPolygon::SetShapeKind(int kind)
{
    m_shape = (kind == 1) ? 1 : 0;
}

void CMoxGeCornerPolygon::SetDirection(int value)
{
    m_direction = (value == 1) ? 1 : -1;
}

bool CMoxGeCornerPolygon::GetCircle(ZxPoint2d& centre, double& radius) const
{
    if (m_shape != 1) return false;
    centre = ZxPoint2d{m_cx, m_cy};
    radius = m_radius;
    return true;
}

int CMoxGeCornerPolygon::GetPrevIndex(int i) const
{
    if (!m_closed) return -1;
    return i > 0 ? i - 1 : GetCount() - 2;
}

int CMoxGeCornerPolygon::GetNextIndex(int i) const
{
    if (!m_closed) return -1;
    return (i + 1 == GetCount()) ? 0 : i + 1;
}

bool CMoxGeCornerPolygon::GetVertexXY(int i, double& x, double& y) const
{
    x = 0.0;
    y = 0.0;
    if (!IsValidIndex(i)) return false;
    x = m_vertices[static_cast<size_t>(i)].pt.x;
    y = m_vertices[static_cast<size_t>(i)].pt.y;
    return true;
}

bool CMoxGeCornerPolygon::GetVertexPt(int i, CMoxGePoint2d& pt) const
{
    if (!IsValidIndex(i)) return false;
    pt = m_vertices[static_cast<size_t>(i)].pt;
    return true;
}

bool CMoxGeCornerPolygon::GetVertex(int i, CMoxGeCornerVertex& v) const
{
    if (!IsValidIndex(i)) return false;
    v = m_vertices[static_cast<size_t>(i)];
    return true;
}

// The point of record i, or (0, 0) for an index that names no record.
CMoxGePoint2d CMoxGeCornerPolygon::PointAt(int i) const
{
    CMoxGePoint2d p;
    GetVertexPt(i, p);
    return p;
}

int CMoxGeCornerPolygon::IsRightTurn(int i) const
{
    const CMoxGePoint2d p = PointAt(GetPrevIndex(i));
    const CMoxGePoint2d c = PointAt(i);
    const CMoxGePoint2d n = PointAt(GetNextIndex(i));
    CMoxGeVector2d a, b;
    p.GetVectorTo(a, c);
    c.GetVectorTo(b, n);
    return a.CrossVec(b) > 0.0 ? 0 : 1;
}

int CMoxGeCornerPolygon::IsSelfIntersecting(double tol) const
{
    std::vector<ZxPoint2d> pts;
    pts.reserve(m_vertices.size());
    for (const CMoxGeCornerVertex& v : m_vertices) pts.push_back(v.pt.Rec());
    int flag = 0;
    zx_polygon_self_intersects2d(GetCount(), pts.data(), tol, &flag);
    return flag;
}

bool CMoxGeCornerPolygon::ComputeCorners(double tol, double tol2)
{
    if (!m_closed) return false;
    const int n = GetCount();
    for (int i = 0; i <= n - 2; ++i) {
        CMoxGeCornerVertex& v = m_vertices[static_cast<size_t>(i)];
        if (v.kind == kMoxCornerNone) continue;

        const CMoxGePoint2d p = PointAt(GetPrevIndex(i));
        const CMoxGePoint2d c = v.pt;
        const CMoxGePoint2d nx = PointAt(GetNextIndex(i));
        CMoxGeVector2d u1, u2;
        c.GetVectorTo(u1, p);
        c.GetVectorTo(u2, nx);
        double dP = 0.0, dN = 0.0;
        c.GetDistance(dP, p, 0.0);
        c.GetDistance(dN, nx, 0.0);

        // The set-back never runs past the shorter adjacent edge.
        double s = v.size;
        const double shorter = std::min(dP, dN);
        if (shorter < v.size - tol) s = shorter;

        CMoxGePoint2d a, b, f;
        c.GetOffsetPoint(a, u1, s, 0.0);
        c.GetOffsetPoint(b, u2, s, 0.0);

        bool fromTangent = false;
        if (v.kind == kMoxCornerTangentFillet) {
            CMoxGeVector2d back;
            u1.GetReverse(back);
            ZxPoint2d t1{}, t2{}, q{};
            if (zx_fillet2d(p.Rec(), back.Rec(), nx.Rec(), u2.Rec(), v.size, tol, &t1, &t2, &q) != 0) {
                v.kind = kMoxCornerNone;
                continue;
            }
            v.kind = kMoxCornerFillet;
            a.SetXY(t1.x, t1.y);
            b.SetXY(t2.x, t2.y);
            f.SetXY(q.x, q.y);
            fromTangent = true;
        }

        if (!fromTangent && (v.kind == kMoxCornerNotch || v.kind == kMoxCornerFillet)) {
            CMoxGePoint2d q[2];
            // No circle of the radius passes through both set-back points (a
            // spike whose edges fold back onto each other, or a negative
            // size): there is no arc to draw, so the vertex stays a plain
            // corner rather than taking an arc about a centre never found.
            if (a.GetSidePoints(q, b, v.size, tol) != 0) {
                v.kind = kMoxCornerNone;
                continue;
            }
            const bool notch = v.kind == kMoxCornerNotch;
            if (c.IsEqualPt(q[0], tol)) {
                f = notch ? q[0] : q[1];
            } else if (c.IsEqualPt(q[1], tol)) {
                f = notch ? q[1] : q[0];
            } else {
                CMoxGeVector2d w;
                c.GetVectorTo(w, q[0]);
                if (u2.DotVec(w) > tol2) f = notch ? q[1] : q[0];
                else f = notch ? q[0] : q[1];
            }
        }

        const int right = IsRightTurn(i);
        const bool reversed = (v.kind == kMoxCornerFillet && right == 1) ||
                              (v.kind == kMoxCornerNotch && right == 0);
        if (reversed) std::swap(a, b);
        v.reversed = reversed;
        v.corner1 = a;
        v.corner2 = b;
        v.centre = f;
    }
    if (n > 0) m_vertices[static_cast<size_t>(n - 1)] = m_vertices.front();
    return true;
}

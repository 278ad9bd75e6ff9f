#include "mox/MoxGePointArray.h"

#include "geometry/zx_line2d.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_pointlist.h"
#include "platform/numeric.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// trunc(v) as a 64-bit integer, toward zero; NaN or a value beyond the range
// gives INT64_MIN, as the x86 conversion does.
std::int64_t trunc64(double v)
{
    if (!(v > -9223372036854775808.0 && v < 9223372036854775808.0)) return INT64_MIN;
    return static_cast<std::int64_t>(v);
}

}  // namespace

// ------------------------------------------------------------- 2D list ----

CMoxGePoint2dArray::CMoxGePoint2dArray(bool allowDuplicates)
{
    Init(allowDuplicates);
}

std::int64_t CMoxGePoint2dArray::GridKey(double x, double y, int g)
{
    const auto cx = static_cast<std::uint64_t>(trunc64(g * x));
    const auto cy = static_cast<std::uint32_t>(static_cast<std::uint64_t>(trunc64(g * y)));
    return static_cast<std::int64_t>((cx << 32) | cy);
}

std::vector<ZxPoint2d> CMoxGePoint2dArray::Records() const
{
    std::vector<ZxPoint2d> out;
    out.reserve(m_points.size());
    for (const auto& p : m_points) out.push_back(p.Rec());
    return out;
}

void CMoxGePoint2dArray::ClearPoints()
{
    m_points.clear();
    m_gridMap.clear();
}

void CMoxGePoint2dArray::AppendRaw(double x, double y)
{
    CMoxGePoint2d p;
    p.SetXY(x, y);
    m_points.push_back(p);
    if (m_nGridScale > 0) m_gridMap[GridKey(x, y, m_nGridScale)] = static_cast<int>(m_points.size()) - 1;
}

void CMoxGePoint2dArray::PointsChanged()
{
    m_gridMap.clear();
    if (m_nGridScale <= 0) return;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        m_gridMap[GridKey(m_points[i].x, m_points[i].y, m_nGridScale)] = static_cast<int>(i);
    }
}

void CMoxGePoint2dArray::RemoveAll()
{
    ClearPoints();
}

void CMoxGePoint2dArray::Init(bool allowDuplicates)
{
    m_bAllowDuplicates = allowDuplicates;
    RemoveAll();
}

bool CMoxGePoint2dArray::AddPt(const CMoxGePoint2d& p, double tol)
{
    return AddXY(p.x, p.y, tol);
}

bool CMoxGePoint2dArray::AddArr(const double p[2], double tol)
{
    return AddXY(p[0], p[1], tol);
}

bool CMoxGePoint2dArray::AddXY(double x, double y, double tol)
{
    if (!m_bAllowDuplicates && Find(x, y, tol) != -1) return false;
    AppendRaw(x, y);
    return true;
}

bool CMoxGePoint2dArray::SetAtArr(int i, const double p[2])
{
    if (!IsValidIndex(i)) return false;
    m_points[static_cast<std::size_t>(i)].SetXY(p[0], p[1]);
    PointsChanged();
    return true;
}

bool CMoxGePoint2dArray::SetPoints(int n, const ZxPoint2d* pts)
{
    ClearPoints();
    for (int k = 0; k < n; ++k) {
        const double p[2] = {pts[k].x, pts[k].y};
        AddArr(p, qor::kTolPoint);
    }
    return true;
}

void CMoxGePoint2dArray::SetPointVector(const std::vector<CMoxGePoint2d>& v)
{
    m_points = v;
    PointsChanged();
}

bool CMoxGePoint2dArray::RemoveArr(const double p[2], double tol)
{
    return RemoveXY(p[0], p[1], tol);
}

bool CMoxGePoint2dArray::RemoveXY(double x, double y, double tol)
{
    const int i = Find(x, y, tol);
    if (i == -1) return false;
    return RemoveAt(i);
}

bool CMoxGePoint2dArray::RemoveLast()
{
    if (m_points.empty()) return false;
    m_points.pop_back();
    PointsChanged();
    return true;
}

bool CMoxGePoint2dArray::RemoveAt(int i)
{
    if (!IsValidIndex(i)) return false;
    m_points.erase(m_points.begin() + i);
    PointsChanged();
    return true;
}

int CMoxGePoint2dArray::GetCount() const
{
    return static_cast<int>(m_points.size());
}

bool CMoxGePoint2dArray::GetPoints(int& n, ZxPoint2d* pts) const
{
    const int room = n;
    const int count = GetCount();
    for (int k = 0; k < count && k < room; ++k) pts[k] = m_points[static_cast<std::size_t>(k)].Rec();
    n = count;
    return count <= room;
}

bool CMoxGePoint2dArray::GetAtPt(int i, CMoxGePoint2d& p) const
{
    double x = 0.0, y = 0.0;
    const bool ok = GetAtXY(i, x, y);
    p.SetXY(x, y);
    return ok;
}

bool CMoxGePoint2dArray::GetAtArr(int i, double p[2]) const
{
    return GetAtXY(i, p[0], p[1]);
}

bool CMoxGePoint2dArray::GetAtXY(int i, double& x, double& y) const
{
    x = 0.0;
    y = 0.0;
    if (!IsValidIndex(i)) return false;
    m_points[static_cast<std::size_t>(i)].GetXY(x, y);
    return true;
}

void CMoxGePoint2dArray::GetPointVector(std::vector<CMoxGePoint2d>& v) const
{
    v = m_points;
}

double CMoxGePoint2dArray::GetDistanceBetween(int i, int j, double tol) const
{
    if (!IsValidIndex(i) || !IsValidIndex(j) || i == j) return 0.0;
    double d = 0.0;
    m_points[static_cast<std::size_t>(i)].GetDistance(d, m_points[static_cast<std::size_t>(j)], tol);
    return d;
}

bool CMoxGePoint2dArray::GetExtent(double tol, double min[2], double max[2]) const
{
    if (m_points.empty()) return false;
    min[0] = max[0] = m_points[0].x;
    min[1] = max[1] = m_points[0].y;
    for (const auto& p : m_points) {
        if (p.x < min[0] - tol) min[0] = p.x;
        if (p.y < min[1] - tol) min[1] = p.y;
        if (p.x > max[0] + tol) max[0] = p.x;
        if (p.y > max[1] + tol) max[1] = p.y;
    }
    return true;
}

bool CMoxGePoint2dArray::ProjectOntoLine(const double p[2], const double dir[2], bool sort)
{
    if (m_points.empty()) return false;
    const ZxPoint2d q{p[0], p[1]};
    const ZxVector2d u{dir[0], dir[1]};
    std::vector<CMoxGePoint2d> feet;
    for (const auto& pt : m_points) {
        ZxPoint2d f{};
        double dist = 0.0;
        zx_perp_foot2d(pt.Rec(), q, u, &f, &dist);
        CMoxGePoint2d foot;
        foot.SetXY(f.x, f.y);
        bool seen = false;
        for (const auto& g : feet) {
            if (g.IsEqualPt(foot, qor::kTolPoint)) {
                seen = true;
                break;
            }
        }
        if (!seen) feet.push_back(foot);
    }
    m_points = std::move(feet);
    PointsChanged();
    if (sort) SortAlongDirection(dir, 0);
    return true;
}

bool CMoxGePoint2dArray::IsValidIndex(int i) const
{
    return i >= 0 && i < GetCount();
}

int CMoxGePoint2dArray::FindArr(const double p[2], double tol) const
{
    return Find(p[0], p[1], tol);
}

int CMoxGePoint2dArray::FindPt(const CMoxGePoint2d& p, double tol) const
{
    return Find(p.x, p.y, tol);
}

int CMoxGePoint2dArray::Find(double x, double y, double tol) const
{
    if (m_nGridScale > 0) {
        const auto it = m_gridMap.find(GridKey(x, y, m_nGridScale));
        return it == m_gridMap.end() ? -1 : it->second;
    }
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        if (m_points[i].IsEqualXY(x, y, tol)) return static_cast<int>(i);
    }
    return -1;
}

bool CMoxGePoint2dArray::SortAlongDirection(const double dir[2], int mode)
{
    // A zero direction would put every point at the origin.
    if (dir[0] == 0.0 && dir[1] == 0.0) return false;
    const int n = GetCount();
    std::vector<ZxPoint2d> frame = Records();
    std::vector<int> idx(static_cast<std::size_t>(n));
    zx_sort_points_along_dir2d(n, frame.data(), dir[0], dir[1], idx.data());
    std::vector<ZxPoint2d> ordered(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const ZxPoint2d& f = frame[static_cast<std::size_t>(idx[static_cast<std::size_t>(k)])];
        const double along = f.x;
        const double across = mode == 1 ? 0.0 : f.y;
        ordered[static_cast<std::size_t>(k)] = {dir[0] * along - dir[1] * across,
                                                dir[1] * along + dir[0] * across};
    }
    int m = 0;
    zx_remove_repeated_points2d(n, ordered.data(), qor::kTolPoint, &m, ordered.data());
    ClearPoints();
    for (int k = 0; k < m; ++k) AppendRaw(ordered[static_cast<std::size_t>(k)].x, ordered[static_cast<std::size_t>(k)].y);
    return true;
}

bool CMoxGePoint2dArray::SortAlongPoints(const double a[2], const double b[2], int mode)
{
    if (a[0] == b[0] && a[1] == b[1]) return false;
    ZxVector2d u{};
    zx_unit_vector2d(ZxPoint2d{a[0], a[1]}, ZxPoint2d{b[0], b[1]}, &u);
    const double dir[2] = {u.x, u.y};
    return SortAlongDirection(dir, mode);
}

// ------------------------------------------------------------- 3D list ----

void CMoxGePoint3dArray::RemoveAll()
{
    m_points.clear();
}

bool CMoxGePoint3dArray::AddXYZ(double x, double y, double z, double tol, bool allow)
{
    CMoxGePoint3d p;
    p.SetXYZ(x, y, z);
    return AddPt(p, tol, allow);
}

bool CMoxGePoint3dArray::AddArr(const double p[3], double tol, bool allow)
{
    CMoxGePoint3d q;
    q.SetArr(p);
    return AddPt(q, tol, allow);
}

bool CMoxGePoint3dArray::AddPt(const CMoxGePoint3d& p, double tol, bool allow)
{
    if (!allow && !m_bAllowDuplicates && FindPt(p, tol) != -1) return false;
    m_points.push_back(p);
    return true;
}

int CMoxGePoint3dArray::AddArray(const CMoxGePoint3dArray& other, double tol, bool allow)
{
    // Counted first, and each point copied out, so that a list may be added to itself.
    const int n = other.GetCount();
    for (int k = 0; k < n; ++k) {
        double p[3];
        other.GetAtArr(k, p);
        AddArr(p, tol, allow);
    }
    return n;
}

bool CMoxGePoint3dArray::RemoveLast()
{
    if (m_points.empty()) return false;
    m_points.pop_back();
    return true;
}

const double* CMoxGePoint3dArray::GetCoordsAt(int i) const
{
    if (!IsValidIndex(i)) return nullptr;
    return m_points[static_cast<std::size_t>(i)].GetCoords();
}

bool CMoxGePoint3dArray::GetAtArr(int i, double p[3]) const
{
    return GetAtXYZ(i, p[0], p[1], p[2]);
}

bool CMoxGePoint3dArray::GetAtXYZ(int i, double& x, double& y, double& z) const
{
    x = y = z = 0.0;
    if (!IsValidIndex(i)) return false;
    m_points[static_cast<std::size_t>(i)].GetXYZ(x, y, z);
    return true;
}

bool CMoxGePoint3dArray::GetAtPt(int i, CMoxGePoint3d& p) const
{
    p.SetXYZ(0.0, 0.0, 0.0);
    if (!IsValidIndex(i)) return false;
    p = m_points[static_cast<std::size_t>(i)];
    return true;
}

bool CMoxGePoint3dArray::IsValidIndex(int i) const
{
    return i >= 0 && i < GetCount();
}

int CMoxGePoint3dArray::FindArr(const double p[3], double tol) const
{
    return Find(p[0], p[1], p[2], tol);
}

int CMoxGePoint3dArray::FindPt(const CMoxGePoint3d& p, double tol) const
{
    return Find(p.GetX(), p.GetY(), p.GetZ(), tol);
}

int CMoxGePoint3dArray::Find(double x, double y, double z, double tol) const
{
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        if (m_points[i].IsEqualXYZ(x, y, z, tol)) return static_cast<int>(i);
    }
    return -1;
}

bool CMoxGePoint3dArray::MoveAll(const CMoxGeVector3d& dir, double distance)
{
    if (m_points.empty()) return false;
    for (auto& p : m_points) {
        CMoxGePoint3d moved;
        p.GetOffsetPoint(moved, dir, distance);
        p.SetXYZ(moved.GetX(), moved.GetY(), moved.GetZ());
    }
    return true;
}

// ----------------------------------------------------------- converter ----

CMoxGeVectorConv::~CMoxGeVectorConv()
{
    std::free(m_pSpare);
    std::free(m_pCoords);
}

void CMoxGeVectorConv::Reset(int n, int perPoint)
{
    std::free(m_pCoords);
    m_pCoords = nullptr;
    m_nCount = 0;
    if (n <= 0) return;
    auto* buf = static_cast<double*>(std::malloc(static_cast<std::size_t>(n) * static_cast<std::size_t>(perPoint) * sizeof(double)));
    if (buf == nullptr) throw std::bad_alloc();
    m_pCoords = buf;
    m_nCount = n;
}

int CMoxGeVectorConv::ConvertPoints2d(const CMoxGePoint2dArray& pts)
{
    const int n = pts.GetCount();
    Reset(n, 2);
    for (int k = 0; k < m_nCount; ++k) pts.GetAtArr(k, m_pCoords + 2 * static_cast<std::size_t>(k));
    return m_nCount;
}

int CMoxGeVectorConv::ConvertPoints3d(const CMoxGePoint3dArray& pts)
{
    const int n = pts.GetCount();
    Reset(n, 3);
    for (int k = 0; k < m_nCount; ++k) pts.GetAtArr(k, m_pCoords + 3 * static_cast<std::size_t>(k));
    return m_nCount;
}

#include "mox/MoxGeLoop3d.h"

#include "geometry/zx_clip.h"
#include "geometry/zx_combine.h"
#include "geometry/zx_line3d.h"
#include "geometry/zx_plane3d.h"
#include "geometry/zx_pointrec.h"
#include "geometry/zx_polygon.h"
#include "geometry/zx_simplify.h"
#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// The normals of two loops face the same way when their dot product lies in
// this range (both are unit vectors).
constexpr double kFacingMin = 0.999999;
constexpr double kFacingMax = 1.000001;

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// The plan (x, y) of the points.
std::vector<ZxPoint2d> plan_of(const std::vector<ZxPoint3d>& pts)
{
    std::vector<ZxPoint2d> out;
    out.reserve(pts.size());
    for (const auto& p : pts) out.push_back(ZxPoint2d{p.x, p.y});
    return out;
}

// The points in the local frame (origin o, axes in the columns of m), local
// z dropped.
std::vector<ZxPoint2d> to_local(const std::vector<ZxPoint3d>& pts, const ZxPoint3d& o, const ZxMatrix3& m)
{
    std::vector<ZxPoint2d> out;
    out.reserve(pts.size());
    for (const auto& p : pts) {
        ZxPoint3d l{};
        zxd010(p, o, m, &l);
        out.push_back(ZxPoint2d{l.x, l.y});
    }
    return out;
}

}  // namespace

std::vector<ZxPoint3d> CMoxGeLoop3d::Records() const
{
    std::vector<ZxPoint3d> out;
    out.reserve(m_points.size());
    for (const auto& p : m_points) out.push_back(p.Rec());
    return out;
}

bool CMoxGeLoop3d::GetNormal(ZxVector3d& normal, bool asComputed) const
{
    normal = ZxVector3d{0.0, 0.0, 0.0};
    const std::vector<ZxPoint3d> pts = Records();
    ZxVector3d nv{};
    if (geo_polygon_normal_3d(GetCount(), pts.data(), &nv) != 0) return false;
    if (!asComputed) zx_negate3d(&nv);
    normal = nv;
    return true;
}

void CMoxGeLoop3d::Close(double tol)
{
    if (m_points.empty()) return;
    if (m_points.back().IsEqualPt(m_points.front(), tol)) return;
    const CMoxGePoint3d first = m_points.front();
    AddPt(first, tol, true);
}

int CMoxGeLoop3d::SetDirection(int wanted)
{
    const int n = GetCount();
    std::vector<ZxPoint3d> pts = Records();
    const std::vector<ZxPoint2d> plan = plan_of(pts);
    double area = 0.0;
    int orient = 0;
    zx_polygon_area2d(n, plan.data(), &area, &orient);
    if ((orient == kZxClockwise) == (wanted == 0)) return 0;

    // The inner points change places; the first and the last stay.
    for (int j = 1; j <= n / 2 - 1; ++j) std::swap(pts[at(j)], pts[at(n - 1 - j)]);
    RemoveAll();
    for (const auto& p : pts) AddXYZ(p.x, p.y, p.z, qor::kTolPoint, true);
    return 1;
}

int CMoxGeLoop3d::ToLoop2d(CMoxGeLoop2d& out, double tol) const
{
    out.RemoveAll();
    for (const auto& p : m_points) out.AddXY(p.GetX(), p.GetY(), tol);
    out.Close(tol);
    out.m_nOrientation = kZxCounterClockwise;
    return out.GetCount();
}

int CMoxGeLoop3d::SectionByPlane(std::vector<CMoxGeLineSeg3d>& out, const CMoxGePoint3d& o,
                                 const CMoxGeVector3d& n, double tol) const
{
    out.clear();
    const int count = GetCount();
    if (count > kSectionMaxPoints) return -1;
    const std::vector<ZxPoint3d> pts = Records();
    ZxSeg3d segs[kZxCutSegmentsMax] = {};
    int found = 0;
    if (zxe053(count, pts.data(), o.Rec(), n.Rec(), tol, &found, segs) != 0) return 0;
    found = std::min(found, kZxCutSegmentsMax);
    for (int k = 0; k < found; ++k) {
        const ZxSeg3d& s = segs[k];
        const double a[3] = {s.p1.x, s.p1.y, s.p1.z};
        const double b[3] = {s.p2.x, s.p2.y, s.p2.z};
        CMoxGeLineSeg3d seg;
        seg.SetArr(a, b, qor::kTolPoint);
        out.push_back(seg);
    }
    return static_cast<int>(out.size());
}

int CMoxGeLoop3d::FindEdge(const double p[3], double tol) const
{
    for (int i = 0; i + 1 < GetCount(); ++i) {
        const ZxPoint3d a = m_points[at(i)].Rec();
        const ZxPoint3d b = m_points[at(i + 1)].Rec();
        int code = 0;
        zx_point_on_seg3d(p[0], p[1], p[2], a.x, a.y, a.z, b.x, b.y, b.z, tol, &code);
        if (code == 1 || code == 2) return i;
    }
    return -1;
}

int CMoxGeLoop3d::Union(const CMoxGeLoop3d& other, int mode)
{
    const int na = GetCount();
    const int nb = other.GetCount();
    if (na < 4 || nb < 4) return 1;

    ZxVector3d n1{}, n2{};
    GetNormal(n1, true);
    other.GetNormal(n2, true);
    double facing = 0.0;
    zx_dot3d(n1, n2, &facing);
    if (facing < kFacingMin || facing > kFacingMax) return 1;

    const std::vector<ZxPoint3d> a = Records();
    const std::vector<ZxPoint3d> b = other.Records();
    double dist = 0.0;
    zx_plane_distance3d(b[0], a[0], n1, &dist);
    if (dist < -qor::kTolPoint || dist > qor::kTolPoint) return 1;

    // The plane's frame: x along the first edge, z the normal.
    ZxVector3d ax{}, ay{};
    zx_sub3d(a[0], a[1], &ax);
    if (ax.x == 0.0 && ax.y == 0.0 && ax.z == 0.0) return 1;  // no first edge to take x from
    zx_normalize3d(&ax);
    zx_cross3d(n1, ax, &ay);
    ZxMatrix3 frame{};
    zx_matrix_from_axes3d(ax, ay, n1, &frame);

    std::vector<ZxPoint2d> pa = to_local(a, a[0], frame);
    std::vector<ZxPoint2d> pb = to_local(b, a[0], frame);
    if (mode == 1) {
        zxc219(na, pa.data(), kZxClockwise, pa.data());
        zxc219(nb, pb.data(), kZxClockwise, pb.data());
    }

    // The outline holds the corners of both and the crossings of their
    // edges; it is made of at most the pieces of both polygons.
    const int room = na + nb + 2 * kUnionMaxPieces;
    int loops = kUnionMaxLoops;
    int starts[kUnionMaxLoops] = {};
    int counts[kUnionMaxLoops] = {};
    std::vector<ZxPoint2d> result(at(room));
    int status = 0;
    zxc501(1, na, pa.data(), nb, pb.data(), &loops, starts, counts, result.data(), room, qor::kTolPoint,
           kUnionMaxPieces, &status);
    if (status != 0 || loops != 1) return 1;

    const ZxPoint2d* outline = result.data() + starts[0];
    const int m = counts[0];
    int crosses = 0;
    zx_polygon_self_intersects2d(m, outline, qor::kTolPoint, &crosses);
    if (crosses != 0) return 1;

    // Straight-through corners and repeats are dropped. An outline that
    // cleans down to nothing usable is no union.
    std::vector<int> flags(at(m));
    int classified = 0;
    zxc212(m, outline, qor::kTolPoint, flags.data(), &classified);
    if (classified != 0) return 1;

    RemoveAll();
    for (int k = 0; k < m; ++k) {
        if (flags[at(k)] == kZxCornerStraight || flags[at(k)] == kZxCornerRepeat) continue;
        ZxPoint3d g{};
        zx_local_to_global3d(ZxPoint3d{outline[k].x, outline[k].y, 0.0}, a[0], frame, &g);
        AddXYZ(g.x, g.y, g.z, qor::kTolPoint, true);
    }
    Close(qor::kTolPoint);
    if (mode == 1) std::reverse(m_points.begin(), m_points.end());
    return 0;
}

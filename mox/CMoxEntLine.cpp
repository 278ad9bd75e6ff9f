#include "mox/CMoxEntLine.h"

#include "geometry/zx_drawing2d.h"
#include "geometry/zx_line2d.h"
#include "geometry/zx_vector.h"
#include "mox/CMoxLogOut.h"
#include "mox/MoxGeLoop2d.h"

#include <cstdio>

#include <cmath>

CMoxEntLine::CMoxEntLine(int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2,
                         const std::string& layer, const ZxPoint2d& start, const ZxPoint2d& end, int mojip)
    : CMoxEntity(kMoxEntLine, pen, nInfo, datano, sysatr1, sysatr2, kDataSize, layer, mojip, 0), m_sxy(start),
      m_exy(end)
{
}

CMoxEntLine::CMoxEntLine(int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2,
                         const std::string& layer, const std::int16_t link[4], int linkNo, const ZxPoint2d& start,
                         const ZxPoint2d& end, int mojip)
    : CMoxEntity(kMoxEntLine, pen, nInfo, datano, sysatr1, sysatr2, kDataSize, layer, link, linkNo, mojip, 0),
      m_sxy(start), m_exy(end)
{
}

namespace {

bool near_xy(const ZxPoint2d& a, const ZxPoint2d& b, double tol)
{
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
}

}  // namespace

int CMoxEntLine::SetEndPoint(int which, const ZxPoint2d& pt)
{
    if (which != 0) {
        if (near_xy(pt, m_sxy, kMoxEntTol)) return 0;
        m_exy = pt;
    } else {
        if (near_xy(pt, m_exy, kMoxEntTol)) return 0;
        m_sxy = pt;
    }
    return 1;
}

void CMoxEntLine::GetExtents(ZxPoint2d& min, ZxPoint2d& max, int mode, bool useCache) const
{
    if (CachedExtents(min, max, useCache)) return;
    min = m_sxy;
    max = m_exy;
    if (m_sxy.x - m_exy.x > kMoxEntBoxTol) std::swap(min.x, max.x);
    if (m_sxy.y - m_exy.y > kMoxEntBoxTol) std::swap(min.y, max.y);
    if (mode != 1) return;
    const double w = max.x - min.x;
    const double h = max.y - min.y;
    if (h <= kMoxEntBoxTol && w > kMoxEntBoxTol) {
        min.y -= w / 2;
        max.y += w / 2;
    } else if (w <= kMoxEntBoxTol && h > kMoxEntBoxTol) {
        min.x -= h / 2;
        max.x += h / 2;
    }
}

int CMoxEntLine::GetPoints(ZxPoint2d pts[2]) const
{
    pts[0] = m_sxy;
    pts[1] = m_exy;
    return 2;
}

int CMoxEntLine::GetCenter(ZxPoint2d& centre) const
{
    zx_midpoint2d(m_sxy, m_exy, &centre);
    return 1;
}

bool CMoxEntLine::MatchGeometry(int, const MoxEntInfo& geo, int& outKind, MoxEntInfo& out) const
{
    outKind = kMoxEntLine;
    out = MoxEntInfo{};
    out.d[0] = m_sxy.x;
    out.d[1] = m_sxy.y;
    out.d[2] = m_exy.x;
    out.d[3] = m_exy.y;
    int code = 0, status = 0;
    double xs = 0, ys = 0, xe = 0, ye = 0;
    zx_seg_overlap2d(m_sxy.x, m_sxy.y, m_exy.x, m_exy.y, geo.d[0], geo.d[1], geo.d[2], geo.d[3], kMoxEntTol, 1,
                     &code, &xs, &ys, &xe, &ye, &status);
    if (status != 0 || (code != 0 && code != 3)) return false;
    out.d[0] = xs;
    out.d[1] = ys;
    out.d[2] = xe;
    out.d[3] = ye;
    return true;
}

int CMoxEntLine::Split(int, const MoxEntInfo& cut, std::vector<std::unique_ptr<CMoxEntity>>& out) const
{
    ZxSeg2d pieces[2] = {};
    int count = 0, code = 0;
    zx_seg_subtract2d(m_sxy.x, m_sxy.y, m_exy.x, m_exy.y, cut.d[0], cut.d[1], cut.d[2], cut.d[3], kMoxEntTol, pieces,
                      &count, &code);
    if (code != 0) return 0;
    const MoxEntAttr a = PieceAttributes();
    for (int i = 0; i < count && i < 2; ++i) {
        if (near_xy(pieces[i].p1, pieces[i].p2, kMoxEntTol)) continue;
        out.push_back(std::make_unique<CMoxEntLine>(a.pen, a.nInfo, a.datano, a.sysatr1, a.sysatr2, a.layer,
                                                    pieces[i].p1, pieces[i].p2));
    }
    return 1;
}

void CMoxEntLine::GetGeometry(int& kind, MoxEntInfo& geo) const
{
    kind = kMoxEntLine;
    geo = MoxEntInfo{};
    geo.d[0] = m_sxy.x;
    geo.d[1] = m_sxy.y;
    geo.d[2] = m_exy.x;
    geo.d[3] = m_exy.y;
}

void CMoxEntLine::GetTransformed(int code, int, double q0, double q1, double p0, double p1, double q2, int& kind,
                                 MoxEntInfo& geo) const
{
    const ZxPoint2d s = MoxEntTransformPoint(code, q0, q1, p0, p1, q2, m_sxy);
    const ZxPoint2d e = MoxEntTransformPoint(code, q0, q1, p0, p1, q2, m_exy);
    kind = kMoxEntLine;
    geo = MoxEntInfo{};
    geo.d[0] = s.x;
    geo.d[1] = s.y;
    geo.d[2] = e.x;
    geo.d[3] = e.y;
}

void CMoxEntLine::Scale(int, const ZxPoint2d& base, double factor)
{
    m_sxy = MoxEntTransformPoint(10, 0, 0, base.x, base.y, factor, m_sxy);
    m_exy = MoxEntTransformPoint(10, 0, 0, base.x, base.y, factor, m_exy);
}

void CMoxEntLine::Move(int code, const ZxPoint2d& v)
{
    switch (code) {
    case 0:
        m_sxy = {m_sxy.x + v.x, m_sxy.y + v.y};
        m_exy = {m_exy.x + v.x, m_exy.y + v.y};
        break;
    case 1:
        m_sxy = {m_sxy.x + v.x, m_sxy.y + v.y};
        break;
    case 2:
        m_exy = {m_exy.x + v.x, m_exy.y + v.y};
        break;
    case 11:
        m_sxy = v;
        break;
    case 12:
        m_exy = v;
        break;
    default:
        break;
    }
}

void CMoxEntLine::Transform(int code, int option, double q0, double q1, double p0, double p1, double q2)
{
    int kind = 0;
    MoxEntInfo g;
    GetTransformed(code, option, q0, q1, p0, p1, q2, kind, g);
    if (m_Link[0] == 0 || m_Link[0] == 1) m_sxy = {g.d[0], g.d[1]};
    if (m_Link[0] == 0 || m_Link[0] == 2) m_exy = {g.d[2], g.d[3]};
}

int CMoxEntLine::HitTest(int mode, const ZxPoint2d& p, double t) const
{
    if ((m_sxy.x < p.x - t && m_exy.x < p.x - t) || (m_sxy.x > p.x + t && m_exy.x > p.x + t) ||
        (m_sxy.y < p.y - t && m_exy.y < p.y - t) || (m_sxy.y > p.y + t && m_exy.y > p.y + t))
        return -1;
    if (mode == 0) {
        double d = 0;
        if (zx_dist2d(p, m_sxy, &d) <= t + kMoxEntTol || zx_dist2d(p, m_exy, &d) <= t + kMoxEntTol) return 0;
    }
    double dist = 0, fx = 0, fy = 0;
    int degenerate = 1, position = 0;
    zx_project_on_seg2d(m_sxy.x, m_sxy.y, m_exy.x, m_exy.y, p.x, p.y, kMoxEntTol, &dist, &fx, &fy, &degenerate,
                        &position);
    if (degenerate == 0 && dist <= t + kMoxEntTol && position != 0) return 0;
    return -1;
}

bool CMoxEntLine::IsEqual(const CMoxEntity& other, const double* tol) const
{
    if (!CMoxEntity::IsEqual(other, tol)) return false;
    const auto* o = dynamic_cast<const CMoxEntLine*>(&other);
    if (!o) return false;
    const double t = tol ? *tol : kMoxEntTol;
    return (near_xy(m_sxy, o->m_sxy, t) || near_xy(m_sxy, o->m_exy, t)) &&
           (near_xy(m_exy, o->m_exy, t) || near_xy(m_exy, o->m_sxy, t));
}

void CMoxEntLine::ClipToRect(int, const double rect[4], std::vector<std::unique_ptr<CMoxEntity>>& out) const
{
    ZxPoint2d a{}, b{};
    if (zx_clip_seg_rect2d(rect[0], rect[1], rect[2], rect[3], kMoxEntBoxTol, m_sxy, m_exy, &a, &b) != 0) return;
    const MoxEntAttr at = PieceAttributes();
    out.push_back(
        std::make_unique<CMoxEntLine>(at.pen, at.nInfo, at.datano, at.sysatr1, at.sysatr2, at.layer, a, b));
}

int CMoxEntLine::GetDataSize(const int* selector) const
{
    return selector && *selector != 0 ? kDataSize : kDataSize + 64;
}

void CMoxEntLine::SetGeometry(const MoxEntInfo& geo)
{
    m_sxy = {geo.d[0], geo.d[1]};
    m_exy = {geo.d[2], geo.d[3]};
}

void CMoxEntLine::SetData(const ZxPoint2d& start, const ZxPoint2d& end)
{
    m_sxy = start;
    m_exy = end;
}

void CMoxEntLine::GetData(ZxPoint2d& start, ZxPoint2d& end) const
{
    start = m_sxy;
    end = m_exy;
}

int CMoxEntLine::TestInLoop(int loopMode, int type, const CMoxGeLoop2d& loop, int& part, int selectAll) const
{
    std::vector<CMoxGePoint2d> ends(2);
    ends[0].SetXY(m_sxy.x, m_sxy.y);
    ends[1].SetXY(m_exy.x, m_exy.y);
    std::vector<int> inside;
    const int c = loop.ClassifyPoints(loopMode, ends, inside, kMoxEntTol);
    const int f = selectAll == 1 ? 3 : type;
    part = 0;
    int result = -1;
    if (f == 0) {
        if (c == 2) result = 0;
    } else if (c > 0) {
        result = 0;
        if (c == 1) part = inside[0] == 0 ? 1 : 2;
    }
    if (f == 3) return result;
    if (m_LoopTestMode != 0 && f == 0) return result;
    const int n = loop.GetCount();
    for (int i = 0; i + 1 < n; ++i) {
        double a[2], b[2];
        loop.GetAtArr(i, a);
        loop.GetAtArr(i + 1, b);
        double x = 0, y = 0;
        int status = 1;
        zx_seg_intersect2d(kZxSegments, a[0], a[1], b[0], b[1], m_sxy.x, m_sxy.y, m_exy.x, m_exy.y, kMoxEntTol, &x,
                           &y, &status);
        if (status != 0) continue;
        if (f == 0) result = -1;
        else if (f == 1 || f == 2) result = 0;
        break;
    }
    return result;
}

bool CMoxEntLine::InRect(const double rect[4], double tol) const
{
    ZxPoint2d a{}, b{};
    return zx_clip_seg_rect2d(rect[0], rect[1], rect[2], rect[3], tol, m_sxy, m_exy, &a, &b) == 0;
}

namespace {

std::string point_text(const ZxPoint2d& p)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%lf, %lf)", p.x, p.y);
    return buf;
}

}  // namespace

void CMoxEntLine::LogOut(CMoxLogOut& log, int filter, const void* context) const
{
    if (filter != 0 && filter != kMoxEntLine + 1) return;
    CMoxEntity::LogOut(log, 0, context);
    static const char* const kTag = "CMoxEntLine::LogOut";
    log.Input(kTag);
    LogField(log, 201, "始点座標", "m_sxy", point_text(m_sxy));
    LogField(log, 201, "終点座標", "m_exy", point_text(m_exy));
    log.Output(kTag);
}

#include "mox/CMoxEntCircle.h"

#include "geometry/zx_circle.h"
#include "geometry/zx_drawing2d.h"
#include "geometry/zx_point2d.h"
#include "geometry/zx_vector.h"
#include "mox/CMoxLogOut.h"
#include "mox/MoxGeLoop2d.h"

#include <cstdio>

#include <cmath>

namespace {

bool near_xy(const ZxPoint2d& a, const ZxPoint2d& b, double tol)
{
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
}

double dist(const ZxPoint2d& a, const ZxPoint2d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The angle from +x to the direction from c to p, -pi to pi.
double angle_of(const ZxPoint2d& c, const ZxPoint2d& p)
{
    ZxVector2d u{};
    if (near_xy(c, p, 0)) return M_PI / 2;
    zx_unit_vector2d(c, p, &u);
    double a = 0;
    return zx_signed_angle2d({1, 0}, u, &a);
}

// Where p lies on the arc (c, radius, start and end angle): 1 inside, 2 and
// 3 at an end, 0 outside, -1 degenerate.
int on_arc(double r, double a0, double a1, const ZxPoint2d& c, const ZxPoint2d& p)
{
    return zx_point_in_arc2d(r, a0, a1, c, p, kMoxEntTol);
}

std::string point_text(const ZxPoint2d& p)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%lf, %lf)", p.x, p.y);
    return buf;
}

}  // namespace

// ---------------------------------------------------------------- circle --

CMoxEntCircle::CMoxEntCircle(int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2,
                             const std::string& layer, const ZxPoint2d& centre, double radius, int mojip)
    : CMoxEntity(kMoxEntCircle, pen, nInfo, datano, sysatr1, sysatr2, kDataSize, layer, mojip, 0), m_cxy(centre),
      m_r(radius)
{
}

void CMoxEntCircle::GetExtents(ZxPoint2d& min, ZxPoint2d& max, int, bool useCache) const
{
    if (CachedExtents(min, max, useCache)) return;
    min = {m_cxy.x - m_r, m_cxy.y - m_r};
    max = {m_cxy.x + m_r, m_cxy.y + m_r};
}

int CMoxEntCircle::GetCenter(ZxPoint2d& centre) const
{
    centre = m_cxy;
    return 1;
}

bool CMoxEntCircle::MatchGeometry(int type, const MoxEntInfo& geo, int& outKind, MoxEntInfo& out) const
{
    outKind = kMoxEntCircle;
    out = MoxEntInfo{};
    out.d[0] = m_cxy.x;
    out.d[1] = m_cxy.y;
    out.d[2] = m_r;
    const ZxPoint2d c{geo.d[0], geo.d[1]};
    double r = 0;
    if (type == 2)
        r = geo.d[2];
    else if (type == 3)
        r = dist(c, {geo.d[2], geo.d[3]});
    else
        return false;
    return near_xy(c, m_cxy, kMoxEntTol) && std::fabs(r - m_r) <= kMoxEntTol;
}

int CMoxEntCircle::Split(int mode, const MoxEntInfo& cut, std::vector<std::unique_ptr<CMoxEntity>>& out) const
{
    if (mode == 2) return 1;
    const MoxEntAttr a = PieceAttributes();
    out.push_back(std::make_unique<CMoxEntArc>(a.pen, a.nInfo, a.datano, a.sysatr1, a.sysatr2, a.layer,
                                               ZxPoint2d{cut.d[0], cut.d[1]}, ZxPoint2d{cut.d[4], cut.d[5]},
                                               ZxPoint2d{cut.d[2], cut.d[3]}));
    return 1;
}

void CMoxEntCircle::GetGeometry(int& kind, MoxEntInfo& geo) const
{
    kind = kMoxEntCircle;
    geo = MoxEntInfo{};
    geo.d[0] = m_cxy.x;
    geo.d[1] = m_cxy.y;
    geo.d[2] = m_r;
}

void CMoxEntCircle::GetTransformed(int code, int, double q0, double q1, double p0, double p1, double q2, int& kind,
                                   MoxEntInfo& geo) const
{
    const ZxPoint2d c = MoxEntTransformPoint(code, q0, q1, p0, p1, q2, m_cxy);
    double r = m_r;
    if (code == 10 || code == 11) {
        r = m_r * q2;
    } else if (code == 12 || code == 13) {
        r = std::fabs(q0) - std::fabs(q1) > kMoxEntTol ? m_r * std::fabs(q1) : m_r * std::fabs(q0);
    }
    kind = kMoxEntCircle;
    geo = MoxEntInfo{};
    geo.d[0] = c.x;
    geo.d[1] = c.y;
    geo.d[2] = r;
}

void CMoxEntCircle::Scale(int, const ZxPoint2d& base, double factor)
{
    m_cxy = MoxEntTransformPoint(10, 0, 0, base.x, base.y, factor, m_cxy);
    m_r *= factor;
}

void CMoxEntCircle::Move(int code, const ZxPoint2d& v)
{
    if (code == 0) {
        m_cxy = {m_cxy.x + v.x, m_cxy.y + v.y};
    } else if (code == 10) {
        m_cxy = v;
    } else if (code == 11) {
        const double r = dist(m_cxy, v);
        if (r > kMoxEntTol) m_r = r;
    }
}

void CMoxEntCircle::Transform(int code, int option, double q0, double q1, double p0, double p1, double q2)
{
    int kind = 0;
    MoxEntInfo g;
    GetTransformed(code, option, q0, q1, p0, p1, q2, kind, g);
    SetGeometry(g);
}

int CMoxEntCircle::HitTest(int, const ZxPoint2d& p, double t) const
{
    const double d = dist(m_cxy, p);
    if (d <= t) return 0;
    return d >= m_r - t && d <= m_r + t ? 0 : -1;
}

bool CMoxEntCircle::IsEqual(const CMoxEntity& other, const double* tol) const
{
    if (!CMoxEntity::IsEqual(other, tol)) return false;
    const auto* o = dynamic_cast<const CMoxEntCircle*>(&other);
    if (!o) return false;
    const double t = tol ? *tol : kMoxEntTol;
    return near_xy(m_cxy, o->m_cxy, t) && std::fabs(m_r - o->m_r) <= t;
}

int CMoxEntCircle::GetDataSize(const int* selector) const
{
    return selector && *selector != 0 ? kDataSize : kDataSize + 64;
}

void CMoxEntCircle::SetGeometry(const MoxEntInfo& geo)
{
    m_cxy = {geo.d[0], geo.d[1]};
    m_r = geo.d[2];
}

void CMoxEntCircle::SetData(const ZxPoint2d& centre, double radius)
{
    m_cxy = centre;
    m_r = radius;
}

void CMoxEntCircle::GetData(ZxPoint2d& centre, double& radius) const
{
    centre = m_cxy;
    radius = m_r;
}

// ------------------------------------------------------------------- arc --

CMoxEntArc::CMoxEntArc(int pen, const std::int16_t nInfo[4], int datano, int sysatr1, int sysatr2,
                       const std::string& layer, const ZxPoint2d& centre, const ZxPoint2d& start, const ZxPoint2d& end,
                       int mojip)
    : CMoxEntity(kMoxEntArc, pen, nInfo, datano, sysatr1, sysatr2, kDataSize, layer, mojip, 0), m_cxy(centre),
      m_sxy(start), m_exy(end)
{
}

double CMoxEntArc::GetRadius() const
{
    return dist(m_cxy, m_sxy);
}

void CMoxEntArc::GetExtents(ZxPoint2d& min, ZxPoint2d& max, int, bool useCache) const
{
    if (CachedExtents(min, max, useCache)) return;
    zx_arc_extent2d(m_cxy, m_sxy, m_exy, kMoxEntBoxTol, &min, &max);
}

int CMoxEntArc::GetPoints(ZxPoint2d pts[2]) const
{
    pts[0] = m_sxy;
    pts[1] = m_exy;
    return 2;
}

int CMoxEntArc::GetCenter(ZxPoint2d& centre) const
{
    centre = m_cxy;
    return 1;
}

void CMoxEntArc::GetAngles(double& start, double& end) const
{
    start = angle_of(m_cxy, m_sxy);
    end = angle_of(m_cxy, m_exy);
}

bool CMoxEntArc::MatchGeometry(int type, const MoxEntInfo& geo, int& outKind, MoxEntInfo& out) const
{
    outKind = kMoxEntArc;
    out = MoxEntInfo{};
    out.d[0] = m_cxy.x;
    out.d[1] = m_cxy.y;
    out.d[2] = m_sxy.x;
    out.d[3] = m_sxy.y;
    out.d[4] = m_exy.x;
    out.d[5] = m_exy.y;
    const double R = GetRadius();
    const ZxPoint2d c{geo.d[0], geo.d[1]};
    if (type == 2) {
        if (!near_xy(c, m_cxy, kMoxEntTol) || std::fabs(geo.d[2] - R) > kMoxEntTol) return false;
        outKind = kMoxEntCircle;
        out = MoxEntInfo{};
        out.d[0] = m_cxy.x;
        out.d[1] = m_cxy.y;
        out.d[2] = R;
        return true;
    }
    const ZxPoint2d s{geo.d[2], geo.d[3]};
    const ZxPoint2d e{geo.d[4], geo.d[5]};
    const double R2 = dist(c, s);
    if (!near_xy(c, m_cxy, kMoxEntTol) || std::fabs(R - R2) > kMoxEntTol) return false;
    const double g0 = angle_of(c, s);
    const double g1 = angle_of(c, e);
    // This arc's start against the other: inside, or at the other's end.
    bool startCounts = false, endCounts = false;
    const int cs = on_arc(R2, g0, g1, c, m_sxy);
    if (cs == 1 || ((cs == 2 || cs == 3) && near_xy(m_sxy, e, kMoxEntTol))) {
        startCounts = true;
        out.d[2] = s.x;
        out.d[3] = s.y;
    }
    const int ce = on_arc(R2, g0, g1, c, m_exy);
    if (ce == 1 || ((ce == 2 || ce == 3) && near_xy(m_exy, s, kMoxEntTol))) {
        endCounts = true;
        out.d[4] = e.x;
        out.d[5] = e.y;
    }
    double a0 = 0, a1 = 0;
    GetAngles(a0, a1);
    const auto inThis = [&](const ZxPoint2d& p) {
        const int k = on_arc(R, a0, a1, m_cxy, p);
        return k >= 1 && k <= 3;
    };
    if (startCounts && endCounts) {
        if (inThis(s) && inThis(e)) {
            outKind = kMoxEntCircle;
            out = MoxEntInfo{};
            out.d[0] = m_cxy.x;
            out.d[1] = m_cxy.y;
            out.d[2] = R;
        }
        return true;
    }
    if (startCounts || endCounts) return true;
    return inThis(s);
}

void CMoxEntArc::GetGeometry(int& kind, MoxEntInfo& geo) const
{
    kind = kMoxEntArc;
    geo = MoxEntInfo{};
    geo.d[0] = m_cxy.x;
    geo.d[1] = m_cxy.y;
    geo.d[2] = m_sxy.x;
    geo.d[3] = m_sxy.y;
    geo.d[4] = m_exy.x;
    geo.d[5] = m_exy.y;
}

void CMoxEntArc::GetTransformed(int code, int, double q0, double q1, double p0, double p1, double q2, int& kind,
                                MoxEntInfo& geo) const
{
    const ZxPoint2d c = MoxEntTransformPoint(code, q0, q1, p0, p1, q2, m_cxy);
    ZxPoint2d s = MoxEntTransformPoint(code, q0, q1, p0, p1, q2, m_sxy);
    ZxPoint2d e = MoxEntTransformPoint(code, q0, q1, p0, p1, q2, m_exy);
    if (code == 20 || code == 21 || code == 22) std::swap(s, e);
    kind = kMoxEntArc;
    geo = MoxEntInfo{};
    geo.d[0] = c.x;
    geo.d[1] = c.y;
    geo.d[2] = s.x;
    geo.d[3] = s.y;
    geo.d[4] = e.x;
    geo.d[5] = e.y;
}

void CMoxEntArc::Scale(int, const ZxPoint2d& base, double factor)
{
    m_cxy = MoxEntTransformPoint(10, 0, 0, base.x, base.y, factor, m_cxy);
    m_sxy = MoxEntTransformPoint(10, 0, 0, base.x, base.y, factor, m_sxy);
    m_exy = MoxEntTransformPoint(10, 0, 0, base.x, base.y, factor, m_exy);
}

void CMoxEntArc::Move(int code, const ZxPoint2d& v)
{
    if (code == 0) {
        m_cxy = {m_cxy.x + v.x, m_cxy.y + v.y};
        m_sxy = {m_sxy.x + v.x, m_sxy.y + v.y};
        m_exy = {m_exy.x + v.x, m_exy.y + v.y};
    } else if (code == 10) {
        m_cxy = m_sxy = m_exy = v;
    }
}

void CMoxEntArc::Transform(int code, int option, double q0, double q1, double p0, double p1, double q2)
{
    int kind = 0;
    MoxEntInfo g;
    GetTransformed(code, option, q0, q1, p0, p1, q2, kind, g);
    SetGeometry(g);
}

int CMoxEntArc::HitTest(int, const ZxPoint2d& p, double t) const
{
    if (dist(p, m_sxy) <= t + kMoxEntTol || dist(p, m_exy) <= t + kMoxEntTol) return 0;
    const double d = dist(m_cxy, p);
    if (std::fabs(d - GetRadius()) > t + kMoxEntTol) return -1;
    double a0 = 0, a1 = 0;
    GetAngles(a0, a1);
    return zx_point_in_arc2d(d, a0, a1, m_cxy, p, t) >= 1 ? 0 : -1;
}

bool CMoxEntArc::IsEqual(const CMoxEntity& other, const double* tol) const
{
    if (!CMoxEntity::IsEqual(other, tol)) return false;
    const auto* o = dynamic_cast<const CMoxEntArc*>(&other);
    if (!o) return false;
    const double t = tol ? *tol : kMoxEntTol;
    return near_xy(m_cxy, o->m_cxy, t) && near_xy(m_sxy, o->m_sxy, t) && near_xy(m_exy, o->m_exy, t);
}

int CMoxEntArc::GetDataSize(const int* selector) const
{
    return selector && *selector != 0 ? kDataSize : kDataSize + 64;
}

void CMoxEntArc::SetGeometry(const MoxEntInfo& geo)
{
    m_cxy = {geo.d[0], geo.d[1]};
    m_sxy = {geo.d[2], geo.d[3]};
    m_exy = {geo.d[4], geo.d[5]};
}

void CMoxEntArc::SetData(const ZxPoint2d& centre, const ZxPoint2d& start, const ZxPoint2d& end)
{
    m_cxy = centre;
    m_sxy = start;
    m_exy = end;
}

void CMoxEntArc::GetData(ZxPoint2d& centre, ZxPoint2d& start, ZxPoint2d& end) const
{
    centre = m_cxy;
    start = m_sxy;
    end = m_exy;
}

int CMoxEntCircle::TestInLoop(int loopMode, int type, const CMoxGeLoop2d& loop, int& part, int) const
{
    part = 0;
    const double c[2] = {m_cxy.x, m_cxy.y};
    return loop.TestCircle(loopMode, type, c, m_r) != 0 ? 0 : -1;
}

int CMoxEntArc::TestInLoop(int loopMode, int type, const CMoxGeLoop2d& loop, int& part, int) const
{
    part = 0;
    const double c[2] = {m_cxy.x, m_cxy.y};
    double a0 = 0, a1 = 0;
    GetAngles(a0, a1);
    return loop.TestArc(loopMode, type, c, GetRadius(), a0, a1) != 0 ? 0 : -1;
}

void CMoxEntCircle::LogOut(CMoxLogOut& log, int filter, const void* context) const
{
    if (filter != 0 && filter != kMoxEntCircle + 1) return;
    CMoxEntity::LogOut(log, 0, context);
    static const char* const kTag = "CMoxEntCircle::LogOut";
    log.Input(kTag);
    LogField(log, 201, "中心座標", "m_cxy", point_text(m_cxy));
    char r[64];
    std::snprintf(r, sizeof r, "(%lf)", m_r);
    LogField(log, 201, "半径", "m_r", r);
    log.Output(kTag);
}

void CMoxEntArc::LogOut(CMoxLogOut& log, int filter, const void* context) const
{
    if (filter != 0 && filter != kMoxEntArc + 1) return;
    CMoxEntity::LogOut(log, 0, context);
    static const char* const kTag = "CMoxEntArc::LogOut";
    log.Input(kTag);
    LogField(log, 201, "中心座標", "m_cxy", point_text(m_cxy));
    LogField(log, 201, "始点座標", "m_sxy", point_text(m_sxy));
    LogField(log, 201, "終点座標", "m_exy", point_text(m_exy));
    log.Output(kTag);
}

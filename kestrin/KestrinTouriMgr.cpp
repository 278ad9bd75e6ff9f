#include "kestrin/KestrinElevationFrame.h"
#include "kestrin/KestrinInpMgrs.h"

#include "geometry/zx_transform.h"
#include "geometry/zx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

// Grid-line coordinates compare within 0.1 mm.
constexpr double kTol = 0.1;

}  // namespace

int MakeElevationFrame(const ZxPoint2d& start, const ZxPoint2d& end, ZxPoint3d ends[2], ZxMatrix3* frame)
{
    // Equal points give 0 / 0 for the direction; nothing is written then.
    ZxVector2d u{};
    const double length = zx_direction2d(start, end, &u);
    if (!(length > 0.0) || !std::isfinite(length) || !std::isfinite(u.x) || !std::isfinite(u.y)) return -1;
    ends[0] = {start.x, start.y, 0.0};
    ends[1] = {end.x, end.y, 0.0};
    const ZxVector3d along{u.x, u.y, 0.0};
    const ZxVector3d up{0.0, 0.0, 1.0};
    ZxVector3d across{};
    zx_cross3d(along, up, &across);
    const ZxMatrix3 rows{{along.x, along.y, along.z, up.x, up.y, up.z, across.x, across.y, across.z}};
    zx_transpose3x3(rows, frame);
    return 0;
}

void CKestrinTouriMgr::RemoveAll()
{
    TQorInpDataMgr<CKestrinTouri>::RemoveAll();
    m_dDefaultRange[0] = -2000.0;
    m_dDefaultRange[1] = -2000.0;
    m_dDefaultRange[2] = 40000.0;
    m_dDefaultRange[3] = 32000.0;
}

int CKestrinTouriMgr::GetHouko(const int& index) const
{
    const CKestrinTouri* t = GetAt(index);
    return t ? t->GetHouko() : -1;
}

void CKestrinTouriMgr::GetTouriRange(int mode, double level, ZxPoint2d& min, ZxPoint2d& max, int* outer,
                                     int skipUnnamed) const
{
    // Sides in the order min x, min y, max x, max y.
    double side[4] = {0.0, 0.0, 0.0, 0.0};
    bool has[4] = {false, false, false, false};
    int who[4] = {-1, -1, -1, -1};
    auto take = [&](int s, double v, int i) {
        const bool better = s < 2 ? v < side[s] - kTol : v > side[s] + kTol;
        if (!has[s] || better) {
            side[s] = v;
            has[s] = true;
            who[s] = i;
        }
    };
    for (int i = 0; i < GetCount(); ++i) {
        const CKestrinTouri& t = *GetAt(i);
        if (t.GetDelRec()) continue;
        if (t.IsKaibetsu()) {
            if (mode == 0) continue;
            if (mode == 1 && std::fabs(t.m_Data.line[0][2] - level) > kTol) continue;
        }
        if (skipUnnamed == 1 && !t.HasName()) continue;
        if (t.GetNaname() != 0) {
            for (int e = 0; e < 2; ++e) {
                take(0, t.m_Data.line[e][0], i);
                take(1, t.m_Data.line[e][1], i);
                take(2, t.m_Data.line[e][0], i);
                take(3, t.m_Data.line[e][1], i);
            }
        } else if (t.GetHouko() == 1) {
            take(0, t.m_Data.line[0][0], i);
            take(2, t.m_Data.line[0][0], i);
        } else if (t.GetHouko() == 0) {
            take(1, t.m_Data.line[0][1], i);
            take(3, t.m_Data.line[0][1], i);
        }
    }
    for (int s = 0; s < 4; ++s) {
        if (!has[s]) side[s] = m_dDefaultRange[s];
    }
    if (std::fabs(side[0] - side[2]) <= kTol && std::fabs(side[1] - side[3]) <= kTol) {
        for (int s = 0; s < 4; ++s) side[s] = m_dDefaultRange[s];
    }
    min = {side[0], side[1]};
    max = {side[2], side[3]};
    if (outer != nullptr) std::copy(who, who + 4, outer);
}

bool CKestrinTouriMgr::GetTouriLineInRange(const int& index, const ZxPoint2d& min, const ZxPoint2d& max,
                                           ZxPoint2d& start, ZxPoint2d& end) const
{
    start = {0.0, 0.0};
    end = {0.0, 0.0};
    const CKestrinTouri* t = GetAt(index);
    if (t == nullptr) return false;
    t->GetLine2d(start, end);
    const int houko = t->GetHouko();
    if (t->GetNaname() == 0) {
        if (houko == 1) {
            start.y = min.y;
            end.y = max.y;
        } else if (houko == 0) {
            start.x = min.x;
            end.x = max.x;
        }
    }
    if (std::fabs(start.x - end.x) <= kTol && std::fabs(start.y - end.y) <= kTol) {
        if (houko == 0) {
            start.x = -500.0;
            end.x = 500.0;
        } else if (houko == 1) {
            start.y = -500.0;
            end.y = 500.0;
        }
    }
    return true;
}

bool CKestrinTouriMgr::GetTouriLineInMgrRange(const int& index, int mode, double level, ZxPoint2d& start,
                                              ZxPoint2d& end) const
{
    ZxPoint2d min{}, max{};
    GetTouriRange(mode, level, min, max, nullptr, 0);
    return GetTouriLineInRange(index, min, max, start, end);
}

int CKestrinTouriMgr::FindLinesOnSegment(const ZxPoint2d& p, const ZxPoint2d& q, std::vector<int>& found) const
{
    found.clear();
    double length = 0.0;
    zx_dist2d(p, q, &length);
    if (length <= kTol) return 0;
    ZxVector2d u{};
    zx_direction2d(p, q, &u);
    for (int i = 0; i < GetCount(); ++i) {
        const CKestrinTouri& t = *GetAt(i);
        if (t.GetDelRec()) continue;
        ZxPoint2d a{}, b{};
        t.GetLine2d(a, b);
        // Both ends on the segment's line, then the overlap along it.
        const double da = u.x * (a.y - p.y) - u.y * (a.x - p.x);
        const double db = u.x * (b.y - p.y) - u.y * (b.x - p.x);
        if (std::fabs(da) > kTol || std::fabs(db) > kTol) continue;
        const double ta = u.x * (a.x - p.x) + u.y * (a.y - p.y);
        const double tb = u.x * (b.x - p.x) + u.y * (b.y - p.y);
        const double lo = std::max(std::min(ta, tb), 0.0);
        const double hi = std::min(std::max(ta, tb), length);
        if (hi - lo > kTol) found.push_back(i);
    }
    return static_cast<int>(found.size());
}

int CKestrinTouriMgr::GetElevationFrame(const int& index, ZxPoint3d ends[2], ZxMatrix3& frame,
                                        const int& reverse) const
{
    const CKestrinTouri* t = GetAt(index);
    if (t == nullptr) return -1;
    GetHouko(index);
    ZxPoint2d p[2] = {};
    if (!GetTouriLineInMgrRange(index, 2, 0.0, p[0], p[1])) return -1;
    // A line whose ends coincide (a damaged record) has no direction to
    // build the plane on.
    double length = 0.0;
    int same = 0;
    zx_dist2d_tol(p[0].x, p[0].y, p[1].x, p[1].y, kTol, &length, &same);
    if (same != 0) return -1;
    int s = t->IsOuterSideFlipped() ? 1 : 0;
    if (reverse == 1) s = 1 - s;
    if (MakeElevationFrame(p[s], p[1 - s], ends, &frame) != 0) return -1;
    return s;
}

int CKestrinTouriMgr::GetElevationFrameOnSegment(const ZxPoint2d& p, const ZxPoint2d& q, ZxPoint3d ends[2],
                                                 ZxMatrix3& frame) const
{
    std::vector<int> lines;
    if (FindLinesOnSegment(p, q, lines) == 0) return -1;
    const int reverse = 0;
    GetElevationFrame(lines[0], ends, frame, reverse);
    return 0;
}

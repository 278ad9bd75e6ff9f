#include "kestrin/KestrinInpMgrs.h"

#include "geometry/zx_vector.h"

#include <algorithm>
#include <utility>

namespace {

// Shorter band axes than this make no band.
constexpr double kTol = 0.1;

}  // namespace

bool CKestrinBeam::MakeEndBand(const ZxPoint2d& centre, const ZxVector2d& u, KestrinLoop2d& loop) const
{
    loop.clear();
    if (m_pRelated == nullptr || !m_pRelated->IsKindOf(RUNTIME_CLASS(CKestrinBeamSection))) return false;
    const auto& section = static_cast<const CKestrinBeamSection&>(*m_pRelated);
    const double a = section.m_dSizeA;
    const double w = section.m_dSizeB / 2.0 + a;
    if (2.0 * a <= kTol) return false;
    // The axis runs from p1 (centre + a u) to p2 (centre - a u); both ends are
    // cut square to u, so the band is the rectangle about the axis. The loop
    // runs along the right side from the p2 end to the p1 end, across p1,
    // along the left side and back across p2.
    const ZxPoint2d p1{centre.x + a * u.x, centre.y + a * u.y};
    const ZxPoint2d p2{centre.x - a * u.x, centre.y - a * u.y};
    const ZxVector2d right{-u.y, u.x};  // right of the axis direction -u
    loop = {
        {p2.x + w * right.x, p2.y + w * right.y},
        {p1.x + w * right.x, p1.y + w * right.y},
        {p1.x - w * right.x, p1.y - w * right.y},
        {p2.x - w * right.x, p2.y - w * right.y},
        {p2.x + w * right.x, p2.y + w * right.y},
    };
    return true;
}

int CKestrinBeam::MakeEndBands(const ZxPoint2d& p0, const ZxPoint2d& p1, const ZxPoint2d& /*p2*/,
                               const ZxPoint2d& p3, std::vector<KestrinLoop2d>& loops) const
{
    loops.clear();
    const int g = GetGasyo();
    const int s = GetSetgo();
    if (g == 0 && s == 0) return -1;
    ZxVector2d u{};
    zx_direction2d(p0, p1, &u);
    std::vector<ZxPoint2d> centres;
    if (g == 1) centres.push_back(p1);
    if (s != 0) centres.push_back(s == 1 ? p0 : (g != 0 ? p3 : p1));
    for (const ZxPoint2d& c : centres) {
        KestrinLoop2d loop;
        if (MakeEndBand(c, u, loop)) loops.push_back(std::move(loop));
    }
    if (centres.empty()) return -1;
    if (centres.size() == 1 && s == 0) return 0;
    return static_cast<int>(centres.size());
}

int CKestrinBeamMgr::GetSortIndex(int kind, std::vector<int>& list, bool skipDeleted, bool skipExcluded) const
{
    std::vector<std::pair<int, int>> keyed;  // (key, record index)
    for (int i = 0; i < GetCount(); ++i) {
        const CKestrinBeam& b = *GetAt(i);
        if (skipDeleted && b.m_bDelRec != 0) continue;
        if (skipExcluded && b.m_bExcluded != 0) continue;
        keyed.emplace_back(kind >= 2 ? GetElementNo(i) : -1, i);
    }
    if (kind >= 2) {
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& l, const auto& r) { return l.first < r.first; });
    }
    if ((kind & 1) != 0) std::reverse(keyed.begin(), keyed.end());
    list.clear();
    for (const auto& k : keyed) list.push_back(k.second);
    return static_cast<int>(list.size());
}

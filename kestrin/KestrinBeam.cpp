#include "kestrin/KestrinInpMgrs.h"

#include "platform/numeric.h"

#include <algorithm>
#include <utility>

namespace {

// A cut direction within this of zero cuts nothing.
constexpr double kTolBandDir = 1e-4;
// Band axes of this length or shorter make no band.
constexpr double kTolBand = 0.1;

}  // namespace

bool CKestrinBeam::MakeEndBand(const ZxPoint2d& centre, const CMoxGeVector2d& u, CMoxGeLoop2d& loop) const
{
    loop.RemoveAll();
    if (m_pRelated == nullptr || !m_pRelated->IsKindOf(RUNTIME_CLASS(CKestrinBeamSection))) return false;
    const auto& section = static_cast<const CKestrinBeamSection&>(*m_pRelated);
    const double a = section.m_dSizeA;
    const double w = section.m_dSizeB / 2.0 + a;
    // The axis runs from centre + a u to centre - a u; both ends are cut
    // across u, so the band is the rectangle about the axis.
    const double p1[2] = {centre.x + a * u.x, centre.y + a * u.y};
    const double p2[2] = {centre.x - a * u.x, centre.y - a * u.y};
    const double cut[2] = {u.x, u.y};
    return loop.SetBand(w, p1, cut, p2, cut, kTolBandDir, kTolBand);
}

int CKestrinBeam::MakeEndBands(const ZxPoint2d& p0, const ZxPoint2d& p1, const ZxPoint2d& /*p2*/,
                               const ZxPoint2d& p3, std::vector<CMoxGeLoop2d>& loops) const
{
    loops.clear();
    const int g = GetGasyo();
    const int s = GetSetgo();
    if (g == 0 && s == 0) return -1;
    // Stays (0, 0) when p0 and p1 coincide, which no band is made along.
    CMoxGeVector2d u;
    u.SetFromXY(p0.x, p0.y, p1.x, p1.y, qor::kTolDirection);
    std::vector<ZxPoint2d> centres;
    if (g == 1) centres.push_back(p1);
    if (s != 0) centres.push_back(s == 1 ? p0 : (g != 0 ? p3 : p1));
    for (const ZxPoint2d& c : centres) {
        CMoxGeLoop2d loop;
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

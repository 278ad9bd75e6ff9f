#include "kestrin/records/QorPartFiles.h"

#include <cstdint>

namespace {
namespace ge = qor::ge;

// Vertex kinds (the position code modulo 100) that belong to an outline.
bool outline_vertex(int e)
{
    switch (e) {
    case 1: case 2: case 3: case 4: case 6: case 7: case 8: case 12: case 13: case 14:
    case 22: case 23: case 24: case 32: case 33: case 34:
        return true;
    default:
        return false;
    }
}

// Vertex kinds whose outline carries a thickness (dtl, tenths).
bool thickness_kind(int e) { return e == 4 || e == 6 || (e >= 12 && e <= 14) || (e >= 22 && e <= 24) || (e >= 32 && e <= 34); }

}  // namespace

int CQorArrangeBrace::GetInputIndex(int index) const
{
    const T_kj_braceh* r = RecordAt(index);
    return r == nullptr ? -1 : r->inpidx;
}

int CQorBuhGusplh::GetPlateFrame(int& outlineCount, CMoxGePoint3d& origin, ge::Axes3& axes, int& guscord,
                                 int index) const
{
    const T_buh_gusplh* r = RecordAt(index);
    if (r == nullptr) {
        outlineCount = 0;
        guscord = 0;
        return -1;
    }
    outlineCount = r->gustan;
    guscord = r->guscord;
    ge::set_point(origin, ZxPoint3d{r->plgen[0], r->plgen[1], r->plgen[2]});
    for (std::size_t i = 0; i < 3; ++i) ge::set_vector(axes[i], ZxVector3d{r->vec[i][0], r->vec[i][1], r->vec[i][2]});
    return r->guszahp;
}

int CQorBuhGuszah::GetPlatePoint(CMoxGePoint2d& point, int& a, int& b, int& c, int index) const
{
    const T_buh_guszah* r = RecordAt(index);
    if (r == nullptr) {
        a = b = c = 0;
        return 1;
    }
    point.SetXY(r->xy[0], r->xy[1]);
    a = r->sckj;
    b = r->scrr;
    c = r->weld;
    return 0;
}

int CQorBuhDiazah::GetPoints(CMoxGePoint3dArray& points, int first, int count) const
{
    points.RemoveAll();
    if (!IsValidIndex(first)) return -1;
    const int last = count > GetCount() - first ? GetCount() : first + count;
    for (int i = first; i < last; ++i) {
        const T_buh_diazah& r = *RecordAt(i);
        const ZxPoint3d p{r.xyz[0], r.xyz[1], r.xyz[2]};
        points.AddXYZ(p.x, p.y, p.z, qor::kTolPoint, true);
    }
    return points.GetCount();
}

int CQorBuhTaikoPlzah::GetLoops(std::vector<ge::Loop3d>& loops, std::vector<int>& ints,
                                std::vector<double>& values, int first, int count) const
{
    loops.clear();
    ints.clear();
    values.clear();
    ge::Loop3d work(true);
    if (!IsValidIndex(first)) return -1;
    const int last = count > GetCount() - first ? GetCount() : first + count;
    for (int i = first; i < last; ++i) {
        const T_buh_tkplzah& r = *RecordAt(i);
        const int e = r.ichi % 100;
        if (!outline_vertex(e)) continue;
        work.AddXYZ(r.xyz[0], r.xyz[1], r.xyz[2], qor::kTolPoint, true);
        if (r.lflg != 2) continue;
        loops.push_back(work);
        work.RemoveAll();
        const int v = r.dtl;
        if (thickness_kind(e)) {
            ints.push_back(-1);
            values.push_back(v * 0.1);
        } else {
            ints.push_back(v);
            values.push_back(-1.0);
        }
    }
    return static_cast<int>(loops.size());
}

#include "kestrin/records/QorPartFiles.h"

#include "inc/records/record_access.h"

#include <cstdint>

namespace {
namespace ge = qor::ge;
using qor::rec::get;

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

// Vertex kinds whose outline carries a thickness (the int at 36, tenths).
bool thickness_kind(int e) { return e == 4 || e == 6 || (e >= 12 && e <= 14) || (e >= 22 && e <= 24) || (e >= 32 && e <= 34); }

}  // namespace

int CQorArrangeBrace::GetInputIndex(int index) const
{
    const T_kj_braceh* r = RecordAt(index);
    return r == nullptr ? -1 : get<std::int32_t, 1044>(*r);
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
    outlineCount = get<std::int16_t, 6>(*r);
    guscord = get<std::int16_t, 380>(*r);
    ge::set_point(origin, ge::triple<12, 1>(*r, 0));
    for (int i = 0; i < 3; ++i) ge::set_vector(axes[static_cast<std::size_t>(i)], ge::triple<36, 3>(*r, i));
    return get<std::int32_t, 8>(*r);
}

int CQorBuhGuszah::GetPlatePoint(CMoxGePoint2d& point, int& a, int& b, int& c, int index) const
{
    const T_buh_guszah* r = RecordAt(index);
    if (r == nullptr) {
        a = b = c = 0;
        return 1;
    }
    point.SetXY(get<double, 0>(*r), get<double, 8>(*r));
    a = get<std::int16_t, 20>(*r);
    b = get<std::int16_t, 22>(*r);
    c = get<std::int16_t, 18>(*r);
    return 0;
}

int CQorBuhDiazah::GetPoints(CMoxGePoint3dArray& points, int first, int count) const
{
    points.RemoveAll();
    if (!IsValidIndex(first)) return -1;
    const int last = count > GetCount() - first ? GetCount() : first + count;
    for (int i = first; i < last; ++i) {
        const ZxPoint3d p = ge::triple<0, 1>(*RecordAt(i), 0);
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
        const int e = get<std::int16_t, 2>(r) % 100;
        if (!outline_vertex(e)) continue;
        const ZxPoint3d p = ge::triple<8, 1>(r, 0);
        work.AddXYZ(p.x, p.y, p.z, qor::kTolPoint, true);
        if (get<std::int16_t, 0>(r) != 2) continue;
        loops.push_back(work);
        work.RemoveAll();
        const int v = get<std::int32_t, 36>(r);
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

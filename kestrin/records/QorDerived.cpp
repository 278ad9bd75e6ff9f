#include "kestrin/records/QorDerived.h"

#include "inc/records/record_access.h"
#include "kestrin/records/QorGeom.h"

#include <cstdint>

namespace {
namespace ge = qor::ge;
using qor::rec::elem;
using qor::rec::get;
}  // namespace

int CQorArrangePanelZ::GetZoneCodes(int index, int& first, int& second) const
{
    first = 0;
    second = 0;
    const T_kj_panelz* r = RecordAt(index);
    if (r == nullptr) return -1;
    first = get<std::int16_t, 20>(*r);
    second = get<std::int16_t, 22>(*r);
    return 0;
}

int CQorArrangePanelZ::GetZoneShape(int index, double& length, int& value, int& type, int& other) const
{
    length = 0.0;
    value = 0;
    type = 0;
    other = 0;
    const T_kj_panelz* r = RecordAt(index);
    if (r == nullptr) return -1;
    length = get<std::int16_t, 16>(*r) / 10.0;
    value = get<std::int16_t, 8>(*r);
    type = get<std::int16_t, 6>(*r);
    other = get<std::int16_t, 68>(*r);
    return 0;
}

int CQorArrangePanelZ::GetSteelSize(int index, int& code, std::array<int, 4>& sizes) const
{
    code = 0;
    sizes = {0, 0, 0, 0};
    const T_kj_panelz* r = RecordAt(index);
    if (r == nullptr) return -1;
    code = get<std::int16_t, 34>(*r);
    for (int i = 0; i < 4; ++i) sizes[static_cast<std::size_t>(i)] = elem<std::int16_t, 36, 4>(*r, i);
    return 0;
}

int CQorArrangePanelZ::GetZoneLink(int index, int& value) const
{
    value = 0;
    const T_kj_panelz* r = RecordAt(index);
    if (r == nullptr) return -1;
    value = get<std::int16_t, 18>(*r);
    return get<std::int32_t, 24>(*r);
}

void CQorDiaDetail::GetPointAndHvec(int index, CMoxGePoint3d& point, CMoxGeVector3d& hvec) const
{
    const T_kj_diadetail* r = RecordAt(index);
    if (r == nullptr) {
        point.Clear();
        hvec = CMoxGeVector3d();
        return;
    }
    ge::set_point(point, ge::triple<28, 1>(*r, 0));
    hvec = ge::vector_of(ge::triple<52, 1>(*r, 0));
}

int CQorDiaDetail::GetLinks(int index, std::vector<int>& links, std::vector<int>& values) const
{
    links.clear();
    values.clear();
    const T_kj_diadetail* r = RecordAt(index);
    if (r == nullptr) return -1;
    for (int i = 0; i < 4; ++i) {
        int link = elem<std::int32_t, 116, 4>(*r, i);
        if (link < 0) continue;
        links.push_back(link);
        values.push_back(elem<std::int16_t, 108, 4>(*r, i));
    }
    return static_cast<int>(links.size());
}

bool CQorSetten::GetPoint(int index, CMoxGePoint3d& point) const
{
    point.Clear();
    const T_kj_setten* r = RecordAt(index);
    if (r == nullptr) return false;
    ge::set_point(point, ge::triple<8, 1>(*r, 0));
    return true;
}

int CQorSetten::GetMember(int& second, int& first, int index) const
{
    second = -1;
    first = -1;
    const T_kj_setten* r = RecordAt(index);
    if (r == nullptr) return -1;
    second = get<std::int32_t, 184>(*r);
    first = get<std::int32_t, 180>(*r);
    return first >= 0 ? first : second;
}

void CQorBuhPlmark::GetPlateLink(int index, int& link, int& value) const
{
    link = -1;
    value = 0;
    const T_buh_plmark* r = RecordAt(index);
    if (r == nullptr) return;
    link = get<std::int32_t, 352>(*r);
    value = get<std::int16_t, 350>(*r);
}

bool CQorBuhPlatezah::GetPlatePoint(int index, double& x, double& y, int& first, int& second) const
{
    x = 0.0;
    y = 0.0;
    first = 0;
    second = 0;
    const T_buh_platezah* r = RecordAt(index);
    if (r == nullptr) return false;
    x = get<double, 0>(*r);
    y = get<double, 8>(*r);
    first = get<std::int16_t, 18>(*r);
    second = get<std::int16_t, 16>(*r);
    return true;
}

int CQorDadErrp::GetLogLine(int index) const
{
    const T_kj_dad_errp* r = RecordAt(index);
    return r == nullptr ? -1 : get<std::int16_t, 0>(*r);
}

int CQorDadErrp::GetElement(int index, int& kind, int& element) const
{
    kind = -1;
    element = -1;
    const T_kj_dad_errp* r = RecordAt(index);
    if (r == nullptr) return 1;
    kind = get<std::int16_t, 2>(*r);
    element = get<std::int32_t, 8>(*r);
    return 0;
}

int CQorDadErrp::GetMessageNo(int index) const
{
    const T_kj_dad_errp* r = RecordAt(index);
    return r == nullptr ? -1 : get<std::int16_t, 6>(*r);
}

#include "kestrin/records/QorDerived.h"

#include "kestrin/records/QorGeom.h"

#include <cstdint>

namespace {
namespace ge = qor::ge;
}  // namespace

int CQorArrangePanelZ::GetZoneCodes(int index, int& first, int& second) const
{
    first = 0;
    second = 0;
    const T_kj_panelz* r = RecordAt(index);
    if (r == nullptr) return -1;
    first = r->comset[0];
    second = r->comset[1];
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
    length = r->kumiplatu / 10.0;
    value = r->kikaku;
    type = r->colmtype;
    other = r->kikakuW;
    return 0;
}

int CQorArrangePanelZ::GetSteelSize(int index, int& code, std::array<int, 4>& sizes) const
{
    code = 0;
    sizes = {0, 0, 0, 0};
    const T_kj_panelz* r = RecordAt(index);
    if (r == nullptr) return -1;
    code = r->kzcode;
    for (std::size_t i = 0; i < 4; ++i) sizes[i] = r->kzsize[i];
    return 0;
}

int CQorArrangePanelZ::GetZoneLink(int index, int& value) const
{
    value = 0;
    const T_kj_panelz* r = RecordAt(index);
    if (r == nullptr) return -1;
    value = r->tkc;
    return r->tkplzah;
}

void CQorDiaDetail::GetPointAndHvec(int index, CMoxGePoint3d& point, CMoxGeVector3d& hvec) const
{
    const T_kj_diadetail* r = RecordAt(index);
    if (r == nullptr) {
        point.Clear();
        hvec = CMoxGeVector3d();
        return;
    }
    ge::set_point(point, ZxPoint3d{r->xyz[0], r->xyz[1], r->xyz[2]});
    hvec = ge::vector_of(ZxVector3d{r->hvec[0], r->hvec[1], r->hvec[2]});
}

int CQorDiaDetail::GetLinks(int index, std::vector<int>& links, std::vector<int>& values) const
{
    links.clear();
    values.clear();
    const T_kj_diadetail* r = RecordAt(index);
    if (r == nullptr) return -1;
    for (std::size_t i = 0; i < 4; ++i) {
        const int link = r->diazahp[i];
        if (link < 0) continue;
        links.push_back(link);
        values.push_back(r->diazahc[i]);
    }
    return static_cast<int>(links.size());
}

bool CQorSetten::GetPoint(int index, CMoxGePoint3d& point) const
{
    point.Clear();
    const T_kj_setten* r = RecordAt(index);
    if (r == nullptr) return false;
    ge::set_point(point, ZxPoint3d{r->xyz[0], r->xyz[1], r->xyz[2]});
    return true;
}

int CQorSetten::GetMember(int& second, int& first, int index) const
{
    second = -1;
    first = -1;
    const T_kj_setten* r = RecordAt(index);
    if (r == nullptr) return -1;
    second = r->buzaic[1];
    first = r->buzaic[0];
    return first >= 0 ? first : second;
}

void CQorBuhPlmark::GetPlateLink(int index, int& link, int& value) const
{
    link = -1;
    value = 0;
    const T_buh_plmark* r = RecordAt(index);
    if (r == nullptr) return;
    link = r->plzahp2;
    value = r->plzahn2;
}

bool CQorBuhPlatezah::GetPlatePoint(int index, double& x, double& y, int& first, int& second) const
{
    x = 0.0;
    y = 0.0;
    first = 0;
    second = 0;
    const T_buh_platezah* r = RecordAt(index);
    if (r == nullptr) return false;
    x = r->zahyo[0];
    y = r->zahyo[1];
    first = r->scrtype;
    second = r->scrr;
    return true;
}

int CQorDadErrp::GetLogLine(int index) const
{
    const T_kj_dad_errp* r = RecordAt(index);
    return r == nullptr ? -1 : r->no;
}

int CQorDadErrp::GetElement(int index, int& kind, int& element) const
{
    kind = -1;
    element = -1;
    const T_kj_dad_errp* r = RecordAt(index);
    if (r == nullptr) return 1;
    kind = r->syu;
    element = r->point;
    return 0;
}

int CQorDadErrp::GetMessageNo(int index) const
{
    const T_kj_dad_errp* r = RecordAt(index);
    return r == nullptr ? -1 : r->msgno;
}

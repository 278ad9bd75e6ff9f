#include "kestrin/records/QorListBrace.h"

#include "kestrin/records/QorComSpec.h"

#include <cmath>
#include <cstring>

using qor_list::Text;

namespace {

// A value of the second layout set, or its first-set twin when it is not
// above 0.1.
double set2_or_1(const CQorListBrace& r, int k)
{
    return r.set2[k] > 0.1 ? r.set2[k] : r.set1[k];
}

}  // namespace

CQorListBraceMgr::CQorListBraceMgr()
{
    static const char* const kKinds[8] = {"壁", "床", "壁剛", "方杖", "壁2面せん断", "床2面せん断", "壁十字", "壁十字(既製品)"};
    for (int k = 1; k <= 8; ++k) qor_list::AddChoice(m_Options[0], k, kKinds[k - 1]);
}

int CQorListBraceMgr::Rows(int r)
{
    if (r == 0) return 1;
    return r >= 10 ? r / 10 : r;
}

int CQorListBraceMgr::Spaces(int r, int n)
{
    const int R = Rows(r);
    const int r0 = r == 0 ? 1 : r;
    if (r0 < 1 || r0 > 5) return (n / R) * 2 - (n % R == 0 ? 1 : 0);
    return n / R - 1;
}

int CQorListBraceMgr::GetShapeGroup(int steelCode, const IQorShapeClass* master)
{
    const int c = master ? master->ShapeClass(steelCode) : steelCode;
    switch (c) {
    case 1: case 2: case 4: case 7: case 8: case 9: case 10: case 11: case 14: case 29: case 42: return 3;
    case 5: case 6: return 2;
    case 26: case 27: case 28: return 1;
    default: return 0;
    }
}

int CQorListBraceMgr::GetTypeGroupOf(int kind)
{
    if (kind == 5 || kind == 6) return 1;
    if (kind == 7 || kind == 8) return 2;
    return 0;
}

int CQorListBraceMgr::GetTypeGroup(const int& index) const
{
    const CQorListBrace* r = RecordAt(index);
    return r ? GetTypeGroupOf(r->type) : -1;
}

int CQorListBraceMgr::GetType(const int& index) const
{
    const CQorListBrace* r = RecordAt(index);
    return r ? r->type : -1;
}

std::string CQorListBraceMgr::GetName(const int& index) const
{
    const CQorListBrace* r = RecordAt(index);
    return r ? Text(r->name) : std::string();
}

bool CQorListBraceMgr::GetNameAndType(const int& index, std::string& name, int& kind) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return false;
    name = Text(r->name);
    kind = r->type;
    return true;
}

int CQorListBraceMgr::GetText90(const int& index, std::string& text) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return 1;
    text = Text(r->ktugi);
    return 0;
}

int CQorListBraceMgr::GetOptionText(int code, std::string& text) const
{
    return qor_list::ChoiceText(m_Options[0], code, text);
}

bool CQorListBraceMgr::GetRecord(const int& index, CQorListBrace& out) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return false;
    out = *r;
    return true;
}

int CQorListBraceMgr::FindName(int kind, std::string_view name, const CQorComSpec* comspec) const
{
    const int passes = 1 + (comspec ? comspec->GetListAnyKind() : 0);
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < GetCount(); ++i) {
            const CQorListBrace& r = m_Records[static_cast<std::size_t>(i)];
            if (pass == 0 && kind != 0 && kind != r.type) continue;
            if (Text(r.name) == name) return i;
        }
    }
    return -1;
}

int CQorListBraceMgr::GetSteelCode(const int& index) const
{
    const CQorListBrace* r = RecordAt(index);
    return r ? r->kcode : -1;
}

int CQorListBraceMgr::GetSection(const int& index, int& code, double sizes[4]) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return 1;
    code = r->kcode;
    for (int k = 0; k < 4; ++k) sizes[k] = r->ssize[k] * 0.1;
    return 0;
}

int CQorListBraceMgr::GetValueAt22(const int& index) const
{
    const CQorListBrace* r = RecordAt(index);
    return r ? r->boltkei : -1;
}

int CQorListBraceMgr::GetValueAt98(const int& index) const
{
    const CQorListBrace* r = RecordAt(index);
    return r ? r->bsflg : -1;
}

bool CQorListBraceMgr::GetValueAt20(const int& index, double& value) const
{
    const CQorListBrace* r = RecordAt(index);
    value = r ? r->gatu * 0.1 : 0.0;
    return r != nullptr;
}

bool CQorListBraceMgr::GetPitchAndEdge(const int& index, int& pitch, int& edge) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return false;
    pitch = r->gasep;
    edge = r->gasee;
    return true;
}

int CQorListBraceMgr::GetGaugeValues(const int& index, double g[2][2]) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return -1;
    g[0][0] = r->gauge1 * 0.1;
    g[0][1] = r->gauge1n;
    g[1][0] = r->gauge2 * 0.1;
    g[1][1] = r->gauge2n;
    return r->rows;
}

bool CQorListBraceMgr::GetType4Values(const int& index, int& a, int& b) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr || r->type != 4) return false;
    a = r->knee[0];
    b = r->knee[1];
    return true;
}

void CQorListBraceMgr::GetKneeValueOf(const CQorListBrace& r, int& code, double& value)
{
    if (r.type != 8) return;
    code = 2;
    value = r.ssize[0];
}

int CQorListBraceMgr::GetKneeValue(const int& index, int& code, double& value) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return 1;
    if (r->type == 8) {
        code = 2;
        value = r->ssize[0] * 0.1;
    }
    return 0;
}

void CQorListBraceMgr::GetBoltGroupSizeOf(const CQorListBrace& r, int end, double& width, double& length,
                                          double& margin, double& last)
{
    width = length = margin = last = 0.0;
    const int R = Rows(r.rows);
    const int S = Spaces(r.rows, r.boltc);
    if (r.type == 5 || r.type == 6) {
        const double e2 = r.heri2 != 0 ? r.heri2 : r.gasee;
        margin = r.set1[4];
        width = (r.gauge1 * 0.1) * (R - 1) + 2.0 * e2;
        length = 2.0 * (S * static_cast<double>(r.gasep) + r.gasee + r.gasee2) + margin;
    } else if (r.type == 7 || r.type == 8) {
        width = static_cast<double>(r.set1[3]) * (R - 1) + 2.0 * r.set1[2];
        length = end == 1 ? r.len2 : r.len1;
        margin = r.set1[4];
    }
    last = r.val378 * 0.1;
}

int CQorListBraceMgr::GetBoltGroupSize(const int& index, int end, double& width, double& length, double& margin,
                                       double& last) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return -1;
    GetBoltGroupSizeOf(*r, end, width, length, margin, last);
    return 0;
}

void CQorListBraceMgr::GetBoltGroupMargin(const CQorListBrace& r, int flag, double& e, double& margin, double& gauge,
                                          double& p, double& last)
{
    if (r.type != 7 && r.type != 8) {
        p = r.gasep;
        e = r.gasee;
        margin = r.gasee2;
        gauge = r.heri2;
        last = r.gauge1 * 0.1;
        return;
    }
    double extra;
    int n, rows;
    double length;
    if (flag == 1) {
        p = set2_or_1(r, 0);
        e = set2_or_1(r, 1);
        gauge = set2_or_1(r, 2);
        last = set2_or_1(r, 3);
        extra = set2_or_1(r, 4);
        n = r.kamebc;
        rows = r.rows2;
        length = r.len2;
    } else {
        p = r.set1[0];
        e = r.set1[1];
        gauge = r.set1[2];
        last = r.set1[3];
        extra = r.set1[4];
        n = r.boltc;
        rows = r.rows;
        length = r.len1;
    }
    const int S = Spaces(rows, n);
    margin = (length - (2.0 * (S * p + e) + extra)) * 0.5;
}

double CQorListBraceMgr::GetConnectThickness(const int& index, const IQorShapeClass* master, int flag) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return -1;
    const int c = master ? master->ShapeClass(r->kcode) : r->kcode;
    switch (c) {
    case 1: case 2: case 4: case 7: case 10: case 11: case 29: case 42: return r->ssize[0] / 10;
    case 5:
    case 6: {
        const bool second = r->plmode == 3 || r->plmode == 4 || (r->plmode == 2 && std::fabs(r->form[5] * 1.0) > 0.1);
        return second ? r->form[5] / 10 : r->form[1] / 10;
    }
    case 8:
    case 9: return flag == 0 ? r->ssize[0] / 10 : r->ssize[1] / 10;
    case 14: return r->ssize[1] / 10;
    default: return r->hagow;
    }
}

bool CQorListBraceMgr::GetConnectionLayout(const int& index, QorBraceConnection& out) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return false;
    out.rows = r->rows;
    out.count = r->boltc;
    out.value22 = r->boltkei;
    out.rows2 = r->rows2;
    out.count2 = r->kamebc;
    std::memcpy(out.hole, r->anakei, sizeof out.hole);
    out.d1 = r->gasee2 < 1 ? r->gasee : r->gasee2;
    out.d2 = r->dist262 < 1 ? r->gasee : r->dist262;
    out.d3 = r->dist286 < 1 ? r->gasep : r->dist286;
    if (r->type != 7 && r->type != 8) {
        out.p = r->gasep;
        out.e = r->gasee;
        GetGaugeValues(index, out.gauge);
    } else {
        double e, margin, gauge, p, last;
        GetBoltGroupMargin(*r, 0, e, margin, gauge, p, last);
        out.p = p;
        out.e = e;
        out.d1 = margin;
        out.gauge[0][0] = out.gauge[0][1] = out.gauge[1][0] = out.gauge[1][1] = last;
    }
    return true;
}

int CQorListBraceMgr::GetSection2(const int& index, int& code, double sizes[4]) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return 1;
    code = r->kcode2;
    for (int k = 0; k < 4; ++k) sizes[k] = r->ssize2[k] / 10.0;
    return 0;
}

int CQorListBraceMgr::GetRecordValues4(const int& index, double values[4]) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return -1;
    values[0] = r->hagot / 10.0;
    values[1] = r->hagow;
    values[2] = r->hagol;
    values[3] = r->youset;
    return r->youset;
}

int CQorListBraceMgr::GetRecordPoint(const int& index, double sizes[6], double point[3]) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return -1;
    for (int k = 0; k < 6; ++k) sizes[k] = r->form[k] / 10.0;
    if (r->plmode == 1) {
        point[0] = point[1] = 0.0;
    } else {
        point[0] = r->ptx / 10.0;
        point[2] = r->ptz / 10.0;
        double y = r->pty / 10.0;
        if (std::fabs(y) <= 0.1) {
            y = sizes[5];
            if (r->plmode == 2 && std::fabs(y) <= 0.1) y = sizes[1];
        }
        point[1] = y;
    }
    return r->plmode;
}

int CQorListBraceMgr::GetRecordInts(const int& index, int& a, int& b) const
{
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return -1;
    a = r->rows;
    b = r->rows2;
    return r->rows2;
}

int CQorListBraceMgr::GetRecordTexts(const int& index, int& value, int& value2, std::string& name) const
{
    value = value2 = 0;
    name.clear();
    const CQorListBrace* r = RecordAt(index);
    if (r == nullptr || r->type != 3) return 1;
    value = r->jointv;
    value2 = r->jointflg == 1 ? r->jointv2 : 0;
    name = Text(r->tugname);
    return 0;
}

int CQorListBraceMgr::MakeKeyMap(std::map<std::string, std::string>& map) const
{
    map.clear();
    for (const CQorListBrace& r : m_Records) {
        const std::string key = qor_list::MakeKey(r.type, "", "", Text(r.name));
        map[key] = key;
    }
    return static_cast<int>(map.size());
}

bool CQorListBraceMgr::SetName(const int& index, std::string_view name)
{
    CQorListBrace* r = RecordAt(index);
    if (r == nullptr) return false;
    qor_list::SetText(r->name, name);
    return true;
}

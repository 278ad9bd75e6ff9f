#include "kestrin/records/QorListBeam.h"

#include "kestrin/KestrinInpMgrs.h"
#include "kestrin/records/QorComSpec.h"

using qor_list::AddChoice;
using qor_list::Label;
using qor_list::Text;

namespace {

// The kind of a record with 0 read as 1 (the position rules).
int kind_of(const CQorListBeam& r) { return r.type == 0 ? 1 : r.type; }

// The kind of the key: 8 for a kind-7 entry with the through-beam flag.
int key_kind(const CQorListBeam& r) { return (r.type == 7 && r.tsuka == 1) ? 8 : r.type; }

// Section slot of position p (0-2) by kind and haunch digit.
int slot_of(const CQorListBeam& r, int p)
{
    const int hd = r.htype % 10;
    switch (kind_of(r)) {
    case 1: return p == 2 ? 1 : 0;
    case 2: return p == 0 ? 0 : (p == 1 ? 2 : 1);
    case 4: return (p != 0 && (hd == 1 || hd == 4)) ? 1 : 0;
    case 5: return p == 0 ? 0 : 1;
    case 6:
        if (p == 0) return 0;
        if (p == 2 && hd == 2) return 0;
        if (p == 1 && hd == 3) return 2;
        return 1;
    default: return 0;
    }
}

// The stored joint form, or the default of the kind and the site welding.
int joint_form(const CQorListBeam& r)
{
    if (r.type2 != 0) return r.type2;
    const int k = kind_of(r);
    if (k == 1 || k == 2 || k == 5 || k == 6) {
        if (r.genba == 1) return k * 10 + 7;
        if (r.genba == 2) return (k == 2 || k == 6) ? k * 10 + 107 : k * 10 + 7;
    }
    return k * 11;
}

}  // namespace

const char* CQorListBeamMgr::KindText(int kind)
{
    static const char* const kTexts[8] = {"大梁", "大梁(端部異)", "小梁", "跳出", "跳出(継手)", "ﾌﾞﾗｹｯﾄ接合", "現場溶接", "貫通梁"};
    return (kind >= 1 && kind <= 8) ? kTexts[kind - 1] : "";
}

CQorListBeamMgr::CQorListBeamMgr()
{
    for (int k = 1; k <= 8; ++k) AddChoice(m_Options[0], k, KindText(k));
    const char* const tally[] = {"大梁", "小梁", "その他"};
    for (int c = 0; c < 3; ++c) AddChoice(m_Options[1], c, tally[c]);
    for (int c = 0; c < 3; ++c) AddChoice(m_Options[2], c, "", Label::Code);
    const char* const noYes[] = {"無", "有"};
    for (int c = 0; c < 2; ++c) AddChoice(m_Options[3], c, noYes[c]);
    const char* const ends[] = {"無", "左端", "右端", "両端"};
    for (int c = 0; c < 4; ++c) AddChoice(m_Options[4], c, ends[c]);
    const char* const match[] = {"共通仕様", "中央材芯合せ", "中央材天端合せ"};
    for (int c = 0; c < 3; ++c) AddChoice(m_Options[5], c, match[c]);
    for (int c = 0; c < 2; ++c) AddChoice(m_Options[6], c, noYes[c]);
    const char* const side[] = {"外", "内", "芯"};
    for (int c = 0; c < 3; ++c) AddChoice(m_Options[7], c, side[c]);
    for (int c = 0; c < 2; ++c) AddChoice(m_Options[8], c, noYes[c]);
    const char* const dummy[] = {"通常材", "仮部材"};
    for (int c = 0; c < 2; ++c) AddChoice(m_Options[9], c, dummy[c]);
    const char* const tip[] = {"ｶﾞｾｯﾄ", "ｶﾞｾｯﾄ", "ﾍﾞｰｽ", "直付け"};
    for (int c = 0; c < 4; ++c) AddChoice(m_Options[10], c, tip[c]);
    const char* const proj[] = {"無し", "垂直のみ", "水平のみ", "両方"};
    for (int c = 0; c < 4; ++c) AddChoice(m_Options[11], c, proj[c]);
}

bool CQorListBeamMgr::GetListKey(const int& index, std::int16_t& kind, std::string& from, std::string& to,
                                 std::string& name) const
{
    const CQorListBeam* r = RecordAt(index);
    if (r == nullptr) return false;
    kind = static_cast<std::int16_t>(key_kind(*r));
    from = Text(r->kaifr);
    to = Text(r->kaito);
    name = Text(r->name);
    return true;
}

int CQorListBeamMgr::FindListIndex(const std::int16_t& kind, std::string_view name, const CQorComSpec* comspec,
                                   const CKestrinKaiMgr* storeys, const int& storey) const
{
    int passes = 1;
    if (comspec != nullptr) passes = 1 + comspec->GetListAnyKind();
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < GetCount(); ++i) {
            const CQorListBeam& r = m_Records[static_cast<std::size_t>(i)];
            if (pass == 0 && kind != 0 && kind != key_kind(r)) continue;
            if (Text(r.name) != name) continue;
            const int lo = storeys ? storeys->FindKaiByName(Text(r.kaifr)) : (Text(r.kaifr).empty() ? -1 : -2);
            const int hi = storeys ? storeys->FindKaiByName(Text(r.kaito)) : (Text(r.kaito).empty() ? -1 : -2);
            if (lo == -2 || hi == -2) continue;
            int a = lo;
            int b = hi;
            if (lo == -1 && hi == -1) {
                a = 0;
                b = 999;
            } else if (lo == -1) {
                a = b = hi;
            } else if (hi == -1) {
                a = b = lo;
            } else if (a > b) {
                std::swap(a, b);
            }
            if (storey >= a && storey <= b) return i;
        }
    }
    return -1;
}

bool CQorListBeamMgr::GetSectionSlots(const int& index, int& count, int positions[3]) const
{
    const CQorListBeam* r = RecordAt(index);
    if (r == nullptr) return false;
    positions[0] = positions[1] = positions[2] = -1;
    const int hd = r->htype % 10;
    auto set = [&](std::initializer_list<int> ps) {
        count = 0;
        for (int p : ps) positions[count++] = p;
    };
    switch (kind_of(*r)) {
    case 1:
    case 5: set({0, 2}); break;
    case 2: set({0, 2, 1}); break;
    case 4:
        if (hd == 1) set({0, 2});
        else set({0});
        break;
    case 6:
        if (hd == 3) set({0, 2, 1});
        else set({0, 1});
        break;
    default: set({0}); break;
    }
    return true;
}

int CQorListBeamMgr::GetSectionRaw(const int& index, const int& position, std::int16_t& code,
                                   std::int16_t sizes[4]) const
{
    const CQorListBeam* r = RecordAt(index);
    if (r == nullptr || position < 0 || position > 2) return 1;
    const int s = slot_of(*r, position);
    code = r->su[s].kcode;
    for (int k = 0; k < 4; ++k) sizes[k] = r->su[s].s[k];
    return 0;
}

int CQorListBeamMgr::GetSection(const int& index, const int& position, std::int16_t& code, double sizes[4]) const
{
    std::int16_t raw[4];
    std::int16_t c = 0;
    if (GetSectionRaw(index, position, c, raw) != 0) return 1;
    code = c;
    for (int k = 0; k < 4; ++k) sizes[k] = raw[k] * 0.1;
    return 0;
}

int CQorListBeamMgr::GetType(const int& index) const
{
    const CQorListBeam* r = RecordAt(index);
    return r ? kind_of(*r) : -1;
}

int CQorListBeamMgr::GetHaunchType(const int& index) const
{
    const CQorListBeam* r = RecordAt(index);
    return r ? r->htype : -1;
}

int CQorListBeamMgr::GetKinds(const int& index, int codes[3]) const
{
    const CQorListBeam* r = RecordAt(index);
    if (r == nullptr) return -1;
    int n = 0;
    for (int s = 0; s < 3; ++s) {
        codes[s] = r->su[s].kcode > 0 ? r->su[s].kcode : 0;
        if (codes[s] > 0) ++n;
    }
    return n;
}

int CQorListBeamMgr::GetCentralJointCount(const int& index) const
{
    const CQorListBeam* r = RecordAt(index);
    return r ? r->ttugite : -1;
}

int CQorListBeamMgr::GetSectionSlotOfPosition(const int& index, const int& position) const
{
    const CQorListBeam* r = RecordAt(index);
    if (r == nullptr || position < 0 || position > 2) return -1;
    return slot_of(*r, position);
}

int CQorListBeamMgr::GetJointForm(const int& index) const
{
    const CQorListBeam* r = RecordAt(index);
    return r ? joint_form(*r) : -1;
}

int CQorListBeamMgr::GetJointCode(const int& index, const int& position, const int& compareKind) const
{
    const CQorListBeam* r = RecordAt(index);
    if (r == nullptr || position < 0 || position > 2) return -1;
    const int k = kind_of(*r);
    if (compareKind > 0 && compareKind != k) {
        if (compareKind == 5) return position == 1 ? 2 : 1;
        return 1;
    }
    if (position == 1 && joint_form(*r) == 167) return 1;
    static const int kCodes[8][3] = {{0, 0, 0}, {0, 0, 1}, {0, 2, 1}, {0, 1, 2}, {0, 0, 0}, {0, 1, 2}, {0, 0, 0}, {0, 1, 2}};
    if (k == 3 || k == 7) {
        if (r->ttugite > 0) return position == 0 ? 0 : (position == 1 ? 2 : 1);
        return position;
    }
    return (k >= 1 && k <= 7) ? kCodes[k][position] : 0;
}

bool CQorListBeamMgr::GetEndShape(const int& index, int& first, int& second, int& third) const
{
    const CQorListBeam* r = RecordAt(index);
    if (r == nullptr) return false;
    const int k = kind_of(*r);
    if (k == 3 || k == 7) {
        first = k == 3 ? 3 : 1;
        return true;
    }
    first = 2;
    second = k == 6 ? 2 : 1;
    third = 2;
    return true;
}

std::string CQorListBeamMgr::GetJointName(const int& index, const int& selector) const
{
    const CQorListBeam* r = RecordAt(index);
    if (r == nullptr || selector < 0 || selector > 2) return std::string();
    return qor::cp932::from_field(r->jointname[selector], sizeof r->jointname[selector]);
}

int CQorListBeamMgr::GetSiteWelding(const int& index) const
{
    const CQorListBeam* r = RecordAt(index);
    return r ? r->genba : -1;
}

int CQorListBeamMgr::GetTipConnection(const int& index) const
{
    const CQorListBeam* r = RecordAt(index);
    return r ? r->sentan : -1;
}

int CQorListBeamMgr::GetTallyClass(const int& index) const
{
    const CQorListBeam* r = RecordAt(index);
    return r ? r->OKhari : -1;
}

int CQorListBeamMgr::GetWingPlate(const int& index) const
{
    const CQorListBeam* r = RecordAt(index);
    return r ? r->wing : -1;
}

int CQorListBeamMgr::GetDummyFlag(const int& index) const
{
    const CQorListBeam* r = RecordAt(index);
    return r ? r->dummy : -1;
}

int CQorListBeamMgr::GetSmallBeamEndCode(const int& index, const int& endType) const
{
    const CQorListBeam* r = RecordAt(index);
    if (r == nullptr || kind_of(*r) != 3) return -1;
    switch (endType) {
    case 2: return 3;
    case 3: return 4;
    default: return 0;
    }
}

void CQorListBeamMgr::GetEndTypes(const int& index, int& left, int& right) const
{
    const CQorListBeam* r = RecordAt(index);
    if (r == nullptr) return;
    const bool small = kind_of(*r) == 3;
    left = small ? r->endtype[0] : 0;
    right = small ? r->endtype[1] : 0;
}

int CQorListBeamMgr::GetEndJointCode(const int& index, const int& end) const
{
    const CQorListBeam* r = RecordAt(index);
    if (r == nullptr) return 0;
    const int k = kind_of(*r);
    if (k == 3) return GetSmallBeamEndCode(index, end == 0 ? r->endtype[0] : r->endtype[1]);
    int code = 0;
    if (k == 1 || k == 2 || k == 6) code = 1;
    else if (k == 4 || k == 5) code = end == 0 ? 1 : 0;
    else if (k == 7) code = 2;
    if (k != 4 && k != 5 && k != 7) {
        if (r->genba == 1) code = 2;
        else if (r->genba == 2 && (k == 2 || k == 6) && end == 0) code = 2;
    }
    if (k == 5 && r->sentan == 1) code = 1;
    return code;
}

int CQorListBeamMgr::FindByKey(int kind, std::string_view from, std::string_view to, std::string_view name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const CQorListBeam& r = m_Records[static_cast<std::size_t>(i)];
        if (kind != 0 && kind != key_kind(r)) continue;
        if (Text(r.kaifr) == from && Text(r.kaito) == to && Text(r.name) == name) return i;
    }
    return -1;
}

bool CQorListBeamMgr::GetRecord(const int& index, CQorListBeam& out) const
{
    const CQorListBeam* r = RecordAt(index);
    if (r == nullptr) return false;
    out = *r;
    return true;
}

int CQorListBeamMgr::GetStandard(const int& index, const int& position) const
{
    const int s = GetSectionSlotOfPosition(index, position);
    return s < 0 ? -1 : RecordAt(index)->grade[s];
}

int CQorListBeamMgr::GetBHWebStandard(const int& index, const int& position) const
{
    const int s = GetSectionSlotOfPosition(index, position);
    return s < 0 ? -1 : RecordAt(index)->bhweb[s];
}

std::string CQorListBeamMgr::GetTypeName(const int& index) const
{
    const CQorListBeam* r = RecordAt(index);
    if (r == nullptr) return std::string();
    const int k = key_kind(*r);
    return KindText(k == 0 ? 1 : k);
}

int CQorListBeamMgr::MakeKeyMap(std::map<std::string, std::string>& map) const
{
    map.clear();
    for (int i = 0; i < GetCount(); ++i) {
        std::int16_t kind = 0;
        std::string from, to, name;
        GetListKey(i, kind, from, to, name);
        const std::string key = qor_list::MakeKey(kind, from, to, name);
        map[key] = key;
    }
    return static_cast<int>(map.size());
}

std::string CQorListBeamMgr::GetName(const int& index) const
{
    const CQorListBeam* r = RecordAt(index);
    return r ? Text(r->name) : std::string();
}

bool CQorListBeamMgr::SetName(const int& index, std::string_view name)
{
    CQorListBeam* r = RecordAt(index);
    if (r == nullptr) return false;
    qor_list::SetText(r->name, name);
    return true;
}

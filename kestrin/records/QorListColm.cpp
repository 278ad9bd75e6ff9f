#include "kestrin/records/QorListColm.h"

#include <cstring>

using qor_list::AddChoice;
using qor_list::Text;

namespace {

int src_kind(const CQorListColm& r)
{
    switch (r.SRC) {
    case 'C': return 1;
    case 'R': return 2;
    case 'D': return 3;
    default: return 0;
    }
}

}  // namespace

CQorListColmMgr::CQorListColmMgr()
{
    const int types[] = {1, 2, 4};
    const char* const typeTexts[] = {"本柱", "間柱", "RC柱"};
    for (int i = 0; i < 3; ++i) AddChoice(m_Options[0], types[i], typeTexts[i]);
    const char* const t2[] = {"本柱", "間柱", "その他"};
    for (int c = 0; c < 3; ++c) AddChoice(m_Options[1], c, t2[c]);
    const int ends[] = {1, 2, 3, 4, 5, 6, 9};
    const char* const endTexts[] = {"ｶﾞｾｯﾄ", "ﾍﾞｰｽ", "ﾘﾌﾞ", "通ﾀﾞｲﾔ(1枚)", "通ﾀﾞｲﾔ(ﾀｲｺ)", "直付け(溶接)", "ﾌﾘｰ"};
    for (int i = 0; i < 7; ++i) {
        AddChoice(m_Options[2], ends[i], endTexts[i]);
        AddChoice(m_Options[3], ends[i], endTexts[i]);
    }
    const char* const spec[] = {"入力に準じる", "柱頭仕様を柱脚にも使用", "柱脚仕様を柱頭にも使用"};
    for (int c = 0; c < 3; ++c) AddChoice(m_Options[4], c, spec[c]);
    const char* const noYes[] = {"無し", "有り"};
    for (int c = 0; c < 2; ++c) AddChoice(m_Options[5], c, noYes[c]);
    const char* const dummy[] = {"通常材", "仮部材"};
    for (int c = 0; c < 2; ++c) AddChoice(m_Options[6], c, dummy[c]);
}

int CQorListColmMgr::ReadWithSrc(std::string_view path, std::string_view pathSrc, const int& count,
                                 const int& countSrc)
{
    const int first = Read(path, count, true);
    if (first != 0) return first;
    return Read(pathSrc, countSrc, false);
}

int CQorListColmMgr::GetOptionText(int code, std::string& text) const
{
    return qor_list::ChoiceText(m_Options[0], code, text);
}

int CQorListColmMgr::GetOptionText2(int code, std::string& text) const
{
    return qor_list::ChoiceText(m_Options[1], code, text);
}

int CQorListColmMgr::GetType(const int& index) const
{
    const CQorListColm* r = RecordAt(index);
    return r ? r->coltype : -1;
}

int CQorListColmMgr::GetSrcKind(const int& index) const
{
    const CQorListColm* r = RecordAt(index);
    return r ? src_kind(*r) : -1;
}

int CQorListColmMgr::GetSteelCode(const int& index) const
{
    const CQorListColm* r = RecordAt(index);
    return r ? r->kcode : -1;
}

std::string CQorListColmMgr::GetHeadName(const int& index) const
{
    const CQorListColm* r = RecordAt(index);
    return r ? Text(r->headname) : std::string();
}

std::string CQorListColmMgr::GetBaseName(const int& index) const
{
    const CQorListColm* r = RecordAt(index);
    return r ? Text(r->basename) : std::string();
}

std::string CQorListColmMgr::GetText402(const int& index) const
{
    const CQorListColm* r = RecordAt(index);
    return r ? Text(r->name2) : std::string();
}

std::string CQorListColmMgr::GetName(const int& index) const
{
    const CQorListColm* r = RecordAt(index);
    return r ? Text(r->name) : std::string();
}

bool CQorListColmMgr::GetStudValues(const int& index, int& a, int& b) const
{
    a = b = 0;
    const CQorListColm* r = RecordAt(index);
    if (r == nullptr || r->coltype != 2) return false;
    a = r->studval[0];
    b = r->studval[1];
    return true;
}

int CQorListColmMgr::GetStudKind(const int& index) const
{
    const CQorListColm* r = RecordAt(index);
    if (r == nullptr) return 0;
    if (r->coltype == 1) return 1;
    return r->coltype == 2 ? r->studkind : 0;
}

int CQorListColmMgr::GetListValue(const int& index) const
{
    const CQorListColm* r = RecordAt(index);
    return r ? r->listval : -1;
}

int CQorListColmMgr::GetSectionRaw(const int& index, int& code, std::int16_t sizes[4]) const
{
    const CQorListColm* r = RecordAt(index);
    if (r == nullptr) return 1;
    code = r->kcode;
    for (int k = 0; k < 4; ++k) sizes[k] = r->ssize[k];
    return 0;
}

int CQorListColmMgr::GetSection(const int& index, int& code, double sizes[4]) const
{
    std::int16_t raw[4];
    int c = 0;
    if (GetSectionRaw(index, c, raw) != 0) return 1;
    code = c;
    for (int k = 0; k < 4; ++k) sizes[k] = raw[k] * 0.1;
    return 0;
}

bool CQorListColmMgr::IsSrcC(const int& index) const
{
    const CQorListColm* r = RecordAt(index);
    return r != nullptr && r->SRC == 'C';
}

double CQorListColmMgr::GetRcValue(const int& index) const
{
    const CQorListColm* r = RecordAt(index);
    return (r && r->coltype == 4) ? r->rcval * 0.1 : 0.0;
}

double CQorListColmMgr::GetRcValue2(const int& index) const
{
    const CQorListColm* r = RecordAt(index);
    return (r && r->coltype == 4) ? r->rcval2 * 0.1 : 0.0;
}

bool CQorListColmMgr::GetRecord(const int& index, CQorListColm& out) const
{
    const CQorListColm* r = RecordAt(index);
    if (r == nullptr) return false;
    out = *r;
    return true;
}

int CQorListColmMgr::FindByKey(int type, std::string_view from, std::string_view to, std::string_view name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const CQorListColm& r = m_Records[static_cast<std::size_t>(i)];
        if (Text(r.kaifr) == from && Text(r.kaito) == to && Text(r.name) == name && (type == 0 || type == r.coltype)) {
            return i;
        }
    }
    return -1;
}

int CQorListColmMgr::FindByKeySrc(int type, std::string_view from, std::string_view to, std::string_view name,
                                  bool& isC) const
{
    const int i = FindByKey(type, from, to, name);
    isC = i >= 0 && IsSrcC(i);
    return i;
}

bool CQorListColmMgr::GetListKey(const int& index, int& type, std::string& from, std::string& to,
                                 std::string& name) const
{
    const CQorListColm* r = RecordAt(index);
    if (r == nullptr) return false;
    type = r->coltype;
    from = Text(r->kaifr);
    to = Text(r->kaito);
    name = Text(r->name);
    return true;
}

int CQorListColmMgr::GetSrcSections(const int& index, int codes[3], std::int16_t sizes[3][4], double& length,
                                    std::uint8_t data[16]) const
{
    const CQorListColm* r = RecordAt(index);
    if (r == nullptr || src_kind(*r) == 0) return -1;
    codes[0] = r->kcode;
    codes[1] = r->kcode2;
    codes[2] = r->kcode3;
    for (int k = 0; k < 4; ++k) {
        sizes[0][k] = r->ssize[k];
        sizes[1][k] = r->ssize2[k];
        sizes[2][k] = r->ssize3[k];
    }
    length = r->shin * 0.1;
    std::memcpy(data, r->srcdata, sizeof r->srcdata);
    const bool two = r->kcode2 > 0;
    const bool three = r->kcode3 > 0;
    if (two && three) return 3;
    if (two) return 1;
    return three ? 2 : 0;
}

int CQorListColmMgr::MakeKeyMap(int filter, std::map<std::string, std::string>& map) const
{
    map.clear();
    for (const CQorListColm& r : m_Records) {
        if (src_kind(r) != filter) continue;
        const std::string key = qor_list::MakeKey(r.coltype, Text(r.kaifr), Text(r.kaito), Text(r.name));
        map[key] = key;
    }
    return static_cast<int>(map.size());
}

bool CQorListColmMgr::SetName(const int& index, std::string_view name)
{
    CQorListColm* r = RecordAt(index);
    if (r == nullptr) return false;
    qor_list::SetText(r->name, name);
    return true;
}

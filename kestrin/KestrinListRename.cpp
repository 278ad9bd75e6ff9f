// The placement managers' side of list renaming (the storey lookup of the
// list searches, and the rewriting of the list references of placed columns,
// beams and braces) over the key maps of CQorListNameIni.
#include "kestrin/KestrinInpMgrs.h"

#include "kestrin/records/QorList.h"
#include "kestrin/records/QorListBrace.h"
#include "kestrin/records/QorListColm.h"
#include "libc/db/qor_db.h"
#include "platform/cp932.h"

namespace {

// The map with its keys folded to upper case (ASCII only), so that a lookup
// ignores case as the list programs' keys may differ in it.
std::map<std::string, std::string> folded(const KestrinListKeyMap& map)
{
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : map) out.emplace(qor::cp932::to_upper_ascii(k), v);
    return out;
}

// The new key of `key`, or null when the map holds no pair for it.
const std::string* lookup(const std::map<std::string, std::string>& map, const std::string& key)
{
    auto it = map.find(qor::cp932::to_upper_ascii(key));
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

int CKestrinKaiMgr::FindKaiByName(std::string_view name) const
{
    if (name.empty()) return -1;
    for (int i = 0; i < GetCount(); ++i) {
        const CKestrinKai* k = GetAt(i);
        if (k == nullptr || !k->IsLive() || k->GetDelRec()) continue;
        if (qor_list::Text(k->m_Data.name) == name) return i;
    }
    return -2;
}

int CKestrinColmMgr::RenameListEntries(const KestrinListKeyMap& map)
{
    const auto keys = folded(map);
    int changed = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CKestrinColm* c = GetAt(i);
        if (c == nullptr) continue;
        T_kj_inphashira& r = c->m_Data;
        const std::string key = qor_list::MakeKey(r.namekind, qor_list::Text(r.name[0]), qor_list::Text(r.name[1]),
                                                  qor_list::Text(r.name[2]));
        const std::string* to = lookup(keys, key);
        int kind = 0;
        std::string from, upto, name;
        if (to == nullptr || !qor_list::SplitKey(*to, kind, from, upto, name)) continue;
        if (*to == key) continue;
        r.namekind = static_cast<std::int16_t>(kind);
        qor_list::SetText(r.name[0], from);
        qor_list::SetText(r.name[1], upto);
        qor_list::SetText(r.name[2], name);
        ++changed;
    }
    return changed;
}

int CKestrinBeamMgr::RenameListEntries(const KestrinListKeyMap& map)
{
    const auto keys = folded(map);
    int changed = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CKestrinBeam* b = GetAt(i);
        if (b == nullptr) continue;
        T_kj_inphari& r = b->m_Data;
        const int kind = (r.listkind == 7 && r.tsuka == 1) ? 8 : r.listkind;
        const std::string key = qor_list::MakeKey(kind, qor_list::Text(r.name[0]), qor_list::Text(r.name[1]),
                                                  qor_list::Text(r.name[2]));
        const std::string* to = lookup(keys, key);
        int newKind = 0;
        std::string from, upto, name;
        if (to == nullptr || !qor_list::SplitKey(*to, newKind, from, upto, name)) continue;
        if (*to == key) continue;
        r.listkind = static_cast<char>(newKind == 8 ? 7 : newKind);
        r.tsuka = newKind == 8 ? 1 : 0;
        qor_list::SetText(r.name[0], from);
        qor_list::SetText(r.name[1], upto);
        qor_list::SetText(r.name[2], name);
        qor_printf(2, __FILE__, __LINE__, "%s梁[%d]名称変更 %s->%s\n", GetName(), i, key.c_str(), to->c_str());
        ++changed;
    }
    return changed;
}

int CKestrinBraceMgr::RenameListEntries(int selector, const KestrinListKeyMap& map, const CQorListBraceMgr& list)
{
    (void)selector;
    const auto keys = folded(map);
    int changed = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CKestrinBrace* b = GetAt(i);
        if (b == nullptr) continue;
        T_kj_inpbrace& r = b->m_Data;
        // The name is the first nine bytes; the tenth holds the kind letter.
        const std::string name = qor::cp932::from_field(r.name, sizeof r.name - 1);
        const int entry = list.FindName(0, name, nullptr);
        if (entry < 0) continue;
        const std::string key = qor_list::MakeKey(list.GetType(entry), "", "", name);
        const std::string* to = lookup(keys, key);
        int kind = 0;
        std::string from, upto, newName;
        if (to == nullptr || !qor_list::SplitKey(*to, kind, from, upto, newName)) continue;
        if (*to == key) continue;
        qor::cp932::copy_to_field(r.name, sizeof r.name - 1, newName);
        ++changed;
    }
    return changed;
}

int CKestrinColm::GetListType(const CQorListColmMgr* list, const int& index) const
{
    if (list == nullptr) return -1;
    if (IsOffList()) return 0;
    return list->GetType(index);
}

int CKestrinColm::GetListStudKind(const CQorListColmMgr* list, const int& index) const
{
    if (list == nullptr || IsOffList()) return 0;
    return list->GetStudKind(index);
}

int CKestrinColm::GetListSteelCode(const CQorListColmMgr* list, const int& index) const
{
    if (list == nullptr) return -1;
    if (IsOffList()) return -9999;
    return list->GetSteelCode(index);
}

void CKestrinColm::GetListBaseNames(const CQorListColmMgr* list, const int& index, std::string& baseName,
                                    std::string& headName) const
{
    baseName.clear();
    headName.clear();
    if (list == nullptr || IsOffList()) return;
    baseName = list->GetBaseName(index);
    headName = list->GetHeadName(index);
}

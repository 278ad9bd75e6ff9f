// Builders for the section-list tests: list entries and placed members with
// their fields set by name, and storey managers with named storeys.
#pragma once

#include "kestrin/KestrinInpMgrs.h"
#include "kestrin/records/QorListBeam.h"
#include "kestrin/records/QorListBrace.h"
#include "kestrin/records/QorListColm.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace qortest {

template <class T>
T zeroed()
{
    T r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    return r;
}

inline CQorListBeam beam_entry(int type, const char* from, const char* to, const char* name)
{
    auto r = zeroed<CQorListBeam>();
    r.type = static_cast<std::int16_t>(type);
    qor_list::SetText(r.kaifr, from);
    qor_list::SetText(r.kaito, to);
    qor_list::SetText(r.name, name);
    return r;
}

inline CQorListColm colm_entry(int type, const char* from, const char* to, const char* name, char src = 0)
{
    auto r = zeroed<CQorListColm>();
    r.coltype = static_cast<std::int16_t>(type);
    r.SRC = src;
    qor_list::SetText(r.kaifr, from);
    qor_list::SetText(r.kaito, to);
    qor_list::SetText(r.name, name);
    return r;
}

inline CQorListBrace brace_entry(int type, const char* name)
{
    auto r = zeroed<CQorListBrace>();
    r.type = static_cast<std::int16_t>(type);
    qor_list::SetText(r.name, name);
    return r;
}

template <class Mgr, class T>
void fill(Mgr& mgr, const std::vector<T>& recs)
{
    mgr.SetRecords(recs.data(), static_cast<int>(recs.size()));
}

inline void add_storeys(CKestrinKaiMgr& mgr, std::initializer_list<const char*> names)
{
    for (const char* n : names) {
        CKestrinKai k;
        qor_list::SetText(k.m_Data.name, n);
        mgr.AddRecord(k);
    }
}

inline CKestrinBeam placed_beam(int kind, const char* from, const char* to, const char* name)
{
    CKestrinBeam b;
    b.m_Data.listkind = static_cast<char>(kind == 8 ? 7 : kind);
    b.m_Data.tsuka = kind == 8 ? 1 : 0;
    qor_list::SetText(b.m_Data.name[0], from);
    qor_list::SetText(b.m_Data.name[1], to);
    qor_list::SetText(b.m_Data.name[2], name);
    return b;
}

inline CKestrinColm placed_colm(int kind, const char* from, const char* to, const char* name)
{
    CKestrinColm c;
    c.m_Data.namekind = static_cast<std::int16_t>(kind);
    qor_list::SetText(c.m_Data.name[0], from);
    qor_list::SetText(c.m_Data.name[1], to);
    qor_list::SetText(c.m_Data.name[2], name);
    return c;
}

inline CKestrinBrace placed_brace(const char* name, char kindLetter = 0)
{
    CKestrinBrace b;
    qor::cp932::copy_to_field(b.m_Data.name, sizeof b.m_Data.name - 1, name);
    b.m_Data.name[9] = kindLetter;
    return b;
}

}  // namespace qortest

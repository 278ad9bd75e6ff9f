#include "platform/mfc_object.h"

#include <map>
#include <mutex>
#include <new>
#include <string>

namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, const CRuntimeClass*, std::less<>> byName;
};

Registry& registry()
{
    static Registry r;
    return r;
}

}  // namespace

CObject* CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == nullptr) return nullptr;
    try {
        return m_pfnCreateObject();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    if (base == nullptr) return false;
    // Class chains are short; the bound only guards against a broken chain.
    const CRuntimeClass* c = this;
    for (int depth = 0; c != nullptr && depth < 64; ++depth) {
        if (c == base) return true;
        c = c->GetBaseClass();
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.lock);
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

CObject* CRuntimeClass::CreateObject(std::string_view name)
{
    const CRuntimeClass* cls = FromName(name);
    return cls ? cls->CreateObject() : nullptr;
}

CRuntimeClassInit::CRuntimeClassInit(const CRuntimeClass* cls)
{
    if (cls == nullptr || cls->m_lpszClassName == nullptr) return;
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.lock);
    r.byName.emplace(cls->m_lpszClassName, cls);
}

const CRuntimeClass* CObject::GetThisClass()
{
    static constexpr CRuntimeClass rc{"CObject", static_cast<int>(sizeof(CObject)), 0xFFFFu, nullptr, nullptr};
    return &rc;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return CObject::GetThisClass(); }

void CObject::Serialize(CArchive&) {}

void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext&) const {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

static const CRuntimeClassInit qor_rtinit_CObject(CObject::GetThisClass());

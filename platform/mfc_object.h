// CObject and its run-time class information, the part of MFC's object model
// that the class library and the main program rely on: a class's printed name
// (an explicit constant, never typeid), its base class, IsKindOf, and dynamic
// creation by class name.
//
//   class CKestrinBeam : public ... {
//       DECLARE_DYNCREATE(CKestrinBeam)
//   };
//   IMPLEMENT_DYNCREATE(CKestrinBeam, TMoxInpDataRec<T_kj_inphari>)   // in the .cpp
//
//   CObject* p = CRuntimeClass::CreateObject("CKestrinBeam");
//   if (p->IsKindOf(RUNTIME_CLASS(CKestrinBeam))) ...
//
// A class template gives its instances their names itself: it defines
// GetThisClass() with a constant name such as "TMoxInpDataMgr<class CKestrinFloor>".
// Registration for lookup by name happens when the object file holding the
// IMPLEMENT_ macro is linked in; the registry is filled during static
// initialisation and only read afterwards.
#pragma once

#include <string_view>

class CObject;
class CArchive;
class CDumpContext;

struct CRuntimeClass {
    const char* m_lpszClassName;                     // the name as the system prints it
    int m_nObjectSize;                               // sizeof the class
    unsigned m_wSchema;                              // 0xFFFF: not serialisable
    CObject* (*m_pfnCreateObject)();                 // null unless dynamically creatable
    const CRuntimeClass* (*m_pfnGetBaseClass)();     // null for CObject itself

    // A new default-constructed object; null when the class is not creatable.
    CObject* CreateObject() const;
    // True when this class is `base` or derives from it.
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    const CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }

    // The registered class of that exact name, or null.
    static const CRuntimeClass* FromName(std::string_view name);
    // A new object of the registered class of that name; null when there is no
    // such class or it is not creatable.
    static CObject* CreateObject(std::string_view name);
};

// Registers a class for FromName; the IMPLEMENT_ macros define one per class.
// A second class under a name already registered is ignored.
struct CRuntimeClassInit {
    explicit CRuntimeClassInit(const CRuntimeClass* cls);
};

class CObject {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    // The class library's serialisation, validity check and dump: nothing here.
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    bool IsKindOf(const CRuntimeClass* cls) const;

    static const CRuntimeClass* GetThisClass();

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                              \
public:                                                          \
    static const CRuntimeClass* GetThisClass();                  \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define QOR_IMPLEMENT_RUNTIMECLASS(class_name, base_name, create_fn)                                   \
    const CRuntimeClass* class_name::GetThisClass()                                                    \
    {                                                                                                  \
        static constexpr CRuntimeClass rc{#class_name, static_cast<int>(sizeof(class_name)), 0xFFFFu, \
                                          create_fn, &base_name::GetThisClass};                        \
        return &rc;                                                                                    \
    }                                                                                                  \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }   \
    static const CRuntimeClassInit qor_rtinit_##class_name(class_name::GetThisClass());

#define IMPLEMENT_DYNAMIC(class_name, base_name) QOR_IMPLEMENT_RUNTIMECLASS(class_name, base_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_name)              \
    CObject* class_name::CreateObject() { return new class_name; } \
    QOR_IMPLEMENT_RUNTIMECLASS(class_name, base_name, &class_name::CreateObject)

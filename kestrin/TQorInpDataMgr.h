// TQorInpDataMgr<C>: the record manager with 25 links to the shared objects
// that a kind's records and manager need (masters, settings, spec
// tables, section lists). The links are borrowed pointers, set in four
// groups by the managers' owner and carried over by copies; a group is never
// half set.
//
// The links live in the non-template CQorInpDataLinks, so that each kind adds
// only its run-time class and typed copy.
#pragma once

#include "kestrin/TMoxInpDataMgr.h"

#include <array>
#include <cstddef>
#include <initializer_list>

class CMoxSteelMasterSet;
class CMoxStdMgr;
class CMoxNameMgr;
class CKestrinSystemIni;
class CKestrinDispIni;
class CQorComSpec;
class CQorTosouSpec;
class CQorKisoSpec;
class CQorKanaSpec;
class CQorListColmMgr;
class CQorListBeamMgr;
class CQorListBaseMgr;
class CQorListJointMgr;
class CQorListBraceMgr;
class CQorListMoyaDoMgr;
class CQorListFloorMgr;
class CQorListKokuMgr;
class CQorListHosokuMgr;
class CQorListSlabMgr;
class CQorListWallMgr;
class CQorListKisoDMgr;
class CQorListKisoCMgr;
class CQorListKisoGMgr;
class CQorListKisoNMgr;
class CQorListKisoPMgr;

// CQorInpDataLinks: the 25 links themselves, the same for every kind and
// compiled once (QorInpDataMgr.cpp).
class CQorInpDataLinks {
public:
    // Each setter stores nothing and returns false when any argument is null.
    virtual bool SetLinksA(CMoxSteelMasterSet* masterSet, CMoxStdMgr* stdMgr, CMoxNameMgr* nameMgr);
    virtual bool SetLinksB(CKestrinSystemIni* systemIni, CKestrinDispIni* dispIni);
    virtual bool SetLinksC(CQorComSpec* comSpec, CQorTosouSpec* tosouSpec, CQorKisoSpec* kisoSpec,
                           CQorKanaSpec* kanaSpec);
    virtual bool SetLinksD(CQorListColmMgr* colm, CQorListBeamMgr* beam, CQorListBaseMgr* base,
                           CQorListJointMgr* joint, CQorListBraceMgr* brace, CQorListMoyaDoMgr* moyado,
                           CQorListFloorMgr* floor, CQorListKokuMgr* koku, CQorListHosokuMgr* hosoku,
                           CQorListSlabMgr* slab, CQorListWallMgr* wall, CQorListKisoDMgr* kisoD,
                           CQorListKisoCMgr* kisoC, CQorListKisoGMgr* kisoG, CQorListKisoNMgr* kisoN,
                           CQorListKisoPMgr* kisoP);

    virtual CMoxSteelMasterSet* GetMasterSet() const;
    virtual CMoxStdMgr* GetStdMgr() const;
    virtual CMoxNameMgr* GetNameMgr() const;
    virtual CKestrinSystemIni* GetSystemIni() const;
    virtual CKestrinDispIni* GetDispIni() const;
    virtual CQorComSpec* GetComSpec() const;
    virtual CQorTosouSpec* GetTosouSpec() const;
    virtual CQorKisoSpec* GetKisoSpec() const;
    virtual CQorKanaSpec* GetKanaSpec() const;
    virtual CQorListColmMgr* GetListColmMgr() const;
    virtual CQorListBeamMgr* GetListBeamMgr() const;
    virtual CQorListBaseMgr* GetListBaseMgr() const;
    virtual CQorListJointMgr* GetListJointMgr() const;
    virtual CQorListBraceMgr* GetListBraceMgr() const;
    virtual CQorListMoyaDoMgr* GetListMoyaDoMgr() const;
    virtual CQorListFloorMgr* GetListFloorMgr() const;
    virtual CQorListKokuMgr* GetListKokuMgr() const;
    virtual CQorListHosokuMgr* GetListHosokuMgr() const;
    virtual CQorListSlabMgr* GetListSlabMgr() const;
    virtual CQorListWallMgr* GetListWallMgr() const;
    virtual CQorListKisoDMgr* GetListKisoDMgr() const;
    virtual CQorListKisoCMgr* GetListKisoCMgr() const;
    virtual CQorListKisoGMgr* GetListKisoGMgr() const;
    virtual CQorListKisoNMgr* GetListKisoNMgr() const;
    virtual CQorListKisoPMgr* GetListKisoPMgr() const;

protected:
    // Every link null.
    CQorInpDataLinks();
    CQorInpDataLinks(const CQorInpDataLinks&) = default;
    CQorInpDataLinks& operator=(const CQorInpDataLinks&) = default;
    virtual ~CQorInpDataLinks();

private:
    bool SetGroup(std::size_t first, std::initializer_list<void*> ptrs);
    template <class T>
    T* Link(std::size_t i) const
    {
        return static_cast<T*>(m_links[i]);
    }

    // Links 1 to 25 at positions 0 to 24; each holds a pointer to the type of
    // its getter.
    std::array<void*, 25> m_links;
};

template <class C>
class TQorInpDataMgr : public TMoxInpDataMgr<C>, public CQorInpDataLinks {
    using Base = TMoxInpDataMgr<C>;

public:
    // Every link null.
    TQorInpDataMgr() = default;
    // The base copy (records, kind number, path; own undo store, cleared),
    // then the 25 links.
    TQorInpDataMgr(const TQorInpDataMgr& src) : Base(src), CQorInpDataLinks(src) {}
    TQorInpDataMgr& operator=(const TQorInpDataMgr&) = delete;
    ~TQorInpDataMgr() override = default;

    static const CRuntimeClass* GetThisClass()
    {
        static constexpr CRuntimeClass rc{C::kQorMgrClassName, static_cast<int>(sizeof(TQorInpDataMgr)), 0xFFFFu,
                                          nullptr, &Base::GetThisClass};
        return &rc;
    }
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    using Base::Copy;
    // The base Copy without sharing the undo store, then every link (null
    // ones included). Copying onto itself changes nothing.
    virtual TQorInpDataMgr* Copy(const TQorInpDataMgr& src)
    {
        if (&src == this) return this;
        Base::Copy(src, false);
        CQorInpDataLinks::operator=(src);
        return this;
    }
    virtual TQorInpDataMgr* CopyFrom(const TQorInpDataMgr& src) { return Copy(src); }

    // The template's RemoveAll; the links stay.
    void RemoveAll() override { Base::RemoveAll(); }
};

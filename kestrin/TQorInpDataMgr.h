// TQorInpDataMgr<C>: the record manager with 25 links to the shared objects
// that a kind's records and manager need (masters, settings, spec
// tables, section lists). The links are borrowed pointers, set in four
// groups by the managers' owner and carried over by copies; a group is never
// half set.
#pragma once

#include "kestrin/TMoxInpDataMgr.h"

#include <array>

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

template <class C>
class TQorInpDataMgr : public TMoxInpDataMgr<C> {
    using Base = TMoxInpDataMgr<C>;

public:
    // Every link null.
    TQorInpDataMgr() { m_links.fill(nullptr); }
    // The base copy (records, kind number, path; own undo store, cleared),
    // then the 25 links.
    TQorInpDataMgr(const TQorInpDataMgr& src) : Base(src), m_links(src.m_links) {}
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
        m_links = src.m_links;
        return this;
    }
    virtual TQorInpDataMgr* CopyFrom(const TQorInpDataMgr& src) { return Copy(src); }

    // Each setter stores nothing and returns false when any argument is null.
    virtual bool SetLinksA(CMoxSteelMasterSet* masterSet, CMoxStdMgr* stdMgr, CMoxNameMgr* nameMgr)
    {
        return SetGroup(0, {masterSet, stdMgr, nameMgr});
    }
    virtual bool SetLinksB(CKestrinSystemIni* systemIni, CKestrinDispIni* dispIni)
    {
        return SetGroup(3, {systemIni, dispIni});
    }
    virtual bool SetLinksC(CQorComSpec* comSpec, CQorTosouSpec* tosouSpec, CQorKisoSpec* kisoSpec,
                           CQorKanaSpec* kanaSpec)
    {
        return SetGroup(5, {comSpec, tosouSpec, kisoSpec, kanaSpec});
    }
    virtual bool SetLinksD(CQorListColmMgr* colm, CQorListBeamMgr* beam, CQorListBaseMgr* base,
                           CQorListJointMgr* joint, CQorListBraceMgr* brace, CQorListMoyaDoMgr* moyado,
                           CQorListFloorMgr* floor, CQorListKokuMgr* koku, CQorListHosokuMgr* hosoku,
                           CQorListSlabMgr* slab, CQorListWallMgr* wall, CQorListKisoDMgr* kisoD,
                           CQorListKisoCMgr* kisoC, CQorListKisoGMgr* kisoG, CQorListKisoNMgr* kisoN,
                           CQorListKisoPMgr* kisoP)
    {
        return SetGroup(9, {colm, beam, base, joint, brace, moyado, floor, koku, hosoku, slab, wall, kisoD, kisoC,
                            kisoG, kisoN, kisoP});
    }

    virtual CMoxSteelMasterSet* GetMasterSet() const { return Link<CMoxSteelMasterSet>(0); }
    virtual CMoxStdMgr* GetStdMgr() const { return Link<CMoxStdMgr>(1); }
    virtual CMoxNameMgr* GetNameMgr() const { return Link<CMoxNameMgr>(2); }
    virtual CKestrinSystemIni* GetSystemIni() const { return Link<CKestrinSystemIni>(3); }
    virtual CKestrinDispIni* GetDispIni() const { return Link<CKestrinDispIni>(4); }
    virtual CQorComSpec* GetComSpec() const { return Link<CQorComSpec>(5); }
    virtual CQorTosouSpec* GetTosouSpec() const { return Link<CQorTosouSpec>(6); }
    virtual CQorKisoSpec* GetKisoSpec() const { return Link<CQorKisoSpec>(7); }
    virtual CQorKanaSpec* GetKanaSpec() const { return Link<CQorKanaSpec>(8); }
    virtual CQorListColmMgr* GetListColmMgr() const { return Link<CQorListColmMgr>(9); }
    virtual CQorListBeamMgr* GetListBeamMgr() const { return Link<CQorListBeamMgr>(10); }
    virtual CQorListBaseMgr* GetListBaseMgr() const { return Link<CQorListBaseMgr>(11); }
    virtual CQorListJointMgr* GetListJointMgr() const { return Link<CQorListJointMgr>(12); }
    virtual CQorListBraceMgr* GetListBraceMgr() const { return Link<CQorListBraceMgr>(13); }
    virtual CQorListMoyaDoMgr* GetListMoyaDoMgr() const { return Link<CQorListMoyaDoMgr>(14); }
    virtual CQorListFloorMgr* GetListFloorMgr() const { return Link<CQorListFloorMgr>(15); }
    virtual CQorListKokuMgr* GetListKokuMgr() const { return Link<CQorListKokuMgr>(16); }
    virtual CQorListHosokuMgr* GetListHosokuMgr() const { return Link<CQorListHosokuMgr>(17); }
    virtual CQorListSlabMgr* GetListSlabMgr() const { return Link<CQorListSlabMgr>(18); }
    virtual CQorListWallMgr* GetListWallMgr() const { return Link<CQorListWallMgr>(19); }
    virtual CQorListKisoDMgr* GetListKisoDMgr() const { return Link<CQorListKisoDMgr>(20); }
    virtual CQorListKisoCMgr* GetListKisoCMgr() const { return Link<CQorListKisoCMgr>(21); }
    virtual CQorListKisoGMgr* GetListKisoGMgr() const { return Link<CQorListKisoGMgr>(22); }
    virtual CQorListKisoNMgr* GetListKisoNMgr() const { return Link<CQorListKisoNMgr>(23); }
    virtual CQorListKisoPMgr* GetListKisoPMgr() const { return Link<CQorListKisoPMgr>(24); }

    // The template's RemoveAll; the links stay.
    void RemoveAll() override { Base::RemoveAll(); }

private:
    bool SetGroup(std::size_t first, std::initializer_list<void*> ptrs)
    {
        for (void* p : ptrs) {
            if (p == nullptr) return false;
        }
        std::size_t i = first;
        for (void* p : ptrs) m_links[i++] = p;
        return true;
    }
    template <class T>
    T* Link(std::size_t i) const
    {
        return static_cast<T*>(m_links[i]);
    }

    // Links 1 to 25 at positions 0 to 24; each holds a pointer to the type of
    // its getter.
    std::array<void*, 25> m_links;
};

#include "kestrin/TQorInpDataMgr.h"

CQorInpDataLinks::CQorInpDataLinks() { m_links.fill(nullptr); }

CQorInpDataLinks::~CQorInpDataLinks() = default;

bool CQorInpDataLinks::SetLinksA(CMoxSteelMasterSet* masterSet, CMoxStdMgr* stdMgr, CMoxNameMgr* nameMgr)
{
    return SetGroup(0, {masterSet, stdMgr, nameMgr});
}

bool CQorInpDataLinks::SetLinksB(CKestrinSystemIni* systemIni, CKestrinDispIni* dispIni)
{
    return SetGroup(3, {systemIni, dispIni});
}

bool CQorInpDataLinks::SetLinksC(CQorComSpec* comSpec, CQorTosouSpec* tosouSpec, CQorKisoSpec* kisoSpec,
                                 CQorKanaSpec* kanaSpec)
{
    return SetGroup(5, {comSpec, tosouSpec, kisoSpec, kanaSpec});
}

bool CQorInpDataLinks::SetLinksD(CQorListColmMgr* colm, CQorListBeamMgr* beam, CQorListBaseMgr* base,
                                 CQorListJointMgr* joint, CQorListBraceMgr* brace, CQorListMoyaDoMgr* moyado,
                                 CQorListFloorMgr* floor, CQorListKokuMgr* koku, CQorListHosokuMgr* hosoku,
                                 CQorListSlabMgr* slab, CQorListWallMgr* wall, CQorListKisoDMgr* kisoD,
                                 CQorListKisoCMgr* kisoC, CQorListKisoGMgr* kisoG, CQorListKisoNMgr* kisoN,
                                 CQorListKisoPMgr* kisoP)
{
    return SetGroup(9, {colm, beam, base, joint, brace, moyado, floor, koku, hosoku, slab, wall, kisoD, kisoC, kisoG,
                        kisoN, kisoP});
}

CMoxSteelMasterSet* CQorInpDataLinks::GetMasterSet() const { return Link<CMoxSteelMasterSet>(0); }
CMoxStdMgr* CQorInpDataLinks::GetStdMgr() const { return Link<CMoxStdMgr>(1); }
CMoxNameMgr* CQorInpDataLinks::GetNameMgr() const { return Link<CMoxNameMgr>(2); }
CKestrinSystemIni* CQorInpDataLinks::GetSystemIni() const { return Link<CKestrinSystemIni>(3); }
CKestrinDispIni* CQorInpDataLinks::GetDispIni() const { return Link<CKestrinDispIni>(4); }
CQorComSpec* CQorInpDataLinks::GetComSpec() const { return Link<CQorComSpec>(5); }
CQorTosouSpec* CQorInpDataLinks::GetTosouSpec() const { return Link<CQorTosouSpec>(6); }
CQorKisoSpec* CQorInpDataLinks::GetKisoSpec() const { return Link<CQorKisoSpec>(7); }
CQorKanaSpec* CQorInpDataLinks::GetKanaSpec() const { return Link<CQorKanaSpec>(8); }
CQorListColmMgr* CQorInpDataLinks::GetListColmMgr() const { return Link<CQorListColmMgr>(9); }
CQorListBeamMgr* CQorInpDataLinks::GetListBeamMgr() const { return Link<CQorListBeamMgr>(10); }
CQorListBaseMgr* CQorInpDataLinks::GetListBaseMgr() const { return Link<CQorListBaseMgr>(11); }
CQorListJointMgr* CQorInpDataLinks::GetListJointMgr() const { return Link<CQorListJointMgr>(12); }
CQorListBraceMgr* CQorInpDataLinks::GetListBraceMgr() const { return Link<CQorListBraceMgr>(13); }
CQorListMoyaDoMgr* CQorInpDataLinks::GetListMoyaDoMgr() const { return Link<CQorListMoyaDoMgr>(14); }
CQorListFloorMgr* CQorInpDataLinks::GetListFloorMgr() const { return Link<CQorListFloorMgr>(15); }
CQorListKokuMgr* CQorInpDataLinks::GetListKokuMgr() const { return Link<CQorListKokuMgr>(16); }
CQorListHosokuMgr* CQorInpDataLinks::GetListHosokuMgr() const { return Link<CQorListHosokuMgr>(17); }
CQorListSlabMgr* CQorInpDataLinks::GetListSlabMgr() const { return Link<CQorListSlabMgr>(18); }
CQorListWallMgr* CQorInpDataLinks::GetListWallMgr() const { return Link<CQorListWallMgr>(19); }
CQorListKisoDMgr* CQorInpDataLinks::GetListKisoDMgr() const { return Link<CQorListKisoDMgr>(20); }
CQorListKisoCMgr* CQorInpDataLinks::GetListKisoCMgr() const { return Link<CQorListKisoCMgr>(21); }
CQorListKisoGMgr* CQorInpDataLinks::GetListKisoGMgr() const { return Link<CQorListKisoGMgr>(22); }
CQorListKisoNMgr* CQorInpDataLinks::GetListKisoNMgr() const { return Link<CQorListKisoNMgr>(23); }
CQorListKisoPMgr* CQorInpDataLinks::GetListKisoPMgr() const { return Link<CQorListKisoPMgr>(24); }

bool CQorInpDataLinks::SetGroup(std::size_t first, std::initializer_list<void*> ptrs)
{
    for (void* p : ptrs) {
        if (p == nullptr) return false;
    }
    std::size_t i = first;
    for (void* p : ptrs) m_links[i++] = p;
    return true;
}

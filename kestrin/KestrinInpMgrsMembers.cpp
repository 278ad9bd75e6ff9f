// The input managers of the columns, beams, braces, purlins and girts and their
// cleats: the instances of the manager templates over their kinds, the
// constructors and the run-time classes.
#include "kestrin/KestrinInpMgrs.h"

template class TMoxInpDataMgr<CKestrinColm>;
template class TQorInpDataMgr<CKestrinColm>;
template class TMoxInpDataMgr<CKestrinBeam>;
template class TQorInpDataMgr<CKestrinBeam>;
template class TMoxInpDataMgr<CKestrinBrace>;
template class TQorInpDataMgr<CKestrinBrace>;
template class TMoxInpDataMgr<CKestrinMoyado>;
template class TQorInpDataMgr<CKestrinMoyado>;
template class TMoxInpDataMgr<CKestrinDMneko>;
template class TQorInpDataMgr<CKestrinDMneko>;

CKestrinColmMgr::CKestrinColmMgr()
{
    m_nKind = 10;
    m_strName = KestrinKindName(10);
}

CKestrinBeamMgr::CKestrinBeamMgr()
{
    m_nKind = 11;
    m_strName = KestrinKindName(11);
}

CKestrinBraceMgr::CKestrinBraceMgr(int kind)
{
    m_nKind = kind;
    m_strName = (kind == 12 || kind == 13) ? KestrinKindName(kind) : "";
}

CKestrinMoyadoMgr::CKestrinMoyadoMgr(int kind)
{
    m_nKind = kind;
    m_strName = (kind == 14 || kind == 15) ? KestrinKindName(kind) : "";
}

CKestrinDMnekoMgr::CKestrinDMnekoMgr(int kind)
{
    m_nKind = kind;
    m_strName = (kind == 25 || kind == 24) ? KestrinKindName(kind) : "";
}

IMPLEMENT_DYNCREATE(CKestrinColmMgr, TQorInpDataMgr<CKestrinColm>)
IMPLEMENT_DYNCREATE(CKestrinBeamMgr, TQorInpDataMgr<CKestrinBeam>)
IMPLEMENT_DYNAMIC(CKestrinBraceMgr, TQorInpDataMgr<CKestrinBrace>)
IMPLEMENT_DYNAMIC(CKestrinMoyadoMgr, TQorInpDataMgr<CKestrinMoyado>)
IMPLEMENT_DYNAMIC(CKestrinDMnekoMgr, TQorInpDataMgr<CKestrinDMneko>)

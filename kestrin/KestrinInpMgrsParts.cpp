// The input managers of the joints, supplementary members, fittings, diaphragm
// end points, gussets, foundation thickenings and reference models: the
// instances of the manager templates over their kinds, the constructors and the
// run-time classes.
#include "kestrin/KestrinInpMgrs.h"

template class TMoxInpDataMgr<CKestrinShigu>;
template class TQorInpDataMgr<CKestrinShigu>;
template class TMoxInpDataMgr<CKestrinHosoku>;
template class TQorInpDataMgr<CKestrinHosoku>;
template class TMoxInpDataMgr<CKestrinKana>;
template class TQorInpDataMgr<CKestrinKana>;
template class TMoxInpDataMgr<CKestrinDiaZah>;
template class TQorInpDataMgr<CKestrinDiaZah>;
template class TMoxInpDataMgr<CKestrinGusplh>;
template class TQorInpDataMgr<CKestrinGusplh>;
template class TMoxInpDataMgr<CKestrinGuszah>;
template class TQorInpDataMgr<CKestrinGuszah>;
template class TMoxInpDataMgr<CKestrinKisoMasi>;
template class TQorInpDataMgr<CKestrinKisoMasi>;
template class TMoxInpDataMgr<CKestrinRefModel>;
template class TQorInpDataMgr<CKestrinRefModel>;

CKestrinShiguMgr::CKestrinShiguMgr()
{
    m_nKind = 23;
    m_strName = KestrinKindName(23);
}

CKestrinHosokuMgr::CKestrinHosokuMgr()
{
    m_nKind = 30;
    m_strName = KestrinKindName(30);
}

CKestrinKanaMgr::CKestrinKanaMgr()
{
    m_nKind = 31;
    m_strName = KestrinKindName(31);
}

CKestrinDiaZahMgr::CKestrinDiaZahMgr()
{
    m_nKind = 32;
    m_strName = KestrinKindName(32);
}

CKestrinGusplhMgr::CKestrinGusplhMgr()
{
    m_nKind = 34;
    m_strName = KestrinKindName(34);
}

CKestrinGuszahMgr::CKestrinGuszahMgr()
{
    m_nKind = 35;
    m_strName = KestrinKindName(35);
}

CKestrinKisoMasiMgr::CKestrinKisoMasiMgr()
{
    m_nKind = 37;
    m_strName = KestrinKindName(37);
}

CKestrinRefModelMgr::CKestrinRefModelMgr()
{
    m_nKind = 38;
    m_strName = KestrinKindName(38);
}

IMPLEMENT_DYNCREATE(CKestrinShiguMgr, TQorInpDataMgr<CKestrinShigu>)
IMPLEMENT_DYNCREATE(CKestrinHosokuMgr, TQorInpDataMgr<CKestrinHosoku>)
IMPLEMENT_DYNCREATE(CKestrinKanaMgr, TQorInpDataMgr<CKestrinKana>)
IMPLEMENT_DYNCREATE(CKestrinDiaZahMgr, TQorInpDataMgr<CKestrinDiaZah>)
IMPLEMENT_DYNCREATE(CKestrinGusplhMgr, TQorInpDataMgr<CKestrinGusplh>)
IMPLEMENT_DYNCREATE(CKestrinGuszahMgr, TQorInpDataMgr<CKestrinGuszah>)
IMPLEMENT_DYNCREATE(CKestrinKisoMasiMgr, TQorInpDataMgr<CKestrinKisoMasi>)
IMPLEMENT_DYNCREATE(CKestrinRefModelMgr, TQorInpDataMgr<CKestrinRefModel>)

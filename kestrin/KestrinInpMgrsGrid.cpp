// The input managers of the grid lines, storeys, node and line moves, roof
// faces and auxiliary lines: the instances of the manager templates over their
// kinds, the constructors and the run-time classes.
#include "kestrin/KestrinInpMgrs.h"

template class TMoxInpDataMgr<CKestrinTouri>;
template class TQorInpDataMgr<CKestrinTouri>;
template class TMoxInpDataMgr<CKestrinKai>;
template class TQorInpDataMgr<CKestrinKai>;
template class TMoxInpDataMgr<CKestrinSetten>;
template class TQorInpDataMgr<CKestrinSetten>;
template class TMoxInpDataMgr<CKestrinLine>;
template class TQorInpDataMgr<CKestrinLine>;
template class TMoxInpDataMgr<CKestrinYmen>;
template class TQorInpDataMgr<CKestrinYmen>;
template class TMoxInpDataMgr<CKestrinHojyoLine>;
template class TQorInpDataMgr<CKestrinHojyoLine>;

CKestrinTouriMgr::CKestrinTouriMgr()
{
    m_nKind = 0;
    m_strName = KestrinKindName(0);
    CKestrinTouriMgr::RemoveAll();
}

CKestrinKaiMgr::CKestrinKaiMgr()
{
    m_nKind = 1;
    m_strName = KestrinKindName(1);
}

CKestrinSettenMgr::CKestrinSettenMgr()
{
    m_nKind = 2;
    m_strName = KestrinKindName(2);
}

CKestrinLineMgr::CKestrinLineMgr()
{
    m_nKind = 3;
    m_strName = KestrinKindName(3);
}

CKestrinYmenMgr::CKestrinYmenMgr()
{
    m_nKind = 4;
    m_strName = KestrinKindName(4);
}

CKestrinHojyoLineMgr::CKestrinHojyoLineMgr()
{
    m_nKind = 99;
    m_strName = KestrinKindName(99);
}

IMPLEMENT_DYNCREATE(CKestrinTouriMgr, TQorInpDataMgr<CKestrinTouri>)
IMPLEMENT_DYNCREATE(CKestrinKaiMgr, TQorInpDataMgr<CKestrinKai>)
IMPLEMENT_DYNCREATE(CKestrinSettenMgr, TQorInpDataMgr<CKestrinSetten>)
IMPLEMENT_DYNCREATE(CKestrinLineMgr, TQorInpDataMgr<CKestrinLine>)
IMPLEMENT_DYNCREATE(CKestrinYmenMgr, TQorInpDataMgr<CKestrinYmen>)
IMPLEMENT_DYNCREATE(CKestrinHojyoLineMgr, TQorInpDataMgr<CKestrinHojyoLine>)

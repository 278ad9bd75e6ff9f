// The input managers of the floors, purlin and wall faces and their openings,
// low walls, work zones and notes: the instances of the manager templates over
// their kinds, the constructors and the run-time classes.
#include "kestrin/KestrinInpMgrs.h"

template class TMoxInpDataMgr<CKestrinFloor>;
template class TQorInpDataMgr<CKestrinFloor>;
template class TMoxInpDataMgr<CKestrinHMmen>;
template class TQorInpDataMgr<CKestrinHMmen>;
template class TMoxInpDataMgr<CKestrinHMkaiko>;
template class TQorInpDataMgr<CKestrinHMkaiko>;
template class TMoxInpDataMgr<CKestrinWall>;
template class TQorInpDataMgr<CKestrinWall>;
template class TMoxInpDataMgr<CKestrinKoku>;
template class TQorInpDataMgr<CKestrinKoku>;
template class TMoxInpDataMgr<CKestrinTyuki>;
template class TQorInpDataMgr<CKestrinTyuki>;

CKestrinFloorMgr::CKestrinFloorMgr()
{
    m_nKind = 16;
    m_strName = KestrinKindName(16);
}

CKestrinHMmenMgr::CKestrinHMmenMgr(int kind)
{
    m_nKind = kind;
    m_strName = (kind == 19 || kind == 20) ? KestrinKindName(kind) : "";
}

CKestrinHMkaikoMgr::CKestrinHMkaikoMgr(int kind)
{
    m_nKind = kind;
    m_strName = (kind == 22 || kind == 21) ? KestrinKindName(kind) : "";
}

CKestrinWallMgr::CKestrinWallMgr()
{
    m_nKind = 36;
    m_strName = KestrinKindName(36);
}

CKestrinKokuMgr::CKestrinKokuMgr()
{
    m_nKind = 18;
    m_strName = KestrinKindName(18);
}

CKestrinTyukiMgr::CKestrinTyukiMgr()
{
    m_nKind = 17;
    m_strName = KestrinKindName(17);
}

IMPLEMENT_DYNCREATE(CKestrinFloorMgr, TQorInpDataMgr<CKestrinFloor>)
IMPLEMENT_DYNAMIC(CKestrinHMmenMgr, TQorInpDataMgr<CKestrinHMmen>)
IMPLEMENT_DYNAMIC(CKestrinHMkaikoMgr, TQorInpDataMgr<CKestrinHMkaiko>)
IMPLEMENT_DYNCREATE(CKestrinWallMgr, TQorInpDataMgr<CKestrinWall>)
IMPLEMENT_DYNCREATE(CKestrinKokuMgr, TQorInpDataMgr<CKestrinKoku>)
IMPLEMENT_DYNCREATE(CKestrinTyukiMgr, TQorInpDataMgr<CKestrinTyuki>)

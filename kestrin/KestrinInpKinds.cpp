#include "kestrin/KestrinInpKinds.h"

#include "mox/CMoxLogOut.h"

#include <cstring>

namespace mox_inp {

void LogOutAttributes(CMoxLogOut& log, int delRec, int inpNo)
{
    if (!log.IsOpen()) return;
    log.Printf(201, " ﾚｺｰﾄﾞ削除ﾌﾗｸﾞ              bDelRec = (%d)", delRec);
    log.Printf(201, " 入力順No\t\t\t       m_nInpNo= (%d)", inpNo);
}

int SerializeSubRecord(T_kj_inpex& sub, CArchive& ar)
{
    if (ar.IsLoading()) return ar.Read(&sub, sizeof sub) < sizeof sub ? 1 : 0;
    ar.Write(&sub, sizeof sub);
    return 0;
}

}  // namespace mox_inp

// ------------------------------------------------------------- grid lines

bool CKestrinTouri::GetDelRec() const { return m_Data.dflg % 10 == 1 || m_bDelRec != 0; }

// An empty name starts with its terminator.
bool CKestrinTouri::HasName() const { return m_Data.name[0] != '\0'; }

void CKestrinTouri::GetLine2d(ZxPoint2d& start, ZxPoint2d& end) const
{
    start = {m_Data.line[0][0], m_Data.line[0][1]};
    end = {m_Data.line[1][0], m_Data.line[1][1]};
}

bool CKestrinTouri::IsOuterSideFlipped() const
{
    if (m_Data.yashi == '2') return false;
    if (m_Data.yashi == '1') return true;
    for (int k = 0; k < 3; ++k) {
        if (m_Data.attr[2 * k] == '1') return m_Data.attrValue[k] == 2;
    }
    return false;
}

// ---------------------------------------------------------------- storeys

bool CKestrinKai::GetDelRec() const { return m_Data.dflg % 10 == 1 || m_bDelRec != 0; }

// -------------------------------------------------------- auxiliary lines

bool CKestrinHojyoLine::GetDelRec() const { return m_Data.deleted == '1'; }

// ------------------------------------------------- columns, braces, beams

CKestrinColm::CKestrinColm() { std::memset(&m_AdjustData, 0, sizeof m_AdjustData); }
void CKestrinColm::ClearAdjustData() { std::memset(&m_AdjustData, 0, sizeof m_AdjustData); }

CKestrinBrace::CKestrinBrace() { std::memset(&m_AdjustData, 0, sizeof m_AdjustData); }
void CKestrinBrace::ClearAdjustData() { std::memset(&m_AdjustData, 0, sizeof m_AdjustData); }

CKestrinBeam::CKestrinBeam() { std::memset(&m_AdjustData, 0, sizeof m_AdjustData); }
void CKestrinBeam::ClearAdjustData() { std::memset(&m_AdjustData, 0, sizeof m_AdjustData); }

// ------------------------------------------------------------------ dumps

void CKestrinTouri::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinKai::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinHojyoLine::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinColm::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinBrace::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinBeam::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinLine::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinShigu::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinKisoMasi::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinHMmen::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinHMkaiko::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinFloor::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinKoku::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinTyuki::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinHosoku::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinWall::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinDiaZah::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinYmen::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinSetten::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinGusplh::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinGuszah::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinRefModel::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinMoyado::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinDMneko::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }
void CKestrinKana::LogOut(CMoxLogOut& log) { mox_inp::LogOutAttributes(log, m_bDelRec, m_nInpNo); }

// ------------------------------------------------------- run-time classes

IMPLEMENT_DYNCREATE(CKestrinTouri, TMoxInpDataRec<T_kj_inptouri>)
IMPLEMENT_DYNCREATE(CKestrinKai, TMoxInpDataRec<T_kj_inpkai>)
IMPLEMENT_DYNCREATE(CKestrinHojyoLine, TMoxInpDataRec<T_kj_inphojyoL>)
IMPLEMENT_DYNCREATE(CKestrinColm, TMoxInpDataRec<T_kj_inphashira>)
IMPLEMENT_DYNCREATE(CKestrinBrace, TMoxInpDataRec<T_kj_inpbrace>)
IMPLEMENT_DYNCREATE(CKestrinBeam, TMoxInpDataRec<T_kj_inphari>)
IMPLEMENT_DYNCREATE(CKestrinLine, TMoxInpDataRec<T_kj_inpline>)
IMPLEMENT_DYNCREATE(CKestrinShigu, TMoxInpDataRec<T_kj_inpshigu>)
IMPLEMENT_DYNCREATE(CKestrinKisoMasi, TMoxInpDataRec<T_kj_inpKisoMasi>)
IMPLEMENT_DYNCREATE(CKestrinHMmen, TMoxInpDataRec<T_kj_inpHMmen>)
IMPLEMENT_DYNCREATE(CKestrinHMkaiko, TMoxInpDataRec<T_kj_inpHMkaiko>)
IMPLEMENT_DYNCREATE(CKestrinFloor, TMoxInpDataRec<T_kj_inpyuka>)
IMPLEMENT_DYNCREATE(CKestrinKoku, TMoxInpDataRec<T_kj_inpkoku>)
IMPLEMENT_DYNCREATE(CKestrinTyuki, TMoxInpDataRec<T_kj_inptyuki>)
IMPLEMENT_DYNCREATE(CKestrinHosoku, TMoxInpDataRec<T_kj_inpHosoku>)
IMPLEMENT_DYNCREATE(CKestrinWall, TMoxInpDataRec<T_kj_inpwall>)
IMPLEMENT_DYNCREATE(CKestrinDiaZah, TMoxInpDataRec<T_kj_inpDiaZah>)
IMPLEMENT_DYNCREATE(CKestrinYmen, TMoxInpDataRec<T_kj_inpYmen>)
IMPLEMENT_DYNCREATE(CKestrinSetten, TMoxInpDataRec<T_kj_inpset>)
IMPLEMENT_DYNCREATE(CKestrinGusplh, TMoxInpDataRec<T_kj_inpGusplh>)
IMPLEMENT_DYNCREATE(CKestrinGuszah, TMoxInpDataRec<T_kj_inpGusplzah>)
IMPLEMENT_DYNCREATE(CKestrinRefModel, TMoxInpDataRec<T_kj_inpRefModel>)
IMPLEMENT_DYNCREATE(CKestrinMoyado, TMoxInpDataRec<T_kj_inpmoyadoub>)
IMPLEMENT_DYNCREATE(CKestrinDMneko, TMoxInpDataRec<T_kj_inpDMneko>)
IMPLEMENT_DYNCREATE(CKestrinKana, TMoxInpDataRec<T_kj_inpKana>)
IMPLEMENT_DYNAMIC(CKestrinBeamSection, CObject)

#include "kestrin/TMoxInpDataRec.h"

#include "mox/MoxString.h"

#include <climits>

namespace mox_inp {

bool WriteElementItem(IMox3dElement& rec, CMox3dElementInfo* info, std::uint8_t* buf, std::uint32_t& pos,
                      std::uint32_t size, std::int32_t index)
{
    // Reserve the length word first, so that the body follows it.
    std::uint32_t lenAt = pos;
    const std::int32_t zero = 0;
    if (!MoxBufferWrite(nullptr, pos, &zero, 4, size)) return false;
    if (info != nullptr) {
        if (index >= 0) info->m_header.index = index;
        if (!rec.Write3dElementInfoData(buf, pos, size, nullptr, nullptr, nullptr, nullptr)) return false;
    }
    const std::uint32_t length = pos - lenAt - 4;
    if (length > static_cast<std::uint32_t>(INT32_MAX)) return false;
    const std::int32_t word = static_cast<std::int32_t>(length);
    std::uint32_t at = lenAt;
    return MoxBufferWrite(buf, at, &word, 4, size);
}

bool ReadElementItem(CMox3dElementInfo*& info, const std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size)
{
    std::int32_t length = 0;
    if (!MoxBufferRead(buf, pos, &length, 4, size)) return false;
    if (length <= 0) {
        delete info;
        info = nullptr;
        return true;
    }
    // The body is untrusted: it must lie in the buffer, and it is read within
    // its stated length only.
    if (static_cast<std::uint32_t>(length) > size - pos) return false;
    const std::uint32_t end = pos + static_cast<std::uint32_t>(length);
    if (info == nullptr) info = new CMox3dElementInfo();
    std::uint32_t at = pos;
    if (!info->ReadBody(buf, at, end)) return false;
    pos = end;
    return true;
}

}  // namespace mox_inp

// ------------------------------------------------------------ CMoxInpDataRec

CMoxInpDataRec::CMoxInpDataRec() { ResetAttributes(); }

CMoxInpDataRec::CMoxInpDataRec(const CMoxInpDataRec& src) : CObject(), IMox3dElement() { TakeAttributes(src); }

CMoxInpDataRec::~CMoxInpDataRec() { delete m_p3dElementInfo; }

int CMoxInpDataRec::SerializeExt(CArchive&) { return 0; }
int CMoxInpDataRec::SerializeAdjustData(CArchive&) { return 0; }
void CMoxInpDataRec::ClearAdjustData() {}

void CMoxInpDataRec::Set3dElementInfo(CMox3dElementInfo* info)
{
    if (info == m_p3dElementInfo) return;
    delete m_p3dElementInfo;
    m_p3dElementInfo = info;
}

CMox3dElementInfo* CMoxInpDataRec::Get3dElementInfo() const { return m_p3dElementInfo; }

bool CMoxInpDataRec::Write3dElementInfoData(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size, int* solids,
                                            int* faces, int* vertices, int* indices)
{
    if (m_p3dElementInfo == nullptr) return true;
    return m_p3dElementInfo->WriteBody(buf, pos, size, solids, faces, vertices, indices);
}

bool CMoxInpDataRec::Read3dElementInfo(const std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size)
{
    return mox_inp::ReadElementItem(m_p3dElementInfo, buf, pos, size);
}

bool CMoxInpDataRec::Write3dElementInfo(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size,
                                        std::int32_t index)
{
    return mox_inp::WriteElementItem(*this, m_p3dElementInfo, buf, pos, size, index);
}

void CMoxInpDataRec::LogOut3dElementInfo(CMoxLogOut& log)
{
    if (m_p3dElementInfo != nullptr) m_p3dElementInfo->LogOut3dInfo(log);
}

bool CMoxInpDataRec::GetDelRec() const { return m_bDelRec != 0; }
int CMoxInpDataRec::GetElementNo() const { return m_nInpNo; }
void CMoxInpDataRec::SetElementNo(const int& no) { m_nInpNo = no; }

void CMoxInpDataRec::AssignElementNo(int& counter)
{
    if (counter >= INT_MAX) {
        m_nInpNo = 0;
        counter = 1;
    } else {
        m_nInpNo = counter++;
    }
}

void CMoxInpDataRec::SetOldIndex(const int& index) { m_nOldIdx = index; }
int CMoxInpDataRec::GetOldIndex() const { return m_nOldIdx; }

void CMoxInpDataRec::ClearAttributes()
{
    delete m_p3dElementInfo;
    ResetAttributes();
}

void CMoxInpDataRec::CopyAttributes(const CMoxInpDataRec& src)
{
    delete m_p3dElementInfo;
    TakeAttributes(src);
}

void CMoxInpDataRec::ResetAttributes()
{
    m_bDelRec = 0;
    m_bExcluded = 0;
    m_b3dMark = 0;
    m_nRecAttr = 0;
    m_nInpNo = -1;
    m_nOldIdx = -1;
    m_p3dElementInfo = nullptr;
    m_pOwnerMgr = nullptr;
}

void CMoxInpDataRec::TakeAttributes(const CMoxInpDataRec& src)
{
    m_bDelRec = src.m_bDelRec;
    m_bExcluded = src.m_bExcluded;
    m_b3dMark = src.m_b3dMark;
    m_nRecAttr = src.m_nRecAttr;
    m_nInpNo = src.m_nInpNo;
    m_nOldIdx = src.m_nOldIdx;
    m_p3dElementInfo = nullptr;
    m_pOwnerMgr = src.m_pOwnerMgr;
}

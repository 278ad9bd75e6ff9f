#include "kestrin/TMoxInpDataMgr.h"

#include "mox/MoxDebug.h"
#include "mox/MoxFileException.h"
#include "platform/file.h"
#include "platform/mapped_file.h"
#include "platform/path.h"

#include <algorithm>
#include <cerrno>
#include <new>

namespace mox_inp {

int FileErrorCode(const CFileException& e)
{
    std::string text;
    return 10 + MoxFileExceptionText(e, text);
}

bool FileExists(std::string_view path) { return !path.empty() && qor::path::exists(path); }

bool WriteManagerFile(IMox3dMgr& mgr, const char* className, std::string_view path)
{
    std::uint32_t size = 0;
    if (!mgr.Get3dElementInfoSize(size)) return false;
    std::vector<std::uint8_t> buf;
    try {
        buf.resize(size);
    } catch (const std::bad_alloc&) {
        MoxDebugPrintf("%s::Write3dElementInfo CreateFileMapping fail dwBufferSize=%d (GetLastError=%d)\n", className,
                       static_cast<int>(size), ENOMEM);
        return false;
    }
    std::uint32_t pos = 0;
    if (!mgr.Write3dElementInfo(buf.data(), pos, size)) {
        MoxDebugPrintf("%s::Write3dElementInfo Write3dElementInfo fail dwAddr=%d dwBufferSize=%d\n", className,
                       static_cast<int>(pos), static_cast<int>(size));
        return false;
    }
    // A manager without live records writes an empty file.
    int err = qor::file::write_atomic(path, buf.data(), pos);
    if (err == 0) return true;
    if (err == ENOSPC || err == EDQUOT || err == EFBIG || err == EIO) {
        MoxDebugPrintf("%s::Write3dElementInfoWriteFile fail (GetLastError=%d)\n", className, err);
    } else {
        std::string p(path);
        MoxDebugPrintf("%s::Write3dElementInfo CreateFile %s fail (GetLastError=%d)\n", className, p.c_str(), err);
    }
    return false;
}

bool ReadManagerFile(IMox3dMgr& mgr, const char* className, std::string_view path, std::uint32_t* fileSize)
{
    if (fileSize != nullptr) *fileSize = 0;
    qor::MappedFile map;
    int err = map.open(path);
    if (err == EFBIG) {
        MoxDebugPrintf("%s::Read3dElementInfo MapViewOfFile fail dwFileSize=%d (GetLastError=%d)\n", className, -1,
                       err);
        return false;
    }
    if (err != 0) {
        std::string p(path);
        MoxDebugPrintf("%s::Read3dElementInfo CreateFile %s fail (GetLastError=%d)\n", className, p.c_str(), err);
        return false;
    }
    if (map.size() == 0) return false;
    const std::uint32_t size = static_cast<std::uint32_t>(map.size());
    std::uint32_t pos = 0;
    if (!mgr.Read3dElementInfo(map.data(), pos, size)) {
        MoxDebugPrintf("%s::Read3dElementInfo Read3dElementInfo fail dwAddr=%d dwFileSize=%d\n", className,
                       static_cast<int>(pos), static_cast<int>(size));
        return false;
    }
    if (fileSize != nullptr) *fileSize = size;
    return true;
}

}  // namespace mox_inp

// ------------------------------------------------------------ CMoxInpDataMgr

CMoxInpDataMgr::CMoxInpDataMgr(const char* mgrClassName, std::size_t recordSize)
    : m_nKind(0),
      m_nNextInpNo(0),
      m_pUndoRedo(&m_UndoRedo),
      m_pszMgrClassName(mgrClassName),
      m_nRecordSize(recordSize)
{
    CMoxInpDataMgr::RemoveAll();
}

CMoxInpDataMgr::~CMoxInpDataMgr()
{
    m_pUndoRedo = &m_UndoRedo;
    CMoxInpDataMgr::RemoveAll();
}

bool CMoxInpDataMgr::IsValid() const { return true; }

int CMoxInpDataMgr::WriteSelected(std::string_view path, const std::vector<int>& indices)
{
    for (int i : indices) {
        if (!IsValidIndex(i)) return -1;
    }
    int code = mox_inp::WriteFileWith(path, [&](CArchive& ar) {
        for (int i : indices) ar.Write(RecordData(*m_Records[static_cast<std::size_t>(i)]), m_nRecordSize);
    });
    return code == 0 ? static_cast<int>(indices.size()) : -1;
}

int CMoxInpDataMgr::GetDataKind() const { return m_nKind; }
int CMoxInpDataMgr::GetFileNoAlt() const { return -1; }
int CMoxInpDataMgr::GetSubFileNoAlt() const { return -1; }
int CMoxInpDataMgr::GetFileNo() const { return -1; }
int CMoxInpDataMgr::GetSubFileNo() const { return -1; }
int CMoxInpDataMgr::GetExtFileNo() const { return -1; }
const char* CMoxInpDataMgr::GetName() const { return m_strName.c_str(); }
int CMoxInpDataMgr::GetCount() const { return static_cast<int>(m_Records.size()); }

int CMoxInpDataMgr::GetValidCount() const
{
    return static_cast<int>(
        std::count_if(m_Records.begin(), m_Records.end(), [](const auto& r) { return r->IsLive(); }));
}

void CMoxInpDataMgr::Clear3dElementInfo()
{
    for (auto& r : m_Records) r->Set3dElementInfo(nullptr);
}

bool CMoxInpDataMgr::Set3dElementInfo(int index, CMox3dElementInfo* info)
{
    CMoxInpDataRec* r = RecordAt(index);
    if (r == nullptr) return false;
    r->Set3dElementInfo(info);
    return true;
}

CMox3dElementInfo* CMoxInpDataMgr::Get3dElementInfo(int index) const
{
    const CMoxInpDataRec* r = RecordAt(index);
    return r ? r->Get3dElementInfo() : nullptr;
}

int CMoxInpDataMgr::Write3dElementInfoData(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size, int* solids,
                                           int* faces, int* vertices, int* indices)
{
    int n = 0;
    for (auto& r : m_Records) {
        if (!r->IsLive() || r->Get3dElementInfo() == nullptr) continue;
        if (!r->Write3dElementInfoData(buf, pos, size, solids, faces, vertices, indices)) return -1;
        ++n;
    }
    return n;
}

bool CMoxInpDataMgr::Read3dElementInfo(const std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size)
{
    std::int32_t live = 0;
    for (std::size_t i = 0; i < m_Records.size(); ++i) {
        CMoxInpDataRec& r = *m_Records[i];
        if (!r.IsLive()) continue;
        const CMox3dElementInfo* info = nullptr;
        bool ok = r.Read3dElementInfo(buf, pos, size);
        if (ok) info = r.Get3dElementInfo();
        if (ok && info != nullptr && (info->m_header.kind != GetDataKind() || info->m_header.index != live)) {
            ok = false;
        }
        if (!ok) {
            MoxDebugPrintf("%s::Read3dElementInfo Read3dElementInfo[%d] fail dwAddr=%d dwBuferSize=%d\n",
                           m_pszMgrClassName, static_cast<int>(i), static_cast<int>(pos), static_cast<int>(size));
            return false;
        }
        ++live;
    }
    return true;
}

bool CMoxInpDataMgr::Read3dElementInfo(std::string_view path, std::uint32_t* fileSize)
{
    return mox_inp::ReadManagerFile(*this, m_pszMgrClassName, path, fileSize);
}

bool CMoxInpDataMgr::Write3dElementInfo(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size)
{
    std::int32_t live = 0;
    for (std::size_t i = 0; i < m_Records.size(); ++i) {
        CMoxInpDataRec& r = *m_Records[i];
        if (!r.IsLive()) continue;
        if (!r.Write3dElementInfo(buf, pos, size, live)) {
            MoxDebugPrintf("%s::Write3dElementInfo Write3dElementInfo[%d] fail dwAddr=%d dwBuferSize=%d\n",
                           m_pszMgrClassName, static_cast<int>(i), static_cast<int>(pos), static_cast<int>(size));
            return false;
        }
        ++live;
    }
    return true;
}

bool CMoxInpDataMgr::Write3dElementInfo(std::string_view path)
{
    return mox_inp::WriteManagerFile(*this, m_pszMgrClassName, path);
}

bool CMoxInpDataMgr::Get3dElementInfoSize(std::uint32_t& size)
{
    size = 0;
    for (auto& r : m_Records) {
        if (!r->IsLive()) continue;
        if (!r->Write3dElementInfo(nullptr, size, 2147483647u, -1)) return false;
    }
    return true;
}

void CMoxInpDataMgr::LogOut(CMoxLogOut& log)
{
    if (!log.IsOpen()) return;
    for (std::size_t i = 0; i < m_Records.size(); ++i) {
        log.Printf(200, " <Rec.%4d> +++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++",
                   static_cast<int>(i));
        m_Records[i]->LogOut(log);
    }
}

void CMoxInpDataMgr::LogOut3dElementInfo(CMoxLogOut& log)
{
    log.Printf(200, "3D要素情報数[%d]", GetCount());
    for (std::size_t i = 0; i < m_Records.size(); ++i) {
        if (!m_Records[i]->IsLive()) continue;
        log.Printf(200, "---- 3D要素情報[%d] ----", static_cast<int>(i));
        m_Records[i]->LogOut3dElementInfo(log);
    }
}

bool CMoxInpDataMgr::IsDeleted(const int& index) const
{
    const CMoxInpDataRec* r = RecordAt(index);
    return r ? r->m_bDelRec != 0 : true;
}

bool CMoxInpDataMgr::IsExcluded(const int& index) const
{
    const CMoxInpDataRec* r = RecordAt(index);
    return r ? r->m_bExcluded != 0 : true;
}

void CMoxInpDataMgr::RemoveAll()
{
    m_Records.clear();
    m_strPath.clear();
    if (m_pUndoRedo != nullptr) m_pUndoRedo->Clear();
    m_nNextInpNo = 0;
}

void CMoxInpDataMgr::MarkDeleted(const std::vector<int>* indices, const bool& inList)
{
    for (int i = 0; i < GetCount(); ++i) {
        bool listed = indices != nullptr && std::find(indices->begin(), indices->end(), i) != indices->end();
        if (listed == inList) m_Records[static_cast<std::size_t>(i)]->m_bDelRec = 1;
    }
}

std::vector<int> CMoxInpDataMgr::GetLiveIndices() const
{
    std::vector<int> out;
    for (std::size_t i = 0; i < m_Records.size(); ++i) {
        if (m_Records[i]->IsLive()) out.push_back(static_cast<int>(i));
    }
    return out;
}

int CMoxInpDataMgr::Load(std::string_view path, const int& count, const bool& clearFirst)
{
    int code = mox_inp::ReadFileWith(path, [&](CArchive& ar) {
        if (clearFirst) RemoveAll();
        for (int n = 0; count < 0 || n < count; ++n) {
            std::unique_ptr<CMoxInpDataRec> rec = NewRecord();
            if (ar.Read(RecordData(*rec), m_nRecordSize) < m_nRecordSize) break;
            rec->m_pOwnerMgr = this;
            m_Records.push_back(std::move(rec));
        }
        return 0;
    });
    if (code == 0) m_strPath.assign(path);
    return code;
}

int CMoxInpDataMgr::Save(std::string_view path, const bool& clearUndo, const bool& packFirst)
{
    if (packFirst) PackDeleted();
    int code = mox_inp::WriteFileWith(path, [&](CArchive& ar) {
        for (auto& r : m_Records) {
            if (r->IsLive()) ar.Write(RecordData(*r), m_nRecordSize);
        }
    });
    if (code != 0) return code;
    m_strPath.assign(path);
    if (clearUndo && m_pUndoRedo != nullptr) m_pUndoRedo->Clear();
    return 0;
}

void CMoxInpDataMgr::PackDeleted()
{
    m_Records.erase(std::remove_if(m_Records.begin(), m_Records.end(),
                                   [](const auto& r) { return r->m_bDelRec != 0; }),
                    m_Records.end());
}

int CMoxInpDataMgr::ReadExt(std::string_view path, const int& count, const int& mode, const int& expectedTag)
{
    if (!mox_inp::FileExists(path)) return 1;
    if (count == 0) return 0;
    return mox_inp::ReadFileWith(path, [&](CArchive& ar) {
        std::int32_t tag = 0;
        if (ar.Read(&tag, 4) < 4) return 10 + CFileException::endOfFile;
        if (mode == 1) return tag != expectedTag ? 2 : 0;
        return SerializeEach(ar, count, &CMoxInpDataRec::SerializeExt);
    });
}

int CMoxInpDataMgr::WriteExt(std::string_view path, const int& tag)
{
    return mox_inp::WriteFileWith(path, [&](CArchive& ar) {
        const std::int32_t word = tag;
        ar.Write(&word, 4);
        for (auto& r : m_Records) {
            if (r->IsLive()) r->SerializeExt(ar);
        }
    });
}

int CMoxInpDataMgr::ReadAdjustData(std::string_view path, const int& count)
{
    if (!mox_inp::FileExists(path)) return 1;
    if (count == 0) return 0;
    return mox_inp::ReadFileWith(
        path, [&](CArchive& ar) { return SerializeEach(ar, count, &CMoxInpDataRec::SerializeAdjustData); });
}

int CMoxInpDataMgr::WriteAdjustData(std::string_view path)
{
    return mox_inp::WriteFileWith(path, [&](CArchive& ar) {
        for (auto& r : m_Records) {
            if (r->IsLive()) r->SerializeAdjustData(ar);
        }
    });
}

int CMoxInpDataMgr::GetElementNo(const int& index) const
{
    const CMoxInpDataRec* r = RecordAt(index);
    return r ? r->GetElementNo() : -1;
}

int CMoxInpDataMgr::GetOldIndex(const int& index) const
{
    const CMoxInpDataRec* r = RecordAt(index);
    return r ? r->GetOldIndex() : -1;
}

void CMoxInpDataMgr::RenumberElements()
{
    m_nNextInpNo = 0;
    for (int i = 0; i < GetCount(); ++i) {
        if (IsDeleted(i)) continue;
        m_Records[static_cast<std::size_t>(i)]->SetElementNo(m_nNextInpNo);
        ++m_nNextInpNo;
    }
}

int CMoxInpDataMgr::Set3dMark(const int& index, std::uint8_t value)
{
    CMoxInpDataRec* r = RecordAt(index);
    if (r == nullptr) return -1;
    r->m_b3dMark = value;
    return 0;
}

std::uint8_t CMoxInpDataMgr::Get3dMark(const int& index) const
{
    const CMoxInpDataRec* r = RecordAt(index);
    return r ? r->m_b3dMark : 0;
}

int CMoxInpDataMgr::GetRecAttr(int index) const
{
    const CMoxInpDataRec* r = RecordAt(index);
    return r ? r->m_nRecAttr : -1;
}

void CMoxInpDataMgr::SetUndoRedo(CMoxUndoRedo* store) { m_pUndoRedo = store != nullptr ? store : &m_UndoRedo; }

CMoxInpDataRec* CMoxInpDataMgr::RecordAt(int index)
{
    return IsValidIndex(index) ? m_Records[static_cast<std::size_t>(index)].get() : nullptr;
}

const CMoxInpDataRec* CMoxInpDataMgr::RecordAt(int index) const
{
    return IsValidIndex(index) ? m_Records[static_cast<std::size_t>(index)].get() : nullptr;
}

void CMoxInpDataMgr::CopyRecords(const CMoxInpDataMgr& src, bool shareUndo)
{
    if (&src == this) return;
    RemoveAll();
    m_nKind = src.m_nKind;
    m_strPath = src.m_strPath;
    m_Records.reserve(src.m_Records.size());
    for (const auto& r : src.m_Records) {
        std::unique_ptr<CMoxInpDataRec> copy = CloneRecord(*r);
        copy->m_pOwnerMgr = this;
        m_Records.push_back(std::move(copy));
    }
    if (shareUndo) m_pUndoRedo = src.m_pUndoRedo;
    if (m_pUndoRedo != nullptr) m_pUndoRedo->Clear();
}

int CMoxInpDataMgr::AppendRecord(std::unique_ptr<CMoxInpDataRec> rec)
{
    rec->m_pOwnerMgr = this;
    m_Records.push_back(std::move(rec));
    const int index = GetCount() - 1;
    if (m_pUndoRedo != nullptr) m_pUndoRedo->AddData(m_nKind, index, 0);
    return index;
}

int CMoxInpDataMgr::SerializeEach(CArchive& ar, int count, int (CMoxInpDataRec::*fn)(CArchive&))
{
    const int n = count < 0 ? GetCount() : std::min(count, GetValidCount());
    for (int i = 0; i < n; ++i) {
        if ((m_Records[static_cast<std::size_t>(i)].get()->*fn)(ar) != 0) return 3;
    }
    return 0;
}

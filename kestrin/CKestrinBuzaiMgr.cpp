#include "kestrin/CKestrinBuzaiMgr.h"

#include "mox/MoxDebug.h"
#include "mox/MoxString.h"
#include "platform/file.h"
#include "platform/mapped_file.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <string>

void CKestrinBuzaiMgr::AddManager(IMox3dMgr* mgr)
{
    if (mgr != nullptr) m_mapMgr[mgr->GetDataKind()] = mgr;
}

IMox3dMgr* CKestrinBuzaiMgr::GetManager(int kind) const
{
    auto it = m_mapMgr.find(kind);
    return it == m_mapMgr.end() ? nullptr : it->second;
}

void CKestrinBuzaiMgr::GetManagers(std::vector<IMox3dMgr*>& out) const
{
    out.clear();
    for (const auto& [kind, mgr] : m_mapMgr) out.push_back(mgr);
}

int CKestrinBuzaiMgr::GetTotalRecordCount() const
{
    int n = 0;
    for (const auto& [kind, mgr] : m_mapMgr) n += mgr->GetCount();
    return n;
}

void CKestrinBuzaiMgr::SetKPlanManagers(CKestrinKanriMgr* kanri, CQorRyouikiMgr* ryouiki, CKestrinTouriMgr* touri,
                                        CKestrinKaiMgr* kai, CKestrinSettenMgr* setten, CKestrinYmenMgr* ymen,
                                        CKestrinLineMgr* line)
{
    m_pKanriMgr = kanri;
    m_pRyouikiMgr = ryouiki;
    m_pTouriMgr = touri;
    m_pKaiMgr = kai;
    m_pSettenMgr = setten;
    m_pYmenMgr = ymen;
    m_pLineMgr = line;
}

void CKestrinBuzaiMgr::Set3dInfoState(bool valid, int mode)
{
    m_n3dValid = valid ? 1 : 0;
    m_n3dMode = mode;
}

namespace {

bool put_i32(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size, std::int32_t v)
{
    return MoxBufferWrite(buf, pos, &v, 4, size);
}

bool get_i32(const std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size, std::int32_t& v)
{
    return MoxBufferRead(buf, pos, &v, 4, size);
}

}  // namespace

bool CKestrinBuzaiMgr::Write3dElementInfo(std::string_view path)
{
    const std::string p(path);
    auto fail = [&]() {
        qor::file::remove(path);
        return false;
    };
    std::uint64_t total = k3dCacheHeaderSize;
    for (const auto& [kind, mgr] : m_mapMgr) {
        std::uint32_t part = 0;
        if (!mgr->Get3dElementInfoSize(part)) return fail();
        total += 4u + part;
    }
    if (total > UINT32_MAX) {
        MoxDebugPrintf("CKestrinBuzaiMgr::Write3dElementInfo SetFilePointer %d fail (GetLastError=%d)\n",
                       static_cast<int>(total & 0x7FFFFFFF), EFBIG);
        return fail();
    }
    const std::uint32_t size = static_cast<std::uint32_t>(total);
    std::vector<std::uint8_t> buf;
    try {
        buf.assign(size, 0);
    } catch (const std::bad_alloc&) {
        MoxDebugPrintf("CKestrinBuzaiMgr::Write3dElementInfo CreateFileMapping fail dwBufferSize=%d (GetLastError=%d)\n",
                       static_cast<int>(size), ENOMEM);
        return fail();
    }
    std::uint32_t pos = 0;
    bool ok = put_i32(buf.data(), pos, size, k3dCacheVersion) &&
              put_i32(buf.data(), pos, size, static_cast<std::int32_t>(m_mapMgr.size())) &&
              put_i32(buf.data(), pos, size, m_n3dValid) && put_i32(buf.data(), pos, size, m_n3dMode);
    pos = k3dCacheHeaderSize;  // 48 zero bytes follow
    for (const auto& [kind, mgr] : m_mapMgr) {
        if (!ok) break;
        ok = put_i32(buf.data(), pos, size, kind) && mgr->Write3dElementInfo(buf.data(), pos, size);
    }
    if (!ok) return fail();
    int err = qor::file::write_atomic(path, buf.data(), buf.size());
    if (err != 0) {
        MoxDebugPrintf("CKestrinBuzaiMgr::Write3dElementInfo CreateFile %s fail (GetLastError=%d)\n", p.c_str(), err);
        return fail();
    }
    return true;
}

bool CKestrinBuzaiMgr::Read3dElementInfo(std::string_view path, std::uint32_t* fileSize, bool headerOnly)
{
    if (fileSize != nullptr) *fileSize = 0;
    qor::MappedFile map;
    int err = map.open(path);
    if (err != 0) {
        const std::string p(path);
        if (err == EFBIG) {
            MoxDebugPrintf("CKestrinBuzaiMgr::Read3dElementInfo MapViewOfFile fail dwFileSize=%d (GetLastError=%d)\n",
                           -1, err);
        } else {
            MoxDebugPrintf("CKestrinBuzaiMgr::Read3dElementInfo CreateFile %s fail (GetLastError=%d)\n", p.c_str(),
                           err);
        }
        return false;
    }
    if (map.size() == 0) return false;
    const std::uint8_t* buf = map.data();
    const std::uint32_t size = static_cast<std::uint32_t>(map.size());
    std::uint32_t pos = 0;
    std::int32_t header[4] = {};
    if (!MoxBufferRead(buf, pos, header, sizeof header, size)) return false;
    pos = k3dCacheHeaderSize;
    if (pos > size) return false;
    if (header[0] > k3dCacheVersion) return false;
    const std::int32_t sections = headerOnly ? 0 : header[1];
    m_n3dValid = headerOnly ? 0 : header[2];
    m_n3dMode = header[3];
    // Each section holds at least its kind number.
    if (sections < 0 || static_cast<std::uint64_t>(sections) * 4u > size - pos) return false;
    for (std::int32_t s = 0; s < sections; ++s) {
        std::int32_t kind = 0;
        if (!get_i32(buf, pos, size, kind)) return false;
        IMox3dMgr* mgr = GetManager(kind);
        if (mgr == nullptr) return false;
        if (!mgr->Read3dElementInfo(buf, pos, size)) return false;
    }
    if (fileSize != nullptr) *fileSize = size;
    return true;
}

bool CKestrinBuzaiMgr::Copy3dElementInfo(std::uint8_t* memory, std::uint32_t size)
{
    std::uint32_t pos = 64;
    int elements = 0, solids = 0, faces = 0, vertices = 0, indices = 0;
    for (const auto& [kind, mgr] : m_mapMgr) {
        int n = mgr->Write3dElementInfoData(memory, pos, size, &solids, &faces, &vertices, &indices);
        if (n < 0) {
            MoxDebugPrintf("共有ﾒﾓﾘ書き込み失敗 nCnt=%d dwAddr=%d dwBufferSize=%d\n", n, static_cast<int>(pos),
                           static_cast<int>(size));
            return false;
        }
        elements += n;
    }
    MoxDebugPrintf("共有ﾒﾓﾘ書き込みｻｲｽﾞ dwAddr=%d dwBufferSize=%d\n", static_cast<int>(pos), static_cast<int>(size));
    MoxDebugPrintf("Copy3dElementInfo  nSolidCnt=%d nMenCnt=%d nVertexCnt=%d nIndexCnt=%d\n", solids, faces,
                   vertices, indices);
    std::int32_t header[16] = {64, elements, solids, faces, vertices, indices};
    std::uint32_t at = 0;
    return MoxBufferWrite(memory, at, header, sizeof header, size);
}

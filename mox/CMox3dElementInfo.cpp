#include "mox/CMox3dElementInfo.h"

#include "mox/CMoxLogOut.h"
#include "mox/MoxString.h"

#include <cstring>

namespace {

constexpr std::int32_t kElementHeaderSize = 256;
constexpr std::int32_t kSolidHeaderSize = 64;
constexpr std::int32_t kFaceHeaderSize = 80;
// The smallest bodies: a header and an empty count (a face also its index count).
constexpr std::uint64_t kMinSolidBody = kSolidHeaderSize + 4;
constexpr std::uint64_t kMinFaceBody = kFaceHeaderSize + 4;
constexpr int kDumpLevel = 200;

bool write_i32(std::uint8_t* buf, std::uint32_t& len, std::uint32_t cap, std::int32_t v)
{
    return MoxBufferWrite(buf, len, &v, sizeof v, cap);
}

bool read_i32(const std::uint8_t* buf, std::uint32_t& offset, std::uint32_t len, std::int32_t& v)
{
    return MoxBufferRead(buf, offset, &v, sizeof v, len);
}

// Reads a self-sized header: its first field states its length, which must be
// the fixed size of the block (a smaller or larger stated size is a damaged body).
template <class Header>
bool read_header(const std::uint8_t* buf, std::uint32_t& offset, std::uint32_t len, Header& h,
                 std::int32_t fixedSize)
{
    std::uint32_t peek = offset;
    std::int32_t size = 0;
    if (!read_i32(buf, peek, len, size)) return false;
    if (size != fixedSize) return false;
    return MoxBufferRead(buf, offset, &h, sizeof h, len);
}

// True when `count` items of at least `each` bytes fit in what is left.
bool fits(std::int32_t count, std::uint64_t each, std::uint32_t offset, std::uint32_t len)
{
    return count >= 0 && static_cast<std::uint64_t>(count) * each <= static_cast<std::uint64_t>(len) - offset;
}

void add(int* counter, int n)
{
    if (counter) *counter += n;
}

}  // namespace

// --- face ---------------------------------------------------------------

CMox3dMenInfo::CMox3dMenInfo()
{
    std::memset(&m_header, 0, sizeof m_header);
    m_header.size = kFaceHeaderSize;
}

bool CMox3dMenInfo::Write(std::uint8_t* buf, std::uint32_t& len, std::uint32_t cap, int* vertexCounter,
                          int* indexCounter)
{
    // The vertices written are the list's real ones; the header's count is
    // made to match, so a stale count can never read past the list.
    if (m_vVertex.size() > static_cast<std::size_t>(INT32_MAX / sizeof(Mox3dVertex))) return false;
    const std::int32_t n = static_cast<std::int32_t>(m_vVertex.size());
    m_header.nZahCount = n;
    m_header.size = kFaceHeaderSize;
    if (!MoxBufferWrite(buf, len, &m_header, sizeof m_header, cap)) return false;
    if (n > 0) {
        std::uint64_t bytes = static_cast<std::uint64_t>(n) * sizeof(Mox3dVertex);
        if (bytes > UINT32_MAX) return false;
        if (!MoxBufferWrite(buf, len, m_vVertex.data(), static_cast<std::uint32_t>(bytes), cap)) return false;
    }
    add(vertexCounter, n);
    const std::int32_t k = static_cast<std::int32_t>(m_vIndex.size());
    if (!write_i32(buf, len, cap, k)) return false;
    if (k > 0 && !MoxBufferWrite(buf, len, m_vIndex.data(), static_cast<std::uint32_t>(k) * 4u, cap)) return false;
    add(indexCounter, k);
    return true;
}

bool CMox3dMenInfo::Read(const std::uint8_t* buf, std::uint32_t& offset, std::uint32_t len)
{
    if (!read_header(buf, offset, len, m_header, kFaceHeaderSize)) return false;
    const std::int32_t n = m_header.nZahCount;
    if (!fits(n, sizeof(Mox3dVertex), offset, len)) return false;
    m_vVertex.assign(static_cast<std::size_t>(n), Mox3dVertex{});
    m_header.firstVertex = 0;
    if (n > 0 && !MoxBufferRead(buf, offset, m_vVertex.data(), static_cast<std::uint32_t>(n) * 40u, len)) return false;
    std::int32_t k = 0;
    if (!read_i32(buf, offset, len, k)) return false;
    if (!fits(k, 4, offset, len)) return false;
    m_vIndex.assign(static_cast<std::size_t>(k), 0);
    return k == 0 || MoxBufferRead(buf, offset, m_vIndex.data(), static_cast<std::uint32_t>(k) * 4u, len);
}

void CMox3dMenInfo::LogOut(CMoxLogOut& log) const
{
    log.Printf(kDumpLevel, "情報ｻｲｽﾞ(%d)", m_header.size);
    log.Printf(kDumpLevel, "ｿﾘｯﾄﾞID(%d)", m_header.solidId);
    log.Printf(kDumpLevel, "面頂点座標ｲﾝﾃﾞｯｸｽ(%d)", m_header.firstVertex);
    log.Printf(kDumpLevel, "面頂点座標数(%d)", m_header.nZahCount);
    log.Printf(kDumpLevel, "外周頂点座標数(%d)", m_header.outerCount);
    log.Printf(kDumpLevel, "面係数(%f, %f, %f, %f)", static_cast<double>(m_header.plane[0]),
               static_cast<double>(m_header.plane[1]), static_cast<double>(m_header.plane[2]),
               static_cast<double>(m_header.plane[3]));
    if (m_header.nZahCount < 0 || static_cast<std::size_t>(m_header.nZahCount) != m_vVertex.size()) {
        log.Printf(kDumpLevel, "!!! nZahCountとm_vVertex.sizeが相違");
    }
    log.Printf(kDumpLevel, ">>> 頂点情報数     (%d)", static_cast<int>(m_vVertex.size()));
    for (std::size_t i = 0; i < m_vVertex.size(); ++i) {
        const Mox3dVertex& v = m_vVertex[i];
        log.Printf(kDumpLevel, "=== 頂点情報[%d] ===", static_cast<int>(i));
        log.Printf(kDumpLevel, "座標(%.1f, %.1f, %.1f)", static_cast<double>(v.pos[0]), static_cast<double>(v.pos[1]),
                   static_cast<double>(v.pos[2]));
        log.Printf(kDumpLevel, "法線vec(%.f, %.f, %.f)", static_cast<double>(v.normal[0]),
                   static_cast<double>(v.normal[1]), static_cast<double>(v.normal[2]));
        log.Printf(kDumpLevel, "色(R:%d G:%d B:%d A:%d)", v.rgba[0], v.rgba[1], v.rgba[2], v.rgba[3]);
    }
    log.Printf(kDumpLevel, ">>> ｲﾝﾃﾞｯｸｽ情報数     (%d)", static_cast<int>(m_vIndex.size()));
    for (std::size_t i = 0; i < m_vIndex.size(); ++i) {
        log.Printf(kDumpLevel, "[%d] ｲﾝﾃﾞｯｸｽ(%d)", static_cast<int>(i), m_vIndex[i]);
    }
}

// --- solid --------------------------------------------------------------

CMox3dSolidInfo::CMox3dSolidInfo()
{
    std::memset(&m_header, 0, sizeof m_header);
    m_header.size = kSolidHeaderSize;
}

int CMox3dSolidInfo::AddFace(std::unique_ptr<CMox3dMenInfo> face)
{
    m_faces.push_back(std::move(face));
    return static_cast<int>(m_faces.size());
}

bool CMox3dSolidInfo::Write(std::uint8_t* buf, std::uint32_t& len, std::uint32_t cap, int* faceCounter,
                            int* vertexCounter, int* indexCounter)
{
    m_header.size = kSolidHeaderSize;
    if (!MoxBufferWrite(buf, len, &m_header, sizeof m_header, cap)) return false;
    if (!write_i32(buf, len, cap, static_cast<std::int32_t>(m_faces.size()))) return false;
    for (auto& face : m_faces) {
        face->m_header.solidId = m_header.solidId;
        if (!face->Write(buf, len, cap, vertexCounter, indexCounter)) return false;
        add(faceCounter, 1);
    }
    return true;
}

bool CMox3dSolidInfo::Read(const std::uint8_t* buf, std::uint32_t& offset, std::uint32_t len)
{
    if (!read_header(buf, offset, len, m_header, kSolidHeaderSize)) return false;
    std::int32_t m = 0;
    if (!read_i32(buf, offset, len, m)) return false;
    if (!fits(m, kMinFaceBody, offset, len)) return false;
    m_faces.clear();
    m_faces.reserve(static_cast<std::size_t>(m));
    for (std::int32_t i = 0; i < m; ++i) {
        auto face = std::make_unique<CMox3dMenInfo>();
        if (!face->Read(buf, offset, len)) return false;
        face->m_header.solidId = m_header.solidId;
        m_faces.push_back(std::move(face));
    }
    return true;
}

void CMox3dSolidInfo::LogOut(CMoxLogOut& log) const
{
    log.Printf(kDumpLevel, "情報ｻｲｽﾞ(%d)", m_header.size);
    log.Printf(kDumpLevel, "種類(%d)", m_header.kind);
    log.Printf(kDumpLevel, "ｿﾘｯﾄﾞID(%d)", m_header.solidId);
    log.Printf(kDumpLevel, ">>> 面情報数     (%d)", static_cast<int>(m_faces.size()));
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        log.Printf(kDumpLevel, "=== 面情報[%d] ===", static_cast<int>(i));
        m_faces[i]->LogOut(log);
    }
}

// --- element ------------------------------------------------------------

CMox3dElementInfo::CMox3dElementInfo()
{
    std::memset(&m_header, 0, sizeof m_header);
    m_header.size = kElementHeaderSize;
}

int CMox3dElementInfo::AddSolid(std::unique_ptr<CMox3dSolidInfo> solid)
{
    m_solids.push_back(std::move(solid));
    return static_cast<int>(m_solids.size());
}

bool CMox3dElementInfo::WriteBody(std::uint8_t* buf, std::uint32_t& len, std::uint32_t cap, int* solidCounter,
                                  int* faceCounter, int* vertexCounter, int* indexCounter)
{
    m_header.size = kElementHeaderSize;
    if (!MoxBufferWrite(buf, len, &m_header, sizeof m_header, cap)) return false;
    if (!write_i32(buf, len, cap, static_cast<std::int32_t>(m_solids.size()))) return false;
    for (auto& solid : m_solids) {
        if (!solid->Write(buf, len, cap, faceCounter, vertexCounter, indexCounter)) return false;
        add(solidCounter, 1);
    }
    return true;
}

bool CMox3dElementInfo::ReadBody(const std::uint8_t* buf, std::uint32_t& offset, std::uint32_t len,
                                 std::vector<CMox3dSolidInfo>* external)
{
    if (!read_header(buf, offset, len, m_header, kElementHeaderSize)) return false;
    std::int32_t n = 0;
    if (!read_i32(buf, offset, len, n)) return false;
    if (!fits(n, kMinSolidBody, offset, len)) return false;
    if (external) {
        external->reserve(external->size() + static_cast<std::size_t>(n));
    } else {
        m_solids.clear();
        m_solids.reserve(static_cast<std::size_t>(n));
    }
    for (std::int32_t i = 0; i < n; ++i) {
        auto solid = std::make_unique<CMox3dSolidInfo>();
        if (!solid->Read(buf, offset, len)) return false;
        solid->m_header.elementKind = m_header.kind;
        solid->m_header.elementIndex = m_header.index;
        if (external) {
            external->push_back(std::move(*solid));
        } else {
            m_solids.push_back(std::move(solid));
        }
    }
    return true;
}

void CMox3dElementInfo::LogOut3dInfo(CMoxLogOut& log) const
{
    log.Printf(kDumpLevel, "情報ｻｲｽﾞ(%d)", m_header.size);
    log.Printf(kDumpLevel, "種類(%d)", m_header.kind);
    log.Printf(kDumpLevel, "ｲﾝﾃﾞｯｸｽ(%d)", m_header.index);
    log.Printf(kDumpLevel, ">>> ｿﾘｯﾄﾞ情報数     (%d)", static_cast<int>(m_solids.size()));
    for (std::size_t i = 0; i < m_solids.size(); ++i) {
        log.Printf(kDumpLevel, "=== ｿﾘｯﾄﾞ情報[%d] ===", static_cast<int>(i));
        m_solids[i]->LogOut(log);
    }
}

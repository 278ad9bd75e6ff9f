// Small builders for the input-record and record-manager tests: element
// information of a given shape, a test kind whose records carry 8 bytes of
// extension data, and a manager of that kind with records in every state.
#pragma once

#include "kestrin/TMoxInpDataMgr.h"
#include "kestrin/TQorInpDataMgr.h"
#include "inc/records/T_kj_inpline.h"
#include "mox/CMox3dElementInfo.h"


#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace qortest {

// An element of `solids` solids, each of `faces` faces with `verts` vertices
// and `idx` indices; every value distinct enough to compare.
inline CMox3dElementInfo* make_info(int kind, int index, int solids = 1, int faces = 1, int verts = 3, int idx = 3)
{
    auto* e = new CMox3dElementInfo();
    e->m_header.kind = kind;
    e->m_header.index = index;
    for (int i = 0; i < 240; ++i) e->m_header.member[i] = static_cast<std::uint8_t>(i * 7 + index);
    for (int s = 0; s < solids; ++s) {
        auto solid = std::make_unique<CMox3dSolidInfo>();
        solid->m_header.kind = 100 + s;
        solid->m_header.solidId = 1000 + s;
        for (int f = 0; f < faces; ++f) {
            auto face = std::make_unique<CMox3dMenInfo>();
            face->m_header.nZahCount = verts;
            face->m_header.outerCount = verts;
            face->m_header.plane[2] = 1.0f;
            for (int v = 0; v < verts; ++v) {
                Mox3dVertex vx{};
                vx.pos[0] = static_cast<float>(v);
                vx.pos[1] = static_cast<float>(f);
                vx.rgba[0] = static_cast<std::uint8_t>(s);
                face->m_vVertex.push_back(vx);
            }
            for (int k = 0; k < idx; ++k) face->m_vIndex.push_back(k % (verts > 0 ? verts : 1));
            solid->AddFace(std::move(face));
        }
        e->AddSolid(std::move(solid));
    }
    return e;
}

// The body size of make_info's element.
inline std::uint32_t body_size(int solids = 1, int faces = 1, int verts = 3, int idx = 3)
{
    return 256 + 4 + static_cast<std::uint32_t>(solids) * (64 + 4 + faces * (80 + 40 * verts + 4 + 4 * idx));
}

// True when two elements hold the same headers, vertices and indices.
inline bool same_info(const CMox3dElementInfo& a, const CMox3dElementInfo& b)
{
    if (std::memcmp(&a.m_header, &b.m_header, sizeof a.m_header) != 0) return false;
    if (a.m_solids.size() != b.m_solids.size()) return false;
    for (std::size_t s = 0; s < a.m_solids.size(); ++s) {
        const CMox3dSolidInfo& sa = *a.m_solids[s];
        const CMox3dSolidInfo& sb = *b.m_solids[s];
        if (sa.m_header.kind != sb.m_header.kind || sa.m_header.solidId != sb.m_header.solidId) return false;
        if (sa.m_faces.size() != sb.m_faces.size()) return false;
        for (std::size_t f = 0; f < sa.m_faces.size(); ++f) {
            const CMox3dMenInfo& fa = *sa.m_faces[f];
            const CMox3dMenInfo& fb = *sb.m_faces[f];
            if (std::memcmp(&fa.m_header, &fb.m_header, sizeof fa.m_header) != 0) return false;
            if (fa.m_vVertex.size() != fb.m_vVertex.size() || fa.m_vIndex != fb.m_vIndex) return false;
            if (!fa.m_vVertex.empty() &&
                std::memcmp(fa.m_vVertex.data(), fb.m_vVertex.data(), fa.m_vVertex.size() * sizeof(Mox3dVertex)) != 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace qortest

// A test kind over the 128-byte line record whose records carry 8 bytes of
// extension data and a 16-byte adjust block.
class CTestInpRec : public TMoxInpDataRec<T_kj_inpline> {
public:
    QOR_INP_KIND_NAMES(CTestInpRec)
    void LogOut(CMoxLogOut&) override {}
    int SerializeExt(CArchive& ar) override
    {
        if (ar.IsLoading()) return ar.Read(&m_ext, sizeof m_ext) < sizeof m_ext ? 1 : 0;
        ar.Write(&m_ext, sizeof m_ext);
        return 0;
    }
    int SerializeAdjustData(CArchive& ar) override
    {
        if (ar.IsLoading()) return ar.Read(m_adjust, sizeof m_adjust) < sizeof m_adjust ? 1 : 0;
        ar.Write(m_adjust, sizeof m_adjust);
        return 0;
    }
    // The record's mark: its first data byte.
    void mark(std::uint8_t b) { std::memset(&m_Data, b, sizeof m_Data); }
    std::uint8_t marked() const { return reinterpret_cast<const std::uint8_t*>(&m_Data)[0]; }

    std::int64_t m_ext = 0;
    char m_adjust[16] = {};
};

class CTestInpMgr : public TQorInpDataMgr<CTestInpRec> {
public:
    explicit CTestInpMgr(int kind = 7)
    {
        m_nKind = kind;
        m_strName = "test";
    }
    // Appends records marked with the given bytes; returns this manager.
    CTestInpMgr& add(std::initializer_list<int> marks)
    {
        for (int m : marks) {
            CTestInpRec r;
            r.mark(static_cast<std::uint8_t>(m));
            r.m_ext = m * 1000;
            AddRecord(r);
        }
        return *this;
    }
    std::vector<int> marks() const
    {
        std::vector<int> out;
        for (int i = 0; i < GetCount(); ++i) out.push_back(GetAt(i)->marked());
        return out;
    }
};

// A manager of four records [live with info, deleted with info, excluded,
// live without info] of the given kind.
inline void fill_mixed(CTestInpMgr& m)
{
    m.add({1, 2, 3, 4});
    m.Set3dElementInfo(0, qortest::make_info(m.GetDataKind(), 0, 1, 2, 3, 3));
    m.Set3dElementInfo(1, qortest::make_info(m.GetDataKind(), 1));
    m.GetAt(1)->m_bDelRec = 1;
    m.GetAt(2)->m_bExcluded = 1;
    m.Set3dElementInfo(3, qortest::make_info(m.GetDataKind(), 3, 2, 1, 4, 6));
}

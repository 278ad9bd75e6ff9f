// TMoxInpDataMgr<C>: the container of the records of one input kind. C is
// the kind class, derived from TMoxInpDataRec<T> over the kind's plain
// record T, and names the instance (QOR_INP_KIND_NAMES): C::kMgrClassName
// ("TMoxInpDataMgr<class CKestrinFloor>") is what the diagnostics print.
//
// The manager owns its records (held by pointer, so records never move) and
// keeps deleted records, flagged, until PackDeleted or RemoveAll, so that
// indices stay valid for undo and for the links between members.
//
// Files (all little-endian, no header unless stated):
//   data file       the m_Data of every live record, sizeof(T) each, list order
//   extension file  a 4-byte tag, then each live record's SerializeExt bytes
//   adjust file     each live record's SerializeAdjustData bytes
//   3D item part    per live record a 32-bit length L and L body bytes
// Writes go to a temporary file renamed into place: a failure returns
// 10 + cause and leaves the previous file, the path and the undo store as
// they were.
#pragma once

#include "kestrin/IMox3dMgr.h"
#include "kestrin/TMoxInpDataRec.h"
#include "mox/CMoxLogOut.h"
#include "mox/CMoxUndoRedo.h"
#include "mox/MoxDebug.h"
#include "platform/archive.h"
#include "platform/mfc_object.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mox_inp {

// 10 + the cause number of MoxFileExceptionText.
int FileErrorCode(const CFileException& e);
// True when a file (or anything) exists at the path; case-insensitive fallback.
bool FileExists(std::string_view path);

// Opens the file for reading and runs body(archive) → code. 1 when the file
// does not exist, 10 + cause when it cannot be opened; a read error raised
// inside the body ends the reading with 10 + its cause (the records read
// before it stay). The end of the file is no error: reads come back short.
template <class Body>
int ReadFileWith(std::string_view path, Body&& body)
{
    if (!FileExists(path)) return 1;
    CFile file;
    CFileException err;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone, &err)) return FileErrorCode(err);
    int code = 0;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        code = body(ar);
        ar.Close();
    } catch (const CFileException& e) {
        code = FileErrorCode(e);
    }
    file.Close();
    return code;
}

// Creates the file and runs body(archive); the file replaces the old one
// only when everything was written. 0, or 10 + cause.
template <class Body>
int WriteFileWith(std::string_view path, Body&& body)
{
    CFile file;
    CFileException err;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone, &err)) {
        return FileErrorCode(err);
    }
    try {
        CArchive ar(&file, CArchive::store, 4096);
        body(ar);
        ar.Close();
        file.Close();
    } catch (const CFileException& e) {
        file.Abort();
        return FileErrorCode(e);
    }
    return 0;
}

// The manager part as a file of its own: written whole (an empty part gives an
// empty file); read through a read-only mapping.
bool WriteManagerFile(IMox3dMgr& mgr, const char* className, std::string_view path);
bool ReadManagerFile(IMox3dMgr& mgr, const char* className, std::string_view path, std::uint32_t* fileSize);

}  // namespace mox_inp

template <class C>
class TMoxInpDataMgr : public CObject, public IMox3dMgr {
public:
    using record_class = C;
    using record_type = typename C::record_type;

    // Empty name, path and list, own undo store in use, next input number 0.
    // The kind manager sets the kind number and the name.
    TMoxInpDataMgr() : m_nKind(0), m_nNextInpNo(0), m_pUndoRedo(&m_UndoRedo) { TMoxInpDataMgr::RemoveAll(); }
    // The same empty state, then Copy without sharing the undo store; the name
    // stays empty.
    TMoxInpDataMgr(const TMoxInpDataMgr& src) : TMoxInpDataMgr() { TMoxInpDataMgr::Copy(src, false); }
    TMoxInpDataMgr& operator=(const TMoxInpDataMgr&) = delete;
    // Deletes the records. A borrowed undo store (the document's, or another
    // manager's) is left alone: it may already be gone.
    ~TMoxInpDataMgr() override
    {
        m_pUndoRedo = &m_UndoRedo;
        TMoxInpDataMgr::RemoveAll();
    }

    static const CRuntimeClass* GetThisClass()
    {
        static constexpr CRuntimeClass rc{C::kMgrClassName, static_cast<int>(sizeof(TMoxInpDataMgr)), 0xFFFFu,
                                          nullptr, &CObject::GetThisClass};
        return &rc;
    }
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    // --- CObject side ---

    // Deep copy: empties this manager (through the interface), takes the
    // source's kind number and path (not its name), copies every record with
    // the kind's copy construction (no 3D information), and clears the undo
    // store in use, which with shareUndo is the source's. Copying a manager
    // onto itself changes nothing.
    virtual TMoxInpDataMgr* Copy(const TMoxInpDataMgr& src, const bool& shareUndo)
    {
        if (&src == this) return this;
        RemoveAll();
        m_nKind = src.m_nKind;
        m_strPath = src.m_strPath;
        m_Records.reserve(src.m_Records.size());
        for (const auto& r : src.m_Records) {
            auto copy = std::make_unique<C>(*r);
            copy->m_pOwnerMgr = this;
            m_Records.push_back(std::move(copy));
        }
        if (shareUndo) m_pUndoRedo = src.m_pUndoRedo;
        if (m_pUndoRedo != nullptr) m_pUndoRedo->Clear();
        return this;
    }
    virtual TMoxInpDataMgr* Assign(const TMoxInpDataMgr& src) { return Copy(src, false); }
    virtual bool IsValid() const { return true; }
    // Writes the m_Data of the listed records in list order, whatever their
    // flags. The number written, or -1 (file unchanged) when an index is bad
    // or the file cannot be written.
    virtual int WriteSelected(std::string_view path, const std::vector<int>& indices)
    {
        for (int i : indices) {
            if (!IsValidIndex(i)) return -1;
        }
        int code = mox_inp::WriteFileWith(path, [&](CArchive& ar) {
            for (int i : indices) ar.Write(&m_Records[static_cast<std::size_t>(i)]->m_Data, sizeof(record_type));
        });
        return code == 0 ? static_cast<int>(indices.size()) : -1;
    }

    // --- IMox3dMgr ---
    int GetDataKind() const override { return m_nKind; }
    int GetFileNoAlt() const override { return -1; }
    int GetSubFileNoAlt() const override { return -1; }
    int GetFileNo() const override { return -1; }
    int GetSubFileNo() const override { return -1; }
    int GetExtFileNo() const override { return -1; }
    const char* GetName() const override { return m_strName.c_str(); }
    int GetCount() const override { return static_cast<int>(m_Records.size()); }
    int GetValidCount() const override
    {
        return static_cast<int>(
            std::count_if(m_Records.begin(), m_Records.end(), [](const auto& r) { return r->IsLive(); }));
    }

    void Clear3dElementInfo() override
    {
        for (auto& r : m_Records) r->Set3dElementInfo(nullptr);
    }
    bool Set3dElementInfo(int index, CMox3dElementInfo* info) override
    {
        C* r = GetAt(index);
        if (r == nullptr) return false;
        r->Set3dElementInfo(info);
        return true;
    }
    CMox3dElementInfo* Get3dElementInfo(int index) const override
    {
        const C* r = GetAt(index);
        return r ? r->Get3dElementInfo() : nullptr;
    }
    int Write3dElementInfoData(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size, int* solids, int* faces,
                               int* vertices, int* indices) override
    {
        int n = 0;
        for (auto& r : m_Records) {
            if (!r->IsLive() || r->Get3dElementInfo() == nullptr) continue;
            if (!r->Write3dElementInfoData(buf, pos, size, solids, faces, vertices, indices)) return -1;
            ++n;
        }
        return n;
    }
    // Reads one item per live record in list order. Each body read must name
    // this manager's kind and the record's live index, so that a cache written
    // for other records fails instead of filling the wrong ones.
    bool Read3dElementInfo(const std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size) override
    {
        std::int32_t live = 0;
        for (std::size_t i = 0; i < m_Records.size(); ++i) {
            C& r = *m_Records[i];
            if (!r.IsLive()) continue;
            const CMox3dElementInfo* info = nullptr;
            bool ok = r.Read3dElementInfo(buf, pos, size);
            if (ok) info = r.Get3dElementInfo();
            if (ok && info != nullptr && (info->m_header.kind != GetDataKind() || info->m_header.index != live)) {
                ok = false;
            }
            if (!ok) {
                MoxDebugPrintf("%s::Read3dElementInfo Read3dElementInfo[%d] fail dwAddr=%d dwBuferSize=%d\n",
                               C::kMgrClassName, static_cast<int>(i), static_cast<int>(pos), static_cast<int>(size));
                return false;
            }
            ++live;
        }
        return true;
    }
    bool Read3dElementInfo(std::string_view path, std::uint32_t* fileSize) override
    {
        return mox_inp::ReadManagerFile(*this, C::kMgrClassName, path, fileSize);
    }
    // Writes one item per live record in list order, stamping the running
    // live index into each body.
    bool Write3dElementInfo(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size) override
    {
        std::int32_t live = 0;
        for (std::size_t i = 0; i < m_Records.size(); ++i) {
            C& r = *m_Records[i];
            if (!r.IsLive()) continue;
            if (!r.Write3dElementInfo(buf, pos, size, live)) {
                MoxDebugPrintf("%s::Write3dElementInfo Write3dElementInfo[%d] fail dwAddr=%d dwBuferSize=%d\n",
                               C::kMgrClassName, static_cast<int>(i), static_cast<int>(pos), static_cast<int>(size));
                return false;
            }
            ++live;
        }
        return true;
    }
    bool Write3dElementInfo(std::string_view path) override
    {
        return mox_inp::WriteManagerFile(*this, C::kMgrClassName, path);
    }
    // The size of the manager part, by a dry run of the same writer.
    bool Get3dElementInfoSize(std::uint32_t& size) override
    {
        size = 0;
        for (auto& r : m_Records) {
            if (!r->IsLive()) continue;
            if (!r->Write3dElementInfo(nullptr, size, 2147483647u, -1)) return false;
        }
        return true;
    }
    void LogOut(CMoxLogOut& log) override
    {
        if (!log.IsOpen()) return;
        for (std::size_t i = 0; i < m_Records.size(); ++i) {
            log.Printf(200, " <Rec.%4d> +++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++++",
                       static_cast<int>(i));
            m_Records[i]->LogOut(log);
        }
    }
    void LogOut3dElementInfo(CMoxLogOut& log) override
    {
        log.Printf(200, "3D要素情報数[%d]", GetCount());
        for (std::size_t i = 0; i < m_Records.size(); ++i) {
            if (!m_Records[i]->IsLive()) continue;
            log.Printf(200, "---- 3D要素情報[%d] ----", static_cast<int>(i));
            m_Records[i]->LogOut3dElementInfo(log);
        }
    }

    bool IsDeleted(const int& index) const override
    {
        const C* r = GetAt(index);
        return r ? r->m_bDelRec != 0 : true;
    }
    bool IsExcluded(const int& index) const override
    {
        const C* r = GetAt(index);
        return r ? r->m_bExcluded != 0 : true;
    }
    // Deletes every record, empties the path, clears the store in use and
    // sets the next input number to 0; kind number and name stay.
    void RemoveAll() override
    {
        m_Records.clear();
        m_strPath.clear();
        if (m_pUndoRedo != nullptr) m_pUndoRedo->Clear();
        m_nNextInpNo = 0;
    }
    // Marks record i deleted when (a list is given and holds i) equals inList.
    void MarkDeleted(const std::vector<int>* indices, const bool& inList) override
    {
        for (int i = 0; i < GetCount(); ++i) {
            bool listed = indices != nullptr && std::find(indices->begin(), indices->end(), i) != indices->end();
            if (listed == inList) m_Records[static_cast<std::size_t>(i)]->m_bDelRec = 1;
        }
    }
    std::vector<int> GetLiveIndices() const override
    {
        std::vector<int> out;
        for (std::size_t i = 0; i < m_Records.size(); ++i) {
            if (m_Records[i]->IsLive()) out.push_back(static_cast<int>(i));
        }
        return out;
    }
    // Reads whole records (count < 0: to the end of the file; a trailing
    // piece is dropped) and appends them, after RemoveAll when clearFirst.
    int Load(std::string_view path, const int& count, const bool& clearFirst) override
    {
        int code = mox_inp::ReadFileWith(path, [&](CArchive& ar) {
            if (clearFirst) RemoveAll();
            for (int n = 0; count < 0 || n < count; ++n) {
                auto rec = std::make_unique<C>();
                if (ar.Read(&rec->m_Data, sizeof(record_type)) < sizeof(record_type)) break;
                rec->m_pOwnerMgr = this;
                m_Records.push_back(std::move(rec));
            }
            return 0;
        });
        if (code == 0) m_strPath.assign(path);
        return code;
    }
    // Writes the m_Data of every live record (after PackDeleted when
    // packFirst); on success remembers the path and, with clearUndo, clears
    // the undo store in use.
    int Save(std::string_view path, const bool& clearUndo, const bool& packFirst) override
    {
        if (packFirst) PackDeleted();
        int code = mox_inp::WriteFileWith(path, [&](CArchive& ar) {
            for (auto& r : m_Records) {
                if (r->IsLive()) ar.Write(&r->m_Data, sizeof(record_type));
            }
        });
        if (code != 0) return code;
        m_strPath.assign(path);
        if (clearUndo && m_pUndoRedo != nullptr) m_pUndoRedo->Clear();
        return 0;
    }
    // Deletes the records whose m_bDelRec is set; the others (excluded ones
    // included) keep their order.
    void PackDeleted() override
    {
        m_Records.erase(std::remove_if(m_Records.begin(), m_Records.end(),
                                       [](const auto& r) { return r->m_bDelRec != 0; }),
                        m_Records.end());
    }
    // Mode 1 only compares the tag (2 when it differs). Other modes run
    // SerializeExt on records 0 .. n-1 (n = count, or every record when
    // negative; a count above the live records, which are all the file was
    // written for, is clamped to their number); 3 when one fails. A file
    // shorter than its tag gives 10 + end of file.
    int ReadExt(std::string_view path, const int& count, const int& mode, const int& expectedTag) override
    {
        if (!mox_inp::FileExists(path)) return 1;
        if (count == 0) return 0;
        return mox_inp::ReadFileWith(path, [&](CArchive& ar) {
            std::int32_t tag = 0;
            if (ar.Read(&tag, 4) < 4) return 10 + CFileException::endOfFile;
            if (mode == 1) return tag != expectedTag ? 2 : 0;
            return SerializeEach(ar, count, [](C& r, CArchive& a) { return r.SerializeExt(a); });
        });
    }
    int WriteExt(std::string_view path, const int& tag) override
    {
        return mox_inp::WriteFileWith(path, [&](CArchive& ar) {
            const std::int32_t word = tag;
            ar.Write(&word, 4);
            for (auto& r : m_Records) {
                if (r->IsLive()) r->SerializeExt(ar);
            }
        });
    }
    int ReadAdjustData(std::string_view path, const int& count) override
    {
        if (!mox_inp::FileExists(path)) return 1;
        if (count == 0) return 0;
        return mox_inp::ReadFileWith(path, [&](CArchive& ar) {
            return SerializeEach(ar, count, [](C& r, CArchive& a) { return r.SerializeAdjustData(a); });
        });
    }
    int WriteAdjustData(std::string_view path) override
    {
        return mox_inp::WriteFileWith(path, [&](CArchive& ar) {
            for (auto& r : m_Records) {
                if (r->IsLive()) r->SerializeAdjustData(ar);
            }
        });
    }
    int GetElementNo(const int& index) const override
    {
        const C* r = GetAt(index);
        return r ? r->GetElementNo() : -1;
    }
    int GetOldIndex(const int& index) const override
    {
        const C* r = GetAt(index);
        return r ? r->GetOldIndex() : -1;
    }
    // Numbers the records that are not deleted (excluded ones too) 0, 1, 2 ...
    // in list order; deleted records keep their numbers.
    void RenumberElements() override
    {
        m_nNextInpNo = 0;
        for (int i = 0; i < GetCount(); ++i) {
            if (IsDeleted(i)) continue;
            m_Records[static_cast<std::size_t>(i)]->SetElementNo(m_nNextInpNo);
            ++m_nNextInpNo;
        }
    }
    int Set3dMark(const int& index, std::uint8_t value) override
    {
        C* r = GetAt(index);
        if (r == nullptr) return -1;
        r->m_b3dMark = value;
        return 0;
    }
    std::uint8_t Get3dMark(const int& index) const override
    {
        const C* r = GetAt(index);
        return r ? r->m_b3dMark : 0;
    }
    int GetRecAttr(int index) const override
    {
        const C* r = GetAt(index);
        return r ? r->m_nRecAttr : -1;
    }

    // --- for the kind managers ---

    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }
    // The record at the index, or null for a bad index.
    C* GetAt(int index) { return IsValidIndex(index) ? m_Records[static_cast<std::size_t>(index)].get() : nullptr; }
    const C* GetAt(int index) const
    {
        return IsValidIndex(index) ? m_Records[static_cast<std::size_t>(index)].get() : nullptr;
    }
    // Appends a copy of the record owned by this manager, numbered from the
    // running counter, with an undo item (kind, index, 0) in the store in
    // use. Returns the new index.
    int AddRecord(const C& rec)
    {
        auto copy = std::make_unique<C>(rec);
        copy->m_pOwnerMgr = this;
        copy->AssignElementNo(m_nNextInpNo);
        m_Records.push_back(std::move(copy));
        const int index = GetCount() - 1;
        if (m_pUndoRedo != nullptr) m_pUndoRedo->AddData(m_nKind, index, 0);
        return index;
    }
    int GetNextInpNo() const { return m_nNextInpNo; }
    const std::string& GetPath() const { return m_strPath; }
    CMoxUndoRedo* GetUndoRedo() const { return m_pUndoRedo; }
    // Records this manager's edits in another store (the document's); null
    // returns to the own store.
    void SetUndoRedo(CMoxUndoRedo* store) { m_pUndoRedo = store != nullptr ? store : &m_UndoRedo; }

protected:
    int m_nKind;
    std::string m_strName;
    std::string m_strPath;
    std::vector<std::unique_ptr<C>> m_Records;
    int m_nNextInpNo;
    CMoxUndoRedo* m_pUndoRedo;
    CMoxUndoRedo m_UndoRedo;

private:
    template <class Fn>
    int SerializeEach(CArchive& ar, int count, Fn&& fn)
    {
        const int n = count < 0 ? GetCount() : std::min(count, GetValidCount());
        for (int i = 0; i < n; ++i) {
            if (fn(*m_Records[static_cast<std::size_t>(i)], ar) != 0) return 3;
        }
        return 0;
    }
};

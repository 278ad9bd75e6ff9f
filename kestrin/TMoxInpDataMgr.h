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
//
// The work is done once, for every kind, by the non-template base
// CMoxInpDataMgr over CMoxInpDataRec; the template only creates, copies and
// casts the kind's records. The kinds of the main program are instantiated
// explicitly (KestrinInpMgrs.h declares them).
#pragma once

#include "kestrin/IMox3dMgr.h"
#include "kestrin/TMoxInpDataRec.h"
#include "mox/CMoxLogOut.h"
#include "mox/CMoxUndoRedo.h"
#include "mox/MoxDebug.h"
#include "platform/archive.h"
#include "platform/mfc_object.h"

#include <cstddef>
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

// CMoxInpDataMgr: everything of the manager that does not depend on the
// kind: the record list, the files, the 3D element cache, numbering and
// flags. Compiled once (MoxInpDataMgr.cpp); TMoxInpDataMgr<C> adds the
// kind's record class: how to create, copy and reach the plain record of one.
class CMoxInpDataMgr : public CObject, public IMox3dMgr {
public:
    CMoxInpDataMgr(const CMoxInpDataMgr&) = delete;
    CMoxInpDataMgr& operator=(const CMoxInpDataMgr&) = delete;
    // Deletes the records. A borrowed undo store (the document's, or another
    // manager's) is left alone: it may already be gone.
    ~CMoxInpDataMgr() override;

    // --- CObject side ---
    virtual bool IsValid() const;
    // Writes the m_Data of the listed records in list order, whatever their
    // flags. The number written, or -1 (file unchanged) when an index is bad
    // or the file cannot be written.
    virtual int WriteSelected(std::string_view path, const std::vector<int>& indices);

    // --- IMox3dMgr ---
    int GetDataKind() const override;
    int GetFileNoAlt() const override;
    int GetSubFileNoAlt() const override;
    int GetFileNo() const override;
    int GetSubFileNo() const override;
    int GetExtFileNo() const override;
    const char* GetName() const override;
    int GetCount() const override;
    int GetValidCount() const override;

    void Clear3dElementInfo() override;
    bool Set3dElementInfo(int index, CMox3dElementInfo* info) override;
    CMox3dElementInfo* Get3dElementInfo(int index) const override;
    int Write3dElementInfoData(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size, int* solids, int* faces,
                               int* vertices, int* indices) override;
    // Reads one item per live record in list order. Each body read must name
    // this manager's kind and the record's live index, so that a cache written
    // for other records fails instead of filling the wrong ones.
    bool Read3dElementInfo(const std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size) override;
    bool Read3dElementInfo(std::string_view path, std::uint32_t* fileSize) override;
    // Writes one item per live record in list order, stamping the running
    // live index into each body.
    bool Write3dElementInfo(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size) override;
    bool Write3dElementInfo(std::string_view path) override;
    // The size of the manager part, by a dry run of the same writer.
    bool Get3dElementInfoSize(std::uint32_t& size) override;
    void LogOut(CMoxLogOut& log) override;
    void LogOut3dElementInfo(CMoxLogOut& log) override;

    bool IsDeleted(const int& index) const override;
    bool IsExcluded(const int& index) const override;
    // Deletes every record, empties the path, clears the store in use and
    // sets the next input number to 0; kind number and name stay.
    void RemoveAll() override;
    // Marks record i deleted when (a list is given and holds i) equals inList.
    void MarkDeleted(const std::vector<int>* indices, const bool& inList) override;
    std::vector<int> GetLiveIndices() const override;
    // Reads whole records (count < 0: to the end of the file; a trailing
    // piece is dropped) and appends them, after RemoveAll when clearFirst.
    int Load(std::string_view path, const int& count, const bool& clearFirst) override;
    // Writes the m_Data of every live record (after PackDeleted when
    // packFirst); on success remembers the path and, with clearUndo, clears
    // the undo store in use.
    int Save(std::string_view path, const bool& clearUndo, const bool& packFirst) override;
    // Deletes the records whose m_bDelRec is set; the others (excluded ones
    // included) keep their order.
    void PackDeleted() override;
    // Mode 1 only compares the tag (2 when it differs). Other modes run
    // SerializeExt on records 0 .. n-1 (n = count, or every record when
    // negative; a count above the live records, which are all the file was
    // written for, is clamped to their number); 3 when one fails. A file
    // shorter than its tag gives 10 + end of file.
    int ReadExt(std::string_view path, const int& count, const int& mode, const int& expectedTag) override;
    int WriteExt(std::string_view path, const int& tag) override;
    int ReadAdjustData(std::string_view path, const int& count) override;
    int WriteAdjustData(std::string_view path) override;
    int GetElementNo(const int& index) const override;
    int GetOldIndex(const int& index) const override;
    // Numbers the records that are not deleted (excluded ones too) 0, 1, 2 ...
    // in list order; deleted records keep their numbers.
    void RenumberElements() override;
    int Set3dMark(const int& index, std::uint8_t value) override;
    std::uint8_t Get3dMark(const int& index) const override;
    int GetRecAttr(int index) const override;

    // --- for the kind managers ---

    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }
    int GetNextInpNo() const { return m_nNextInpNo; }
    const std::string& GetPath() const { return m_strPath; }
    CMoxUndoRedo* GetUndoRedo() const { return m_pUndoRedo; }
    // Records this manager's edits in another store (the document's); null
    // returns to the own store.
    void SetUndoRedo(CMoxUndoRedo* store);

protected:
    // Empty name, path and list, own undo store in use, next input number 0.
    // mgrClassName names the manager in the diagnostics; recordSize is the
    // size of the kind's plain record.
    CMoxInpDataMgr(const char* mgrClassName, std::size_t recordSize);

    // The record at the index, or null for a bad index.
    CMoxInpDataRec* RecordAt(int index);
    const CMoxInpDataRec* RecordAt(int index) const;
    // The deep copy behind the kind's Copy (see there).
    void CopyRecords(const CMoxInpDataMgr& src, bool shareUndo);
    // Appends the record, owned by this manager, with the undo item (kind,
    // index, 0) in the store in use. Returns the new index.
    int AppendRecord(std::unique_ptr<CMoxInpDataRec> rec);

    // A new cleared record of the kind.
    virtual std::unique_ptr<CMoxInpDataRec> NewRecord() const = 0;
    // A copy of a record of the kind, made by the kind's copy construction.
    virtual std::unique_ptr<CMoxInpDataRec> CloneRecord(const CMoxInpDataRec& rec) const = 0;
    // The plain record of a record of the kind (m_nRecordSize bytes).
    virtual void* RecordData(CMoxInpDataRec& rec) const = 0;

    int m_nKind;
    std::string m_strName;
    std::string m_strPath;
    std::vector<std::unique_ptr<CMoxInpDataRec>> m_Records;
    int m_nNextInpNo;
    CMoxUndoRedo* m_pUndoRedo;
    CMoxUndoRedo m_UndoRedo;

private:
    int SerializeEach(CArchive& ar, int count, int (CMoxInpDataRec::*fn)(CArchive&));

    const char* m_pszMgrClassName;
    std::size_t m_nRecordSize;
};

template <class C>
class TMoxInpDataMgr : public CMoxInpDataMgr {
public:
    using record_class = C;
    using record_type = typename C::record_type;

    // Empty name, path and list, own undo store in use, next input number 0.
    // The kind manager sets the kind number and the name.
    TMoxInpDataMgr() : CMoxInpDataMgr(C::kMgrClassName, sizeof(record_type)) {}
    // The same empty state, then Copy without sharing the undo store; the name
    // stays empty.
    TMoxInpDataMgr(const TMoxInpDataMgr& src) : TMoxInpDataMgr() { TMoxInpDataMgr::Copy(src, false); }
    TMoxInpDataMgr& operator=(const TMoxInpDataMgr&) = delete;
    ~TMoxInpDataMgr() override = default;

    static const CRuntimeClass* GetThisClass()
    {
        static constexpr CRuntimeClass rc{C::kMgrClassName, static_cast<int>(sizeof(TMoxInpDataMgr)), 0xFFFFu,
                                          nullptr, &CObject::GetThisClass};
        return &rc;
    }
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    // Deep copy: empties this manager (through the interface), takes the
    // source's kind number and path (not its name), copies every record with
    // the kind's copy construction (no 3D information), and clears the undo
    // store in use, which with shareUndo is the source's. Copying a manager
    // onto itself changes nothing.
    virtual TMoxInpDataMgr* Copy(const TMoxInpDataMgr& src, const bool& shareUndo)
    {
        CopyRecords(src, shareUndo);
        return this;
    }
    virtual TMoxInpDataMgr* Assign(const TMoxInpDataMgr& src) { return Copy(src, false); }

    // The record at the index, or null for a bad index.
    C* GetAt(int index) { return static_cast<C*>(RecordAt(index)); }
    const C* GetAt(int index) const { return static_cast<const C*>(RecordAt(index)); }
    // Appends a copy of the record (plain record, flags and element number,
    // by the kind's copy construction; no 3D information) owned by this
    // manager, with an undo item (kind, index, 0) in the store in use.
    // Returns the new index. The counter is not touched: each caller numbers
    // the new record as it needs (a new number from the counter, the number
    // of the record it replaces, or the copied one).
    int AddRecord(const C& rec) { return AppendRecord(std::make_unique<C>(rec)); }

protected:
    std::unique_ptr<CMoxInpDataRec> NewRecord() const override { return std::make_unique<C>(); }
    std::unique_ptr<CMoxInpDataRec> CloneRecord(const CMoxInpDataRec& rec) const override
    {
        return std::make_unique<C>(static_cast<const C&>(rec));
    }
    void* RecordData(CMoxInpDataRec& rec) const override { return &static_cast<C&>(rec).m_Data; }
};

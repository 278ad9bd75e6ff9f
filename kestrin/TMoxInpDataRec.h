// TMoxInpDataRec<T>: one plain input record T (a row of a kj_inp* data file)
// as an object the main program holds, edits, numbers, marks deleted, copies,
// dumps and shows in 3D. Only m_Data goes to the kind's data file; the
// attributes live while the job is open and the 3D element information goes
// to the job's 3D element cache.
//
// A record is live while neither m_bDelRec nor m_bExcluded is set. The record
// owns its CMox3dElementInfo: copying never shares it (a copy starts without),
// and replacing, clearing or destroying the record frees it.
#pragma once

#include "kestrin/IMox3dElement.h"
#include "mox/CMox3dElementInfo.h"
#include "platform/archive.h"
#include "platform/mfc_object.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <type_traits>

// The names of a kind class and of the manager instances over it, as the
// system prints them (explicit constants, never typeid):
//   kClassName "CKestrinFloor", kMgrClassName "TMoxInpDataMgr<class CKestrinFloor>",
//   kQorMgrClassName "TQorInpDataMgr<class CKestrinFloor>".
#define QOR_INP_KIND_NAMES(class_name)                                                   \
    static constexpr char kClassName[] = #class_name;                                   \
    static constexpr char kMgrClassName[] = "TMoxInpDataMgr<class " #class_name ">";    \
    static constexpr char kQorMgrClassName[] = "TQorInpDataMgr<class " #class_name ">";

namespace mox_inp {

// One cache item of a record: reserves the 32-bit length, stamps a
// non-negative index into the information, writes its body through the
// record's Write3dElementInfoData, then the length (0 without information).
// A null buffer only advances the position. False when the item does not fit
// before `size` or the body writer fails.
bool WriteElementItem(IMox3dElement& rec, CMox3dElementInfo* info, std::uint8_t* buf, std::uint32_t& pos,
                      std::uint32_t size, std::int32_t index);

// Reads one cache item into `info`. A length of 0 or less frees the
// information. Otherwise the body must lie within the length and within the
// buffer; it is read bounded by the length and the position resumes right
// after the item. False (the position unchanged) when the length word does
// not fit; false when the length passes the buffer or the body does not read.
bool ReadElementItem(CMox3dElementInfo*& info, const std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size);

}  // namespace mox_inp

template <class T>
class TMoxInpDataRec : public CObject, public IMox3dElement {
    static_assert(std::is_trivially_copyable_v<T>, "input records are plain byte layouts");

public:
    using record_type = T;

    // Cleared, exactly as after Clear.
    TMoxInpDataRec() { Reset(); }
    // Data and attributes of the source (owner included); no 3D information.
    TMoxInpDataRec(const TMoxInpDataRec& src) : CObject(), IMox3dElement() { CopyAttributes(src); }
    TMoxInpDataRec& operator=(const TMoxInpDataRec&) = delete;
    ~TMoxInpDataRec() override { delete m_p3dElementInfo; }

    // Copies m_Data and every attribute except the 3D information, which is
    // freed and left null. Copying a record onto itself changes nothing.
    virtual TMoxInpDataRec* Copy(const TMoxInpDataRec& src)
    {
        if (&src == this) return this;
        delete m_p3dElementInfo;
        CopyAttributes(src);
        return this;
    }
    virtual TMoxInpDataRec* Assign(const TMoxInpDataRec& src) { return Copy(src); }
    // All of m_Data zero, flags and m_nRecAttr 0, numbers -1, no owner; the
    // held 3D information is freed.
    virtual void Clear()
    {
        delete m_p3dElementInfo;
        Reset();
    }
    // Extension data through the archive in its direction: 0 on success, else
    // the kind's error code. The template transfers nothing.
    virtual int SerializeExt(CArchive&) { return 0; }
    // The kind's adjust block: 0 on success, 1 on a short read. The template
    // transfers nothing.
    virtual int SerializeAdjustData(CArchive&) { return 0; }
    virtual void ClearAdjustData() {}

    // --- IMox3dElement ---
    void Set3dElementInfo(CMox3dElementInfo* info) override
    {
        if (info == m_p3dElementInfo) return;
        delete m_p3dElementInfo;
        m_p3dElementInfo = info;
    }
    CMox3dElementInfo* Get3dElementInfo() const override { return m_p3dElementInfo; }
    bool Write3dElementInfoData(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size, int* solids, int* faces,
                                int* vertices, int* indices) override
    {
        if (m_p3dElementInfo == nullptr) return true;
        return m_p3dElementInfo->WriteBody(buf, pos, size, solids, faces, vertices, indices);
    }
    bool Read3dElementInfo(const std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size) override
    {
        return mox_inp::ReadElementItem(m_p3dElementInfo, buf, pos, size);
    }
    bool Write3dElementInfo(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size, std::int32_t index) override
    {
        return mox_inp::WriteElementItem(*this, m_p3dElementInfo, buf, pos, size, index);
    }
    void LogOut3dElementInfo(CMoxLogOut& log) override
    {
        if (m_p3dElementInfo != nullptr) m_p3dElementInfo->LogOut3dInfo(log);
    }
    bool GetDelRec() const override { return m_bDelRec != 0; }
    int GetElementNo() const override { return m_nInpNo; }
    void SetElementNo(const int& no) override { m_nInpNo = no; }
    // Numbers run 0 .. 2147483646; a counter at 2147483647 or more restarts
    // the numbering: this record gets 0 and the counter becomes 1.
    void AssignElementNo(int& counter) override
    {
        if (counter >= INT_MAX) {
            m_nInpNo = 0;
            counter = 1;
        } else {
            m_nInpNo = counter++;
        }
    }
    void SetOldIndex(const int& index) override { m_nOldIdx = index; }
    int GetOldIndex() const override { return m_nOldIdx; }

    bool IsLive() const { return m_bDelRec == 0 && m_bExcluded == 0; }

    T m_Data;
    std::uint8_t m_bDelRec;
    std::uint8_t m_bExcluded;
    std::uint8_t m_b3dMark;
    std::int32_t m_nRecAttr;
    std::int32_t m_nInpNo;
    std::int32_t m_nOldIdx;
    CMox3dElementInfo* m_p3dElementInfo;
    CObject* m_pOwnerMgr;  // the manager holding the record; not owned

private:
    void Reset()
    {
        std::memset(static_cast<void*>(&m_Data), 0, sizeof(T));
        m_bDelRec = 0;
        m_bExcluded = 0;
        m_b3dMark = 0;
        m_nRecAttr = 0;
        m_nInpNo = -1;
        m_nOldIdx = -1;
        m_p3dElementInfo = nullptr;
        m_pOwnerMgr = nullptr;
    }
    void CopyAttributes(const TMoxInpDataRec& src)
    {
        std::memcpy(static_cast<void*>(&m_Data), static_cast<const void*>(&src.m_Data), sizeof(T));
        m_bDelRec = src.m_bDelRec;
        m_bExcluded = src.m_bExcluded;
        m_b3dMark = src.m_b3dMark;
        m_nRecAttr = src.m_nRecAttr;
        m_nInpNo = src.m_nInpNo;
        m_nOldIdx = src.m_nOldIdx;
        m_p3dElementInfo = nullptr;
        m_pOwnerMgr = src.m_pOwnerMgr;
    }
};

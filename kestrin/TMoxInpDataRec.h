// TMoxInpDataRec<T>: one plain input record T (a row of a kj_inp* data file)
// as an object the main program holds, edits, numbers, marks deleted, copies,
// dumps and shows in 3D. Only m_Data goes to the kind's data file; the
// attributes live while the job is open and the 3D element information goes
// to the job's 3D element cache.
//
// A record is live while neither m_bDelRec nor m_bExcluded is set. The record
// owns its CMox3dElementInfo: copying never shares it (a copy starts without),
// and replacing, clearing or destroying the record frees it.
//
// Everything but the plain record lives in the non-template base
// CMoxInpDataRec (MoxInpDataRec.cpp), so that each kind adds only the bytes of
// its record to the build.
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

// CMoxInpDataRec: what every input record holds and does whatever its plain
// record type: the attributes, the owned 3D element information and the
// IMox3dElement operations. Compiled once; TMoxInpDataRec<T> adds the plain
// record. The managers reach the records of any kind through this class.
class CMoxInpDataRec : public CObject, public IMox3dElement {
public:
    CMoxInpDataRec& operator=(const CMoxInpDataRec&) = delete;
    ~CMoxInpDataRec() override;

    // Extension data through the archive in its direction: 0 on success, else
    // the kind's error code. The template transfers nothing.
    virtual int SerializeExt(CArchive&);
    // The kind's adjust block: 0 on success, 1 on a short read. The template
    // transfers nothing.
    virtual int SerializeAdjustData(CArchive&);
    virtual void ClearAdjustData();

    // --- IMox3dElement ---
    void Set3dElementInfo(CMox3dElementInfo* info) override;
    CMox3dElementInfo* Get3dElementInfo() const override;
    bool Write3dElementInfoData(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size, int* solids, int* faces,
                                int* vertices, int* indices) override;
    bool Read3dElementInfo(const std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size) override;
    bool Write3dElementInfo(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size, std::int32_t index) override;
    void LogOut3dElementInfo(CMoxLogOut& log) override;
    bool GetDelRec() const override;
    int GetElementNo() const override;
    void SetElementNo(const int& no) override;
    // Numbers run 0 .. 2147483646; a counter at 2147483647 or more restarts
    // the numbering: this record gets 0 and the counter becomes 1.
    void AssignElementNo(int& counter) override;
    void SetOldIndex(const int& index) override;
    int GetOldIndex() const override;

    bool IsLive() const { return m_bDelRec == 0 && m_bExcluded == 0; }

    std::uint8_t m_bDelRec;
    std::uint8_t m_bExcluded;
    std::uint8_t m_b3dMark;
    std::int32_t m_nRecAttr;
    std::int32_t m_nInpNo;
    std::int32_t m_nOldIdx;
    CMox3dElementInfo* m_p3dElementInfo;
    CObject* m_pOwnerMgr;  // the manager holding the record; not owned

protected:
    // Cleared attributes: flags and m_nRecAttr 0, numbers -1, no information,
    // no owner.
    CMoxInpDataRec();
    // The source's attributes (owner included); no 3D information.
    CMoxInpDataRec(const CMoxInpDataRec& src);

    // Frees the held information, then clears the attributes.
    void ClearAttributes();
    // Frees the held information, then takes the source's attributes.
    void CopyAttributes(const CMoxInpDataRec& src);

private:
    void ResetAttributes();
    void TakeAttributes(const CMoxInpDataRec& src);
};

template <class T>
class TMoxInpDataRec : public CMoxInpDataRec {
    static_assert(std::is_trivially_copyable_v<T>, "input records are plain byte layouts");

public:
    using record_type = T;

    // Cleared, exactly as after Clear.
    TMoxInpDataRec() { std::memset(static_cast<void*>(&m_Data), 0, sizeof(T)); }
    // Data and attributes of the source (owner included); no 3D information.
    TMoxInpDataRec(const TMoxInpDataRec& src) : CMoxInpDataRec(src)
    {
        std::memcpy(static_cast<void*>(&m_Data), static_cast<const void*>(&src.m_Data), sizeof(T));
    }
    TMoxInpDataRec& operator=(const TMoxInpDataRec&) = delete;
    ~TMoxInpDataRec() override = default;

    // Copies m_Data and every attribute except the 3D information, which is
    // freed and left null. Copying a record onto itself changes nothing.
    virtual TMoxInpDataRec* Copy(const TMoxInpDataRec& src)
    {
        if (&src == this) return this;
        CopyAttributes(src);
        std::memcpy(static_cast<void*>(&m_Data), static_cast<const void*>(&src.m_Data), sizeof(T));
        return this;
    }
    virtual TMoxInpDataRec* Assign(const TMoxInpDataRec& src) { return Copy(src); }
    // All of m_Data zero, flags and m_nRecAttr 0, numbers -1, no owner; the
    // held 3D information is freed.
    virtual void Clear()
    {
        ClearAttributes();
        std::memset(static_cast<void*>(&m_Data), 0, sizeof(T));
    }

    T m_Data;
};

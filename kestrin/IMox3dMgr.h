// IMox3dMgr: the interface through which the member manager and the
// placement document reach every input manager alike: kind and file numbers,
// counting, record flags, the data file and its two companion files, input
// numbers and each record's 3D element information.
//
// File operations return 0 done, 1 file missing (reading), 2 extension tag
// differs (ReadExt mode 1), 3 a record's serialiser failed, or 10 + the
// class library's file-error cause (0 to 14) when the file cannot be opened
// or written.
//
// Indices are record positions (deleted and excluded records keep theirs);
// an index below 0 or not below GetCount is bad and gets each operation's
// neutral answer.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class CMox3dElementInfo;
class CMoxLogOut;

class IMox3dMgr {
public:
    virtual int GetDataKind() const = 0;
    // File numbers of the kind (-1: the kind has no such file).
    virtual int GetFileNoAlt() const = 0;     // data file in the file-name table
    virtual int GetSubFileNoAlt() const = 0;  // adjust-data file
    virtual int GetFileNo() const = 0;        // data file's management entry (file number - 100)
    virtual int GetSubFileNo() const = 0;     // adjust-data file's management entry
    virtual int GetExtFileNo() const = 0;     // tag heading the extension file
    virtual const char* GetName() const = 0;
    virtual int GetCount() const = 0;       // every record
    virtual int GetValidCount() const = 0;  // live records

    virtual void Clear3dElementInfo() = 0;
    // Hands the object to the record (which frees its previous one); false
    // for a bad index, and the caller keeps the object.
    virtual bool Set3dElementInfo(int index, CMox3dElementInfo* info) = 0;
    virtual CMox3dElementInfo* Get3dElementInfo(int index) const = 0;
    // The bare bodies of the live records that have one; the number written
    // or -1. Counters may be null.
    virtual int Write3dElementInfoData(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size, int* solids,
                                       int* faces, int* vertices, int* indices) = 0;
    virtual bool Read3dElementInfo(const std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size) = 0;
    virtual bool Read3dElementInfo(std::string_view path, std::uint32_t* fileSize) = 0;
    virtual bool Write3dElementInfo(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size) = 0;
    virtual bool Write3dElementInfo(std::string_view path) = 0;
    virtual bool Get3dElementInfoSize(std::uint32_t& size) = 0;
    virtual void LogOut(CMoxLogOut& log) = 0;
    virtual void LogOut3dElementInfo(CMoxLogOut& log) = 0;

    virtual bool IsDeleted(const int& index) const = 0;
    virtual bool IsExcluded(const int& index) const = 0;
    virtual void RemoveAll() = 0;
    virtual void MarkDeleted(const std::vector<int>* indices, const bool& inList) = 0;
    virtual std::vector<int> GetLiveIndices() const = 0;
    virtual int Load(std::string_view path, const int& count, const bool& clearFirst) = 0;
    virtual int Save(std::string_view path, const bool& clearUndo, const bool& packFirst) = 0;
    virtual void PackDeleted() = 0;
    virtual int ReadExt(std::string_view path, const int& count, const int& mode, const int& expectedTag) = 0;
    virtual int WriteExt(std::string_view path, const int& tag) = 0;
    virtual int ReadAdjustData(std::string_view path, const int& count) = 0;
    virtual int WriteAdjustData(std::string_view path) = 0;
    virtual int GetElementNo(const int& index) const = 0;
    virtual int GetOldIndex(const int& index) const = 0;
    virtual void RenumberElements() = 0;
    virtual int Set3dMark(const int& index, std::uint8_t value) = 0;
    virtual std::uint8_t Get3dMark(const int& index) const = 0;
    virtual int GetRecAttr(int index) const = 0;

protected:
    IMox3dMgr() = default;
    IMox3dMgr(const IMox3dMgr&) = default;
    IMox3dMgr& operator=(const IMox3dMgr&) = default;
    ~IMox3dMgr() = default;
};

// IMox3dElement: the view of one input record that the record managers, the
// member manager and the 3D-information build use for every kind alike:
// its 3D element information, its deleted state and its numbers.
#pragma once

#include <cstdint>

class CMox3dElementInfo;
class CMoxLogOut;

class IMox3dElement {
public:
    // Deletes the held information (unless it is the same object) and takes
    // ownership of the given one; null frees it.
    virtual void Set3dElementInfo(CMox3dElementInfo* info) = 0;
    // The held information or null; ownership stays with the record.
    virtual CMox3dElementInfo* Get3dElementInfo() const = 0;
    // Writes the bare element body (no length word); true without information.
    virtual bool Write3dElementInfoData(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size, int* solids,
                                        int* faces, int* vertices, int* indices) = 0;
    // Reads one cache item: a 32-bit length, then that many body bytes.
    virtual bool Read3dElementInfo(const std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size) = 0;
    // Writes one cache item; a null buffer only advances the position.
    virtual bool Write3dElementInfo(std::uint8_t* buf, std::uint32_t& pos, std::uint32_t size,
                                    std::int32_t index) = 0;
    virtual void LogOut(CMoxLogOut& log) = 0;
    virtual void LogOut3dElementInfo(CMoxLogOut& log) = 0;
    virtual bool GetDelRec() const = 0;
    virtual int GetElementNo() const = 0;
    virtual void SetElementNo(const int& no) = 0;
    // Takes the next input number from the caller's running counter.
    virtual void AssignElementNo(int& counter) = 0;
    virtual void SetOldIndex(const int& index) = 0;
    virtual int GetOldIndex() const = 0;

protected:
    IMox3dElement() = default;
    IMox3dElement(const IMox3dElement&) = default;
    IMox3dElement& operator=(const IMox3dElement&) = default;
    ~IMox3dElement() = default;
};

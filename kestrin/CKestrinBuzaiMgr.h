// The member manager: the one object through which commands, views and
// documents reach the input managers of a job. This holds what the key-plan
// file I/O and the 3D element cache use of it: the kind map of the input
// managers (ascending kind), the key-plan managers, and the 3D state that the
// cache header carries.
//
// 3D element cache (job data file 613), little-endian int32:
//   0  version 3 | 4 number of sections | 8 3D-valid flag | 12 3D mode | 16 48 zero bytes
//   64 sections in ascending kind: the kind number, then the manager part
//      (per live record a length L and L body bytes)
#pragma once

#include "kestrin/IMox3dMgr.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

class CKestrinKanriMgr;
class CQorRyouikiMgr;
class CKestrinTouriMgr;
class CKestrinKaiMgr;
class CKestrinSettenMgr;
class CKestrinYmenMgr;
class CKestrinLineMgr;

class CKestrinBuzaiMgr {
public:
    static constexpr std::int32_t k3dCacheVersion = 3;
    static constexpr std::uint32_t k3dCacheHeaderSize = 64;

    CKestrinBuzaiMgr() = default;
    virtual ~CKestrinBuzaiMgr() = default;
    CKestrinBuzaiMgr(const CKestrinBuzaiMgr&) = delete;
    CKestrinBuzaiMgr& operator=(const CKestrinBuzaiMgr&) = delete;

    // Enters a manager under its kind number (replacing one of that kind);
    // the manager is borrowed. Null is ignored.
    void AddManager(IMox3dMgr* mgr);
    // The manager of a kind, or null; the lookup adds nothing.
    IMox3dMgr* GetManager(int kind) const;
    // Every manager in ascending kind.
    void GetManagers(std::vector<IMox3dMgr*>& out) const;
    // The sum of GetCount over the managers.
    int GetTotalRecordCount() const;

    // The key-plan managers (borrowed; any may be null).
    void SetKPlanManagers(CKestrinKanriMgr* kanri, CQorRyouikiMgr* ryouiki, CKestrinTouriMgr* touri,
                          CKestrinKaiMgr* kai, CKestrinSettenMgr* setten, CKestrinYmenMgr* ymen,
                          CKestrinLineMgr* line);
    CKestrinKanriMgr* GetKanriMgr() const { return m_pKanriMgr; }
    CQorRyouikiMgr* GetRyouikiMgr() const { return m_pRyouikiMgr; }
    CKestrinTouriMgr* GetTouriMgr() const { return m_pTouriMgr; }
    CKestrinKaiMgr* GetKaiMgr() const { return m_pKaiMgr; }
    CKestrinSettenMgr* GetSettenMgr() const { return m_pSettenMgr; }
    CKestrinYmenMgr* GetYmenMgr() const { return m_pYmenMgr; }
    CKestrinLineMgr* GetLineMgr() const { return m_pLineMgr; }

    // The 3D state: the flag is stored as 0 or 1.
    void Set3dInfoState(bool valid, int mode);
    int Get3dValidFlag() const { return m_n3dValid; }
    int Get3dMode() const { return m_n3dMode; }

    // Writes the cache file whole (through a temporary file). On any failure
    // the file is removed, since a cache that does not match the saved input
    // files must not be read, and the result is false.
    bool Write3dElementInfo(std::string_view path);
    // Reads the cache file into the managers. A missing or empty file, a
    // version above 3, a section count the file cannot hold, a kind that the
    // map does not hold or a failing manager give false. With headerOnly no
    // section is read and the valid flag becomes 0; the mode is always taken
    // from the header. On success the file size goes to fileSize (0 otherwise).
    bool Read3dElementInfo(std::string_view path, std::uint32_t* fileSize, bool headerOnly);
    // The image for the 3D viewer: a 64-byte header (64, the element count,
    // the solid, face, vertex and index counts, 40 zero bytes) and the bare
    // bodies of every manager's live records that have one. False when the
    // memory is too small (the header is then not written).
    bool Copy3dElementInfo(std::uint8_t* memory, std::uint32_t size);

private:
    std::map<int, IMox3dMgr*> m_mapMgr;
    CKestrinKanriMgr* m_pKanriMgr = nullptr;
    CQorRyouikiMgr* m_pRyouikiMgr = nullptr;
    CKestrinTouriMgr* m_pTouriMgr = nullptr;
    CKestrinKaiMgr* m_pKaiMgr = nullptr;
    CKestrinSettenMgr* m_pSettenMgr = nullptr;
    CKestrinYmenMgr* m_pYmenMgr = nullptr;
    CKestrinLineMgr* m_pLineMgr = nullptr;
    int m_n3dValid = 0;
    int m_n3dMode = 0;
};

// List renaming between the main program and the list programs, through
// ListName.ini in the job's data folder:
//  1. before the list launcher starts, Prepare writes one line "key=key" per
//     entry of the column (plain steel entries only), beam and brace lists,
//     in sections named by the list-type keys, keys ascending;
//  2. the list programs replace the right-hand side of a line with the
//     entry's new key when they rename the entry;
//  3. when the launcher reports changed lists, Apply reads the file back,
//     loads the lists and carries every old -> new pair into the placed
//     columns, beams and braces, reading and rewriting the placement input
//     files itself when no placement document is open.
//
// Keys are "%d-%s-%s-%s" (kind, floor-from, floor-to, name); the name is
// everything after the third '-', so names holding '-' survive. Values are
// read as every INI of the system is read (quotes stripped, "//" cuts).
// The rewritten placement files replace the old ones only when all of them
// were written: a failure leaves every file as it was.
#pragma once

#include "kestrin/KestrinInpMgrs.h"

#include <map>
#include <string>
#include <string_view>

class CQorFileName;
class CKestrinKanriMgr;
class CQorListColmMgr;
class CQorListBeamMgr;
class CQorListBraceMgr;

class CQorListNameIni {
public:
    static constexpr int kListTypes = 19;
    static constexpr const char* kFileName = "ListName.ini";
    // The list-type keys, by list kind (0 columns, 1 beams, 2 braces, ...).
    static const char* ListTypeKey(int kind);

    // The objects worked on (not owned; the management holder and any
    // placement manager may be null).
    void SetManagers(const CQorFileName* names, CKestrinKanriMgr* kanri, CQorListColmMgr* colmList,
                     CQorListBeamMgr* beamList, CQorListBraceMgr* braceList, CKestrinColmMgr* colms,
                     CKestrinBeamMgr* beams, CKestrinBraceMgr* floorBraces, CKestrinBraceMgr* wallBraces,
                     CKestrinTouriMgr* gridLines, CKestrinKaiMgr* storeys);

    // Reads the column, beam and brace lists from the data folder (counts
    // from the management table when there is one); the failing file is
    // appended to the error text. True when all three were read.
    bool LoadLists(int braceMode, std::string_view folder, std::string* error);
    // Writes the map's sections (deleteFirst: the file is made anew).
    bool WriteIni(std::string_view folder, bool deleteFirst);
    // Replaces the map by the file's sections; false when there is no file.
    bool ReadIni(std::string_view folder);
    bool Prepare(bool load, int braceMode, std::string_view folder, std::string* error);
    bool Rename(bool& changed);
    bool Apply(bool placementFiles, int braceMode, std::string_view folder, bool& changed, std::string* error);

    // Old key -> new key, by list kind.
    std::map<int, std::map<std::string, std::string>> m_Map;

private:
    std::string PathOf(std::string_view folder, int fileNo) const;
    int CountOf(int fileNo) const;
    bool WritePlacementFiles(std::string_view folder, std::string* error);

    const CQorFileName* m_pNames = nullptr;
    CKestrinKanriMgr* m_pKanri = nullptr;
    CQorListColmMgr* m_pColmList = nullptr;
    CQorListBeamMgr* m_pBeamList = nullptr;
    CQorListBraceMgr* m_pBraceList = nullptr;
    CKestrinColmMgr* m_pColms = nullptr;
    CKestrinBeamMgr* m_pBeams = nullptr;
    CKestrinBraceMgr* m_pFloorBraces = nullptr;
    CKestrinBraceMgr* m_pWallBraces = nullptr;
    CKestrinTouriMgr* m_pGridLines = nullptr;
    CKestrinKaiMgr* m_pStoreys = nullptr;
};

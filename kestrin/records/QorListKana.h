// The master folder's fitting list (master file 24, kj_kanalist, 908-byte
// T_kj_kanalist entries) and definition-member list (master file 23,
// kj_useritem, 148-byte T_kj_useritem entries). An entry is known by its
// three names; the main program never changes entries. The fitting list
// also gives the three-level choice tree of group, series and product
// number, and the paths of an entry's figure and part files.
#pragma once

#include "inc/records/T_kj_kanalist.h"
#include "inc/records/T_kj_useritem.h"
#include "kestrin/records/QorFile.h"
#include "kestrin/records/QorList.h"

#include <string>
#include <string_view>
#include <vector>

using CQorListKana = T_kj_kanalist;
using CQorListTeigi = T_kj_useritem;

// The choice tree: groups of series of items, in order of first appearance.
struct QorKanaItem {
    std::string strHinban;
    int nIndex = -1;
};
struct QorKanaSeries {
    std::string strName;
    std::vector<QorKanaItem> items;
};
struct QorKanaGroup {
    std::string strName;
    std::vector<QorKanaSeries> series;
};

// The fitting file-name rule: kind 3 "%s_%s_%s.vtm", 4 "%s_%s_%s", 5
// "%s_%s_%s.w4j" (taken from the fallback folder when missing in the folder
// and a fallback is given), other kinds "%s_%s_%s_%d.cad"; joined to the folder.
std::string MakeKanaFileName(int kind, std::string_view group, std::string_view series, std::string_view hinban,
                             std::string_view folder, std::string_view fallback = {});

class CQorListKanaMgr : public TQorFile<CQorListKana> {
public:
    CQorListKanaMgr();
    // Copies the entry: 0, or -1 (destination untouched) for a bad index.
    int GetRecord(const int& index, CQorListKana& out) const;
    int FindByNames(std::string_view group, std::string_view series, std::string_view hinban) const;
    // The three names: 0, or -1 (untouched) for a bad index.
    int GetNames(const int& index, std::string& group, std::string& series, std::string& hinban) const;
    // The path of the entry's figure file of a kind; empty for a bad index.
    std::string GetFigurePath(int kind, const int& index, std::string_view folder) const;
    // The entry's part file: ".vtm" in the folder, else in the second one.
    std::string GetPartFilePath(const int& index, std::string_view folder, std::string_view folder2) const;
    // Rebuilds the tree; the number of groups.
    int BuildTree(std::vector<QorKanaGroup>& tree) const;

    std::string m_strStandard;
    CQorListChoices m_Options;
};

class CQorListTeigiMgr : public TQorFile<CQorListTeigi> {
public:
    int GetRecord(const int& index, CQorListTeigi& out) const;

    std::string m_strText;
    CQorListChoices m_Options;
};

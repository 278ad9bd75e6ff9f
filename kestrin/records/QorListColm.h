// The column list, input file 125 (kj_hashiralist) followed in memory by
// file 138 (kj_hashiralistSRC): CQorListColmMgr holds its 560-byte
// T_kj_hashiralist entries. The joint list, files 128 and 140
// (kj_tugitelist), is held whole by CQorListJointMgr.
//
// The column-list key is (coltype, floor-from, floor-to, name). Entries with
// the composite letter 'C', 'R' or 'D' (kinds 1, 2, 3) are composite
// columns; kind 0 is a plain steel column. Every query checks its index
// against both bounds and answers an invalid one with the neutral value
// named at the query.
#pragma once

#include "inc/records/T_kj_hashiralist.h"
#include "inc/records/T_kj_tugitelist.h"
#include "kestrin/records/QorFile.h"
#include "kestrin/records/QorList.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

using CQorListColm = T_kj_hashiralist;
using CQorListJoint = T_kj_tugitelist;

class CQorListColmMgr : public TQorFile<CQorListColm> {
public:
    CQorListColmMgr();

    // Reads the first file (clear first), then appends the second: the first
    // non-zero result of Read, else the second's. The second file is not
    // read when the first fails.
    int ReadWithSrc(std::string_view path, std::string_view pathSrc, const int& count, const int& countSrc);

    // Code -> text of option table 1 (2): 0 and the text, 1 and empty.
    int GetOptionText(int code, std::string& text) const;
    int GetOptionText2(int code, std::string& text) const;

    int GetType(const int& index) const;     // coltype; -1
    int GetSrcKind(const int& index) const;  // 1, 2, 3 for 'C', 'R', 'D', else 0; -1
    int GetSteelCode(const int& index) const;  // -1
    std::string GetHeadName(const int& index) const;
    std::string GetBaseName(const int& index) const;
    std::string GetText402(const int& index) const;
    std::string GetName(const int& index) const;
    // Type 2: the two stud values and true; else 0, 0 and false.
    bool GetStudValues(const int& index, int& a, int& b) const;
    // Type 1: 1; type 2: the stud kind; else 0.
    int GetStudKind(const int& index) const;
    int GetListValue(const int& index) const;  // -1
    // Steel code and sizes of section 1, raw and in mm: 0, or 1 when invalid.
    int GetSectionRaw(const int& index, int& code, std::int16_t sizes[4]) const;
    int GetSection(const int& index, int& code, double sizes[4]) const;
    bool IsSrcC(const int& index) const;
    // Type 4: the RC value (offset 94, resp. 390) in mm; else 0.
    double GetRcValue(const int& index) const;
    double GetRcValue2(const int& index) const;
    bool GetRecord(const int& index, CQorListColm& out) const;
    int FindByKey(int type, std::string_view from, std::string_view to, std::string_view name) const;
    int FindByKeySrc(int type, std::string_view from, std::string_view to, std::string_view name, bool& isC) const;
    bool GetListKey(const int& index, int& type, std::string& from, std::string& to, std::string& name) const;
    // The steel codes and sizes of sections 1-3, the core length in mm and the
    // 16 composite bytes of a composite entry: 3 when sections 2 and 3 both
    // have a steel code, 1 only 2, 2 only 3, else 0; -1 when invalid or not
    // composite.
    int GetSrcSections(const int& index, int codes[3], std::int16_t sizes[3][4], double& length,
                       std::uint8_t data[16]) const;
    // One pair key -> key per entry whose GetSrcKind equals the filter.
    int MakeKeyMap(int filter, std::map<std::string, std::string>& map) const;
    bool SetName(const int& index, std::string_view name);

    std::array<CQorListChoices, 7> m_Options;
};

class CQorListJointMgr : public TQorFile<CQorListJoint> {};

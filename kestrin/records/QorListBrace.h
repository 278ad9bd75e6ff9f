// The brace list, input file 129 (kj_bracelist): CQorListBraceMgr holds its
// 520-byte T_kj_bracelist entries and answers the main program's queries:
// an entry's name, kind and section, the bolt-group and connection sizes of
// its ends, and the key map of list renaming. Brace-list entries have no
// storey range: their key is (kind, "", "", name).
//
// Rows of a connection: a rows code r of 0 counts as 1, r of 10 or more
// stands for r / 10 rows, a smaller r for r rows (R). The spaces along a row
// (S) are (n / R) * 2, less 1 when R divides n, when r (0 read as 1) is below
// 1 or above 5; otherwise n / R - 1 (n the bolt count).
//
// Every query checks its index against both bounds; an invalid one gives
// the neutral value named at the query.
#pragma once

#include "inc/records/T_kj_bracelist.h"
#include "kestrin/records/QorFile.h"
#include "kestrin/records/QorList.h"

#include <cstdint>
#include <map>
#include <string>

using CQorListBrace = T_kj_bracelist;

// The shape class of a steel code, as the master data registers it.
class IQorShapeClass {
public:
    virtual ~IQorShapeClass() = default;
    virtual int ShapeClass(int steelCode) const = 0;
};

// The bolt layout of one end of a brace (GetConnectionLayout).
struct QorBraceConnection {
    int rows = 0;         // rows code of the first end
    int count = 0;        // bolt count n
    int value22 = 0;      // the short at 22
    int rows2 = 0;        // rows code of the second end
    int count2 = 0;       // bolt count of the second end
    std::uint8_t hole[8] = {};  // the 8 bytes at 36
    double p = 0.0, e = 0.0, d1 = 0.0, d2 = 0.0, d3 = 0.0;
    double gauge[2][2] = {};    // (tenths / 10, value) twice
};

class CQorListBraceMgr : public TQorFile<CQorListBrace> {
public:
    // Fills the first option table with the brace kinds 1 to 8.
    CQorListBraceMgr();

    // The brace-list mode; the further option tables of the mode belong to
    // the brace-list program.
    void SetMode(int mode) { m_nMode = mode; }
    int GetMode() const { return m_nMode; }

    // 3 for shape classes 1, 2, 4, 7-11, 14, 29, 42; 2 for 5, 6; 1 for 26-28;
    // else 0. Without master data the code is taken as its class.
    static int GetShapeGroup(int steelCode, const IQorShapeClass* master = nullptr);
    // 1 for kinds 5 and 6, 2 for 7 and 8, else 0; -1 when invalid.
    int GetTypeGroup(const int& index) const;
    static int GetTypeGroupOf(int kind);
    int GetType(const int& index) const;
    std::string GetName(const int& index) const;
    bool GetNameAndType(const int& index, std::string& name, int& kind) const;
    // The second name: 0, or 1 (text untouched) when invalid.
    int GetText90(const int& index, std::string& text) const;
    int GetOptionText(int code, std::string& text) const;
    bool GetRecord(const int& index, CQorListBrace& out) const;
    // The first entry of a kind (0 any) with the name; with a common
    // settings whose list-search setting is 1 a second pass takes any
    // kind. -1 when none.
    int FindName(int kind, std::string_view name, const CQorComSpec* comspec) const;
    int GetSteelCode(const int& index) const;  // -1 when invalid
    // Steel code and the four sizes in mm: 0, or 1 when invalid.
    int GetSection(const int& index, int& code, double sizes[4]) const;
    int GetValueAt22(const int& index) const;  // -1 when invalid
    int GetValueAt98(const int& index) const;  // -1 when invalid
    bool GetValueAt20(const int& index, double& value) const;
    bool GetPitchAndEdge(const int& index, int& pitch, int& edge) const;
    // (short 54 / 10, short 56) and (short 58 / 10, short 60); the rows code
    // at 100, or -1 when invalid.
    int GetGaugeValues(const int& index, double g[2][2]) const;
    bool GetType4Values(const int& index, int& a, int& b) const;
    // Kind 8: 2 and the short at 12 in mm (GetKneeValueOf: unscaled); other
    // kinds leave the outputs. 0, or 1 when invalid.
    int GetKneeValue(const int& index, int& code, double& value) const;
    static void GetKneeValueOf(const CQorListBrace& r, int& code, double& value);
    // Width, length, margin and last value of the bolt group of end a.
    int GetBoltGroupSize(const int& index, int end, double& width, double& length, double& margin,
                         double& last) const;
    static void GetBoltGroupSizeOf(const CQorListBrace& r, int end, double& width, double& length, double& margin,
                                   double& last);
    // e, margin, gauge, p and last of end `flag`.
    static void GetBoltGroupMargin(const CQorListBrace& r, int flag, double& e, double& margin, double& gauge,
                                   double& p, double& last);
    // The thickness that connects (integer tenths cut to mm); -1 when invalid.
    double GetConnectThickness(const int& index, const IQorShapeClass* master, int flag) const;
    bool GetConnectionLayout(const int& index, QorBraceConnection& out) const;

    // Record rules of one entry (1, -1 or false when invalid).
    int GetSection2(const int& index, int& code, double sizes[4]) const;          // member 2; 0
    int GetRecordValues4(const int& index, double values[4]) const;              // value at 44, -1
    int GetRecordPoint(const int& index, double sizes[6], double point[3]) const;  // form code, -1
    int GetRecordInts(const int& index, int& a, int& b) const;                    // value at 102, -1
    // Joint of a type-3 entry: 0 with the values and the joint name, else 1
    // (outputs 0 and empty).
    int GetRecordTexts(const int& index, int& value, int& value2, std::string& name) const;

    // One pair key -> key per entry (kind, "", "", name); the map size.
    int MakeKeyMap(std::map<std::string, std::string>& map) const;
    bool SetName(const int& index, std::string_view name);

    CQorListChoices m_Options[1];

    // R and S of a rows code r and bolt count n.
    static int Rows(int r);
    static int Spaces(int r, int n);

private:
    int m_nMode = 0;
};

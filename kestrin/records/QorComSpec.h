// The common spec file kj_comspec.dat (input file 124): one 4416-byte
// T_kj_comspec record of job-wide rules, read by the main program only.
// Every accessor reads the first record; on an empty table the accessors
// answer neutral values (0, empty outputs) instead of reading.
#pragma once

#include "inc/records/T_kj_comspec.h"
#include "kestrin/records/QorFile.h"

#include <array>

class CQorComSpec : public TQorFile<T_kj_comspec> {
public:
    // Count and kind of a member kind's settings: k -1 and 0 give a count
    // and -1; other kinds a count (4 when the result is 0) and a result.
    int GetCountByKind(int kind, int& count) const;
    // The value that the common-spec entry table selects for a member
    // kind, part code and section type, or the fixed value the table gives
    // for some combinations (those need no record); -1 when the table lists
    // none, or on an empty table.
    int LookupValue(int kind, int part, int section) const;
    // A length rule by member kind: mode and length (mm) out; a rule number.
    int GetLengthByKind(int kind, int& mode, double& length, int flag) const;
    // Code 10 and four lengths in mm.
    void GetFourLengths(int& code, std::array<double, 4>& lengths) const;
    // Side switch and the side's length (mm) for kinds 9, 11 and 42.
    void GetSideLength(int kind, int side, int& sw, double& length) const;
    // A stored value by selector, unconverted.
    double GetLengthBySelector(int selector) const;
    int GetEndValue(int a, int b) const;
    // The smallest of three lengths, a later one winning within 0.1.
    double GetSmallestOfThree() const;
    // Value i (0 to 2) of a table in tenths, in mm; 0 for other indexes.
    double GetTenthsByIndex(int i) const;
    int GetSwitchValue(bool flag) const;

    // Layout queries of a member end: a layout code K, up to six dimensions
    // D in tenths of a millimetre and lengths in millimetres, chosen among
    // the record's field groups by the member code, the side, the mode and
    // the caller's switches. On an empty table every output is 0.
    void QueryLayout(int side, int code, int& K, std::array<int, 6>& D, int& R, double& Z, double& L1,
                     double& L2, double& L3, double& L4, double& L5, int forced, int mode) const;
    int QueryLayoutFixed(int side, int code, int kind, int& K, std::array<int, 6>& D, double& length,
                         double& Z, double& L1, double& L2, double& L3, double& L4, double& L5, int& R,
                         std::array<double, 3>& point, std::array<int, 3>& B, int forced) const;
    void QueryEndLayout(int p, int q, int r, int& K, std::array<int, 6>& D, double& Lw, double& Z, double& Lo,
                        double& Lp, double& Lq, double& La, double& Lt, double& Lb, int& C, int forced,
                        int mode, int count) const;

private:
    const T_kj_comspec* First() const { return RecordAt(0); }
};

// The common settings file kj_comspec.dat (input file 124): one 4416-byte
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

    // Layout queries of a purlin or girt cleat or piece at a member end: a
    // layout code, up to six dimensions in tenths of a millimetre and
    // lengths in millimetres, chosen among the record's cleat and piece
    // families by the member code, the side, the mode and the caller's
    // switches. On an empty table every output is 0.

    // Result of QueryLayout (the letters are those of the query's rules).
    struct Layout {
        int code = 0;               // K: 8, 15, or 40 for a flat-plate layout
        std::array<int, 6> dims{};  // D: sizes, tenths; entries a rule does not set keep their value
        int set = 0;                // R: the set taken, 0 first, 1 second
        double z = 0.0;             // Z: always 0
        double pos = 0.0;           // L1: bolt position
        double pitch = 0.0;         // L2: bolt pitch
        double extent = 0.0;        // L3: 60 plus the governing size
        double hasi = 0.0;          // L4: end distance
        double heri = 0.0;          // L5: edge distance
    };
    // The piece layout for a side (0 or 1), a member code, a forced set
    // choice (1 or 2 force the first or second set, 0 none) and a mode (1:
    // the lip-cleat values).
    void QueryLayout(int side, int code, int forced, int mode, Layout& out) const;

    // Result of QueryLayoutFixed: the piece layout with the lip filler.
    struct FixedLayout {
        Layout layout;
        double length = 0.0;                // the lip length, single precision
        std::array<double, 3> point{};      // the filler widths and lip allowance, mm
        std::array<int, 3> filler{};        // B: filler sizes
    };
    // The piece layout of a lip filler of a kind (3: the type-4 sizes); the
    // result is D[2] + B[2].
    int QueryLayoutFixed(int side, int code, int kind, int forced, FixedLayout& out) const;

    // Result of QueryEndLayout.
    struct EndLayout {
        int code = 0;               // K: 8, 15, or 40 for a flat-plate layout
        std::array<int, 6> dims{};  // D: sizes, tenths; entries a rule does not set keep their value
        double width = 0.0;         // Lw: overall width
        double z = 0.0;             // Z: always 0
        double pitch = 0.0;         // Lo: bolt pitch
        double pitch2 = 0.0;        // Lp: pitch between the bolt groups of a pair
        double extent = 0.0;        // Lq: 30 plus the governing size
        double hasi = 0.0;          // La: end distance
        double heri = 0.0;          // Lt: edge distance
        double clear = 0.0;         // Lb: gap between the bolt groups, mm as stored
        int set = 0;                // C: the set taken, 0 first, otherwise the second
    };
    // The cleat layout at a member end: the end code p (tens digit 0 for an
    // outer cleat, else an inner one; the last digit the family, 1 the mdflg
    // family), the member code q, the pair switch r (1 a cleat pair), a
    // forced set choice d (1 or 2), the mode e (1: the lip-cleat values) and
    // the cleat count f.
    void QueryEndLayout(int endCode, int code, int pair, int forced, int mode, int count, EndLayout& out) const;

    // The list-search setting: 1 adds a pass over every kind to the beam and
    // brace list searches; 0 on an empty table.
    int GetListAnyKind() const { return First() ? First()->list_anykind : 0; }

private:
    const T_kj_comspec* First() const { return RecordAt(0); }
};

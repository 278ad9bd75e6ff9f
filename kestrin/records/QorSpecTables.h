// The job's further spec tables (painting 144, fitting 179,
// foundation 206, estimate 401) and the system folder's face-colour and
// drawing-definition tables. The accessors read the first record (the face
// colours: the record of the colour); on an empty table they answer empty
// texts, zeros and false.
#pragma once

#include "inc/records/T_kj_KanaSpec.h"
#include "inc/records/T_kj_KisoSpec.h"
#include "inc/records/T_kj_inpttspec.h"
#include "inc/records/T_kj_men_col.h"
#include "inc/records/T_mas_sakhyodef.h"
#include "inc/records/T_sek_sekspec.h"
#include "kestrin/records/QorFile.h"

#include <array>
#include <cstdint>
#include <string>

class CQorTosouSpec : public TQorFile<T_kj_inpttspec> {
public:
    // "-1 - 無し\n0 - 共通仕様" and one line per painting kind 1 to 4.
    std::string GetPaintNameList() const;
    // The line of kind 0 by the ceiling mode, and one line per fireproofing kind 1 to 20.
    std::string GetFireproofNameList(int ceilingMode) const;
    std::string GetPaintName(int kind) const;      // kinds 1 to 4, else empty
    std::string GetFireproofName(int kind) const;  // kinds 1 to 20, else empty
    void GetDefaults(int& first, int& second) const;
    bool IsLayoutSwitchOn() const;
    bool IsSideSwitchOn(int side) const;
};

class CQorKanaSpec : public TQorFile<T_kj_KanaSpec> {
public:
    void GetTextsByValue(int value, std::string& name, std::string& text) const;
    void GetTextsByKind(int kind, std::string& name1, std::string& name2, std::string& text1,
                        std::string& text2) const;
    void GetTextsByLength(double length, std::string& name, std::string& text) const;
    void GetFixedTexts(std::string& name, std::string& text) const;
    void GetTextsByIndex(int index, std::string& name, std::string& text) const;
    std::string GetTextList() const;
    // The check value as result, two lengths and a point, unscaled.
    int GetCheckValues(double& a, double& b, std::array<double, 3>& point) const;
};

class CQorKisoSpec : public TQorFile<T_kj_KisoSpec> {
public:
    int GetLevel1() const;
    int GetDistance1() const;
    int GetLevel2() const;
    int GetDistance2() const;
    double GetLengthValue() const;  // mm
};

class CQorSekSpec : public TQorFile<T_sek_sekspec> {};

class CQorSakHyoDef : public TQorFile<T_mas_sakhyodef> {};

class CQorMenCol : public TQorFile<T_kj_men_col> {
public:
    // The colour given when a record's colour bytes are all 0, or when the
    // colour index names no record.
    static constexpr std::array<std::uint8_t, 4> kDefaultColor = {255, 0, 0, 10};
    // Colour index used for a face kind without a colour of its own.
    static constexpr int kDefaultIndex = 19;

    // The three values and the four colour bytes of colour index n (record n).
    void GetColor(int n, std::array<int, 3>& values, std::array<std::uint8_t, 4>& color) const;
    // The colour of a face kind; true when no categories are asked or the
    // kind belongs to an asked one (flags: 12 ints, 1 asks category i + 1).
    bool GetFaceColor(int faceKind, std::array<int, 3>& values, std::array<std::uint8_t, 4>& color,
                      const int* categoryFlags = nullptr) const;
    // The 1-based colour number of a face kind (0 none).
    static int FaceColorNumber(int faceKind);
};

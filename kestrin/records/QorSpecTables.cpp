#include "kestrin/records/QorSpecTables.h"

#include "inc/records/record_access.h"

#include <cmath>
#include <cstdio>

namespace {

using qor::rec::get;
using qor::rec::text_at;

constexpr std::size_t kNameWidth = 16;  // painting and fireproofing names
constexpr std::size_t kTextWidth = 12;  // fitting texts

std::string line(int n, const std::string& name)
{
    char head[16];
    std::snprintf(head, sizeof head, "\n%d - ", n);
    return head + name;
}

// Colour numbers of face kinds, as ranges of kinds with one number each.
struct ColorRange {
    int from, to, number;
};
constexpr ColorRange kFaceColors[] = {
    {1, 3, 1},      {4, 5, 2},      {6, 8, 3},      {9, 11, 10},    {12, 12, 2},    {13, 13, 20},
    {14, 14, 3},    {15, 15, 4},    {16, 21, 5},    {22, 24, 6},    {25, 25, 7},    {26, 26, 23},
    {27, 27, 20},   {28, 29, 8},    {30, 31, 9},    {32, 33, 20},   {34, 37, 10},   {38, 38, 11},
    {39, 39, 12},   {40, 40, 13},   {41, 41, 14},   {42, 42, 15},   {43, 44, 16},   {45, 45, 21},
    {46, 46, 22},   {47, 47, 10},   {48, 51, 17},   {52, 52, 16},   {53, 53, 10},   {54, 54, 9},
    {55, 55, 2},    {56, 56, 3},    {57, 59, 2},    {60, 63, 18},   {64, 68, 19},   {69, 72, 2},
    {73, 73, 19},   {74, 75, 2},    {76, 76, 9},    {77, 77, 24},   {78, 79, 1},    {80, 81, 8},
    {82, 84, 2},    {85, 87, 1},    {88, 88, 11},   {89, 90, 2},    {91, 91, 19},   {92, 92, 18},
    {93, 93, 2},    {94, 94, 25},   {95, 95, 26},   {96, 96, 27},   {97, 97, 28},   {98, 99, 18},
    {100, 100, 0},  {101, 101, 1},  {102, 103, 31}, {104, 104, 9},  {105, 105, 29}, {106, 106, 20},
    {107, 107, 10}, {108, 108, 1},  {109, 109, 36}, {110, 110, 37}, {111, 111, 38}, {112, 112, 39},
    {113, 128, 29}, {129, 129, 10}, {130, 130, 29}, {131, 132, 20}, {133, 135, 28}, {136, 136, 10},
    {137, 138, 20}, {139, 139, 10}, {140, 141, 20}, {142, 142, 10}, {143, 143, 2},  {144, 144, 1},
    {145, 150, 29}, {151, 155, 31}, {156, 156, 30}, {157, 157, 33}, {158, 159, 0},  {160, 160, 40},
    {161, 169, 29}, {170, 170, 0},
};

}  // namespace

// ---- painting and fireproofing ----

std::string CQorTosouSpec::GetPaintName(int kind) const
{
    const T_kj_inpttspec* r = RecordAt(0);
    if (r == nullptr || kind < 1 || kind > 4) return std::string();
    return text_at(*r, static_cast<std::size_t>(kind - 1) * kNameWidth, kNameWidth);
}

std::string CQorTosouSpec::GetFireproofName(int kind) const
{
    const T_kj_inpttspec* r = RecordAt(0);
    if (r == nullptr || kind < 1 || kind > 20) return std::string();
    std::size_t off = kind <= 10 ? 64 + static_cast<std::size_t>(kind - 1) * kNameWidth
                                 : 320 + static_cast<std::size_t>(kind - 11) * kNameWidth;
    return text_at(*r, off, kNameWidth);
}

std::string CQorTosouSpec::GetPaintNameList() const
{
    std::string s = "-1 - 無し\n0 - 共通仕様";
    for (int k = 1; k <= 4; ++k) s += line(k, GetPaintName(k));
    return s;
}

std::string CQorTosouSpec::GetFireproofNameList(int ceilingMode) const
{
    std::string s = ceilingMode != 0 ? "0 - 天井上無し" : "0 - 共通仕様";
    for (int k = 1; k <= 20; ++k) s += line(k, GetFireproofName(k));
    return s;
}

void CQorTosouSpec::GetDefaults(int& first, int& second) const
{
    const T_kj_inpttspec* r = RecordAt(0);
    first = r == nullptr ? 0 : get<std::int16_t, 252>(*r);
    second = r == nullptr ? 0 : get<std::int16_t, 254>(*r);
}

bool CQorTosouSpec::IsLayoutSwitchOn() const
{
    const T_kj_inpttspec* r = RecordAt(0);
    return r != nullptr && get<std::int16_t, 270>(*r) != 0;
}

bool CQorTosouSpec::IsSideSwitchOn(int side) const
{
    const T_kj_inpttspec* r = RecordAt(0);
    if (r == nullptr) return false;
    return (side == 0 ? get<std::int16_t, 274>(*r) : get<std::int16_t, 272>(*r)) != 0;
}

// ---- fittings ----

namespace {
// The pair of 12-byte texts at off (name) and off + 12 (companion).
void pair_at(const T_kj_KanaSpec* r, std::size_t off, std::string& name, std::string& text)
{
    name = r == nullptr ? std::string() : text_at(*r, off, kTextWidth);
    text = r == nullptr ? std::string() : text_at(*r, off + kTextWidth, kTextWidth);
}
}  // namespace

void CQorKanaSpec::GetTextsByValue(int value, std::string& name, std::string& text) const
{
    bool odd = value == 1 || value == 3 || value == 5 || value == 7;
    pair_at(RecordAt(0), odd ? 114 : 90, name, text);
}

void CQorKanaSpec::GetTextsByKind(int kind, std::string& name1, std::string& name2, std::string& text1,
                                  std::string& text2) const
{
    name2.clear();
    text2.clear();
    const T_kj_KanaSpec* r = RecordAt(0);
    if (kind == 5) {
        pair_at(r, 162, name1, text1);
        return;
    }
    pair_at(r, 138, name1, text1);
    if (kind == 1 || kind == 2 || kind == 4 || kind == 29) pair_at(r, 186, name2, text2);
}

void CQorKanaSpec::GetTextsByLength(double length, std::string& name, std::string& text) const
{
    const T_kj_KanaSpec* r = RecordAt(0);
    if (r == nullptr) {
        name.clear();
        text.clear();
        return;
    }
    const double b = get<std::int16_t, 44>(*r);
    const bool shorter = length < b - 0.1 || std::fabs(length - b) <= 0.1;
    pair_at(r, shorter ? 210 : 234, name, text);
}

void CQorKanaSpec::GetFixedTexts(std::string& name, std::string& text) const { pair_at(RecordAt(0), 258, name, text); }

void CQorKanaSpec::GetTextsByIndex(int index, std::string& name, std::string& text) const
{
    if (index < 0 || index > 3) {
        name.clear();
        text.clear();
        return;
    }
    pair_at(RecordAt(0), 282 + static_cast<std::size_t>(index) * 24, name, text);
}

std::string CQorKanaSpec::GetTextList() const
{
    const T_kj_KanaSpec* r = RecordAt(0);
    std::string s;
    for (int i = 0; i < 4; ++i) {
        std::string name, text;
        pair_at(r, 282 + static_cast<std::size_t>(i) * 24, name, text);
        char head[16];
        std::snprintf(head, sizeof head, "%d - ", i + 1);
        s += head + text + "(" + name + ")\n";
    }
    return s;
}

int CQorKanaSpec::GetCheckValues(double& a, double& b, std::array<double, 3>& point) const
{
    const T_kj_KanaSpec* r = RecordAt(0);
    if (r == nullptr) {
        a = b = 0.0;
        point = {0.0, 0.0, 0.0};
        return 0;
    }
    a = get<std::int16_t, 80>(*r);
    b = get<std::int16_t, 84>(*r);
    point = {static_cast<double>(get<std::int16_t, 82>(*r)), static_cast<double>(get<std::int16_t, 86>(*r)),
             static_cast<double>(get<std::int16_t, 88>(*r))};
    return get<std::int16_t, 78>(*r);
}

// ---- foundations ----

int CQorKisoSpec::GetLevel1() const { return RecordAt(0) ? get<std::int16_t, 262>(*RecordAt(0)) : 0; }
int CQorKisoSpec::GetDistance1() const { return RecordAt(0) ? get<std::int16_t, 168>(*RecordAt(0)) : 0; }
int CQorKisoSpec::GetLevel2() const { return RecordAt(0) ? get<std::int16_t, 264>(*RecordAt(0)) : 0; }
int CQorKisoSpec::GetDistance2() const { return RecordAt(0) ? get<std::int16_t, 266>(*RecordAt(0)) : 0; }
double CQorKisoSpec::GetLengthValue() const { return RecordAt(0) ? get<std::int16_t, 158>(*RecordAt(0)) / 10.0 : 0.0; }

// ---- face colours ----

void CQorMenCol::GetColor(int n, std::array<int, 3>& values, std::array<std::uint8_t, 4>& color) const
{
    const T_kj_men_col* r = RecordAt(n);
    if (r == nullptr) {
        values = {0, 0, 0};
        color = kDefaultColor;
        return;
    }
    values = {get<std::int16_t, 2>(*r), get<std::int16_t, 12>(*r), get<std::int16_t, 14>(*r)};
    color = {get<std::uint8_t, 4>(*r), get<std::uint8_t, 6>(*r), get<std::uint8_t, 8>(*r), get<std::uint8_t, 10>(*r)};
    if (color[0] == 0 && color[1] == 0 && color[2] == 0 && color[3] == 0) color = kDefaultColor;
}

int CQorMenCol::FaceColorNumber(int faceKind)
{
    for (const ColorRange& c : kFaceColors) {
        if (faceKind >= c.from && faceKind <= c.to) return c.number;
    }
    return 0;
}

bool CQorMenCol::GetFaceColor(int faceKind, std::array<int, 3>& values, std::array<std::uint8_t, 4>& color,
                              const int* categoryFlags) const
{
    // The category bits of the face kinds are not defined yet: no kind
    // belongs to an asked category.
    bool result = categoryFlags == nullptr;
    const int number = FaceColorNumber(faceKind);
    GetColor(number == 0 ? kDefaultIndex : number - 1, values, color);
    return result;
}

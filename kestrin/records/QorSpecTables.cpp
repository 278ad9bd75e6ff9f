#include "kestrin/records/QorSpecTables.h"

#include "platform/cp932.h"

#include <cmath>
#include <cstdio>

namespace {

// A fixed text field, bounded by its width.
template <std::size_t N>
std::string field_text(const char (&f)[N])
{
    return qor::cp932::from_field(f, N);
}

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
    return field_text(r->tosou_name[kind - 1]);
}

std::string CQorTosouSpec::GetFireproofName(int kind) const
{
    const T_kj_inpttspec* r = RecordAt(0);
    if (r == nullptr || kind < 1 || kind > 20) return std::string();
    return kind <= 10 ? field_text(r->taika_name[kind - 1]) : field_text(r->taika_name2[kind - 11]);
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
    first = r == nullptr ? 0 : r->taikaTenjo[0];
    second = r == nullptr ? 0 : r->taikaTenjo[1];
}

bool CQorTosouSpec::IsLayoutSwitchOn() const
{
    const T_kj_inpttspec* r = RecordAt(0);
    return r != nullptr && r->tosou_bra26 != 0;
}

bool CQorTosouSpec::IsSideSwitchOn(int side) const
{
    const T_kj_inpttspec* r = RecordAt(0);
    if (r == nullptr) return false;
    return (side == 0 ? r->taika_braK : r->taika_braY) != 0;
}

// ---- fittings ----

namespace {
// A pair of texts: the series name as the name and the product name as its
// companion; both empty without a record.
void pair_of(const T_kj_KanaSpec_Text* t, std::string& name, std::string& text)
{
    name = t == nullptr ? std::string() : field_text(t->series);
    text = t == nullptr ? std::string() : field_text(t->name);
}
}  // namespace

void CQorKanaSpec::GetTextsByValue(int value, std::string& name, std::string& text) const
{
    const T_kj_KanaSpec* r = RecordAt(0);
    bool odd = value == 1 || value == 3 || value == 5 || value == 7;
    pair_of(r == nullptr ? nullptr : (odd ? &r->sTrap2 : &r->sTrap), name, text);
}

void CQorKanaSpec::GetTextsByKind(int kind, std::string& name1, std::string& name2, std::string& text1,
                                  std::string& text2) const
{
    name2.clear();
    text2.clear();
    const T_kj_KanaSpec* r = RecordAt(0);
    if (kind == 5) {
        pair_of(r == nullptr ? nullptr : &r->sOya[1], name1, text1);
        return;
    }
    pair_of(r == nullptr ? nullptr : &r->sOya[0], name1, text1);
    if (kind == 1 || kind == 2 || kind == 4 || kind == 29) pair_of(r == nullptr ? nullptr : &r->sOya[2], name2, text2);
}

void CQorKanaSpec::GetTextsByLength(double length, std::string& name, std::string& text) const
{
    const T_kj_KanaSpec* r = RecordAt(0);
    if (r == nullptr) {
        name.clear();
        text.clear();
        return;
    }
    const double b = r->netpckirikae;
    const bool shorter = length < b - 0.1 || std::fabs(length - b) <= 0.1;
    pair_of(shorter ? &r->sNetFln : &r->sNetWeb, name, text);
}

void CQorKanaSpec::GetFixedTexts(std::string& name, std::string& text) const
{
    const T_kj_KanaSpec* r = RecordAt(0);
    pair_of(r == nullptr ? nullptr : &r->sPlumb, name, text);
}

void CQorKanaSpec::GetTextsByIndex(int index, std::string& name, std::string& text) const
{
    const T_kj_KanaSpec* r = RecordAt(0);
    if (index < 0 || index > 3) r = nullptr;
    pair_of(r == nullptr ? nullptr : &r->sTuri[index], name, text);
}

std::string CQorKanaSpec::GetTextList() const
{
    const T_kj_KanaSpec* r = RecordAt(0);
    std::string s;
    for (int i = 0; i < 4; ++i) {
        std::string name, text;
        pair_of(r == nullptr ? nullptr : &r->sTuri[i], name, text);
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
    a = r->fSpecLen[0];
    b = r->fSpecClr[0];
    point = {static_cast<double>(r->fSpecLen[1]), static_cast<double>(r->fSpecClr[1]),
             static_cast<double>(r->fSpecClr[2])};
    return r->nSpecBase;
}

// ---- foundations ----

int CQorKisoSpec::GetLevel1() const { return RecordAt(0) ? RecordAt(0)->kiso_level1 : 0; }
int CQorKisoSpec::GetDistance1() const { return RecordAt(0) ? RecordAt(0)->kiso_dist1 : 0; }
int CQorKisoSpec::GetLevel2() const { return RecordAt(0) ? RecordAt(0)->kiso_level2 : 0; }
int CQorKisoSpec::GetDistance2() const { return RecordAt(0) ? RecordAt(0)->kiso_dist2 : 0; }
double CQorKisoSpec::GetLengthValue() const { return RecordAt(0) ? RecordAt(0)->spec_len / 10.0 : 0.0; }

// ---- face colours ----

void CQorMenCol::GetColor(int n, std::array<int, 3>& values, std::array<std::uint8_t, 4>& color) const
{
    const T_kj_men_col* r = RecordAt(n);
    if (r == nullptr) {
        values = {0, 0, 0};
        color = kDefaultColor;
        return;
    }
    values = {r->value1, r->value2, r->value3};
    color = {r->color_byte(0), r->color_byte(1), r->color_byte(2), r->color_byte(3)};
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

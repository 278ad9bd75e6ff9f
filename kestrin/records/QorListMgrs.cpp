#include "kestrin/records/QorListMgrs.h"

#include "mox/MoxCLocale.h"
#include "mox/MoxString.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using qor_list::AddChoice;
using qor_list::Label;
using qor_list::Text;

namespace {

// printf into a string in the C locale.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...)
{
    MoxCLocale c;
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

// Index of the first record whose `name` field equals the text; -1.
template <class T>
int find_name(const TMoxVector<T>& records, std::string_view name)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (Text(records[i].name) == name) return static_cast<int>(i);
    }
    return -1;
}

template <class T>
int copy_record(const T* r, T& out)
{
    if (r == nullptr) return -1;
    out = *r;
    return 0;
}

}  // namespace

// ---- column bases ----------------------------------------------------------

CQorListBaseMgr::CQorListBaseMgr()
{
    const char* const types[] = {"ﾍﾞｰｽPL(ﾎﾞﾙﾄﾋﾟｯﾁ指定)", "ﾍﾞｰｽPL(ﾎﾞﾙﾄﾌﾘｰ指定)", "既製品", "十字断面ﾌﾞﾚｰｽ", "円形ﾍﾞｰｽPL"};
    for (int c = 1; c <= 5; ++c) AddChoice(m_Types, c, types[c - 1]);
    for (const CQorListChoice& item : m_Types) {
        if (item.nCode == 1 || item.nCode == 2 || item.nCode == 5) m_Types2.push_back(item);
    }
    AddChoice(m_ComSpecTypes, 1, "ﾍﾞｰｽPL(共通仕様)");
    AddChoice(m_ComSpecTypes, 2, "ﾍﾞｰｽPL(ﾎﾞﾙﾄﾌﾘｰ指定)");
    for (int n = 2; n <= 8; n += 2) AddChoice(m_Counts, n, std::to_string(n), Label::Code);
}

int CQorListBaseMgr::GetRecord(const int& index, CQorListBase& out) const { return copy_record(RecordAt(index), out); }

int CQorListBaseMgr::FindByName(std::string_view name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (Text(m_Records[static_cast<std::size_t>(i)].basename) == name) return i;
    }
    return -1;
}

int CQorListBaseMgr::ReadTwoFiles(std::string_view path, std::string_view path2, const int& count, const int& count2)
{
    const int first = Read(path, count, true);
    if (first != 0) return first;
    return Read(path2, count2, false);
}

int CQorListBaseMgr::IsCircularPlate(const int& index) const
{
    const CQorListBase* r = RecordAt(index);
    if (r == nullptr) return -1;
    return (r->type == 5 && r->SRC != 'C') ? 1 : 0;
}

int CQorListBaseMgr::GetPlateInsets(const int& index, double out[5]) const
{
    const CQorListBase* r = RecordAt(index);
    if (r == nullptr) return -1;
    out[0] = r->inset[0];
    out[1] = r->inset[1];
    out[2] = r->inset[2];
    out[3] = r->plate[1] / 10.0 - out[0] - out[1];
    out[4] = r->plate[0] / 10.0;
    return 0;
}

int CQorListBaseMgr::GetBoltPositions(const int& index, int flags[4], ZxPoint2d points[4]) const
{
    for (int k = 0; k < 4; ++k) {
        flags[k] = -1;
        points[k] = {0.0, 0.0};
    }
    const CQorListBase* r = RecordAt(index);
    if (r == nullptr) return -1;
    std::vector<std::string> items;
    MoxSplitString(Text(r->boltpos), "/", items);
    bool anyC = false;
    bool taken = false;
    for (std::size_t k = 0; k < items.size() && k < 4; ++k) {
        std::vector<std::string> parts;
        MoxSplitString(items[k], ",", parts);
        if (parts.size() != 2) continue;
        int flag = 0;
        const char* xs = parts[0].c_str();
        if (parts[0].size() > 0 && parts[0][0] == 'C') {
            anyC = true;
            flag = 1;
            ++xs;
        }
        MoxCLocale c;
        const double x = std::strtod(xs, nullptr);
        const double y = std::strtod(parts[1].c_str(), nullptr);
        if (x > 0.1 && y > 0.1) {
            flags[k] = flag;
            points[k] = {x, y};
            taken = true;
        }
    }
    if (!anyC && items.size() == 1) {
        for (int k = 1; k < 4; ++k) {
            flags[k] = flags[0];
            points[k] = points[0];
        }
    }
    return taken ? 1 : 0;
}

int CQorListBaseMgr::GetBaseSize(const int& index, double sizes[4], double values[2], int flags[4],
                                 ZxPoint2d points[4]) const
{
    const CQorListBase* r = RecordAt(index);
    if (r == nullptr) return -1;
    const int t = r->type;
    if (r->SRC == 'C' || t == 1 || t == 2 || t == 4 || t == 5) {
        sizes[0] = r->plate[2] / 10.0;
        sizes[1] = r->plate[1] / 10.0;
        sizes[2] = r->plate[0] / 10.0;
        sizes[3] = r->plate[3];
    } else {
        for (int k = 0; k < 4; ++k) sizes[k] = r->seisize[k] / 10.0;
    }
    GetBoltPositions(index, flags, points);
    values[0] = r->val560[0];
    values[1] = r->val560[1];
    return t;
}

// ---- purlins and girts -----------------------------------------------------

CQorListMoyaDoMgr::CQorListMoyaDoMgr()
{
    const char* const kinds[] = {"胴縁", "母屋", "根太"};
    for (int c = 1; c <= 3; ++c) AddChoice(m_Kinds, c, kinds[c - 1]);
}

int CQorListMoyaDoMgr::GetChoiceText(int code, std::string& text) const
{
    return qor_list::ChoiceText(m_Kinds, code, text);
}

int CQorListMoyaDoMgr::FindName(std::string_view name) const { return find_name(m_Records, name); }

bool CQorListMoyaDoMgr::GetName(const int& index, std::string& name) const
{
    const CQorListMoyaDo* r = RecordAt(index);
    if (r == nullptr) return false;
    name = Text(r->name);
    return true;
}

int CQorListMoyaDoMgr::GetRecord(const int& index, CQorListMoyaDo& out) const
{
    return copy_record(RecordAt(index), out);
}

bool CQorListMoyaDoMgr::GetKind(const int& index, int& kind) const
{
    const CQorListMoyaDo* r = RecordAt(index);
    if (r == nullptr) return false;
    kind = r->kind;
    return true;
}

int CQorListMoyaDoMgr::GetSteelCode(const int& index) const
{
    const CQorListMoyaDo* r = RecordAt(index);
    return r ? r->kcode : -1;
}

int CQorListMoyaDoMgr::GetSectionSize(const int& index, double sizes[4]) const
{
    const CQorListMoyaDo* r = RecordAt(index);
    if (r == nullptr) return -1;
    for (int k = 0; k < 4; ++k) sizes[k] = r->ssize[k] / 10.0;
    return r->kcode;
}

int CQorListMoyaDoMgr::GetSectionRaw(const int& index, std::int16_t& code, std::int16_t sizes[4]) const
{
    const CQorListMoyaDo* r = RecordAt(index);
    if (r == nullptr) return -1;
    code = r->kcode;
    for (int k = 0; k < 4; ++k) sizes[k] = r->ssize[k];
    return 0;
}

std::string CQorListMoyaDoMgr::GetTextAt144(const int& index) const
{
    const CQorListMoyaDo* r = RecordAt(index);
    return r ? Text(r->text2) : std::string();
}

int CQorListMoyaDoMgr::GetShortAt8(const int& index) const
{
    const CQorListMoyaDo* r = RecordAt(index);
    return r ? r->val8 : -1;
}

// ---- floors ----------------------------------------------------------------

std::string CQorListFloorMgr::GetNameText(const int& index) const
{
    const CQorListFloor* r = RecordAt(index);
    return r ? Text(r->name) : std::string();
}

int CQorListFloorMgr::FindName(std::string_view name) const { return find_name(m_Records, name); }

int CQorListFloorMgr::GetRecord(const int& index, CQorListFloor& out) const
{
    return copy_record(RecordAt(index), out);
}

// ---- work zones ------------------------------------------------------------

CQorListKokuMgr::CQorListKokuMgr()
{
    static const std::uint8_t kRgb[16][3] = {{255, 255, 255}, {255, 255, 255}, {0, 0, 0},       {34, 139, 34},
                                             {152, 251, 152}, {0, 0, 255},     {205, 92, 92},   {255, 255, 0},
                                             {190, 190, 190}, {208, 32, 144},  {221, 160, 221}, {244, 164, 96},
                                             {95, 158, 160},  {64, 224, 208},  {255, 0, 0},     {245, 222, 179}};
    for (int i = 0; i < 16; ++i) {
        m_Colors[static_cast<std::size_t>(i)] =
            kRgb[i][0] | (static_cast<std::uint32_t>(kRgb[i][1]) << 8) | (static_cast<std::uint32_t>(kRgb[i][2]) << 16);
    }
}

namespace {

// The serial text of a zone entry: six bytes at 14.
std::string serial_of(const CQorListKoku& r) { return qor::cp932::from_field(r.renban, 6); }

}  // namespace

std::string CQorListKokuMgr::GetZoneName(const int& index) const
{
    const CQorListKoku* r = RecordAt(index);
    return r ? Text(r->koku) : std::string();
}

void CQorListKokuMgr::GetZoneTexts(const int& index, std::string& zone, std::string& serial) const
{
    zone.clear();
    serial.clear();
    const CQorListKoku* r = RecordAt(index);
    if (r == nullptr) return;
    zone = Text(r->koku);
    serial = serial_of(*r);
}

int CQorListKokuMgr::FindZone(std::string_view zone, std::string_view serial) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const CQorListKoku& r = m_Records[static_cast<std::size_t>(i)];
        if (Text(r.koku) == zone && serial_of(r) == serial) return i;
    }
    return -1;
}

int CQorListKokuMgr::FindZoneCodes(std::string_view zone, std::string_view serial, int codes[3]) const
{
    const int i = FindZone(zone, serial);
    if (i < 0) return -1;
    const CQorListKoku& r = m_Records[static_cast<std::size_t>(i)];
    for (int k = 0; k < 3; ++k) codes[k] = r.codes[k];
    return i;
}

int CQorListKokuMgr::GetRecord(const int& index, CQorListKoku& out) const
{
    return copy_record(RecordAt(index), out);
}

namespace {

bool is_zero_entry(const CQorListKoku& r)
{
    const auto* b = reinterpret_cast<const unsigned char*>(&r);
    for (std::size_t i = 0; i < sizeof r; ++i) {
        if (b[i] != 0) return false;
    }
    return true;
}

}  // namespace

int CQorListKokuMgr::Write(std::string_view path, int start, int end, int length)
{
    if (start >= 0 || length >= 0) return TQorFile<CQorListKoku>::Write(path, start, end, length);
    const int count = GetCount();
    const int last = (end < 0 || end > count) ? count : end;
    CQorListKokuMgr padded;
    padded.m_Records.reserve(static_cast<std::size_t>(last + 9));
    for (int i = 0; i < last; ++i) padded.m_Records.push_back(m_Records[static_cast<std::size_t>(i)]);
    CQorListKoku zero;
    std::memset(static_cast<void*>(&zero), 0, sizeof zero);
    while (padded.GetCount() % 10 != 0) padded.m_Records.push_back(zero);
    const int code = padded.TQorFile<CQorListKoku>::Write(path, -1, -1, -1);
    SetPath(path);
    return code;
}

int CQorListKokuMgr::Read(std::string_view path, int count, bool clearFirst)
{
    const int code = TQorFile<CQorListKoku>::Read(path, count, clearFirst);
    std::size_t n = m_Records.size();
    while (n > 0 && is_zero_entry(m_Records[n - 1])) --n;
    m_Records.resize(n);
    return code;
}

// ---- supplementary members -------------------------------------------------

CQorListHosokuMgr::CQorListHosokuMgr()
{
    const char* const kinds[] = {"折版受け", "段差デッキ受", "かさ上げ", "RCデッキ受け", "柱デッキ受け"};
    for (int c = 1; c <= 5; ++c) AddChoice(m_Kinds, c, kinds[c - 1]);
    AddChoice(m_NoYes, 0, "しない");
    AddChoice(m_NoYes, 1, "する");
}

int CQorListHosokuMgr::GetChoiceText(int code, std::string& text) const
{
    return qor_list::ChoiceText(m_Kinds, code, text);
}

int CQorListHosokuMgr::FindName(std::string_view name) const { return find_name(m_Records, name); }

bool CQorListHosokuMgr::GetName(const int& index, std::string& name) const
{
    const CQorListHosoku* r = RecordAt(index);
    if (r == nullptr) return false;
    name = Text(r->name);
    return true;
}

void CQorListHosokuMgr::GetKind(const int& index, int& kind) const
{
    const CQorListHosoku* r = RecordAt(index);
    kind = r ? r->kind : -1;
}

int CQorListHosokuMgr::GetRecord(const int& index, CQorListHosoku& out) const
{
    return copy_record(RecordAt(index), out);
}

int CQorListHosokuMgr::GetSectionSize(const int& index, double sizes[4]) const
{
    const CQorListHosoku* r = RecordAt(index);
    if (r == nullptr) return -1;
    for (int k = 0; k < 4; ++k) sizes[k] = r->ssize[k] / 10.0;
    return r->kcode;
}

// ---- slabs and low walls ---------------------------------------------------

namespace {

// "D%d@%d%s" when the alternate diameter is the bar's own, else "D%dD%d@%d%s".
std::string bar_text(int dia, int alt, int pitch, const char* hook)
{
    if (alt == dia) return format("D%d@%d%s", dia, pitch, hook);
    return format("D%dD%d@%d%s", dia, alt, pitch, hook);
}

}  // namespace

std::string CQorListSlabMgr::FormatRebarText(const CQorListSlab& r, const int& mode)
{
    if (r.haikin == 1) return format("D%.1f@%d", r.meshkei / 10.0, r.meshpitch / 10);
    if (r.haikin != 0) return std::string();
    const char* w = r.nijyu != 0 ? "W" : "";
    const int d1 = r.alt1 != 0 ? r.alt1 : r.kei1;
    const int d2 = r.alt2 != 0 ? r.alt2 : r.kei2;
    const std::string first = bar_text(r.kei1, d1, r.pitch1, "");
    const std::string second = bar_text(r.kei2, d2, r.pitch2, "");
    if (r.kei2 == r.kei1 && r.pitch2 == r.pitch1 && d1 == d2) return first + w;
    if (mode == 1) return "X:" + first + ", Y:" + second + w;
    return first + ", " + second + w;
}

std::string CQorListSlabMgr::GetNameText(const int& index) const
{
    const CQorListSlab* r = RecordAt(index);
    return r ? Text(r->name) : std::string();
}

int CQorListSlabMgr::GetKind(const int& index) const
{
    const CQorListSlab* r = RecordAt(index);
    return r ? r->kind : -1;
}

int CQorListSlabMgr::GetRecord(const int& index, CQorListSlab& out) const { return copy_record(RecordAt(index), out); }

int CQorListSlabMgr::FindName(std::string_view name) const { return find_name(m_Records, name); }

std::string CQorListWallMgr::FormatRebarText(const CQorListWall& r, const int& mode)
{
    auto hook = [&](int v) -> const char* {
        if (mode == 0) return "";
        if (v == 0) return "ﾌｯｸ有";
        if (v == 1) return "ﾌｯｸ無";
        return "";
    };
    const char* w = r.nijyu != 0 ? "W" : "";
    const int d1 = r.alt1 != 0 ? r.alt1 : r.kei1;
    const int d2 = r.alt2 != 0 ? r.alt2 : r.kei2;
    const std::string first = bar_text(r.kei1, d1, r.pitch1, hook(r.hook[0]));
    const std::string second = bar_text(r.kei2, d2, r.pitch2, hook(r.hook[1]));
    const std::string top = format(", ﾄｯﾌﾟ:D%d", r.topkei);
    if (r.kei2 == r.kei1 && r.pitch2 == r.pitch1 && d1 == d2 && r.hook[0] == r.hook[1]) return first + w + top;
    if (mode == 1) return "ﾀﾃ:" + first + ", ﾖｺ:" + second + w + top;
    return first + ", " + second + w + top;
}

std::string CQorListWallMgr::GetNameText(const int& index) const
{
    const CQorListWall* r = RecordAt(index);
    return r ? Text(r->name) : std::string();
}

int CQorListWallMgr::GetRecord(const int& index, CQorListWall& out) const { return copy_record(RecordAt(index), out); }

int CQorListWallMgr::FindName(std::string_view name) const { return find_name(m_Records, name); }

bool CQorListWallMgr::GetSizeAt10(const int& index, double& size) const
{
    const CQorListWall* r = RecordAt(index);
    if (r == nullptr) return false;
    size = r->wsize[0] / 10.0;
    return true;
}

bool CQorListWallMgr::GetSizeAt12(const int& index, double& size) const
{
    const CQorListWall* r = RecordAt(index);
    if (r == nullptr) return false;
    size = r->wsize[1] / 10.0;
    return true;
}

bool CQorListWallMgr::GetSizes(const int& index, double& a, double& b) const
{
    const CQorListWall* r = RecordAt(index);
    if (r == nullptr) return false;
    a = r->wsize[0] / 10.0;
    b = r->wsize[1] / 10.0;
    return true;
}

// ---- isolated footings -----------------------------------------------------

bool CQorListKisoDMgr::GetName(const int& index, std::string& name) const
{
    const CQorListKisoD* r = RecordAt(index);
    if (r == nullptr) return false;
    name = Text(r->name);
    return true;
}

int CQorListKisoDMgr::FindName(std::string_view name) const { return find_name(m_Records, name); }

int CQorListKisoDMgr::GetRecord(const int& index, CQorListKisoD& out) const
{
    return copy_record(RecordAt(index), out);
}

int CQorListKisoDMgr::GetSize(const int& index, double sizes[3]) const
{
    const CQorListKisoD* r = RecordAt(index);
    if (r == nullptr) return 1;
    for (int k = 0; k < 3; ++k) sizes[k] = r->size[k] * 0.1;
    return 0;
}

int CQorListKisoDMgr::GetSizeRaw(const int& index, std::int32_t sizes[3]) const
{
    const CQorListKisoD* r = RecordAt(index);
    if (r == nullptr) return -1;
    for (int k = 0; k < 3; ++k) sizes[k] = r->size[k];
    return 0;
}

int CQorListKisoDMgr::GetBarSets(const int& index, std::int16_t shorts[4], std::int32_t ints[8]) const
{
    const CQorListKisoD* r = RecordAt(index);
    if (r == nullptr) return -1;
    static const int kOrder[4] = {0, 1, 3, 2};  // groups at 96, 112, 144, 128
    for (int k = 0; k < 4; ++k) {
        shorts[k] = r->bar_short(kOrder[k]);
        ints[2 * k] = r->bar_int(kOrder[k], 0);
        ints[2 * k + 1] = r->bar_int(kOrder[k], 1);
    }
    return 0;
}

int CQorListKisoDMgr::GetPileCount(const int& index) const
{
    const CQorListKisoD* r = RecordAt(index);
    return r ? r->nKisoPHon : -1;
}

void CQorListKisoDMgr::GetTextAt224(const int& index, std::string& text) const
{
    const CQorListKisoD* r = RecordAt(index);
    if (r != nullptr) text = Text(r->sKisoPName);
}

int CQorListKisoDMgr::GetPileLayout(const int& index, ZxPoint2d points[9]) const
{
    for (int k = 0; k < 9; ++k) points[k] = {0.0, 0.0};
    const CQorListKisoD* r = RecordAt(index);
    if (r == nullptr) return 0;
    const int n = r->nKisoPHon;
    const int v = r->nKisoPVar;
    int f = r->nKisoPPata;
    const double p = r->dKisoPSpan;

    int rows = 0;
    if (n >= 1 && n <= 9) {
        switch (n) {
        case 1: case 2: rows = v == 0 ? 1 : 0; break;
        case 3: case 4: rows = v == 0 ? 1 : (v == 1 ? 2 : 0); break;
        case 5: case 7: case 9: rows = v == 0 ? 3 : 0; break;
        case 6: rows = v == 0 ? 2 : 0; break;
        case 8: rows = v == 0 ? 2 : (v == 1 ? 3 : 0); break;
        }
    }
    if (rows <= 0) return 0;
    int per[3] = {0, 0, 0};
    const int c = n / rows;
    const int d = n % rows;
    if (c == 0) return 0;
    for (int j = 0; j < rows; ++j) per[j] = c;
    if (d == 1) per[1] = c + 1;
    if (d == 2) per[0] = per[2] = c + 1;

    // A pattern flag on three piles keeps the left (1) or the right (2) pile
    // of the first row; another flag value lays three piles out as without
    // a flag (the two-by-two rows would give four piles for three).
    if (n == 3 && f != 1 && f != 2) f = 0;
    int leaveOut = -1;  // position of row 0 that is left out
    if (f != 0 && rows >= 2) {
        if (n == 3) {
            per[0] = per[1] = 2;
            leaveOut = f == 1 ? 1 : 0;
        } else if (n == 4) {
            per[0] = 1;
            per[1] = 3;
        } else if (n == 5) {
            per[0] = 1;
            per[1] = 3;
            per[2] = 1;
        }
    }

    double h = p;
    double g = rows == 1 ? 0.0 : p;
    if ((n == 3 && rows == 2 && f == 0) || ((n == 7 || n == 8) && rows == 3)) g = p * std::sqrt(3.0) / 2.0;
    if (n == 5 && f == 0) {
        h = p * std::sqrt(2.0);
        g = h / 2.0;
    }
    double y = ((rows + 1) / 2 - 1) * g;
    if (rows % 2 == 0) y += g / 2.0;

    int count = 0;
    for (int j = 0; j < rows; ++j) {
        const int m = per[j];
        const double x0 = -((m % 2 == 0) ? h / 2.0 : 0.0) - ((m - 1) / 2) * h;
        for (int k = 0; k < m && count < 9; ++k) {
            if (j == 0 && k == leaveOut) continue;
            points[count++] = {x0 + k * h, y - j * g};
        }
    }
    return count;
}

// ---- foundation columns ----------------------------------------------------

bool CQorListKisoCMgr::GetName(const int& index, std::string& name) const
{
    const CQorListKisoC* r = RecordAt(index);
    if (r == nullptr) return false;
    name = Text(r->name);
    return true;
}

int CQorListKisoCMgr::FindName(std::string_view name) const { return find_name(m_Records, name); }

int CQorListKisoCMgr::GetRecord(const int& index, CQorListKisoC& out) const
{
    return copy_record(RecordAt(index), out);
}

int CQorListKisoCMgr::GetSize(const int& index, double sizes[2]) const
{
    const CQorListKisoC* r = RecordAt(index);
    if (r == nullptr) return -1;
    sizes[0] = r->size[0] * 0.1;
    sizes[1] = r->size[1] * 0.1;
    return 0;
}

// ---- foundation beams and strip footings -----------------------------------

CQorListKisoGBase::CQorListKisoGBase()
{
    AddChoice(m_BarKinds, 0, "異形鉄筋");
    AddChoice(m_BarKinds, 1, "丸鋼");
    AddChoice(m_Tiers, 0, "共通仕様");
    for (int c = 1; c <= 9; ++c) AddChoice(m_Tiers, c, format("%d段", c));
}

bool CQorListKisoGBase::GetListKey(const int& index, std::int16_t& kind, std::string& from, std::string& to,
                                   std::string& name) const
{
    const CQorListKisoG* r = RecordAt(index);
    if (r == nullptr) return false;
    kind = 0;
    from.clear();
    to.clear();
    name = Text(r->name);
    return true;
}

int CQorListKisoGBase::FindListIndex(const std::int16_t&, std::string_view name, const CQorComSpec*,
                                     const CKestrinKaiMgr*, const int&) const
{
    return FindName(name);
}

bool CQorListKisoGBase::GetSectionSlots(const int&, int& count, int positions[3]) const
{
    count = 1;
    positions[0] = positions[1] = positions[2] = 2;
    return true;
}

int CQorListKisoGBase::GetSectionRaw(const int& index, const int& part, std::int16_t& code,
                                     std::int16_t sizes[4]) const
{
    const CQorListKisoG* r = RecordAt(index);
    if (r == nullptr || part < 0 || part > 2) return 1;
    code = -9999;
    for (int k = 0; k < 4; ++k) sizes[k] = 0;
    sizes[0] = r->sec[part][0];
    sizes[1] = r->sec[part][1];
    return 0;
}

int CQorListKisoGBase::GetSection(const int& index, const int& part, std::int16_t& code, double sizes[4]) const
{
    const CQorListKisoG* r = RecordAt(index);
    if (r == nullptr || part < 0 || part > 2) return 1;
    code = -9999;
    sizes[0] = r->sec[part][0] / 10.0;
    sizes[1] = r->sec[part][1] / 10.0;
    return 0;
}

bool CQorListKisoGBase::GetName(const int& index, std::string& name) const
{
    const CQorListKisoG* r = RecordAt(index);
    if (r == nullptr) return false;
    name = Text(r->name);
    return true;
}

int CQorListKisoGBase::FindName(std::string_view name) const { return find_name(m_Records, name); }

int CQorListKisoGBase::GetRecord(const int& index, CQorListKisoG& out) const
{
    const CQorListKisoG* r = RecordAt(index);
    if (r == nullptr) return 1;
    out = *r;
    for (int n = 0; n < 3; ++n) {
        const int a = out.hon1[n];
        if (a > 99) {
            out.hon1[n] = static_cast<std::int16_t>(a % 100);
            if (out.dan1[n] <= 0) out.dan1[n] = static_cast<std::int16_t>(a / 100);
            if (out.val180 <= 0) out.val180 = out.val140;
        }
        const int b = out.hon2[n];
        if (b > 99) {
            out.hon2[n] = static_cast<std::int16_t>(b % 100);
            if (out.dan2[n] <= 0) out.dan2[n] = static_cast<std::int16_t>(b / 100);
            if (out.val184 <= 0) out.val184 = out.val150;
        }
    }
    return 0;
}

int CQorListKisoGBase::GetSizeAt192(const int& index, double& size) const
{
    const CQorListKisoG* r = RecordAt(index);
    if (r == nullptr) return 1;
    size = r->sizeA / 10.0;
    return 0;
}

int CQorListKisoGBase::GetSizeAt194(const int& index, double& size) const
{
    const CQorListKisoG* r = RecordAt(index);
    if (r == nullptr) return 1;
    size = r->sizeB / 10.0;
    return 0;
}

int CQorListKisoGBase::GetSizeAt196(const int& index, double& size) const
{
    const CQorListKisoG* r = RecordAt(index);
    if (r == nullptr) return 1;
    size = r->sizeC / 10.0;
    return 0;
}

int CQorListKisoGBase::GetSizes192(const int& index, double& a, double& b) const
{
    const CQorListKisoG* r = RecordAt(index);
    if (r == nullptr) return 1;
    a = r->sizeA / 10.0;
    b = r->sizeB / 10.0;
    return 0;
}

int CQorListKisoGBase::GetSizes198(const int& index, double& a, double& b) const
{
    const CQorListKisoG* r = RecordAt(index);
    if (r == nullptr) return 1;
    a = r->sizeD / 10.0;
    b = r->sizeE / 10.0;
    return 0;
}

// ---- piles -----------------------------------------------------------------

int CQorListKisoPMgr::FindName(std::string_view name) const { return find_name(m_Records, name); }

int CQorListKisoPMgr::GetSizeByName(std::string_view name, double& size) const
{
    const int i = FindName(name);
    if (i < 0) {
        size = 0.0;
        return -1;
    }
    size = m_Records[static_cast<std::size_t>(i)].dKisoPKei / 10.0;
    return 0;
}

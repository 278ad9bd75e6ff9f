#include "mox/CMoxSteelMgr.h"

#include "mox/CMoxADO.h"
#include "mox/MoxString.h"
#include "platform/ini.h"
#include "platform/stable_sort.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// The fixed offsets added before a number is cut to tenths or to a whole
// number: a value written as 12.3 or 2.6 stays 123 or 3 although its double
// lies just below.
constexpr double kTenthsOffset = 0.04;
constexpr double kWholeOffset = 0.4;

// Column kinds: tenths of a millimetre, whole number (rounded), integer
// (read as an integer), double.
enum Kind : char { T = 'T', W = 'W', I = 'I', D = 'D' };
// Record members a column feeds: s1..s6, f1..f7, the registry number, the
// in-use flag.
enum Member : char { S1, S2, S3, S4, S5, S6, F1, F2, F3, F4, F5, F6, F7, REG, USE };

struct Column {
    Member member;
    Kind kind;
};

struct Layout {
    int count;
    Column cols[14];
};

constexpr Layout kHBeam = {10, {{S1, T}, {S2, T}, {S3, T}, {S4, T}, {S5, T}, {F1, D}, {F2, D}, {F7, D}, {REG, I}, {USE, I}}};
constexpr Layout kTable1 = {11, {{S1, T}, {S2, T}, {S3, T}, {S4, T}, {S5, T}, {S6, W}, {F1, D}, {F2, D}, {F7, D}, {REG, I}, {USE, I}}};
constexpr Layout kTable7 = {11, {{S1, T}, {S2, T}, {S3, T}, {S4, T}, {S5, T}, {S6, T}, {F1, D}, {F2, D}, {F7, D}, {REG, I}, {USE, I}}};
constexpr Layout kFour = {9, {{S1, T}, {S2, T}, {S3, T}, {S4, T}, {F1, D}, {F2, D}, {F7, D}, {REG, I}, {USE, I}}};
constexpr Layout kTable13 = {8, {{S1, T}, {S2, T}, {S3, T}, {F1, D}, {F2, D}, {F7, D}, {REG, I}, {USE, I}}};
constexpr Layout kTwo = {7, {{S1, T}, {S2, T}, {F1, D}, {F2, D}, {F7, D}, {REG, I}, {USE, I}}};
constexpr Layout kTable15 = {4, {{S1, T}, {F7, D}, {REG, I}, {USE, I}}};
constexpr Layout kTable16 = {14, {{S1, I}, {S2, I}, {S3, I}, {S4, I}, {S5, I}, {S6, I}, {F1, D}, {F2, D}, {F3, D}, {F4, D}, {F5, D}, {F7, D}, {REG, I}, {USE, I}}};
constexpr Layout kTable18 = {10, {{S1, I}, {F1, D}, {F2, D}, {F3, D}, {F4, D}, {F5, D}, {F6, D}, {F7, D}, {REG, I}, {USE, I}}};
constexpr Layout kTable19 = {5, {{S1, W}, {F1, D}, {F7, D}, {REG, I}, {USE, I}}};
constexpr Layout kTable20 = {5, {{S1, I}, {F1, D}, {F7, D}, {REG, I}, {USE, I}}};
constexpr Layout kTable25 = {5, {{S1, T}, {S2, I}, {F7, D}, {REG, I}, {USE, I}}};

const Layout* layout_of(int id)
{
    switch (id) {
    case 2: case 3: case 8: case 29: return &kHBeam;
    case 1: return &kTable1;
    case 7: return &kTable7;
    case 5: case 10: return &kFour;
    case 13: return &kTable13;
    case 6: case 14: return &kTwo;
    case 15: return &kTable15;
    case 16: case 17: return &kTable16;
    case 18: return &kTable18;
    case 19: return &kTable19;
    case 20: return &kTable20;
    case 25: return &kTable25;
    default: return nullptr;
    }
}

std::int16_t* short_member(T_kzm_size& r, Member m)
{
    if (m <= S6) return &r.s[m - S1];
    if (m == REG) return &r.group;
    if (m == USE) return &r.inuse;
    return nullptr;
}

// A text as a 16-bit field value by the column kind. The fixed offsets
// (0.04 of a tenth, 0.4 of a whole number) go with the sign of the value, so
// -3 stays -3 as 3 stays 3. A value outside the 16-bit range is refused.
bool text_to_short(const std::string& text, Kind kind, std::int16_t& out)
{
    double v = 0;
    switch (kind) {
    case T: {
        const double n = ToNumber(text);
        v = std::trunc((n + std::copysign(kTenthsOffset, n)) * 10);
        break;
    }
    case W: {
        const double n = ToNumber(text);
        v = std::trunc(n + std::copysign(kWholeOffset, n));
        break;
    }
    default:
        v = ToInteger(text);
        break;
    }
    if (!(v >= -32768.0 && v <= 32767.0)) return false;
    out = static_cast<std::int16_t>(v);
    return true;
}

std::string format_double(const char* fmt, double v)
{
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

std::string format_int(int v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d", v);
    return buf;
}

const char* const kMemberNames[12] = {"s1", "s2", "s3", "s4", "s5", "s6", "f1", "f2", "f3", "f4", "f5", "f6"};

}  // namespace

CMoxSteelMgr::CMoxSteelMgr()
{
    Reset();
    definitionFileName = "鋼材マスター.ini";
}

void CMoxSteelMgr::Reset()
{
    CMoxDataMgr::Reset();
    setting = 100;
    wantedTableId = -1;
    for (auto& v : sizes_) v.clear();
}

TMoxVector<T_kzm_size>& CMoxSteelMgr::Sizes(int position)
{
    if (position < 0 || position >= kTableSlots) {
        none_.clear();
        return none_;
    }
    return sizes_[static_cast<std::size_t>(position)];
}

const TMoxVector<T_kzm_size>& CMoxSteelMgr::Sizes(int position) const
{
    if (position < 0 || position >= kTableSlots) return none_;
    return sizes_[static_cast<std::size_t>(position)];
}

int CMoxSteelMgr::LayoutColumnCount(int tableId)
{
    const Layout* l = layout_of(tableId);
    return l ? l->count : 0;
}

// ---- field map --------------------------------------------------------------

int CMoxSteelMgr::MapFields(CMoxDataTable& table, bool fromDb, std::string_view file, int position,
                            CMoxADO* connection, CMoxRecordset* recordset)
{
    for (int m = 0; m < 12; ++m) {
        std::string setting;
        if (fromDb) {
            if (connection->RSGetFieldValue(kMemberNames[m], setting, recordset) != 0) return 1;
            if (setting.empty()) continue;
        } else {
            char key[32];
            std::snprintf(key, sizeof key, "%s_%d", kMemberNames[m], position + 1);
            char buf[1024];
            const std::uint32_t n = qor::ini::get_string("Manager_TBL", key, "", buf, sizeof buf, file);
            if (n == 0) return 1;
            setting.assign(buf, n);
        }
        std::string name;
        int coefficient = 0;
        SplitFieldSpec(setting, name, coefficient);
        const int f = table.FindField(name);
        if (f < 0) return 2;
        table.fields[static_cast<std::size_t>(f)].structIndex = m;
        table.fields[static_cast<std::size_t>(f)].coefficient = coefficient;
    }
    return 0;
}

int CMoxSteelMgr::OnIniTableDefined(std::string_view file, int position, CMoxDataTable& table)
{
    return MapFields(table, false, file, position, nullptr, nullptr);
}

int CMoxSteelMgr::OnDbTableDefined(CMoxADO& connection, CMoxRecordset* recordset, CMoxDataTable& table)
{
    return MapFields(table, true, {}, 0, &connection, recordset);
}

// ---- conversions --------------------------------------------------------------

bool CMoxSteelMgr::RowToSizeRecord(int position, const CMoxDataRecord& row, T_kzm_size& record) const
{
    std::memset(&record, 0, sizeof record);
    const Layout* l = layout_of(GetTableId(position));
    if (!l) return false;
    if (static_cast<int>(row.values.size()) < l->count) return true;
    T_kzm_size r{};
    for (int k = 0; k < l->count; ++k) {
        const Column c = l->cols[k];
        const std::string& text = row.values[static_cast<std::size_t>(k)];
        if (c.kind == D) {
            r.f[c.member - F1] = ToNumber(text);
        } else if (!text_to_short(text, c.kind, *short_member(r, c.member))) {
            return false;
        }
    }
    record = r;
    return true;
}

bool CMoxSteelMgr::SizeRecordToRow(int position, const T_kzm_size& record, CMoxDataRecord& row) const
{
    T_kzm_size r = record;
    row.values.clear();
    const Layout* l = layout_of(GetTableId(position));
    if (!l) return false;
    for (int k = 0; k < l->count; ++k) {
        const Column c = l->cols[k];
        if (c.kind == D) {
            const double v = r.f[c.member - F1];
            row.values.push_back(format_double("%lf", v));
        } else {
            const int v = *short_member(r, c.member);
            row.values.push_back(c.kind == T ? format_double("%lf", v / 10.0) : format_int(v));
        }
    }
    return true;
}

int CMoxSteelMgr::SizeTableToRows(int position)
{
    ClearRecords(position);
    const TMoxVector<T_kzm_size>& v = Sizes(position);
    for (const T_kzm_size& r : v) {
        CMoxDataRecord row;
        SizeRecordToRow(position, r, row);
        if (AddRecord(position, row) < 0) return 2;
    }
    return 0;
}

int CMoxSteelMgr::RowsToSizeTable(int position)
{
    TMoxVector<T_kzm_size>& v = Sizes(position);
    v.clear();
    if (!ValidPosition(position)) return 0;
    const CMoxDataTable& t = tables[static_cast<std::size_t>(position)];
    for (int i = 0; i < static_cast<int>(t.records.size()); ++i) {
        CMoxDataRecord row;
        if (t.GetRecord(i, row) != 0) return 1;
        T_kzm_size rec{};
        if (!RowToSizeRecord(position, row, rec)) return 2;
        v.push_back(rec);
    }
    return 0;
}

// ---- order and lookups ----------------------------------------------------------

bool CMoxSteelMgr::CompareSizeRecords(const T_kzm_size& a, const T_kzm_size& b, const T_kzm_touroku& kind)
{
    if (a.group != b.group) return a.group < b.group;
    if (kind.kindType2 == 2 || kind.kindType2 == 5) {
        const bool ae = a.s[0] == a.s[1], be = b.s[0] == b.s[1];
        if (ae != be) return ae;
    }
    for (int k = 0; k < 6; ++k) {
        const char* attr = kind.columnAttr[k];
        if (attr[0] != 'K' && attr[1] != 'K') continue;
        if (a.s[k] != b.s[k]) return a.s[k] < b.s[k];
    }
    return false;
}

void CMoxSteelMgr::SortSizeTable(const T_kzm_touroku& kind, int code)
{
    const int p = FindTableById(static_cast<std::int16_t>(code) / 100);
    if (p < 0) return;
    TMoxVector<T_kzm_size>& v = Sizes(p);
    qor::stable_sort(v.begin(), v.end(),
                     [&kind](const T_kzm_size& a, const T_kzm_size& b) {
                         return CompareSizeRecords(a, b, kind) ? -1 : (CompareSizeRecords(b, a, kind) ? 1 : 0);
                     });
}

int CMoxSteelMgr::GetSizeRecordDims(int code, int position, std::int16_t dims[6], std::string& text) const
{
    const int p = FindTableById(code / 100);
    if (p < 0) return -1;
    const TMoxVector<T_kzm_size>& v = Sizes(p);
    if (position < 0 || position >= static_cast<int>(v.size())) return -1;
    const T_kzm_size& r = v[static_cast<std::size_t>(position)];
    if (r.inuse == 0 || r.group != code - code / 100 * 100) return -1;
    for (int k = 0; k < 6; ++k) dims[k] = r.s[k];
    text.clear();
    return 0;
}

int CMoxSteelMgr::FindS3ByS1(bool secondTable, int value) const
{
    int result = 13;
    const int p = FindTableById(secondTable ? 17 : 16);
    if (p < 0) return result;
    for (const T_kzm_size& r : Sizes(p))
        if (r.s[0] == value) result = r.s[2];
    return result;
}

int CMoxSteelMgr::WriteSizeFile(int position, std::string_view path) const
{
    return Sizes(position).WriteFile(path);
}

// ---- files ----------------------------------------------------------------------

int CMoxSteelMgr::ReadSizeTables(int tableId, std::string_view folder, bool convert)
{
    int first = 0, last = static_cast<int>(tables.size()) - 1;
    if (tableId != -1) {
        first = last = FindTableById(tableId);
        if (first < 0) return 1;
    }
    for (int p = first; p <= last && p < kTableSlots; ++p) {
        std::string path;
        GetBinaryPath(folder, path, p, 1);
        if (Sizes(p).ReadFile(path, -1, true) != 0) return 1;
        if (convert) {
            const int c = SizeTableToRows(p);
            if (c != 0) return -c;
        }
    }
    return 0;
}

int CMoxSteelMgr::WriteSizeTables(int tableId, std::string_view folder, bool convert)
{
    int first = 0, last = static_cast<int>(tables.size()) - 1;
    if (tableId != -1) {
        first = last = FindTableById(tableId);
        if (first < 0) return 1;
    }
    for (int p = first; p <= last && p < kTableSlots; ++p) {
        if (convert) {
            const int d = RowsToSizeTable(p);
            if (d != 0) return -d;
        }
        std::string path;
        GetBinaryPath(folder, path, p, 1);
        if (WriteSizeFile(p, path) != 0) return 1;
    }
    return 0;
}

int CMoxSteelMgr::ReadBinaryFiles(std::string_view folder, int convert)
{
    return ReadSizeTables(-1, folder, convert != 0);
}

int CMoxSteelMgr::WriteBinaryFiles(std::string_view folder, bool convert)
{
    return WriteSizeTables(-1, folder, convert);
}

int CMoxSteelMgr::BinaryToDb(std::string_view folder, std::string_view database)
{
    const int d = OpenAndReadDefinitions(database, true);
    if (d != 0) return d;
    const int c = ReadSizeTables(-1, folder, true);
    if (c != 0) return c * 10;
    const int w = WriteTable(database);
    return w ? w * 100 : 0;
}

int CMoxSteelMgr::DbToBinary(std::string_view database, std::string_view folder)
{
    const int r = ReadTable(database);
    if (r != 0) return r;
    const int c = WriteSizeTables(-1, folder, true);
    return c ? c * 10 : 0;
}

// ---- merge ----------------------------------------------------------------------

int CMoxSteelMgr::MergeSizeTable(const CMoxSteelMgr& jobSizes, int code, const int keyFlags[6], bool replace)
{
    const int p = FindTableById(static_cast<std::int16_t>(code) / 100);
    if (p < 0) return 0;
    TMoxVector<T_kzm_size>& set = Sizes(p);
    const TMoxVector<T_kzm_size>& job = jobSizes.Sizes(p);
    const int number = code % 100;
    const std::size_t n = set.size();
    auto taken = [number](const T_kzm_size& r) { return r.inuse != 0 && r.group == number; };
    auto same_key = [keyFlags](const T_kzm_size& a, const T_kzm_size& b) {
        for (int k = 0; k < 6; ++k)
            if (keyFlags[k] && a.s[k] != b.s[k]) return false;
        return true;
    };
    for (const T_kzm_size& j : job) {
        if (!taken(j)) continue;
        bool matched = false;
        for (std::size_t i = 0; i < n; ++i) {
            T_kzm_size& s = set[i];
            if (!taken(s) || !same_key(j, s)) continue;
            if (replace) s = j;
            matched = true;
            break;
        }
        if (!matched) set.push_back(j);
    }
    return 0;
}

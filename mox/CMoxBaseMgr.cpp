#include "mox/CMoxBaseMgr.h"

#include "mox/CMoxADO.h"
#include "mox/MoxString.h"
#include "platform/ini.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The fixed offsets added before a number is cut to tenths or to a whole
// number: a value written as 12.3 or 2.6 stays 123 or 3 although its double
// lies just below.
constexpr double kTenthsOffset = 0.04;
constexpr double kWholeOffset = 0.4;

// Where a column's value lives in the 152-byte record.
enum class Code : char { I, R, D, M, F, T };

struct Column {
    int offset;   // byte offset of the member
    Code code;
    int bytes;    // text columns: the most bytes kept
};

struct Layout {
    std::vector<Column> cols;
};

// Byte offset of a member name; -1 for an unknown name.
int member_offset(const std::string& m)
{
    static const char* const shorts[] = {"s1", "s2", "", "s4", "s5", "s6"};
    for (int i = 0; i < 6; ++i)
        if (m == shorts[i]) return i * 2 + (i >= 3 ? 8 : 0);
    if (m == "s3") return 4;
    if (m == "f") return 20;
    for (int i = 1; i <= 5; ++i)
        if (m == "f" + std::to_string(i)) return 20 + 8 * i;
    for (int i = 0; i <= 14; ++i)
        if (m == "syo" + std::to_string(i)) return 72 + 2 * i;
    if (m == "basename") return 112;
    if (m == "subname") return 102;
    if (m == "extra1") return 136;
    if (m == "extra2") return 138;
    return -1;
}

// The members of a range "a-b": the same family (f, syo) from a to b.
std::vector<std::string> expand(const std::string& range)
{
    const std::size_t dash = range.find('-');
    if (dash == std::string::npos) return {range};
    const std::string a = range.substr(0, dash), b = range.substr(dash + 1);
    std::size_t digits = a.find_first_of("0123456789");
    const std::string family = digits == std::string::npos ? a : a.substr(0, digits);
    const int from = digits == std::string::npos ? 0 : std::stoi(a.substr(digits));
    const int to = std::stoi(b.substr(family.size()));
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(n == 0 && family == "f" ? "f" : family + std::to_string(n));
    return out;
}

// A layout text: "member CODE" (or "first-last CODE") entries separated by ';'.
Layout parse(const char* spec)
{
    Layout l;
    std::vector<std::string> entries;
    MoxSplitString(spec, ";", entries);
    for (const std::string& e : entries) {
        const std::size_t sp = e.find(' ');
        const std::string code = e.substr(sp + 1);
        Column c{0, Code::I, 0};
        switch (code[0]) {
        case 'I': c.code = Code::I; break;
        case 'R': c.code = Code::R; break;
        case 'D': c.code = Code::D; break;
        case 'M': c.code = Code::M; break;
        case 'F': c.code = Code::F; break;
        default: c.code = Code::T; c.bytes = std::stoi(code.substr(1)); break;
        }
        for (const std::string& m : expand(e.substr(0, sp))) {
            c.offset = member_offset(m);
            l.cols.push_back(c);
        }
    }
    return l;
}

const char* spec_of(int kind, int id)
{
    static const char* const bases[] = {
        "s1 D;s2 D;s3 T9;s4 D;f F;syo0 R;syo8 R;syo1 R;syo9 R;syo2-syo7 R;syo10-syo13 R;syo14 I;extra1 I;extra2 I;basename T23",
        "s1 D;s2 D;s3 T9;s4 D;f F;syo0-syo13 R;syo14 I;basename T23",
        "s1 D;s3 T9;f F;syo0-syo8 R;syo12-syo13 R;syo14 I;basename T23",
        "s1 I;s3 T9;f F;syo0-syo3 R;syo4 I;syo5-syo10 R;basename T23",
        "s1 D;s2 D;s3 T9;s4 D;f F;syo0-syo7 R;syo10-syo13 R;syo14 I;basename T23",
        "s1 D;s3 T9;f F;syo0-syo8 R;syo12-syo13 R;syo14 I;basename T23",
        "s1 D;s2 D;s3 T9;s4 D;f F;syo0-syo7 R;syo10-syo13 R;syo14 I;syo9 R;basename T23",
        "s1 D;s2 D;s3 T9;s4 D;f F;syo0-syo7 R;syo10-syo13 R;syo14 I;syo9 R;basename T23",
        "s1 D;s2 M;s3 T9;s4 D;f F;syo0-syo7 R;syo10-syo13 R;syo14 I;syo9 R;basename T23",
        "s1 D;s2 M;s3 T9;s4 D;f F;syo0-syo7 R;syo10-syo13 R;syo14 I;syo9 R;syo8 R;basename T23",
        "s1 I;s3 T9;f F;syo0-syo3 R;syo4 I;syo5-syo7 R;syo9 R;basename T23",
        "s1 M;s3 T9;syo2 R;f F;syo0 R;syo6-syo7 R;syo1 R;syo3 R;syo4 I;syo5 R;syo9 R;basename T23",
        "s1 M;s3 T9;syo4 I;syo3 R;f F;syo0-syo2 R;syo5-syo6 R;syo9 R;basename T23",
    };
    static const char* const braces[] = {
        "s1 D;s2 M;s3 T9;f-f5 F;syo0 D;syo1-syo5 R;syo6 I;syo7 R",
        "s1 D;s2 M;s3 T9;f-f5 F;syo0 D;syo1-syo5 R;syo6 I;syo7 R",
        "s1 D;s2 M;s3 T9;f-f5 F;syo0 D;syo1-syo5 R;syo6 I;syo7 R;subname T49",
        "s1 D;s2 M;s3 T9;f-f5 F;syo0 D;syo1-syo5 R;syo6 I;syo7 R;subname T49",
        "s1 I;s2 I;s3 T9;s4 I;f-f1 F;syo0-syo8 R;syo9-syo10 D;syo11 R;basename T23",
        "s1 I;s2 I;s4 I;s5 I;s6 R;f-f1 F;syo0-syo8 R;syo9-syo10 D;syo11 R;basename T23",
        "s1 I;s2 I;s4 I;f-f1 F;syo0-syo8 R;syo9-syo10 D;syo11 R;basename T23",
    };
    static const char* const pieces[] = {
        "s1 D;s2 D;s4 D;s5 D;s6 I;f F;syo0-syo2 I;syo3-syo6 D;syo7 I;basename T23",
        "s1 D;s2 D;s4 D;s5 D;s6 I;f F;syo0-syo2 I;syo3-syo6 D;syo7 I;basename T23",
    };
    static const char* const sleeves[] = {
        "s1 I;s2 I;s4 D;s5 I;f F;f1 F;syo0-syo2 I;basename T11",
        "s1 I;s2 I;s3 T9;s4 D;f F;syo0-syo4 I;basename T11",
        "s1 I;s2 I;s4 D;s5 I;f F;syo0 I;syo1 I;basename T11",
        "s1 I;s2 I;s5 I;s4 M;f F;syo1 I;syo0 I;syo2 I;syo3 I;basename T11",
        "s1 I;s2 I;s6 I;s5 I;s4 D;f1 F;syo0 I;f F;basename T11",
    };
    static const char* const taikos[] = {
        "s1 R;s2 R;s3 T10;s4 R;s5 R;f F;syo0 M;syo1 I;basename T10",
        "s1 R;s2 R;s3 T10;s4 R;s5 R;f F;f1 F;syo0 M;syo1 I;basename T10",
        "s1 R;s2 R;s3 T10;s5 R;f F;basename T12",
        "s1 R;s2 I;s3 T10;s4 I;syo1 R;syo2 I;syo3 I;f F;basename T12",
    };
    auto pick = [id](const char* const* list, int n) -> const char* { return id >= 0 && id < n ? list[id] : nullptr; };
    switch (kind) {
    case 0: return pick(bases, 13);
    case 1: return pick(braces, 7);
    case 2: return pick(pieces, 2);
    case 3: return pick(sleeves, 5);
    case 4: return pick(taikos, 4);
    default: return nullptr;
    }
}

const Layout* layout_of(int kind, int id)
{
    static const std::vector<std::vector<Layout>> all = [] {
        std::vector<std::vector<Layout>> a(5);
        for (int k = 0; k < 5; ++k)
            for (int i = 0; const char* s = spec_of(k, i); ++i) a[static_cast<std::size_t>(k)].push_back(parse(s));
        return a;
    }();
    if (kind < 0 || kind >= 5 || id < 0) return nullptr;
    const auto& list = all[static_cast<std::size_t>(kind)];
    return id < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(id)] : nullptr;
}

// A text as a 16-bit value by the code. The fixed offsets (0.4 of a whole
// number, 0.04 of a tenth) go with the sign of the value, so -3 stays -3 as
// 3 stays 3. False for a value outside the 16-bit range.
bool to_short(const std::string& text, Code code, std::int16_t& out)
{
    double v = 0;
    switch (code) {
    case Code::I: v = ToInteger(text); break;
    case Code::R: {
        const double n = ToNumber(text);
        v = std::trunc(n + std::copysign(kWholeOffset, n));
        break;
    }
    case Code::D: {
        const double n = ToNumber(text);
        v = std::trunc((n + std::copysign(kTenthsOffset, n)) * 10);
        break;
    }
    default: v = static_cast<double>(ToInteger(text)) * 10; break;
    }
    if (!(v >= -32768.0 && v <= 32767.0)) return false;
    out = static_cast<std::int16_t>(v);
    return true;
}

std::string printed(const char* fmt, double v)
{
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

std::string trimmed(std::string_view s)
{
    const char* ws = " \t\r\n";
    const std::size_t a = s.find_first_not_of(ws);
    if (a == std::string_view::npos) return {};
    const std::size_t b = s.find_last_not_of(ws);
    return std::string(s.substr(a, b - a + 1));
}

// The bytes of a text slot up to the first zero byte, at most n.
std::string slot_text(const unsigned char* p, int n)
{
    int len = 0;
    while (len < n && p[len] != 0) ++len;
    return std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(len));
}

// The 28 mapping keys in structure-index order.
std::vector<std::string> mapping_keys()
{
    std::vector<std::string> k;
    for (int i = 1; i <= 6; ++i) k.push_back("s" + std::to_string(i));
    k.push_back("f");
    for (int i = 1; i <= 5; ++i) k.push_back("f" + std::to_string(i));
    for (int i = 0; i <= 14; ++i) k.push_back("syo" + std::to_string(i));
    k.push_back("brtname");
    return k;
}

const char* const kDefinitionFiles[5] = {"柱脚マスター.ini", "ブレースマスター.ini", "ピースマスター.ini",
                                         "スリーブマスター.ini", "タイコマスター.ini"};

}  // namespace

CMoxBaseMgr::CMoxBaseMgr(int kind_) : kind(kind_)
{
    Reset();
    if (kind >= 0 && kind < 5) definitionFileName = kDefinitionFiles[kind];
}

void CMoxBaseMgr::Reset()
{
    CMoxDataMgr::Reset();
    wantedTableId = -1;
    setting = 0;
    for (auto& v : tableRecords_) v.clear();
}

TMoxVector<T_kzm_base>& CMoxBaseMgr::Records(int position)
{
    if (position < 0 || position >= kTableSlots) {
        none_.clear();
        return none_;
    }
    return tableRecords_[static_cast<std::size_t>(position)];
}

const TMoxVector<T_kzm_base>& CMoxBaseMgr::Records(int position) const
{
    if (position < 0 || position >= kTableSlots) return none_;
    return tableRecords_[static_cast<std::size_t>(position)];
}

int CMoxBaseMgr::LayoutColumnCount(int kind, int tableId)
{
    const Layout* l = layout_of(kind, tableId);
    return l ? static_cast<int>(l->cols.size()) : 0;
}

int CMoxBaseMgr::TableOfShapeClass(int c) const
{
    int id = -1;
    switch (kind) {
    case 0: {
        static const int classes[] = {21, 22, 23, 24, 44, 45, 46, 47, 48, 49, 58, 59, 71};
        for (int i = 0; i < 13; ++i)
            if (classes[i] == c) id = i;
        break;
    }
    case 1:
        if (c == 26) id = 0;
        else if (c == 27) id = 1;
        else if (c == 28) id = mode != 0 ? 3 : 2;
        else if (c == 38) id = mode != 0 ? 5 : 4;
        else if (c == 39) id = 6;
        break;
    case 2:
        if (c == 40) id = mode != 0 ? 1 : 0;
        break;
    case 3:
        if (c == 32 || c == 66 || c == 68) id = 0;
        else if (c == 33) id = 1;
        else if (c == 34) id = 2;
        else if (c == 61) id = 3;
        else if (c == 67) id = 4;
        break;
    case 4:
        if (c == 35) id = 0;
        else if (c == 36) id = 1;
        else if (c == 64) id = 2;
        else if (c == 65) id = 3;
        break;
    default: break;
    }
    return id < 0 ? -1 : FindTableById(id);
}

// ---- conversions ------------------------------------------------------------------

bool CMoxBaseMgr::RowToBaseRecord(int position, const CMoxDataRecord& row, T_kzm_base& record) const
{
    std::memset(&record, 0, sizeof record);
    const Layout* l = layout_of(kind, GetTableId(position));
    if (!l) return false;
    if (row.values.size() < l->cols.size()) return true;
    unsigned char bytes[sizeof(T_kzm_base)] = {};
    for (std::size_t k = 0; k < l->cols.size(); ++k) {
        const Column& c = l->cols[k];
        const std::string& text = row.values[k];
        if (c.code == Code::F) {
            const double v = ToNumber(text);
            std::memcpy(bytes + c.offset, &v, sizeof v);
        } else if (c.code == Code::T) {
            std::string cut;
            MoxLeftBytes(text, static_cast<std::size_t>(c.bytes), cut);
            std::memcpy(bytes + c.offset, cut.data(), cut.size());
        } else {
            std::int16_t v = 0;
            if (!to_short(text, c.code, v)) return false;
            std::memcpy(bytes + c.offset, &v, sizeof v);
        }
    }
    std::memcpy(&record, bytes, sizeof record);
    return true;
}

bool CMoxBaseMgr::BaseRecordToRow(int position, const T_kzm_base& record, CMoxDataRecord& row) const
{
    row.values.clear();
    const Layout* l = layout_of(kind, GetTableId(position));
    if (!l) return false;
    unsigned char bytes[sizeof(T_kzm_base)];
    std::memcpy(bytes, &record, sizeof bytes);
    for (const Column& c : l->cols) {
        if (c.code == Code::F) {
            double v;
            std::memcpy(&v, bytes + c.offset, sizeof v);
            row.values.push_back(printed("%lf", v));
        } else if (c.code == Code::T) {
            row.values.push_back(slot_text(bytes + c.offset, c.bytes));
        } else {
            std::int16_t v;
            std::memcpy(&v, bytes + c.offset, sizeof v);
            if (c.code == Code::D) row.values.push_back(printed("%lf", v / 10.0));
            else row.values.push_back(std::to_string(c.code == Code::M ? v / 10 : v));
        }
    }
    return true;
}

int CMoxBaseMgr::BuildRecords(int position)
{
    TMoxVector<T_kzm_base>& v = Records(position);
    v.clear();
    for (int i = 0; i < RecordCount(position); ++i) {
        CMoxDataRecord row;
        if (tables[static_cast<std::size_t>(position)].GetRecord(i, row) != 0) return 1;
        T_kzm_base rec;
        if (!RowToBaseRecord(position, row, rec)) return 2;
        v.push_back(rec);
    }
    return 0;
}

int CMoxBaseMgr::BuildRows(int position)
{
    ClearRecords(position);
    for (const T_kzm_base& r : Records(position)) {
        CMoxDataRecord row;
        BaseRecordToRow(position, r, row);
        if (AddRecord(position, row) < 0) return 2;
    }
    return 0;
}

// ---- files --------------------------------------------------------------------------

int CMoxBaseMgr::ReadTableFiles(int shapeClass, std::string_view folder, bool convert)
{
    int first = 0, last = static_cast<int>(tables.size()) - 1;
    if (shapeClass != -1) {
        first = last = TableOfShapeClass(shapeClass);
        if (first < 0) return 1;
    }
    for (int p = first; p <= last && p < kTableSlots; ++p) {
        std::string path;
        GetBinaryPath(folder, path, p, 1);
        if (Records(p).ReadFile(path, -1, true) != 0) return 1;
        if (convert) {
            const int e = BuildRows(p);
            if (e != 0) return -e;
        }
    }
    return 0;
}

int CMoxBaseMgr::WriteTableFiles(int shapeClass, std::string_view folder, bool convert)
{
    int first = 0, last = static_cast<int>(tables.size()) - 1;
    if (shapeClass != -1) {
        first = last = TableOfShapeClass(shapeClass);
        if (first < 0) return 1;
    }
    for (int p = first; p <= last && p < kTableSlots; ++p) {
        if (convert) {
            const int d = BuildRecords(p);
            if (d != 0) return -d;
        }
        std::string path;
        GetBinaryPath(folder, path, p, 1);
        if (Records(p).WriteFile(path) != 0) return 1;
    }
    return 0;
}

int CMoxBaseMgr::ReadBinaryFiles(std::string_view folder, int convert)
{
    return ReadTableFiles(-1, folder, convert != 0);
}

int CMoxBaseMgr::WriteBinaryFiles(std::string_view folder, bool convert)
{
    return WriteTableFiles(-1, folder, convert);
}

int CMoxBaseMgr::BinaryToDb(std::string_view folder, std::string_view database)
{
    const int d = OpenAndReadDefinitions(database, true);
    if (d != 0) return d;
    const int e = ReadTableFiles(-1, folder, true);
    if (e != 0) return e * 10;
    const int w = WriteTable(database);
    return w ? w * 100 : 0;
}

int CMoxBaseMgr::DbToBinary(std::string_view database, std::string_view folder)
{
    const int r = ReadTable(database);
    if (r != 0) return r;
    const int e = WriteTableFiles(-1, folder, true);
    return e ? e * 10 : 0;
}

// ---- field map ----------------------------------------------------------------------

int CMoxBaseMgr::MapFields(CMoxDataTable& table, bool fromDb, std::string_view file, int position,
                           CMoxADO* connection, CMoxRecordset* recordset)
{
    static const std::vector<std::string> keys = mapping_keys();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        std::string value;
        if (fromDb) {
            const int err = connection->RSGetFieldValue(keys[k], value, recordset);
            if (err != 0) return err;
            if (value.empty()) continue;
        } else {
            char key[32];
            std::snprintf(key, sizeof key, "%s_%d", keys[k].c_str(), position + 1);
            char buf[1024];
            const std::uint32_t n = qor::ini::get_string("Manager_TBL", key, "", buf, sizeof buf, file);
            if (n == 0) return 1;
            value.assign(buf, n);
        }
        std::string name;
        int coefficient = 0;
        SplitFieldSpec(value, name, coefficient);
        const int f = table.FindField(name);
        if (f < 0) return 2;
        table.fields[static_cast<std::size_t>(f)].structIndex = static_cast<int>(k);
        table.fields[static_cast<std::size_t>(f)].coefficient = coefficient;
    }
    return 0;
}

int CMoxBaseMgr::OnIniTableDefined(std::string_view file, int position, CMoxDataTable& table)
{
    return MapFields(table, false, file, position, nullptr, nullptr);
}

int CMoxBaseMgr::OnDbTableDefined(CMoxADO& connection, CMoxRecordset* recordset, CMoxDataTable& table)
{
    return MapFields(table, true, {}, 0, &connection, recordset);
}

// ---- row queries ----------------------------------------------------------------------

int CMoxBaseMgr::GetRowValues(int shapeClass, int row, std::int16_t values[6], std::string& text) const
{
    const int p = TableOfShapeClass(shapeClass);
    if (p < 0) return -1;
    const TMoxVector<T_kzm_base>& v = Records(p);
    if (row < 0 || row >= static_cast<int>(v.size())) return -1;
    const T_kzm_base& r = v[static_cast<std::size_t>(row)];
    values[0] = r.s1;
    values[1] = r.s2;
    values[3] = r.s4;
    values[4] = r.s5;
    values[5] = r.s6;
    const double f1 = r.f[1];
    if (shapeClass == 65 || (shapeClass == 36 && f1 <= 0)) values[3] = 0;
    text.clear();
    static const int withText[] = {21, 22, 23, 24, 33, 35, 36, 38, 39, 44, 45, 46, 47, 48, 49, 58, 59, 64, 65, 71};
    for (int c : withText)
        if (c == shapeClass) text = slot_text(reinterpret_cast<const unsigned char*>(r.s3), 10);
    text = trimmed(text);
    return 0;
}

int CMoxBaseMgr::GetRowTexts(int shapeClass, int row, std::int16_t values[6], std::string& text,
                             std::string& name) const
{
    name.clear();
    if (GetRowValues(shapeClass, row, values, text) != 0) return -1;
    const T_kzm_base& r = Records(TableOfShapeClass(shapeClass))[static_cast<std::size_t>(row)];
    name = trimmed(slot_text(reinterpret_cast<const unsigned char*>(r.basename), 24));
    return 0;
}

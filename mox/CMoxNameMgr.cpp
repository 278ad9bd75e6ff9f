#include "mox/CMoxNameMgr.h"

#include "mox/MoxString.h"
#include "platform/cp932.h"
#include "platform/stable_sort.h"

#include <cstring>

namespace {

std::int16_t i16(const std::string& text) { return static_cast<std::int16_t>(ToInteger(text)); }

template <std::size_t N>
void put(char (&field)[N], const std::string& text)
{
    qor::cp932::copy_to_field(field, N, text);
}

template <std::size_t N>
std::string get(const char (&field)[N])
{
    return qor::cp932::from_field(field, N);
}

template <class T>
bool enough(const CMoxDataRecord& row, T& r, std::size_t need)
{
    std::memset(&r, 0, sizeof r);
    return row.values.size() >= need;
}

bool zero_record(const T_mas_bui& r)
{
    static const T_mas_bui zero{};
    return std::memcmp(&r, &zero, sizeof r) == 0;
}

}  // namespace

// ---- converters --------------------------------------------------------------

bool CMoxNameMgr::RowToRecord(const CMoxDataRecord& row, T_mas_youto& r)
{
    if (!enough(row, r, 1)) return false;
    put(r.name, row.values[0]);
    return true;
}

bool CMoxNameMgr::RowToRecord(const CMoxDataRecord& row, T_mas_tokui& r)
{
    if (!enough(row, r, 1)) return false;
    put(r.name, row.values[0]);
    return true;
}

bool CMoxNameMgr::RowToRecord(const CMoxDataRecord& row, T_mas_shikaku_rec& r)
{
    if (!enough(row, r, 2)) return false;
    put(r.text1, row.values[0]);
    put(r.text2, row.values[1]);
    return true;
}

bool CMoxNameMgr::RowToRecord(const CMoxDataRecord& row, T_mas_bui& r)
{
    if (!enough(row, r, 7)) return false;
    const auto& v = row.values;
    r.code = i16(v[0]);
    r.value1 = i16(v[1]);
    put(r.name, v[2]);
    put(r.ryaku, v[3]);
    r.value2 = i16(v[4]);
    r.value3 = i16(v[5]);
    r.value4 = i16(v[6]);
    return true;
}

bool CMoxNameMgr::RowToRecord(const CMoxDataRecord& row, T_mas_buzai& r)
{
    if (!enough(row, r, 5)) return false;
    const auto& v = row.values;
    r.code = i16(v[0]);
    r.value1 = i16(v[1]);
    put(r.name, v[2]);
    put(r.ryaku, v[3]);
    r.value2 = i16(v[4]);
    return true;
}

bool CMoxNameMgr::RowToRecord(const CMoxDataRecord& row, T_mas_buhin& r)
{
    if (!enough(row, r, 5)) return false;
    const auto& v = row.values;
    r.code = i16(v[0]);
    r.value2 = i16(v[1]);
    put(r.name, v[2]);
    put(r.ryaku, v[3]);
    r.value1 = i16(v[4]);
    return true;
}

bool CMoxNameMgr::RecordToRow(const T_mas_youto& r, CMoxDataRecord& row)
{
    row.values = {get(r.name)};
    return true;
}

bool CMoxNameMgr::RecordToRow(const T_mas_tokui& r, CMoxDataRecord& row)
{
    row.values = {get(r.name)};
    return true;
}

bool CMoxNameMgr::RecordToRow(const T_mas_shikaku_rec& r, CMoxDataRecord& row)
{
    row.values = {get(r.text1), get(r.text2)};
    return true;
}

bool CMoxNameMgr::RecordToRow(const T_mas_bui& r, CMoxDataRecord& row)
{
    auto d = [](int v) { return std::to_string(v); };
    row.values = {d(r.code), d(r.value1), get(r.name), get(r.ryaku), d(r.value2), d(r.value3), d(r.value4)};
    return true;
}

bool CMoxNameMgr::RecordToRow(const T_mas_buzai& r, CMoxDataRecord& row)
{
    auto d = [](int v) { return std::to_string(v); };
    row.values = {d(r.code), d(r.value1), get(r.name), get(r.ryaku), d(r.value2)};
    return true;
}

bool CMoxNameMgr::RecordToRow(const T_mas_buhin& r, CMoxDataRecord& row)
{
    auto d = [](int v) { return std::to_string(v); };
    row.values = {d(r.code), d(r.value2), get(r.name), get(r.ryaku), d(r.value1)};
    return true;
}

// ---- the manager ---------------------------------------------------------------

CMoxNameMgr::CMoxNameMgr() { Reset(); }

void CMoxNameMgr::Reset()
{
    CMoxDataMgr::Reset();
    definitionFileName = "名称マスター.ini";
    setting = 100;
    variant = 0;
    ClearTypeRecords(-1);
}

template <class F>
auto CMoxNameMgr::WithVector(int type, F f)
{
    switch (type) {
    case 0: return f(youtoRecords);
    case 1: return f(tokuiRecords);
    case 2: return f(shikakuRecords);
    case 3: return f(buiRecords);
    case 4: return f(buzaiRecords);
    default: return f(buhinRecords);
    }
}

int CMoxNameMgr::TableIdOfType(int type, bool second) const
{
    switch (type) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 2;
    case 3: return second ? 4 : 3;
    case 4: return 7;
    case 5: return 5 + variant;
    default: return -1;
    }
}

void CMoxNameMgr::ClearTypeRecords(int type)
{
    for (int t = 0; t <= 5; ++t)
        if (type == -1 || type == t) WithVector(t, [](auto& v) { v.clear(); });
}

int CMoxNameMgr::TypeRecordCount(int type) const
{
    if (type < 0 || type > 5) return -1;
    return const_cast<CMoxNameMgr*>(this)->WithVector(type, [](auto& v) { return static_cast<int>(v.size()); });
}

int CMoxNameMgr::BuildTypeRecords(int type, bool second)
{
    if (type < 0 || type > 5) return 0;
    const bool bui = type == 3;
    if (!(bui && second)) WithVector(type, [](auto& v) { v.clear(); });
    const int p = FindTableById(TableIdOfType(type, second));
    const CMoxDataTable* t = p >= 0 ? &tables[static_cast<std::size_t>(p)] : nullptr;
    const int r = WithVector(type, [&](auto& v) {
        if (!t) return 0;
        for (int i = 0; i < static_cast<int>(t->records.size()); ++i) {
            CMoxDataRecord row;
            if (t->GetRecord(i, row) != 0) return 1;
            typename std::remove_reference_t<decltype(v)>::value_type rec;
            if (!RowToRecord(row, rec)) return 2;
            v.push_back(rec);
        }
        return 0;
    });
    if (r != 0 || !bui || second) return r;
    // The second table's kinds start at number 131 whatever the first holds.
    if (buiRecords.size() > static_cast<std::size_t>(kFirstBuiCount)) return 3;
    const int q = FindTableById(TableIdOfType(3, true));
    if (q >= 0 && !tables[static_cast<std::size_t>(q)].records.empty())
        buiRecords.resize(static_cast<std::size_t>(kFirstBuiCount));
    const int s = BuildTypeRecords(3, true);
    return s ? -s : 0;
}

int CMoxNameMgr::BuildTypeRows(int type)
{
    if (type < 0 || type > 5) return 0;
    const int second = FindTableById(TableIdOfType(3, true));
    if (type == 3) ClearRecords(second < 0 ? static_cast<int>(tables.size()) : second);
    const int first = FindTableById(TableIdOfType(type, false));
    ClearRecords(first < 0 ? static_cast<int>(tables.size()) : first);
    if (type == 3) {
        // Zero records before the second table's kinds are padding, not rows.
        std::size_t firstCount = std::min(buiRecords.size(), static_cast<std::size_t>(kFirstBuiCount));
        if (buiRecords.size() > static_cast<std::size_t>(kFirstBuiCount))
            while (firstCount > 0 && zero_record(buiRecords[firstCount - 1])) --firstCount;
        for (std::size_t i = 0; i < buiRecords.size(); ++i) {
            if (i >= firstCount && i < static_cast<std::size_t>(kFirstBuiCount)) continue;
            CMoxDataRecord row;
            RecordToRow(buiRecords[i], row);
            if (AddRecord(i < static_cast<std::size_t>(kFirstBuiCount) ? first : second, row) < 0) return 2;
        }
        return 0;
    }
    return WithVector(type, [&](auto& v) {
        for (const auto& rec : v) {
            CMoxDataRecord row;
            RecordToRow(rec, row);
            if (AddRecord(first, row) < 0) return 2;
        }
        return 0;
    });
}

int CMoxNameMgr::ReadTypeFile(int type, std::string_view folder, bool convert)
{
    if (type == -1) {
        for (int t = 0; t <= 5; ++t)
            if (int r = ReadTypeFile(t, folder, convert)) return r;
        return 0;
    }
    if (type < 0 || type > 5) return 0;
    const int p = FindTableById(TableIdOfType(type, false));
    binaryPath.clear();
    GetBinaryPath(folder, binaryPath, p >= 0 ? p : static_cast<int>(tables.size()), 1);
    const int r = WithVector(type, [&](auto& v) { return v.ReadFile(binaryPath, -1, true); });
    if (r != 0) return r;
    if (convert) {
        int e = BuildTypeRows(type);
        if (e != 0) return -e;
    }
    return 0;
}

int CMoxNameMgr::WriteTypeFile(int type, std::string_view folder, bool convert)
{
    if (type == -1) {
        for (int t = 0; t <= 5; ++t)
            if (int r = WriteTypeFile(t, folder, convert)) return r;
        return 0;
    }
    if (type < 0 || type > 5) return 0;
    if (convert) {
        int r = BuildTypeRecords(type, false);
        if (r != 0) return -r;
    }
    const int p = FindTableById(TableIdOfType(type, false));
    binaryPath.clear();
    GetBinaryPath(folder, binaryPath, p >= 0 ? p : static_cast<int>(tables.size()), 1);
    return WithVector(type, [&](auto& v) { return v.WriteFile(binaryPath); });
}

int CMoxNameMgr::ReadBinaryFiles(std::string_view folder, int convert) { return ReadTypeFile(-1, folder, convert != 0); }
int CMoxNameMgr::WriteBinaryFiles(std::string_view folder, bool convert) { return WriteTypeFile(-1, folder, convert); }

int CMoxNameMgr::DbToBinary(std::string_view database, std::string_view folder)
{
    int r = ReadTableEx(database, false, false);
    if (r != 0) return r;
    const int keepVariant = variant;
    int code = 0;
    for (int step = 0; step <= 6 && code == 0; ++step) {
        const int type = step < 6 ? step : 5;
        if (type == 5) variant = step == 5 ? 0 : 1;
        int b = BuildTypeRecords(type, false);
        code = b != 0 ? -b : WriteTypeFile(type, folder, false);
    }
    // Both part files are written; the manager keeps its own variant.
    variant = keepVariant;
    if (code == 0) BuildTypeRecords(5, false);
    return code * 10;
}

int CMoxNameMgr::BinaryToDb(std::string_view folder, std::string_view database)
{
    int d = OpenAndReadDefinitions(database, true);
    if (d != 0) return d;
    const int keepVariant = variant;
    TMoxVector<T_mas_buhin> own;
    int code = 0;
    for (int step = 0; step <= 6 && code == 0; ++step) {
        const int type = step < 6 ? step : 5;
        if (type == 5) variant = step == 5 ? 0 : 1;
        code = ReadTypeFile(type, folder, true);
        if (type == 5 && variant == keepVariant) own = buhinRecords;
    }
    variant = keepVariant;
    buhinRecords = own;
    if (code != 0) return code * 10;
    int w = WriteTableEx(database, false);
    return w * 100;
}

int CMoxNameMgr::ReadTableEx(std::string_view database, bool sortedCopies, bool buildBui)
{
    int r = ReadTable(database);
    if (r != 0) return r;
    if (sortedCopies) MakeSortedCopies();
    if (buildBui && BuildTypeRecords(3, false) != 0) return 3;
    return 0;
}

int CMoxNameMgr::WriteTableEx(std::string_view database, bool restore)
{
    if (restore) RestoreFromSortedCopies();
    return WriteTable(database);
}

void CMoxNameMgr::SortRows(int position, int keyColumn)
{
    if (!ValidPosition(position) || keyColumn < 0) return;
    auto& rows = tables[static_cast<std::size_t>(position)].records;
    auto key = [keyColumn](const CMoxDataRecord& r) {
        std::string v;
        r.GetValue(keyColumn, v);
        return ToInteger(v);
    };
    qor::stable_sort(rows.begin(), rows.end(), [&](const CMoxDataRecord& a, const CMoxDataRecord& b) {
        const int ka = key(a), kb = key(b);
        return ka < kb ? -1 : (ka > kb ? 1 : 0);
    });
}

int CMoxNameMgr::MakeSortedCopies()
{
    const int n = static_cast<int>(tables.size());
    for (int i = 0; i < n; ++i) {
        const int id = tables[static_cast<std::size_t>(i)].id;
        if (id < 3 || id > 7) continue;
        const int c = id + 5;
        if (static_cast<int>(tables.size()) <= c) tables.resize(static_cast<std::size_t>(c) + 1);
        tables[static_cast<std::size_t>(c)] = tables[static_cast<std::size_t>(i)];
        SortRows(c, tables[static_cast<std::size_t>(i)].FindField("ｿｰﾄNo"));
    }
    return 0;
}

int CMoxNameMgr::RestoreFromSortedCopies()
{
    const int n = static_cast<int>(tables.size());
    for (int i = 0; i < n; ++i) {
        const int id = tables[static_cast<std::size_t>(i)].id;
        const int d = FindTableById(id);
        const int c = (id >= 3 && id <= 7) ? id + 5 : d;
        // No copy at its place: nothing to restore from.
        if (d >= c || c >= static_cast<int>(tables.size())) continue;
        SortRows(c, tables[static_cast<std::size_t>(d)].FindField("内部ｺｰﾄﾞ"));
        tables[static_cast<std::size_t>(d)] = tables[static_cast<std::size_t>(c)];
    }
    return 0;
}

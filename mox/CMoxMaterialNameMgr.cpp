#include "mox/CMoxMaterialNameMgr.h"

#include "mox/MoxString.h"
#include "platform/cp932.h"
#include "platform/stable_sort.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kRowTexts = 29;
constexpr int kNoKind = -9999;

// Flag k of a 16-bit flag word is bit 15 - k.
bool flag(std::uint16_t word, int k) { return (word >> (15 - k)) & 1u; }

std::int16_t i16(const std::string& text) { return static_cast<std::int16_t>(ToInteger(text)); }

bool one_of(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

}  // namespace

CMoxMaterialNameMgr::CMoxMaterialNameMgr()
{
    Reset();
    definitionFileName = "材料名称マスター.ini";
}

void CMoxMaterialNameMgr::Reset()
{
    CMoxDataMgr::Reset();
    setting = 100;
    wantedTableId = 0;
    kinds.clear();
}

bool CMoxMaterialNameMgr::RowToKind(const CMoxDataRecord& row, T_kzm_touroku& k)
{
    std::memset(&k, 0, sizeof k);
    if (row.values.size() < kRowTexts) return false;
    const auto& v = row.values;
    k.naibu = i16(v[0]);
    k.gaibu = i16(v[1]);
    k.relationGroup = i16(v[2]);
    qor::cp932::copy_to_field(k.ryaku, sizeof k.ryaku, v[3]);
    qor::cp932::copy_to_field(k.name, sizeof k.name, v[4]);
    k.param0 = i16(v[5]);
    for (int i = 0; i < 6; ++i) qor::cp932::copy_to_field(k.columnAttr[i], sizeof k.columnAttr[i], v[6 + static_cast<std::size_t>(i)]);
    for (int i = 0; i < 6; ++i) k.param[i] = i16(v[12 + static_cast<std::size_t>(i)]);
    k.usageFlags = static_cast<std::uint16_t>(ToInteger(v[18]));
    k.sizeFileNo = i16(v[19]);
    k.sizeCountNo = i16(v[20]);
    k.extra1 = i16(v[21]);
    k.extra2 = i16(v[22]);
    k.kindType1 = i16(v[23]);
    k.kindType2 = i16(v[24]);
    k.groupFlag = i16(v[25]);
    k.groupIndex = i16(v[26]);
    k.param7 = i16(v[27]);
    k.param8 = i16(v[28]);
    return true;
}

bool CMoxMaterialNameMgr::KindToRow(const T_kzm_touroku& k, CMoxDataRecord& row)
{
    auto d = [](int v) { return std::to_string(v); };
    auto& v = row.values;
    v.clear();
    v.push_back(d(k.naibu));
    v.push_back(d(k.gaibu));
    v.push_back(d(k.relationGroup));
    v.push_back(qor::cp932::from_field(k.ryaku, sizeof k.ryaku));
    v.push_back(qor::cp932::from_field(k.name, sizeof k.name));
    v.push_back(d(k.param0));
    for (int i = 0; i < 6; ++i) v.push_back(qor::cp932::from_field(k.columnAttr[i], sizeof k.columnAttr[i]));
    for (int i = 0; i < 6; ++i) v.push_back(d(k.param[i]));
    v.push_back(d(static_cast<std::int16_t>(k.usageFlags)));
    for (int x : {k.sizeFileNo, k.sizeCountNo, k.extra1, k.extra2, k.kindType1, k.kindType2, k.groupFlag,
                  k.groupIndex, k.param7, k.param8})
        v.push_back(d(x));
    return true;
}

int CMoxMaterialNameMgr::TableToKinds()
{
    const CMoxDataTable* t = ValidPosition(currentTable) ? &tables[static_cast<std::size_t>(currentTable)] : nullptr;
    return MoxRowsToRecords(t, kinds, RowToKind);
}

int CMoxMaterialNameMgr::KindsToTable()
{
    ClearRecords(currentTable);
    for (const T_kzm_touroku& k : kinds) {
        CMoxDataRecord row;
        if (!KindToRow(k, row)) return 1;
        if (AddRecordToCurrent(row) < 0) return 2;
    }
    return 0;
}

int CMoxMaterialNameMgr::ReadKindFile(std::string_view folder)
{
    GetBinaryPath(folder, binaryPath, -1, 1);
    int r = kinds.ReadFile(binaryPath, -1, true);
    if (r != 0) return r;
    int e = KindsToTable();
    return e ? -e : 0;
}

int CMoxMaterialNameMgr::WriteKindFile(std::string_view folder, bool convert)
{
    if (convert) {
        int e = TableToKinds();
        if (e != 0) return -e;
    }
    GetBinaryPath(folder, binaryPath, -1, 1);
    return kinds.WriteFile(binaryPath);
}

int CMoxMaterialNameMgr::ReadBinaryFiles(std::string_view folder, int) { return ReadKindFile(folder); }
int CMoxMaterialNameMgr::WriteBinaryFiles(std::string_view folder, bool convert) { return WriteKindFile(folder, convert); }

int CMoxMaterialNameMgr::DbToBinary(std::string_view database, std::string_view folder)
{
    int r = ReadTable(database);
    if (r != 0) return r;
    int e = TableToKinds();
    if (e != 0) return -10 * e;
    GetBinaryPath(folder, binaryPath, -1, 1);
    return 10 * kinds.WriteFile(binaryPath);
}

int CMoxMaterialNameMgr::BinaryToDb(std::string_view folder, std::string_view database)
{
    int d = OpenAndReadDefinitions(database, true);
    if (d != 0) return d;
    // The registry keeps the records of its own table (ID 0), not the last
    // table read.
    TMoxVector<T_kzm_touroku> registry;
    for (int id : {0, 1}) {
        SelectTableById(id);
        int c = ReadKindFile(folder);
        if (c != 0) {
            SelectTableById(wantedTableId);
            if (id == 1) kinds = registry;
            return 10 * c;
        }
        if (id == wantedTableId) registry = kinds;
    }
    SelectTableById(wantedTableId);
    kinds = registry;
    int w = WriteTable(database);
    return 100 * w;
}

int CMoxMaterialNameMgr::FindKindIndex(int code) const
{
    const int n = code % 100;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].naibu == n) return static_cast<int>(i);
    return -1;
}

int CMoxMaterialNameMgr::GetKindCodeInfo(int code, int item) const
{
    int c = static_cast<std::int16_t>(code);
    if (c == kNoKind) return kNoKind;
    if (c <= 0) return -1;
    const int r = FindKindIndex(c);
    if (r < 0) return -1;
    const T_kzm_touroku& k = kinds[static_cast<std::size_t>(r)];
    if (k.groupIndex < 0 || k.groupIndex >= static_cast<int>(kinds.size())) return -1;
    const T_kzm_touroku& g = kinds[static_cast<std::size_t>(k.groupIndex)];
    if (c < 100) c += (k.groupFlag != 0 ? k.naibu : g.naibu) * 100;
    switch (item) {
    case 0: return c;
    case 1: case 2: case 3: return c % 100;
    case 4: return k.groupFlag != 0 ? c % 100 : c / 100;
    case 5: return k.groupFlag;
    case 6: return k.kindType1;
    case 7: return k.kindType2;
    case 14: return g.naibu;
    default: return -1;
    }
}

bool CMoxMaterialNameMgr::HasNoSizeFile(int position) const
{
    if (position < 0 || position >= static_cast<int>(kinds.size())) return true;
    const T_kzm_touroku& k = kinds[static_cast<std::size_t>(position)];
    return k.sizeFileNo == -1 && k.sizeCountNo == -1;
}

bool CMoxMaterialNameMgr::HasSizeTable(int position) const
{
    if (position < 0 || position >= static_cast<int>(kinds.size())) return false;
    const int f = kinds[static_cast<std::size_t>(position)].sizeFileNo;
    return one_of(f, {31, 32, 33, 35, 53, 57}) || (f >= 37 && f <= 48);
}

bool CMoxMaterialNameMgr::GetKeyColumns(int position, int flags[6]) const
{
    if (position < 0 || position >= static_cast<int>(kinds.size())) return false;
    for (int j = 1; j <= 6; ++j) flags[j - 1] = kinds[static_cast<std::size_t>(position)].key_column(j) ? 1 : 0;
    return true;
}

int CMoxMaterialNameMgr::FindKindRow(int code, bool fromRecords) const
{
    const int n = GetKindCodeInfo(code, 1);
    if (fromRecords) {
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i].naibu == n) return static_cast<int>(i);
        return -1;
    }
    if (!ValidPosition(currentTable)) return -1;
    const CMoxDataTable& t = tables[static_cast<std::size_t>(currentTable)];
    const int f = t.FindField("内部ｺｰﾄﾞ");
    for (std::size_t i = 0; i < t.records.size(); ++i) {
        std::string v;
        t.records[i].GetValue(f, v);
        if (ToInteger(v) == n) return static_cast<int>(i);
    }
    return -1;
}

int CMoxMaterialNameMgr::GetRelationGroup(int code) const
{
    const int n = GetKindCodeInfo(code, 2);
    for (const T_kzm_touroku& k : kinds)
        if (k.naibu == n) return k.relationGroup;
    return -1;
}

bool CMoxMaterialNameMgr::IsShapeClassAllowed(int usage, int code) const
{
    const int t = (usage / 10) % 10;
    const int cls = GetKindCodeInfo(code, 4);
    if (one_of(cls, {1, 2, 4, 5, 29, 30})) return true;
    if (t == 0 && cls == 15) return true;
    return t != 2 && one_of(cls, {3, 6, 7, 8, 10, 13, 14, 20, 41});
}

bool CMoxMaterialNameMgr::TakenForUsage(int usage, const T_kzm_touroku& k) const
{
    const int n = k.naibu;
    const std::uint16_t f = k.usageFlags;
    const int cls = GetKindCodeInfo(n, 4);
    switch (usage) {
    case 1: return flag(f, 15) || flag(f, 14);
    case 2: return one_of(n, {21, 22, 23, 44, 45, 47, 49, 58, 59, 71});
    case 3: case 4: case 7: return true;
    case 5: return flag(f, 11) || n == 10 || n == 11;
    case 6: return n != 40 && (flag(f, 9) || flag(f, 8));
    case 8: return cls == 5 || cls == 10;
    case 11: return one_of(cls, {1, 2, 4});
    case 13: return flag(f, 13);
    case 14: return cls == 8 || cls == 15;
    case 15: return flag(f, 10);
    case 16: return n != 40 && flag(f, 9);
    case 18: return cls == 14 || cls == 15;
    case 21: return cls == 3 || cls == 41;
    case 22: return n == 24;
    case 23: return flag(f, 12);
    case 25: return flag(f, 6);
    case 26: return n != 40 && flag(f, 8);
    case 28: return cls == 8;
    case 31: return flag(f, 15);
    case 35: return flag(f, 5);
    case 38: return one_of(cls, {1, 3, 4, 5, 7, 29, 41});
    case 41: return flag(f, 14);
    case 45: return flag(f, 4);
    case 48: return cls == 8 || cls == 14;
    case 51: return cls == 60;
    case 55: return (flag(f, 11) || n == 10 || n == 11) && !one_of(n, {26, 27, 28});
    case 58: return cls == 14;
    default:
        if (usage % 10 == 6) return n != 40;
        if (usage % 10 == 9) return IsShapeClassAllowed(usage, n);
        return true;
    }
}

int CMoxMaterialNameMgr::ListMaterials(int usage, const std::vector<int>* filter, std::vector<std::string>& names,
                                       std::vector<std::uint32_t>& codes, bool useAbbrev) const
{
    names.clear();
    codes.clear();
    std::vector<const T_kzm_touroku*> taken;
    for (const T_kzm_touroku& k : kinds) {
        if (k.naibu == 46 || k.naibu == 48) continue;
        if (!TakenForUsage(usage, k)) continue;
        if (filter && std::find(filter->begin(), filter->end(), static_cast<int>(k.naibu)) == filter->end()) continue;
        taken.push_back(&k);
    }
    qor::stable_sort(taken.begin(), taken.end(),
                     [](const T_kzm_touroku* a, const T_kzm_touroku* b) { return int{a->gaibu} - int{b->gaibu}; });
    for (const T_kzm_touroku* k : taken) {
        names.push_back(useAbbrev ? qor::cp932::from_field(k->ryaku, sizeof k->ryaku)
                                  : qor::cp932::from_field(k->name, sizeof k->name));
        codes.push_back(static_cast<std::uint16_t>(k->gaibu) | (static_cast<std::uint32_t>(static_cast<std::uint16_t>(k->naibu)) << 16));
    }
    return static_cast<int>(taken.size());
}

int CMoxMaterialNameMgr::ListMaterialsForUsage(int usage, std::vector<std::string>& names,
                                               std::vector<std::uint32_t>& codes) const
{
    return ListMaterials(usage, nullptr, names, codes, false);
}

int CMoxMaterialNameMgr::ListMaterialsFromList(const std::vector<int>& filter, std::vector<std::string>& names,
                                               std::vector<std::uint32_t>& codes, bool useAbbrev) const
{
    return ListMaterials(0, &filter, names, codes, useAbbrev);
}

bool CMoxMaterialNameMgr::IsShapeKind6(int code) const { return GetKindCodeInfo(code, 4) == 6; }

int CMoxMaterialNameMgr::GetKindFields(int code, int& kindType1, int& kindType2, int& groupFlag) const
{
    const int r = FindKindRow(code, true);
    if (r < 0) return -1;
    const int cls = GetKindCodeInfo(code, 4);
    kindType1 = GetKindCodeInfo(cls, 6);
    kindType2 = GetKindCodeInfo(cls, 7);
    groupFlag = GetKindCodeInfo(cls, 5);
    if (groupFlag == 0) groupFlag = 1;
    return r;
}

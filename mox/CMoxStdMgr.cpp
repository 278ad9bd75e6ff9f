#include "mox/CMoxStdMgr.h"

#include "mox/CMoxMaterialNameMgr.h"
#include "mox/MoxString.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kKikakuTexts = 8;
constexpr int kRelationTexts = 121;
constexpr int kEntries = 30;

// Standard numbers each filter leaves out of the choice lists.
bool excluded(int filter, int number)
{
    static const std::vector<int> sets[] = {
        {45, 46, 47, 48, 49}, {45, 46, 47, 48}, {45, 47, 48}, {45, 46, 47}, {45, 46}, {47, 48}};
    if (filter < 0 || filter > 5) return false;
    const auto& s = sets[filter];
    return std::find(s.begin(), s.end(), number) != s.end();
}

std::string kikaku_name(const T_mas_kikaku& k)
{
    return qor::cp932::from_field(k.name, T_mas_kikaku::kNameWidth);
}

}  // namespace

CMoxStdMgr::CMoxStdMgr()
{
    Reset();
    setting = 100;
    kikakuRecords.clear();
    relationRecords.clear();
    definitionFileName = "規格マスター.ini";
}

bool CMoxStdMgr::RowToKikaku(const CMoxDataRecord& row, T_mas_kikaku& rec)
{
    std::memset(&rec, 0, sizeof rec);
    if (row.values.size() < kKikakuTexts) return false;
    qor::cp932::copy_to_field(rec.name, T_mas_kikaku::kNameWidth, row.values[1]);
    rec.set_kikakuCode(static_cast<std::int16_t>(ToInteger(row.values[2])));
    for (int n = 1; n <= 5; ++n) {
        const std::string& v = row.values[static_cast<std::size_t>(2 + n)];
        rec.set_mark(n, v.empty() ? '\0' : v[0]);
    }
    return true;
}

bool CMoxStdMgr::KikakuToRow(const T_mas_kikaku& rec, CMoxDataRecord& row)
{
    row.values.clear();
    row.values.emplace_back();
    row.values.push_back(kikaku_name(rec));
    row.values.push_back(std::to_string(rec.kikakuCode()));
    for (int n = 1; n <= 5; ++n) {
        const char c = rec.mark(n);
        row.values.push_back(c ? std::string(1, c) : std::string());
    }
    return true;
}

bool CMoxStdMgr::RowToRelation(const CMoxDataRecord& row, T_mas_relation& rec)
{
    std::memset(&rec, 0, sizeof rec);
    if (row.values.size() < kRelationTexts) return false;
    auto at = [&](int col) { return static_cast<std::int16_t>(ToInteger(row.values[static_cast<std::size_t>(col - 1)])); };
    rec.code = at(1);
    for (int j = 0; j < kEntries; ++j) {
        T_mas_relation_ent& e = rec.ent[j];
        e.v[T_mas_relation_ent::kChoiceNo] = at(2 + 4 * j);
        e.v[T_mas_relation_ent::kKikakuNo] = at(3 + 4 * j);
        e.v[T_mas_relation_ent::kValue4] = at(4 + 4 * j);
        e.v[T_mas_relation_ent::kValue3] = at(5 + 4 * j);
    }
    return true;
}

bool CMoxStdMgr::RelationToRow(const T_mas_relation& rec, CMoxDataRecord& row)
{
    row.values.clear();
    row.values.push_back(std::to_string(rec.relationGroup()));
    for (int j = 0; j < kEntries; ++j) {
        const T_mas_relation_ent& e = rec.ent[j];
        for (int v : {e.choiceNo(), e.kikakuNo(), e.value4(), e.value3()}) row.values.push_back(std::to_string(v));
    }
    return true;
}

int CMoxStdMgr::VectorRecordCount(int kind) const
{
    if (kind == 0) return static_cast<int>(kikakuRecords.size());
    if (kind == 1) return static_cast<int>(relationRecords.size());
    return -1;
}

int CMoxStdMgr::TableFromRecords(int kind)
{
    const int p = FindTableById(kind);
    ClearRecords(p < 0 ? static_cast<int>(tables.size()) : p);
    auto add = [&](CMoxDataRecord& row) { return AddRecord(p, row) < 0 ? 2 : 0; };
    if (kind == 0) {
        const int f = FindField(p, "内部ｺｰﾄﾞ");
        for (std::size_t i = 0; i < kikakuRecords.size(); ++i) {
            CMoxDataRecord row;
            if (!KikakuToRow(kikakuRecords[i], row)) return 1;
            if (f >= 0) {
                if (static_cast<std::size_t>(f) >= row.values.size()) row.values.resize(static_cast<std::size_t>(f) + 1);
                row.values[static_cast<std::size_t>(f)] = std::to_string(i + 1);
            }
            if (add(row)) return 2;
        }
    } else if (kind == 1) {
        for (const T_mas_relation& r : relationRecords) {
            CMoxDataRecord row;
            if (!RelationToRow(r, row)) return 1;
            if (add(row)) return 2;
        }
    }
    return 0;
}

void CMoxStdMgr::ClearVectors(int table)
{
    if (table == 0 || table == -1) kikakuRecords.clear();
    if (table == 1 || table == -1) relationRecords.clear();
}

int CMoxStdMgr::TableToRecords(int table)
{
    const int p = FindTableById(table);
    const CMoxDataTable* t = p >= 0 ? &tables[static_cast<std::size_t>(p)] : nullptr;
    if (table == 0) return MoxRowsToRecords(t, kikakuRecords, RowToKikaku);
    if (table == 1) return MoxRowsToRecords(t, relationRecords, RowToRelation);
    return 0;
}

std::string CMoxStdMgr::TablePath(std::string_view folder, int table) const
{
    std::string path;
    const int p = FindTableById(table);
    // An undefined table has no file in a folder (an invalid position, not
    // the current table).
    GetBinaryPath(folder, path, p >= 0 ? p : static_cast<int>(tables.size()), 1);
    return path;
}

int CMoxStdMgr::ReadOne(int table, std::string_view folder)
{
    const std::string path = TablePath(folder, table);
    return table == 0 ? kikakuRecords.ReadFile(path, -1, true) : relationRecords.ReadFile(path, -1, true);
}

int CMoxStdMgr::ReadBinaryTables(int table, std::string_view folder)
{
    for (int t : {0, 1}) {
        if (table != -1 && table != t) continue;
        int r = ReadOne(t, folder);
        if (r != 0) return r;
        int e = TableFromRecords(t);
        if (e != 0) return -e;
    }
    return 0;
}

int CMoxStdMgr::WriteBinaryTables(int table, std::string_view folder, bool convert)
{
    for (int t : {0, 1}) {
        if (table != -1 && table != t) continue;
        if (convert) {
            int e = TableToRecords(t);
            if (e != 0) return -e;
        }
        const std::string path = TablePath(folder, t);
        int r = t == 0 ? kikakuRecords.WriteFile(path) : relationRecords.WriteFile(path);
        if (r != 0) return r;
    }
    return 0;
}

int CMoxStdMgr::ReadBinaryFiles(std::string_view folder, int) { return ReadBinaryTables(-1, folder); }
int CMoxStdMgr::WriteBinaryFiles(std::string_view folder, bool convert) { return WriteBinaryTables(-1, folder, convert); }

int CMoxStdMgr::BinaryToDb(std::string_view folder, std::string_view database)
{
    int d = OpenAndReadDefinitions(database, true);
    if (d != 0) return d;
    for (int t : {0, 1}) {
        int c = ReadOne(t, folder);
        if (c != 0) return 10 * c;
        int e = TableFromRecords(t);
        if (e != 0) return -10 * e;
    }
    int w = WriteTable(database);
    return 100 * w;
}

int CMoxStdMgr::DbToBinary(std::string_view database, std::string_view folder)
{
    if (ReadTable(database) != 0) return 1;
    if (TableToRecords(0) != 0) return 11;
    if (TableToRecords(1) != 0) return 12;
    for (int t : {0, 1}) {
        int c = WriteBinaryTables(t, folder, true);
        if (c != 0) return 10 * c;
    }
    return 0;
}

int CMoxStdMgr::GetRelatedCode(int mode, const CMoxMaterialNameMgr& materials, int code, int value) const
{
    if (mode != 0 && mode != 1) return -1;
    const std::int16_t g = static_cast<std::int16_t>(materials.GetRelationGroup(code));
    int result = -1;
    for (const T_mas_relation& r : relationRecords) {
        if (r.relationGroup() != g) continue;
        for (const T_mas_relation_ent& e : r.ent) {
            if (e.choiceNo() < 1) continue;
            if (mode == 0 && e.choiceNo() == value) {
                result = e.kikakuNo();
                break;
            }
            if (mode == 1 && e.kikakuNo() == value) {
                result = e.choiceNo();
                break;
            }
        }
    }
    return result;
}

int CMoxStdMgr::GetRelatedCodeByValue3(int mode, const CMoxMaterialNameMgr& materials, int code, int value) const
{
    const std::int16_t g = static_cast<std::int16_t>(materials.GetRelationGroup(code));
    int result = -1;
    for (const T_mas_relation& r : relationRecords) {
        if (r.relationGroup() != g) continue;
        for (const T_mas_relation_ent& e : r.ent) {
            if (e.choiceNo() != 0 && e.kikakuNo() != 0 && e.value3() == value) {
                result = mode == 0 ? e.kikakuNo() : e.choiceNo();
                break;
            }
        }
    }
    return result;
}

int CMoxStdMgr::GetKikakuName(int number, std::string& text) const
{
    text.clear();
    if (number == 0 || number == 50) return 1;
    if (number < 1 || number > static_cast<int>(kikakuRecords.size())) return 1;
    text = kikaku_name(kikakuRecords[static_cast<std::size_t>(number - 1)]);
    return 0;
}

int CMoxStdMgr::GetRelatedKikakuList(int code, const CMoxMaterialNameMgr& materials,
                                     std::vector<CMoxMasterListItem>& list, int filter) const
{
    list.clear();
    const std::int16_t g = static_cast<std::int16_t>(materials.GetRelationGroup(code));
    const int names = static_cast<int>(kikakuRecords.size());
    for (const T_mas_relation& r : relationRecords) {
        if (r.relationGroup() != g) continue;
        for (const T_mas_relation_ent& e : r.ent) {
            const int no = e.kikakuNo();
            if (e.choiceNo() < 1 || no < 1 || no > names || excluded(filter, no)) continue;
            CMoxMasterListItem item;
            item.code = no;
            const std::string name = kikaku_name(kikakuRecords[static_cast<std::size_t>(no - 1)]);
            char buf[64];
            std::snprintf(buf, sizeof buf, "%d - ", e.choiceNo());
            item.name = buf + name;
            item.code2 = static_cast<std::int16_t>(no);
            item.rowText = name;
            list.push_back(std::move(item));
        }
    }
    return static_cast<int>(list.size());
}

int CMoxStdMgr::GetRelatedKikakuText(int code, const CMoxMaterialNameMgr& materials, std::string& text,
                                     int filter) const
{
    text.clear();
    std::vector<CMoxMasterListItem> list;
    const int n = GetRelatedKikakuList(code, materials, list, filter);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) text += '\n';
        text += list[i].name;
    }
    return n;
}

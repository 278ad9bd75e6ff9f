#include "mox/CMoxDataMgr.h"

#include "mox/CMoxADO.h"
#include "mox/MoxDebug.h"
#include "mox/MoxFileUtil.h"
#include "mox/MoxString.h"
#include "platform/cp932.h"
#include "platform/file.h"
#include "platform/ini.h"
#include "platform/path.h"

#include <cstdio>

namespace {

constexpr const char* kManagerTable = "Manager_TBL";
// The definition readers read every value into a buffer of this size.
constexpr std::uint32_t kIniValueSize = 1024;

// A required INI value: false when the key is missing or its value empty.
bool ini_value(const char* section, const std::string& key, std::string& out, std::string_view file)
{
    char buf[kIniValueSize];
    std::uint32_t n = qor::ini::get_string(section, key.c_str(), "", buf, kIniValueSize, file);
    out.assign(buf, n);
    return n > 0;
}

std::string key_of(const char* name, int n)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s_%d", name, n);
    return buf;
}

std::string fmt_int(int v) { return std::to_string(v); }

void append_line(std::string& out, const char* label, const std::string& value)
{
    out += label;
    out += value;
    out += '\n';
}

}  // namespace

// ---- fields, rows, tables --------------------------------------------------

void CMoxDataField::LogOut(std::string& out) const
{
    append_line(out, "ﾌｨｰﾙﾄﾞ名     = ", name);
    append_line(out, "ﾀｲﾌﾟ         = ", fmt_int(type));
    append_line(out, "説明         = ", info);
    append_line(out, "既定値       = ", defaultValue);
    append_line(out, "構造体ｲﾝﾃﾞｯｸｽ= ", fmt_int(structIndex));
    append_line(out, "係数         = ", fmt_int(coefficient));
}

void CMoxDataRecord::LogOut(std::string& out) const
{
    out += "値=";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += values[i];
    }
    out += '\n';
}

bool CMoxDataRecord::GetValue(int index, std::string& text) const
{
    if (index < 0 || index >= static_cast<int>(values.size())) return false;
    text = values[static_cast<std::size_t>(index)];
    return true;
}

void CMoxDataTable::LogOut(std::string& out) const
{
    append_line(out, "ID           = ", fmt_int(id));
    append_line(out, "ﾃｰﾌﾞﾙ名      = ", name);
    append_line(out, "ﾊﾞｰｼﾞｮﾝ      = ", fmt_int(version));
    append_line(out, "ﾊﾞｲﾅﾘﾌｧｲﾙ名1 = ", binaryName1);
    append_line(out, "ﾊﾞｲﾅﾘﾌｧｲﾙ名2 = ", binaryName2);
    append_line(out, "ｺﾒﾝﾄ         = ", comment);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out += "---- ﾌｨｰﾙﾄﾞ[" + std::to_string(i) + "] ----\n";
        fields[i].LogOut(out);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        out += "---- ﾚｺｰﾄﾞ[" + std::to_string(i) + "] ----\n";
        records[i].LogOut(out);
    }
}

int CMoxDataTable::GetRecord(int index, CMoxDataRecord& record) const
{
    if (index < 0 || index >= static_cast<int>(records.size())) return -1;
    record.values = records[static_cast<std::size_t>(index)].values;
    return 0;
}

int CMoxDataTable::AddRecord(const CMoxDataRecord& record)
{
    records.push_back(record);
    return static_cast<int>(records.size());
}

int CMoxDataTable::FindField(std::string_view fieldName) const
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (qor::cp932::equals_nocase(fields[i].name, fieldName)) return static_cast<int>(i);
    return -1;
}

// ---- the manager -----------------------------------------------------------

CMoxDataMgr::CMoxDataMgr() { Reset(); }

void CMoxDataMgr::Reset()
{
    wantedTableId = -1;
    setting = 0;
    currentTable = -1;
    definitionsLoaded = false;
    binaryPath.clear();
    tables.clear();
}

int CMoxDataMgr::RecordCount(int position) const
{
    return ValidPosition(position) ? static_cast<int>(tables[static_cast<std::size_t>(position)].records.size()) : 0;
}

int CMoxDataMgr::CurrentRecordCount() const { return RecordCount(currentTable); }

bool CMoxDataMgr::SelectTableById(int id)
{
    if (!definitionsLoaded) return false;
    int p = FindTableById(id);
    if (p < 0) return false;
    currentTable = p;
    return true;
}

int CMoxDataMgr::GetTableId(int position) const
{
    return ValidPosition(position) ? tables[static_cast<std::size_t>(position)].id : -1;
}

int CMoxDataMgr::FindTableById(int id) const
{
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (tables[i].id == id) return static_cast<int>(i);
    return -1;
}

int CMoxDataMgr::AddRecord(int position, const CMoxDataRecord& record)
{
    if (!ValidPosition(position)) return -1;
    return tables[static_cast<std::size_t>(position)].AddRecord(record);
}

int CMoxDataMgr::AddRecordToCurrent(const CMoxDataRecord& record) { return AddRecord(currentTable, record); }

int CMoxDataMgr::FindField(int position, std::string_view fieldName) const
{
    if (!ValidPosition(position)) return -1;
    return tables[static_cast<std::size_t>(position)].FindField(fieldName);
}

void CMoxDataMgr::ClearRecords(int position)
{
    if (position < 0) {
        for (CMoxDataTable& t : tables) t.records.clear();
        return;
    }
    if (ValidPosition(position)) tables[static_cast<std::size_t>(position)].records.clear();
}

void CMoxDataMgr::ResizeTables(int count)
{
    tables.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
}

bool CMoxDataMgr::GetBinaryPaths(std::string_view path, std::vector<std::string>& list, int position,
                                 int which) const
{
    list.clear();
    if (!qor::path::ends_with_sep(path)) {
        list.emplace_back(path);
        return true;
    }
    if (position == -1) position = currentTable;
    if (!ValidPosition(position) || (which != 1 && which != 2)) return false;
    const CMoxDataTable& t = tables[static_cast<std::size_t>(position)];
    const std::string& names = which == 1 ? t.binaryName1 : t.binaryName2;
    std::vector<std::string> pieces;
    if (MoxSplitAtChar(names, pieces, ',') == 0 && !names.empty()) pieces.push_back(names);
    for (const std::string& p : pieces) list.push_back(std::string(path) + p);
    return true;
}

bool CMoxDataMgr::GetBinaryPath(std::string_view path, std::string& text, int position, int which) const
{
    std::vector<std::string> list;
    GetBinaryPaths(path, list, position, which);
    if (list.empty()) {
        text.clear();
        return false;
    }
    text = list.front();
    return true;
}

int CMoxDataMgr::SplitFieldSpec(std::string_view text, std::string& fieldName, int& number)
{
    std::size_t star = qor::cp932::find_char(text, '*');
    if (star == std::string_view::npos) {
        fieldName = text;
        number = 0;
        return -1;
    }
    fieldName = text.substr(0, star);
    number = ToInteger(text.substr(star + 1));
    return static_cast<int>(star);
}

// ---- definitions -----------------------------------------------------------

int CMoxDataMgr::ReadDefinitionsFromIni(std::string_view path, bool clear)
{
    if (clear) tables.clear();
    std::string probe(path);
    MoxChangePathParts(probe, "", "", "", nullptr);
    const std::string file = probe.empty() ? MoxPathAppend(path, definitionFileName) : std::string(path);

    std::string value;
    if (!ini_value(kManagerTable, "TableCount", value, file)) return 1;
    const int count = ToInteger(value);
    ResizeTables(count);
    for (int n = 1; n <= count; ++n) {
        CMoxDataTable& t = tables[static_cast<std::size_t>(n - 1)];
        struct Key {
            const char* name;
            int code;
            const char* what;
        };
        static const Key keys[] = {{"ID", 3, "ID"},
                                   {"Name", 4, "ﾃｰﾌﾞﾙ名"},
                                   {"Version", 5, "ﾊﾞｰｼﾞｮﾝ"},
                                   {"BinaryName1", 6, "ﾊﾞｲﾅﾘｰ名1"},
                                   {"Comment", 7, "ｺﾒﾝﾄ"}};
        std::string got[5];
        for (int k = 0; k < 5; ++k) {
            std::string key = key_of(keys[k].name, n);
            if (!ini_value(kManagerTable, key, got[k], file)) {
                MoxDebugPrintf("ｷｰ[%s]から%sを取得できませんでした\n", key.c_str(), keys[k].what);
                return keys[k].code;
            }
            if (k == 0) t.id = ToInteger(got[0]);
            if (k == 1) t.name = got[1];
            if (k == 2) t.version = ToInteger(got[2]);
            if (k == 3) {
                t.binaryName1 = got[3];
                ini_value(kManagerTable, key_of("BinaryName2", n), t.binaryName2, file);
            }
            if (k == 4) t.comment = got[4];
        }
        if (t.id == wantedTableId) currentTable = n - 1;

        t.fields.clear();
        std::string fc;
        if (t.name.empty() || !ini_value(t.name.c_str(), "FieldCount", fc, file)) {
            MoxDebugPrintf("Iniのﾃｰﾌﾞﾙﾌｨｰﾙﾄﾞ定義を取得できませんでした\n");
            return 8;
        }
        const int fields = ToInteger(fc);
        for (int i = 1; i <= fields; ++i) {
            CMoxDataField f;
            std::string v;
            ini_value(t.name.c_str(), key_of("Name", i), f.name, file);
            ini_value(t.name.c_str(), key_of("Type", i), v, file);
            f.type = ToInteger(v);
            ini_value(t.name.c_str(), key_of("Info", i), f.info, file);
            ini_value(t.name.c_str(), key_of("Default", i), f.defaultValue, file);
            t.fields.push_back(std::move(f));
        }
        OnIniTableDefined(file, n - 1, t);
    }
    definitionsLoaded = true;
    return 0;
}

int CMoxDataMgr::ReadDefinitionsFromDb(CMoxADO& connection, bool clear)
{
    int err = 0;
    CMoxRecordsetPtr rs = connection.DBExeQuery(std::string("SELECT * FROM [") + kManagerTable + "]", err);
    if (err != 0 || !rs) return 1;
    if (clear) tables.clear();
    const int count = connection.RSGetRecordCount(rs.get());
    if (count < 1) return 1;
    ResizeTables(count);
    for (int p = 0; p < count && !connection.RSIsEOF(rs.get()); ++p) {
        CMoxDataTable& t = tables[static_cast<std::size_t>(p)];
        int e;
        if ((e = connection.RSGetFieldValue("ID", t.id, rs.get())) != 0) {
            MoxDebugPrintf("管理ﾃｰﾌﾞﾙﾚｺｰﾄﾞからIDを取得できませんでした\n");
            return e;
        }
        if (t.id == wantedTableId) currentTable = p;
        struct Text {
            const char* column;
            std::string* into;
        };
        int version = 0;
        if ((e = connection.RSGetFieldValue("ﾃｰﾌﾞﾙ名", t.name, rs.get())) != 0) {
            MoxDebugPrintf("管理ﾃｰﾌﾞﾙﾚｺｰﾄﾞからﾃｰﾌﾞﾙ名を取得できませんでした\n");
            return e;
        }
        if ((e = connection.RSGetFieldValue("ﾊﾞｰｼﾞｮﾝ", version, rs.get())) != 0) {
            MoxDebugPrintf("管理ﾃｰﾌﾞﾙﾚｺｰﾄﾞからﾊﾞｰｼﾞｮﾝを取得できませんでした\n");
            return e;
        }
        t.version = version;
        const Text texts[] = {{"ﾊﾞｲﾅﾘｰ名1", &t.binaryName1}, {"ﾊﾞｲﾅﾘｰ名2", &t.binaryName2}, {"ｺﾒﾝﾄ", &t.comment}};
        for (const Text& x : texts) {
            if ((e = connection.RSGetFieldValue(x.column, *x.into, rs.get())) != 0) {
                MoxDebugPrintf("管理ﾃｰﾌﾞﾙﾚｺｰﾄﾞから%sを取得できませんでした\n", x.column);
                return e;
            }
        }
        t.fields.clear();
        if (!t.name.empty()) {
            std::vector<std::string> names;
            connection.GetFieldNames(t.name, names);
            for (const std::string& n : names) {
                CMoxDataField f;
                connection.GetColumnName(t.name, n, f.name);
                connection.GetColumnType(t.name, n, f.type);
                connection.GetColumnDescription(t.name, n, f.info);
                connection.GetColumnDefault(t.name, n, f.defaultValue);
                t.fields.push_back(std::move(f));
            }
        }
        OnDbTableDefined(connection, rs.get(), t);
        connection.RSMoveNext(rs.get());
    }
    rs->Close();
    definitionsLoaded = true;
    return 0;
}

int CMoxDataMgr::OnDbTableDefined(CMoxADO&, CMoxRecordset*, CMoxDataTable&) { return 0; }
int CMoxDataMgr::OnIniTableDefined(std::string_view, int, CMoxDataTable&) { return 0; }

int CMoxDataMgr::Connect(std::string_view database, CMoxADO& connection)
{
    if (connection.DBConnection(std::string(database).c_str()) != 0) return 1;
    if (!definitionsLoaded && ReadDefinitionsFromDb(connection, true) != 0) return 2;
    return 0;
}

int CMoxDataMgr::OpenAndReadDefinitions(std::string_view database, bool clear)
{
    CMoxADO connection;
    if (connection.DBConnection(std::string(database).c_str()) != 0) return 1;
    if (ReadDefinitionsFromDb(connection, clear) != 0) return 2;
    connection.DBDisconnect();
    return 0;
}

int CMoxDataMgr::CreateDatabase(std::string_view database) const
{
    CMoxADO connection;
    if (connection.JetDBCreate(database, "", "Microsoft.JET.OLEDB.4.0") != 0) return 1;
    if (connection.DBConnection(std::string(database).c_str()) != 0) return 1;
    if (connection.DBBeginTrans() != 0) return 1;
    auto fail = [&]() {
        connection.RSClose();
        connection.DBRollBack();
        return 2;
    };
    const std::vector<CMoxColumnDef> manager = {{"ID", kMoxAdInteger, "", ""},
                                                {"ﾃｰﾌﾞﾙ名", kMoxAdVarWChar, "", ""},
                                                {"ﾊﾞｰｼﾞｮﾝ", kMoxAdInteger, "", ""},
                                                {"ﾊﾞｲﾅﾘｰ名1", kMoxAdVarWChar, "", ""},
                                                {"ﾊﾞｲﾅﾘｰ名2", kMoxAdVarWChar, "", ""},
                                                {"ｺﾒﾝﾄ", kMoxAdVarWChar, "", ""}};
    if (connection.CreateTable(kManagerTable, manager) != 0) return fail();
    if (connection.RSOpen(kManagerTable, 0, 0) != 0) return fail();
    std::vector<std::string> names;
    for (const CMoxColumnDef& c : manager) names.push_back(c.name);
    for (const CMoxDataTable& t : tables) {
        if (connection.RSAddNew(names, {fmt_int(t.id), t.name, fmt_int(t.version), t.binaryName1, t.binaryName2,
                                        t.comment}) != 0)
            return fail();
    }
    connection.RSClose();
    for (const CMoxDataTable& t : tables) {
        if (t.name.empty() || connection.DBExistTable(t.name) == 1) continue;
        std::vector<CMoxColumnDef> cols;
        for (const CMoxDataField& f : t.fields) cols.push_back({f.name, f.type, f.info, f.defaultValue});
        if (cols.empty() || connection.CreateTable(t.name, cols) != 0) return fail();
    }
    if (connection.DBCommit() != 0) return fail();
    return 0;
}

// ---- rows in the database ----------------------------------------------------

int CMoxDataMgr::ReadTable(std::string_view database)
{
    CMoxADO connection;
    int c = Connect(database, connection);
    if (c != 0) return -c;
    for (CMoxDataTable& t : tables) {
        t.records.clear();
        std::string sql = "SELECT * FROM [" + t.name + "]";
        std::vector<std::string> key;
        if (connection.GetPrimaryKeyColumns(t.name, key) > 0) sql += " ORDER BY [" + key.front() + "] ASC";
        int err = 0;
        CMoxRecordsetPtr rs = connection.DBExeQuery(sql, err);
        if (err != 0 || !rs) return 1;
        for (; !connection.RSIsEOF(rs.get()); connection.RSMoveNext(rs.get())) {
            CMoxDataRecord row;
            if (connection.RSGetRecordValue(rs.get(), row.values) != 0) return 2;
            t.records.push_back(std::move(row));
        }
        rs->Close();
    }
    return 0;
}

int CMoxDataMgr::WriteTable(std::string_view database)
{
    CMoxADO connection;
    int c = Connect(database, connection);
    if (c != 0) return -c;
    if (connection.DBBeginTrans() != 0) return 3;
    auto fail = [&](int code) {
        connection.RSClose();
        connection.DBRollBack();
        return code;
    };
    for (const CMoxDataTable& t : tables) {
        if (t.name.empty()) continue;
        if (connection.DBExeQuery("DELETE * FROM [" + t.name + "]") != 0) return fail(1);
        if (connection.RSOpen(t.name, 0, 0) != 0) return fail(2);
        std::vector<std::string> names;
        for (const CMoxDataField& f : t.fields) names.push_back(f.name);
        for (const CMoxDataRecord& row : t.records) {
            // A row shorter than the definition cannot be written whole.
            if (row.values.size() < t.fields.size()) return fail(4);
            std::vector<std::string> values;
            for (std::size_t i = 0; i < t.fields.size(); ++i) {
                const std::string& v = row.values[i];
                char buf[512];
                if (t.fields[i].type == 3) {
                    std::snprintf(buf, sizeof buf, "%d", ToInteger(v));
                    values.emplace_back(buf);
                } else if (t.fields[i].type == 5) {
                    std::snprintf(buf, sizeof buf, "%f", ToNumber(v));
                    values.emplace_back(buf);
                } else {
                    values.push_back(v);
                }
            }
            if (connection.RSAddNew(names, values) != 0) return fail(4);
        }
        connection.RSClose();
    }
    if (connection.DBCommit() != 0) return fail(3);
    return 0;
}

// ---- base behaviour of the derived operations ------------------------------

int CMoxDataMgr::BinaryToDb(std::string_view, std::string_view) { return 1; }
int CMoxDataMgr::DbToBinary(std::string_view, std::string_view) { return 1; }
int CMoxDataMgr::Spare1() { return 1; }
int CMoxDataMgr::Spare2() { return 1; }
int CMoxDataMgr::ReadBinaryFiles(std::string_view, int) { return 0; }
int CMoxDataMgr::WriteBinaryFiles(std::string_view, bool) { return 0; }

void CMoxDataMgr::LogOut(std::string& out) const
{
    for (std::size_t p = 0; p < tables.size(); ++p) {
        out += "---- ﾃｰﾌﾞﾙ[" + std::to_string(p) + "] ----\n";
        tables[p].LogOut(out);
    }
}

void CMoxDataMgr::LogOutToFile(std::string_view path)
{
    std::string out;
    LogOut(out);
    qor::file::write_atomic(path, out.data(), out.size());
}

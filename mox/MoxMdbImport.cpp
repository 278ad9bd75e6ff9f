#include "mox/MoxMdbImport.h"

#include "mox/MoxDebug.h"
#include "platform/cp932.h"
#include "platform/file.h"
#include "platform/path.h"
#include "platform/process.h"

#include <atomic>
#include <chrono>

namespace {

// Runs an mdbtools program with its output into `out` (UTF-8 as the program
// writes it). The shell text is fixed; the program and its arguments travel
// as positional parameters. Jet 3 files keep texts in a code page, which
// mdbtools reads as CP932 unless the caller chose another.
bool run_tool(const std::vector<std::string>& argv, const std::string& scratch, std::string& out)
{
    std::vector<std::string> sh = {"/bin/sh", "-c",
                                   ": \"${MDB_JET3_CHARSET:=CP932}\"; export MDB_JET3_CHARSET; "
                                   "out=$1; shift; exec \"$@\" > \"$out\"",
                                   "sh", scratch};
    sh.insert(sh.end(), argv.begin(), argv.end());
    qor::process::Result r = qor::process::run(sh);
    out.clear();
    bool ok = r.started && r.status == 0 && qor::file::read_all(scratch, out) == 0;
    qor::file::remove(scratch);
    return ok;
}

std::string trim(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
    return std::string(s.substr(b, e - b));
}

std::vector<std::string> lines_of(std::string_view text)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t e = text.find('\n', i);
        if (e == std::string_view::npos) e = text.size();
        std::string l = trim(text.substr(i, e - i));
        if (!l.empty()) out.push_back(l);
        i = e + 1;
    }
    return out;
}

// The bracketed names of a text, in order.
std::vector<std::string> bracketed(std::string_view s)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while ((i = s.find('[', i)) != std::string_view::npos) {
        std::size_t e = s.find(']', i + 1);
        if (e == std::string_view::npos) break;
        out.emplace_back(s.substr(i + 1, e - i - 1));
        i = e + 1;
    }
    return out;
}

std::string temp_name(std::string_view beside)
{
    static std::atomic<unsigned> n{0};
    return std::string(beside) + ".import" +
           std::to_string(static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count())) +
           "_" + std::to_string(++n);
}

}  // namespace

namespace mox_mdb {

bool ParseSchemaColumn(std::string_view line, std::string& name, int& type)
{
    std::string l = trim(line);
    if (l.size() < 3 || l[0] != '[') return false;
    std::size_t e = l.find(']');
    if (e == std::string::npos) return false;
    name = l.substr(1, e - 1);
    std::string t = trim(std::string_view(l).substr(e + 1));
    while (!t.empty() && (t.back() == ',' || t.back() == ' ')) t.pop_back();
    struct Map {
        const char* prefix;
        int code;
    };
    static const Map maps[] = {{"Long Integer", 3}, {"Integer", 2},  {"Byte", 17},           {"Double", 5},
                               {"Single", 4},        {"Currency", 6}, {"Boolean", 11},        {"DateTime", 7},
                               {"Text", 202},        {"Memo", 203},   {"OLE", 205},           {"Numeric", 131},
                               {"Replication ID", 72}, {"Binary", 128}};
    for (const Map& m : maps) {
        if (t.rfind(m.prefix, 0) == 0) {
            type = m.code;
            return true;
        }
    }
    return false;
}

bool ParsePrimaryKey(std::string_view line, std::vector<std::string>& columns)
{
    if (line.find("INDEX") == std::string_view::npos) return false;
    std::vector<std::string> names = bracketed(line);
    if (names.size() < 3) return false;
    const std::string& index = names[0];
    static constexpr std::string_view key = "PrimaryKey";
    if (index.size() < key.size() || index.compare(index.size() - key.size(), key.size(), key) != 0) return false;
    columns.assign(names.begin() + 2, names.end());
    return true;
}

bool ParseCsvRecord(std::string_view text, std::size_t& pos, std::vector<Field>& fields)
{
    fields.clear();
    if (pos >= text.size()) return false;
    Field f;
    bool any = false;
    while (pos <= text.size()) {
        if (pos == text.size()) {
            fields.push_back(f);
            break;
        }
        char c = text[pos];
        if (c == '"' && !any) {
            f.null = false;
            ++pos;
            while (pos < text.size()) {
                if (text[pos] == '"') {
                    if (pos + 1 < text.size() && text[pos + 1] == '"') {
                        f.text += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                f.text += text[pos++];
            }
            any = true;
            continue;
        }
        if (c == ',') {
            fields.push_back(f);
            f = Field{};
            any = false;
            ++pos;
            continue;
        }
        if (c == '\n' || c == '\r') {
            fields.push_back(f);
            if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
            ++pos;
            break;
        }
        f.null = false;
        f.text += c;
        any = true;
        ++pos;
    }
    return true;
}

std::vector<ColumnProps> ParseProps(std::string_view text)
{
    std::vector<ColumnProps> out;
    for (const std::string& l : lines_of(text)) {
        if (l.rfind("name:", 0) == 0) {
            out.push_back({trim(std::string_view(l).substr(5)), "", ""});
            continue;
        }
        if (out.empty()) continue;
        std::size_t c = l.find(':');
        if (c == std::string::npos) continue;
        std::string key = trim(std::string_view(l).substr(0, c));
        std::string value = trim(std::string_view(l).substr(c + 1));
        if (key == "Description") out.back().description = value;
        if (key == "DefaultValue") out.back().defaultValue = value;
    }
    return out;
}

}  // namespace mox_mdb

int MoxImportMdb(std::string_view mdb, std::string_view database)
{
    using namespace mox_mdb;
    const std::string scratch = temp_name(database) + ".out";
    const std::string mdbPath(mdb);
    std::string out;
    if (!run_tool({"mdb-tables", "-1", mdbPath}, scratch, out)) return 1;
    std::vector<std::string> tables;
    for (const std::string& l : lines_of(out)) tables.push_back(qor::cp932::from_utf8(l));
    if (tables.empty()) return 1;

    if (qor::path::exists(database)) return 2;
    const std::string tmp = temp_name(database);
    int result = 0;
    {
        CMoxADO db;
        if (db.JetDBCreate(tmp, "", "Microsoft.JET.OLEDB.4.0") != 0 || db.DBConnection(tmp.c_str()) != 0 ||
            db.DBBeginTrans() != 0)
            result = 2;
        for (std::size_t t = 0; t < tables.size() && result == 0; ++t) {
            const std::string& table = tables[t];
            const std::string table8 = qor::cp932::to_utf8(table);
            std::vector<CMoxColumnDef> columns;
            std::vector<std::string> key;
            if (!run_tool({"mdb-schema", "--no-drop-table", "--no-relations", "--indexes", "-T", table8, mdbPath,
                           "access"},
                          scratch, out)) {
                result = 3;
                break;
            }
            for (const std::string& l : lines_of(out)) {
                std::string name;
                int type = 0;
                std::vector<std::string> cols;
                if (ParseSchemaColumn(l, name, type)) columns.push_back({qor::cp932::from_utf8(name), type, "", ""});
                else if (ParsePrimaryKey(l, cols))
                    for (const std::string& c : cols) key.push_back(qor::cp932::from_utf8(c));
            }
            if (columns.empty()) {
                result = 3;
                break;
            }
            if (run_tool({"mdb-prop", mdbPath, table8}, scratch, out)) {
                for (const ColumnProps& p : ParseProps(out)) {
                    const std::string col = qor::cp932::from_utf8(p.column);
                    for (CMoxColumnDef& c : columns) {
                        if (!qor::cp932::equals_nocase(c.name, col)) continue;
                        c.description = qor::cp932::from_utf8(p.description);
                        c.defaultValue = qor::cp932::from_utf8(p.defaultValue);
                    }
                }
            }
            if (db.CreateTable(table, columns, "PrimaryKey", key) != 0) {
                result = 3;
                break;
            }
            if (!run_tool({"mdb-export", "-b", "hex", "-D", "%Y-%m-%d %H:%M:%S", "-T", "%Y-%m-%d %H:%M:%S", mdbPath,
                           table8},
                          scratch, out) ||
                db.RSOpen(table, 0, 0) != 0) {
                result = 4;
                break;
            }
            std::size_t pos = 0;
            std::vector<Field> fields;
            bool header = true;
            std::vector<std::string> names;
            while (result == 0 && ParseCsvRecord(out, pos, fields)) {
                if (header) {
                    for (const Field& f : fields) names.push_back(qor::cp932::from_utf8(f.text));
                    header = false;
                    continue;
                }
                if (fields.size() != names.size()) {
                    result = 4;
                    break;
                }
                std::vector<std::string> n, v;
                for (std::size_t i = 0; i < fields.size(); ++i) {
                    if (fields[i].null) continue;
                    n.push_back(names[i]);
                    v.push_back(qor::cp932::from_utf8(fields[i].text));
                }
                if (db.RSAddNew(n, v) != 0) result = 4;
            }
            db.RSClose();
        }
        if (result == 0 && db.DBCommit() != 0) result = 4;
        if (result != 0) db.DBRollBack();
    }
    if (result == 0 && qor::file::rename(tmp, database) != 0) result = 2;
    if (result != 0) {
        qor::file::remove(tmp);
        MoxDebugPrintf("MoxImportMdb: import of %s failed (%d)\n", mdbPath.c_str(), result);
    }
    return result;
}

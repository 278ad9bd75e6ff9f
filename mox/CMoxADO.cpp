#include "mox/CMoxADO.h"

#include "mox/MoxDebug.h"
#include "platform/cp932.h"
#include "platform/file.h"
#include "platform/path.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr const char* kCatalog = "MSysMoxColumns";
// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 1000;
// The engine type that DBCompact and GetEngineType speak of.
constexpr int kEngineType = 5;

std::string u8(std::string_view cp932) { return qor::cp932::to_utf8(cp932); }
std::string sj(const unsigned char* utf8)
{
    return utf8 ? qor::cp932::from_utf8(reinterpret_cast<const char*>(utf8)) : std::string();
}

// A [bracketed] SQL name; a ']' inside is doubled.
std::string bracket(std::string_view utf8Name)
{
    std::string out = "[";
    for (char c : utf8Name) {
        out += c;
        if (c == ']') out += ']';
    }
    out += ']';
    return out;
}

// A statement that finalises itself.
class Stmt {
public:
    Stmt(sqlite3* db, std::string_view sql) : rc_(sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &st_, nullptr)) {}
    ~Stmt() { sqlite3_finalize(st_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    bool ok() const { return rc_ == SQLITE_OK && st_ != nullptr; }
    sqlite3_stmt* get() const { return st_; }
    int bind(int i, std::string_view utf8)
    {
        return sqlite3_bind_text(st_, i, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    int bind(int i, std::int64_t v) { return sqlite3_bind_int64(st_, i, v); }
    int step() { return sqlite3_step(st_); }
    std::string text(int i) const { return sj(sqlite3_column_text(st_, i)); }
    bool null(int i) const { return sqlite3_column_type(st_, i) == SQLITE_NULL; }

private:
    sqlite3_stmt* st_ = nullptr;
    int rc_;
};

// The text form of a value as the callers read it: integers in decimal,
// doubles with up to 15 significant digits, texts converted to cp932.
CMoxRecordset::Cell cell_of(sqlite3_stmt* st, int i)
{
    CMoxRecordset::Cell c;
    c.kind = sqlite3_column_type(st, i);
    switch (c.kind) {
    case SQLITE_NULL:
        return c;
    case SQLITE_INTEGER:
        c.text = std::to_string(sqlite3_column_int64(st, i));
        break;
    case SQLITE_FLOAT: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", sqlite3_column_double(st, i));
        c.text = buf;
        break;
    }
    case SQLITE_BLOB: {
        const void* p = sqlite3_column_blob(st, i);
        c.text.assign(static_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(st, i)));
        break;
    }
    default:
        c.text = sj(sqlite3_column_text(st, i));
        break;
    }
    c.null = false;
    return c;
}

// A suffix for a temporary file beside its target, unique within the process
// and unlikely to meet another process's.
std::string temp_suffix()
{
    static std::atomic<unsigned> counter{0};
    auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return ".tmp" + std::to_string(static_cast<unsigned long long>(now)) + "_" + std::to_string(++counter);
}

bool starts_nocase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && qor::cp932::equals_nocase(s.substr(0, prefix.size()), prefix);
}

// The value of "Data Source=" in a connection string.
std::string data_source_of(std::string_view cs)
{
    static constexpr std::string_view key = "Data Source=";
    std::size_t i = 0;
    while (i < cs.size()) {
        std::size_t end = qor::cp932::find_char(cs, ';', i);
        if (end == std::string_view::npos) end = cs.size();
        std::string_view part = cs.substr(i, end - i);
        if (starts_nocase(part, key)) return std::string(part.substr(key.size()));
        i = end + 1;
    }
    return {};
}

std::string sql_type(int adoType)
{
    switch (adoType) {
    case 2: case 3: case 11: case 16: case 17: case 18: case 19: case 20: case 21:
        return "INTEGER";
    case 4: case 5: case 6: case 14: case 131:
        return "REAL";
    case 128: case 204: case 205:
        return "BLOB";
    default:
        return "TEXT";
    }
}

}  // namespace

std::int32_t MoxDbErrorCode(int code) noexcept
{
    return static_cast<std::int32_t>(0x80040000u | (static_cast<std::uint32_t>(code) & 0xFFFFu));
}

std::string MoxTranslateSql(std::string_view sql)
{
    // "DELETE * FROM" (blanks between the words) outside quoted texts and
    // [bracketed] names becomes "DELETE FROM".
    std::string out;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    auto word = [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u >= 0x80 || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    char close = 0;   // the character that ends the quoted part we are in
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (close) {
            out += c;
            ++i;
            if (c == close) close = 0;
            continue;
        }
        if (c == '\'' || c == '"' || c == '[' || c == '`') {
            close = c == '[' ? ']' : c;
            out += c;
            ++i;
            continue;
        }
        if ((i == 0 || !word(sql[i - 1])) && starts_nocase(sql.substr(i), "DELETE")) {
            std::size_t k = i + 6;
            while (k < sql.size() && blank(sql[k])) ++k;
            if (k > i + 6 && k < sql.size() && sql[k] == '*') {
                std::size_t m = k + 1;
                while (m < sql.size() && blank(sql[m])) ++m;
                if (m > k + 1 && starts_nocase(sql.substr(m), "FROM") && (m + 4 == sql.size() || !word(sql[m + 4]))) {
                    out += "DELETE ";
                    i = m;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

// ---- CMoxRecordset ---------------------------------------------------------

void CMoxRecordset::Close()
{
    open_ = false;
    names_.clear();
    rows_.clear();
    rowids_.clear();
    deleted_.clear();
    pos_ = 0;
    adding_ = false;
    edits_.clear();
}

int CMoxRecordset::FindField(std::string_view name) const
{
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (qor::cp932::equals_nocase(names_[i], name)) return static_cast<int>(i);
    return -1;
}

void CMoxRecordset::SkipDeleted(int step)
{
    const long n = static_cast<long>(rows_.size());
    while (pos_ >= 0 && pos_ < n && deleted_[pos_]) pos_ += step;
    if (pos_ < 0) pos_ = -1;
    if (pos_ > n) pos_ = n;
}

// ---- CMoxADO: connection ---------------------------------------------------

CMoxADO::CMoxADO() = default;

CMoxADO::~CMoxADO()
{
    RSClose();
    DBDisconnect();
    if (db_) sqlite3_close_v2(db_);
}

void CMoxADO::InitOle() { oleInitialised_ = true; }
void CMoxADO::SetProvider(std::string_view provider) { provider_ = provider; }
void CMoxADO::SetDataSource(std::string_view path) { dataSource_ = path; }
void CMoxADO::SetPassword(std::string_view password) { password_ = password; }

std::string CMoxADO::BuildConnectionString(std::string_view provider, std::string_view dataSource,
                                           std::string_view engineType, std::string_view password)
{
    if (provider.empty() || dataSource.empty()) return {};
    std::string s = "Provider=" + std::string(provider) + ";Data Source=" + std::string(dataSource) + ";";
    if (!engineType.empty()) s += "Jet OLEDB:Engine Type=" + std::string(engineType) + ";";
    if (!password.empty()) s += "Jet OLEDB:Database Password=" + std::string(password);
    return s;
}

bool CMoxADO::SetConnectionString(const char* text)
{
    if (text) {
        connectionString_ = text;
        return true;
    }
    std::string s = BuildConnectionString(provider_, dataSource_, "", password_);
    if (s.empty()) return false;
    connectionString_ = s;
    return true;
}

int CMoxADO::Fail(std::string_view operation)
{
    int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
    if (code == SQLITE_OK) code = SQLITE_ERROR;
    std::int32_t hr = MoxDbErrorCode(code);
    ReportError(operation, hr, db_ ? qor::cp932::from_utf8(sqlite3_errmsg(db_)) : std::string());
    return hr;
}

int CMoxADO::DBConnection(const char* dataSource, const char* password)
{
    if (dataSource) dataSource_ = dataSource;
    if (password) password_ = password;
    if (connectionString_.empty() && !SetConnectionString(nullptr)) return -1;
    if (connected_) return 0;

    std::string path = data_source_of(connectionString_);
    auto refuse = [&](int sqliteCode, std::string_view why) {
        std::int32_t hr = MoxDbErrorCode(sqliteCode);
        ReportError("DBConnection", hr, std::string(why) + " " + path);
        return hr;
    };
    if (path.empty()) return refuse(SQLITE_CANTOPEN, "no data source in the connection string:");
    if (connectionString_.find("Database Password=") != std::string::npos) {
        ReportError("DBConnection", kMoxErrNotSupported, "database passwords are not supported");
        return kMoxErrNotSupported;
    }
    if (!qor::path::is_file(path)) return refuse(SQLITE_CANTOPEN, "no database file:");
    // SQLite would take an empty file for an empty database and write into it.
    if (qor::file::size_of(path) <= 0) return refuse(SQLITE_NOTADB, "the database file is empty:");

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(qor::path::resolve(path).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        int ext = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close_v2(db);
        std::int32_t hr = MoxDbErrorCode(ext);
        ReportError("DBConnection", hr, qor::cp932::from_utf8(msg) + " " + path);
        return hr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Reading the schema tells a database from any other file, and a file
    // that another connection holds locked.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = sqlite3_errmsg(db);
        std::int32_t hr = MoxDbErrorCode(sqlite3_extended_errcode(db));
        sqlite3_close_v2(db);
        ReportError("DBConnection", hr, qor::cp932::from_utf8(msg) + " " + path);
        return hr;
    }
    db_ = db;
    recordset_ = std::make_shared<CMoxRecordset>();
    connected_ = true;
    return 0;
}

int CMoxADO::DBDisconnect()
{
    if (!connected_) return -1;
    RSClose();
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (sqlite3_close(db_) != SQLITE_OK) return Fail("DBDisconnect");
    db_ = nullptr;
    connected_ = false;
    return 0;
}

int CMoxADO::DBBeginTrans()
{
    if (!connected_) return -1;
    return sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : Fail("DBBeginTrans");
}

int CMoxADO::DBCommit()
{
    if (!connected_) return -1;
    return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : Fail("DBCommit");
}

int CMoxADO::DBRollBack()
{
    if (!connected_) return -1;
    return sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : Fail("DBRollBack");
}

int CMoxADO::DBExeQuery(std::string_view sql)
{
    if (!connected_) return -1;
    std::string s = MoxTranslateSql(u8(sql));
    return sqlite3_exec(db_, s.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : Fail("DBExeQuery");
}

int CMoxADO::LoadRows(CMoxRecordset& rs, std::string_view utf8Sql, bool editable, std::string_view table)
{
    std::string sql = editable ? "SELECT rowid, * FROM " + bracket(u8(table)) : std::string(utf8Sql);
    Stmt st(db_, sql);
    if (!st.ok()) return -1;
    const int first = editable ? 1 : 0;
    const int n = sqlite3_column_count(st.get());
    rs.Close();
    for (int i = first; i < n; ++i) rs.names_.push_back(sj(reinterpret_cast<const unsigned char*>(sqlite3_column_name(st.get(), i))));
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        std::vector<CMoxRecordset::Cell> row;
        row.reserve(static_cast<std::size_t>(n - first));
        for (int i = first; i < n; ++i) row.push_back(cell_of(st.get(), i));
        rs.rows_.push_back(std::move(row));
        rs.rowids_.push_back(editable ? sqlite3_column_int64(st.get(), 0) : 0);
        rs.deleted_.push_back(false);
    }
    if (rc != SQLITE_DONE) {
        rs.Close();
        return -1;
    }
    rs.table_ = editable ? std::string(table) : std::string();
    rs.edits_.assign(rs.names_.size(), std::nullopt);
    rs.pos_ = 0;
    rs.open_ = true;
    return 0;
}

CMoxRecordsetPtr CMoxADO::DBExeQuery(std::string_view sql, int& error)
{
    error = 0;
    if (!connected_) {
        error = -1;
        return nullptr;
    }
    auto rs = std::make_shared<CMoxRecordset>();
    rs->source_ = sql;
    rs->lock_ = 1;   // read only
    if (LoadRows(*rs, MoxTranslateSql(u8(sql)), false, "") != 0) {
        error = Fail("DBExeQuery");
        return nullptr;
    }
    return rs;
}

int CMoxADO::DBTableName(std::vector<std::string>& names)
{
    names.clear();
    if (!connected_) return -1;
    Stmt st(db_, "SELECT name FROM sqlite_master WHERE type IN ('table','view') ORDER BY rowid");
    if (!st.ok()) return Fail("DBTableName");
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        std::string name = st.text(0);
        if (starts_nocase(name, "MSys") || starts_nocase(name, "sqlite_")) continue;
        names.push_back(name);
    }
    return rc == SQLITE_DONE ? 0 : Fail("DBTableName");
}

int CMoxADO::DBExistTable(std::string_view name)
{
    if (!connected_) return -1;
    Stmt st(db_, "SELECT name FROM sqlite_master WHERE type IN ('table','view')");
    if (!st.ok()) return Fail("DBExistTable");
    int rc;
    while ((rc = st.step()) == SQLITE_ROW)
        if (qor::cp932::equals_nocase(st.text(0), name)) return 1;
    return rc == SQLITE_DONE ? 0 : Fail("DBExistTable");
}

int CMoxADO::DBClearTables(const std::vector<std::string>& keep, int mode)
{
    std::vector<std::string> tables;
    int r = DBTableName(tables);
    if (r != 0) return r;
    for (const std::string& t : tables) {
        bool match = false;
        for (const std::string& k : keep) {
            if ((mode == 0 && qor::cp932::equals_nocase(t, k)) || (mode == 1 && t == k)) match = true;
        }
        if (match) continue;
        if (RSOpen(t, 0, 0) != 0) continue;
        RSMoveFirst();
        while (!RSIsEOF()) {
            if (RSDelete(0) != 0) break;
            RSMoveNext();
        }
        RSClose();
    }
    return 0;
}

int CMoxADO::EnsureCatalog()
{
    std::string sql = std::string("CREATE TABLE IF NOT EXISTS ") + kCatalog +
                      " (TableName TEXT NOT NULL, ColumnName TEXT NOT NULL, Ordinal INTEGER NOT NULL,"
                      " Type INTEGER NOT NULL, Description TEXT, DefaultValue TEXT, KeyName TEXT,"
                      " KeyOrdinal INTEGER, PRIMARY KEY (TableName, ColumnName)) STRICT";
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : -1;
}

int CMoxADO::JetDBCreate(std::string_view path, std::string_view password, std::string_view provider)
{
    if (path.empty() || provider.empty()) return -1;
    if (!password.empty()) {
        ReportError("JetDBCreate", kMoxErrNotSupported, "database passwords are not supported");
        return kMoxErrNotSupported;
    }
    if (qor::path::exists(path)) {
        ReportError("JetDBCreate", kMoxErrFileExists, "the database file exists: " + std::string(path));
        return kMoxErrFileExists;
    }
    // The new file appears whole under its name or not at all.
    std::string tmp = std::string(path) + temp_suffix();
    std::string tmpOs = qor::path::to_os(tmp);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(tmpOs.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string msg;
    if (rc == SQLITE_OK) {
        std::string sql = std::string("CREATE TABLE ") + kCatalog +
                          " (TableName TEXT NOT NULL, ColumnName TEXT NOT NULL, Ordinal INTEGER NOT NULL,"
                          " Type INTEGER NOT NULL, Description TEXT, DefaultValue TEXT, KeyName TEXT,"
                          " KeyOrdinal INTEGER, PRIMARY KEY (TableName, ColumnName)) STRICT";
        rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    int ext = (rc != SQLITE_OK && db) ? sqlite3_extended_errcode(db) : rc;
    if (sqlite3_close(db) != SQLITE_OK && rc == SQLITE_OK) rc = SQLITE_IOERR;
    if (rc == SQLITE_OK && qor::file::rename(tmp, path) != 0) {
        rc = SQLITE_IOERR;
        msg = "cannot rename the new database into place";
    }
    if (rc != SQLITE_OK) {
        qor::file::remove(tmp);
        std::int32_t hr = MoxDbErrorCode(ext != SQLITE_OK ? ext : rc);
        ReportError("JetDBCreate", hr, qor::cp932::from_utf8(msg) + " " + std::string(path));
        return hr;
    }
    return 0;
}

int CMoxADO::GetEngineType() { return connected_ ? kEngineType : -1; }

int CMoxADO::DBCompact(std::string_view destination, int engineType)
{
    (void)engineType;  // one file format
    if (!SetConnectionString(nullptr)) return -1;
    std::string source = data_source_of(connectionString_);
    if (std::string_view(destination) == source) return -2;
    if (destination.empty()) return -1;
    if (qor::path::exists(destination)) {
        ReportError("DBCompact", kMoxErrFileExists, "the destination exists: " + std::string(destination));
        return kMoxErrFileExists;
    }
    sqlite3* db = db_;
    sqlite3* own = nullptr;
    if (!db) {
        if (!qor::path::is_file(source) || qor::file::size_of(source) <= 0) {
            std::int32_t hr = MoxDbErrorCode(SQLITE_CANTOPEN);
            ReportError("DBCompact", hr, "no database file: " + source);
            return hr;
        }
        if (sqlite3_open_v2(qor::path::resolve(source).c_str(), &own, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            std::int32_t hr = MoxDbErrorCode(own ? sqlite3_extended_errcode(own) : SQLITE_CANTOPEN);
            sqlite3_close_v2(own);
            ReportError("DBCompact", hr, "cannot open " + source);
            return hr;
        }
        sqlite3_busy_timeout(own, kBusyTimeoutMs);
        db = own;
    }
    std::string tmp = std::string(destination) + temp_suffix();
    Stmt st(db, "VACUUM INTO ?");
    int rc = st.ok() ? SQLITE_OK : sqlite3_extended_errcode(db);
    if (rc == SQLITE_OK) {
        st.bind(1, qor::path::to_os(tmp));
        rc = st.step();
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        else rc = sqlite3_extended_errcode(db);
    }
    std::string msg = rc != SQLITE_OK ? sqlite3_errmsg(db) : "";
    if (own) sqlite3_close_v2(own);
    if (rc == SQLITE_OK && qor::file::rename(tmp, destination) != 0) {
        rc = SQLITE_IOERR;
        msg = "cannot rename the compacted database into place";
    }
    if (rc != SQLITE_OK) {
        qor::file::remove(tmp);
        std::int32_t hr = MoxDbErrorCode(rc);
        ReportError("DBCompact", hr, qor::cp932::from_utf8(msg));
        return hr;
    }
    return 0;
}

void CMoxADO::ReportError(std::string_view operation, std::int32_t code, std::string_view description)
{
    std::string src;
    if (rsOpen_ && recordset_) src = recordset_->Source();
    std::string msg;
    if ((static_cast<std::uint32_t>(code) & 0xFFFF0000u) == 0x80040000u) {
        msg = sqlite3_errstr(static_cast<int>(static_cast<std::uint32_t>(code) & 0xFFFFu));
    } else {
        char buf[64];
        std::snprintf(buf, sizeof buf, "Unknown error 0x%0X", static_cast<unsigned>(code));
        msg = buf;
    }
    char head[128];
    std::snprintf(head, sizeof head, "err=%d", static_cast<int>(code));
    reportText_ = "func=" + std::string(operation) + " " + head + " msg=" + msg + " src=SQLite\ndesc=" +
                  std::string(description) + "\nsource=" + src + "\n";
    // Written whole: a long report (a long SQL source) is not dropped.
    MoxOutputDebugString(reportText_);
}

// ---- CMoxADO: recordsets ---------------------------------------------------

CMoxRecordset* CMoxADO::Pick(CMoxRecordset* rs)
{
    if (rs) return rs;
    return (rsOpen_ && recordset_) ? recordset_.get() : nullptr;
}

void CMoxADO::AttachRecordset(CMoxRecordsetPtr rs)
{
    recordset_ = std::move(rs);
}

int CMoxADO::ToCursorType(int code)
{
    switch (code) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case -1: return -1;
    default: return 0;
    }
}

int CMoxADO::ToLockType(int code)
{
    switch (code) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 1;
    case -1: return -1;
    default: return 3;
    }
}

int CMoxADO::ToAffect(int code)
{
    switch (code) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    default: return 1;
    }
}

int CMoxADO::RSOpen(std::string_view table, int cursor, int lock, CMoxRecordset* rs)
{
    if (!connected_) return -1;
    CMoxRecordset* r = rs ? rs : recordset_.get();
    if (!r) return -4;
    if (LoadRows(*r, "", true, table) != 0) return Fail("RSOpen");
    r->source_ = table;
    r->cursor_ = ToCursorType(cursor);
    r->lock_ = ToLockType(lock);
    rsOpen_ = true;
    return 0;
}

int CMoxADO::RSQueryOpen(std::string_view sql, int cursor, int lock)
{
    if (!connected_) return -1;
    if (!recordset_) return -4;
    if (LoadRows(*recordset_, MoxTranslateSql(u8(sql)), false, "") != 0) return Fail("RSQueryOpen");
    recordset_->source_ = sql;
    recordset_->cursor_ = ToCursorType(cursor);
    recordset_->lock_ = ToLockType(lock);
    rsOpen_ = true;
    return 0;
}

int CMoxADO::RSClose()
{
    if (!rsOpen_) return -1;
    if (recordset_) recordset_->Close();
    rsOpen_ = false;
    return 0;
}

int CMoxADO::RSMoveFirst(CMoxRecordset* rs)
{
    CMoxRecordset* r = Pick(rs);
    if (!r) return -1;
    r->pos_ = 0;
    r->SkipDeleted(1);
    return 0;
}

int CMoxADO::RSMoveLast(CMoxRecordset* rs)
{
    CMoxRecordset* r = Pick(rs);
    if (!r) return -1;
    r->pos_ = static_cast<long>(r->rows_.size()) - 1;
    r->SkipDeleted(-1);
    if (r->pos_ < 0) r->pos_ = static_cast<long>(r->rows_.size());
    return 0;
}

int CMoxADO::RSMoveNext(CMoxRecordset* rs)
{
    CMoxRecordset* r = Pick(rs);
    if (!r) return -1;
    if (r->pos_ >= static_cast<long>(r->rows_.size())) {
        ReportError("RSMoveNext", kMoxErrNoCurrentRecord, "moving past the end");
        return kMoxErrNoCurrentRecord;
    }
    ++r->pos_;
    r->SkipDeleted(1);
    return 0;
}

int CMoxADO::RSMove(long count, CMoxRecordset* rs)
{
    CMoxRecordset* r = Pick(rs);
    if (!r) return -1;
    const long n = static_cast<long>(r->rows_.size());
    long p = r->pos_;
    long step = count < 0 ? -1 : 1;
    for (long left = count < 0 ? -count : count; left > 0; --left) {
        p += step;
        while (p >= 0 && p < n && r->deleted_[p]) p += step;
        if (p < 0 || p >= n) break;
    }
    if (p < -1 || p > n || (count != 0 && ((p < 0 && r->pos_ < 0) || (p >= n && r->pos_ >= n)))) {
        ReportError("RSMoveNext", kMoxErrNoCurrentRecord, "moving beyond the records");
        return kMoxErrNoCurrentRecord;
    }
    r->pos_ = p < 0 ? -1 : (p > n ? n : p);
    return 0;
}

bool CMoxADO::RSIsEOF(CMoxRecordset* rs)
{
    CMoxRecordset* r = Pick(rs);
    if (!r) return true;
    return r->pos_ >= static_cast<long>(r->rows_.size());
}

int CMoxADO::RSGetRecordCount(CMoxRecordset* rs)
{
    if (!rs) return -1;
    int n = 0;
    for (bool d : rs->deleted_)
        if (!d) ++n;
    rs->pos_ = 0;
    rs->SkipDeleted(1);
    return n;
}

int CMoxADO::RSGetRecordCount()
{
    if (!rsOpen_ || !recordset_) return -1;
    return RSGetRecordCount(recordset_.get());
}

int CMoxADO::RSGetFieldValue(std::string_view field, std::string& value, CMoxRecordset* rs)
{
    value.clear();
    CMoxRecordset* r = Pick(rs);
    if (!r) return -1;
    int f = r->FindField(field);
    if (f < 0) {
        ReportError("RSGetFieldValue", kMoxErrItemNotFound, "no field " + std::string(field));
        return kMoxErrItemNotFound;
    }
    if (!r->AtRecord()) {
        ReportError("RSGetFieldValue", kMoxErrNoCurrentRecord, "no current record");
        return kMoxErrNoCurrentRecord;
    }
    value = r->rows_[static_cast<std::size_t>(r->pos_)][static_cast<std::size_t>(f)].text;
    return 0;
}

int CMoxADO::RSGetFieldValue(std::string_view field, double& value, CMoxRecordset* rs)
{
    value = 0.0;
    CMoxRecordset* r = Pick(rs);
    if (!r) return -1;
    std::string text;
    int e = RSGetFieldValue(field, text, r);
    if (e != 0) return e;
    const CMoxRecordset::Cell& c = r->rows_[static_cast<std::size_t>(r->pos_)][static_cast<std::size_t>(r->FindField(field))];
    if (c.null) return 0;
    char* end = nullptr;
    errno = 0;
    double d = std::strtod(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    if (text.empty() || !end || *end != '\0' || errno == ERANGE) {
        ReportError("RSGetFieldValue", kMoxErrTypeMismatch, "not a number: " + text);
        return kMoxErrTypeMismatch;
    }
    value = d;
    return 0;
}

int CMoxADO::RSGetFieldValue(std::string_view field, int& value, CMoxRecordset* rs)
{
    value = 0;
    CMoxRecordset* r = Pick(rs);
    if (!r) return -1;
    double d = 0.0;
    int e = RSGetFieldValue(field, d, r);
    if (e != 0) return e;
    d = std::nearbyint(d);   // rounds half to even, as the variant conversion does
    if (!(d >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
          d <= static_cast<double>(std::numeric_limits<std::int32_t>::max()))) {
        ReportError("RSGetFieldValue", kMoxErrOverflow, "out of the int range");
        return kMoxErrOverflow;
    }
    value = static_cast<int>(d);
    return 0;
}

int CMoxADO::RSSetFieldValue(std::string_view field, std::string_view value, CMoxRecordset* rs)
{
    CMoxRecordset* r = Pick(rs);
    if (!r) return -1;
    int f = r->FindField(field);
    if (f < 0) {
        ReportError("RSSetFieldValue", kMoxErrItemNotFound, "no field " + std::string(field));
        return kMoxErrItemNotFound;
    }
    if (r->table_.empty() || r->lock_ == 1) {
        ReportError("RSSetFieldValue", kMoxErrReadOnly, "the recordset is read-only");
        return kMoxErrReadOnly;
    }
    if (!r->adding_ && !r->AtRecord()) {
        ReportError("RSSetFieldValue", kMoxErrNoCurrentRecord, "no current record");
        return kMoxErrNoCurrentRecord;
    }
    r->edits_[static_cast<std::size_t>(f)] = std::string(value);
    return 0;
}

int CMoxADO::RSGetRecordValue(int count, CMoxRecordset* rs, std::vector<std::string>& values)
{
    CMoxRecordset* r = Pick(rs);
    if (!r) return -1;
    if (count < 1) count = r->FieldCount();
    if (count > r->FieldCount() || !r->AtRecord()) {
        ReportError("RSGetRecordValue", r->AtRecord() ? kMoxErrItemNotFound : kMoxErrNoCurrentRecord,
                    "record " + std::to_string(r->pos_));
        return r->AtRecord() ? kMoxErrItemNotFound : kMoxErrNoCurrentRecord;
    }
    values.assign(static_cast<std::size_t>(count), std::string());
    const auto& row = r->rows_[static_cast<std::size_t>(r->pos_)];
    for (int i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = row[static_cast<std::size_t>(i)].text;
    return 0;
}

int CMoxADO::RSGetRecordValue(CMoxRecordset* rs, std::vector<std::string>& values)
{
    return RSGetRecordValue(0, rs, values);
}

int CMoxADO::RSAddNew(const std::vector<std::string>& names, const std::vector<std::string>& values,
                      CMoxRecordset* rs)
{
    CMoxRecordset* r = Pick(rs);
    if (!r) return -1;
    auto fail = [&](std::int32_t code, const std::string& desc) {
        for (const std::string& f : r->names_) {
            bool listed = false;
            for (const std::string& n : names)
                if (n == f) listed = true;
            if (!listed) MoxDebugPrintf("ﾃｰﾌﾞﾙにのみ存在する列[%s]\n", f.c_str());
        }
        ReportError("RSAddNew", code, desc);
        return code;
    };
    if (r->table_.empty() || r->lock_ == 1) return fail(kMoxErrReadOnly, "the recordset is read-only");
    if (names.size() != values.size()) return fail(kMoxErrTypeMismatch, "field and value lists differ in length");
    std::string sql = "INSERT INTO " + bracket(u8(r->table_)) + " (";
    for (std::size_t i = 0; i < names.size(); ++i) sql += (i ? "," : "") + bracket(u8(names[i]));
    sql += ") VALUES (";
    for (std::size_t i = 0; i < names.size(); ++i) sql += i ? ",?" : "?";
    sql += ")";
    if (names.empty()) sql = "INSERT INTO " + bracket(u8(r->table_)) + " DEFAULT VALUES";
    Stmt st(db_, sql);
    if (!st.ok()) return fail(MoxDbErrorCode(sqlite3_extended_errcode(db_)), qor::cp932::from_utf8(sqlite3_errmsg(db_)));
    for (std::size_t i = 0; i < values.size(); ++i) st.bind(static_cast<int>(i + 1), u8(values[i]));
    if (st.step() != SQLITE_DONE)
        return fail(MoxDbErrorCode(sqlite3_extended_errcode(db_)), qor::cp932::from_utf8(sqlite3_errmsg(db_)));
    // The new record joins the recordset as its current record.
    std::int64_t rowid = sqlite3_last_insert_rowid(db_);
    Stmt back(db_, "SELECT * FROM " + bracket(u8(r->table_)) + " WHERE rowid = ?");
    std::vector<CMoxRecordset::Cell> row(r->names_.size());
    if (back.ok()) {
        back.bind(1, rowid);
        if (back.step() == SQLITE_ROW)
            for (int i = 0; i < static_cast<int>(row.size()) && i < sqlite3_column_count(back.get()); ++i)
                row[static_cast<std::size_t>(i)] = cell_of(back.get(), i);
    }
    r->rows_.push_back(std::move(row));
    r->rowids_.push_back(rowid);
    r->deleted_.push_back(false);
    r->pos_ = static_cast<long>(r->rows_.size()) - 1;
    return 0;
}

int CMoxADO::RSAddNew()
{
    if (!rsOpen_ || !recordset_) return -1;
    if (recordset_->table_.empty() || recordset_->lock_ == 1) {
        ReportError("RSAddNew", kMoxErrReadOnly, "the recordset is read-only");
        return kMoxErrReadOnly;
    }
    recordset_->adding_ = true;
    recordset_->edits_.assign(recordset_->names_.size(), std::nullopt);
    return 0;
}

int CMoxADO::RSUpdate(CMoxRecordset* rs)
{
    CMoxRecordset* r = Pick(rs);
    if (!r) return -1;
    if (r->table_.empty()) {
        ReportError("RSUpdate", kMoxErrReadOnly, "the recordset is read-only");
        return kMoxErrReadOnly;
    }
    std::vector<std::string> names, values;
    for (std::size_t i = 0; i < r->edits_.size(); ++i) {
        if (!r->edits_[i]) continue;
        names.push_back(r->names_[i]);
        values.push_back(*r->edits_[i]);
    }
    if (r->adding_) {
        r->adding_ = false;
        r->edits_.assign(r->names_.size(), std::nullopt);
        int e = RSAddNew(names, values, r);
        return e;
    }
    if (!r->AtRecord()) {
        ReportError("RSUpdate", kMoxErrNoCurrentRecord, "no current record");
        return kMoxErrNoCurrentRecord;
    }
    if (names.empty()) return 0;
    std::string sql = "UPDATE " + bracket(u8(r->table_)) + " SET ";
    for (std::size_t i = 0; i < names.size(); ++i) sql += (i ? "," : "") + bracket(u8(names[i])) + "=?";
    sql += " WHERE rowid = ?";
    Stmt st(db_, sql);
    if (!st.ok()) return Fail("RSUpdate");
    for (std::size_t i = 0; i < values.size(); ++i) st.bind(static_cast<int>(i + 1), u8(values[i]));
    const std::size_t pos = static_cast<std::size_t>(r->pos_);
    st.bind(static_cast<int>(values.size() + 1), r->rowids_[pos]);
    if (st.step() != SQLITE_DONE) return Fail("RSUpdate");
    Stmt back(db_, "SELECT * FROM " + bracket(u8(r->table_)) + " WHERE rowid = ?");
    if (back.ok()) {
        back.bind(1, r->rowids_[pos]);
        if (back.step() == SQLITE_ROW)
            for (int i = 0; i < static_cast<int>(r->rows_[pos].size()) && i < sqlite3_column_count(back.get()); ++i)
                r->rows_[pos][static_cast<std::size_t>(i)] = cell_of(back.get(), i);
    }
    r->edits_.assign(r->names_.size(), std::nullopt);
    return 0;
}

int CMoxADO::RSUpdate(std::string_view field, std::string_view value)
{
    if (!rsOpen_ || !recordset_) return -1;
    int e = RSSetFieldValue(field, value);
    if (e != 0) return e;
    return RSUpdate(static_cast<CMoxRecordset*>(nullptr));
}

int CMoxADO::RSDelete(int scope)
{
    if (!rsOpen_ || !recordset_) return -1;
    CMoxRecordset* r = recordset_.get();
    if (r->table_.empty() || r->lock_ == 1) {
        ReportError("RSDelete", kMoxErrReadOnly, "the recordset is read-only");
        return kMoxErrReadOnly;
    }
    const int affect = ToAffect(scope);
    std::vector<std::size_t> which;
    if (affect == 1) {
        if (!r->AtRecord()) {
            ReportError("RSDelete", kMoxErrNoCurrentRecord, "no current record");
            return kMoxErrNoCurrentRecord;
        }
        which.push_back(static_cast<std::size_t>(r->pos_));
    } else {
        // No filter exists here, so a group is every record.
        for (std::size_t i = 0; i < r->rows_.size(); ++i)
            if (!r->deleted_[i]) which.push_back(i);
    }
    Stmt st(db_, "DELETE FROM " + bracket(u8(r->table_)) + " WHERE rowid = ?");
    if (!st.ok()) return Fail("RSDelete");
    for (std::size_t i : which) {
        sqlite3_reset(st.get());
        st.bind(1, r->rowids_[i]);
        if (st.step() != SQLITE_DONE) return Fail("RSDelete");
        r->deleted_[i] = true;
    }
    return 0;
}

int CMoxADO::RSDelete()
{
    if (!rsOpen_ || !recordset_) return -1;
    RSMoveFirst();
    return RSDelete(0);
}

// ---- CMoxADO: catalogue ----------------------------------------------------

int CMoxADO::CatalogColumn(std::string_view table, std::string_view column, std::string* name, int* type,
                           std::string* description, std::string* defaultValue, bool* hasDefault,
                           bool* hasDescription)
{
    if (!connected_) return -1;
    // The column as the table has it.
    Stmt info(db_, "SELECT name, type FROM pragma_table_info(?)");
    if (!info.ok()) return -1;
    info.bind(1, u8(table));
    std::string realName, declared;
    bool anyColumn = false;
    while (info.step() == SQLITE_ROW) {
        anyColumn = true;
        std::string n = info.text(0);
        if (realName.empty() && qor::cp932::equals_nocase(n, column)) {
            realName = n;
            declared = info.text(1);
        }
    }
    if (!anyColumn) return -1;
    if (realName.empty()) return -2;
    if (name) *name = realName;
    int t = kMoxAdVarWChar;
    if (qor::cp932::equals_nocase(declared, "INTEGER")) t = kMoxAdInteger;
    else if (qor::cp932::equals_nocase(declared, "REAL")) t = kMoxAdDouble;
    if (hasDefault) *hasDefault = false;
    if (hasDescription) *hasDescription = false;
    Stmt cat(db_, std::string("SELECT Type, Description, DefaultValue FROM ") + kCatalog +
                      " WHERE TableName = ? AND ColumnName = ? COLLATE NOCASE");
    if (cat.ok()) {
        cat.bind(1, u8(table));
        cat.bind(2, u8(realName));
        if (cat.step() == SQLITE_ROW) {
            t = sqlite3_column_int(cat.get(), 0);
            if (description && !cat.null(1)) *description = cat.text(1);
            if (hasDescription) *hasDescription = !cat.null(1);
            if (defaultValue && !cat.null(2)) *defaultValue = cat.text(2);
            if (hasDefault) *hasDefault = !cat.null(2);
        }
    }
    if (type) *type = t;
    return 0;
}

int CMoxADO::GetColumnCount(std::string_view table)
{
    if (!connected_) return -1;
    Stmt st(db_, "SELECT count(*) FROM pragma_table_info(?)");
    if (!st.ok()) return -1;
    st.bind(1, u8(table));
    if (st.step() != SQLITE_ROW) return -1;
    int n = sqlite3_column_int(st.get(), 0);
    return n > 0 ? n : -1;
}

int CMoxADO::GetFieldNames(std::string_view table, std::vector<std::string>& names)
{
    if (RSOpen(table, 0, 0) != 0) return -1;
    names = recordset_->FieldNames();
    if (RSClose() != 0) return -2;
    return static_cast<int>(names.size());
}

int CMoxADO::GetColumnProperty(std::string_view table, std::string_view column, std::string_view property,
                               std::string& text)
{
    std::string desc, def;
    bool hasDef = false, hasDesc = false;
    int r = CatalogColumn(table, column, nullptr, nullptr, &desc, &def, &hasDef, &hasDesc);
    if (r != 0) return r;
    if (qor::cp932::equals_nocase(property, "Description")) {
        if (hasDesc && !desc.empty()) text = desc;
        return 0;
    }
    if (qor::cp932::equals_nocase(property, "Default")) {
        if (hasDef && !def.empty()) text = def;
        return 0;
    }
    return -3;
}

int CMoxADO::GetColumnName(std::string_view table, std::string_view column, std::string& text)
{
    return CatalogColumn(table, column, &text, nullptr, nullptr, nullptr, nullptr, nullptr);
}

int CMoxADO::GetColumnType(std::string_view table, std::string_view column, int& type)
{
    return CatalogColumn(table, column, nullptr, &type, nullptr, nullptr, nullptr, nullptr);
}

int CMoxADO::GetColumnDescription(std::string_view table, std::string_view column, std::string& text)
{
    return GetColumnProperty(table, column, "Description", text);
}

int CMoxADO::GetColumnDefault(std::string_view table, std::string_view column, std::string& text)
{
    std::string before = text;
    int r = GetColumnProperty(table, column, "Default", text);
    if (r == 0 && text != before) {
        if (!text.empty() && text.front() == '"') text.erase(0, 1);
        if (!text.empty() && text.back() == '"') text.pop_back();
    }
    return r;
}

int CMoxADO::GetColumnQuestionProperty(std::string_view table, std::string_view column, std::string& text)
{
    return GetColumnProperty(table, column, "?", text);
}

int CMoxADO::GetPrimaryKeyColumns(std::string_view table, std::vector<std::string>& names)
{
    names.clear();
    if (!connected_) return 0;
    Stmt st(db_, std::string("SELECT ColumnName FROM ") + kCatalog +
                     " WHERE TableName = ? AND KeyName = 'PrimaryKey' ORDER BY KeyOrdinal");
    if (!st.ok()) return 0;
    st.bind(1, u8(table));
    while (st.step() == SQLITE_ROW) names.push_back(st.text(0));
    return static_cast<int>(names.size());
}

int CMoxADO::CreateTable(std::string_view table, const std::vector<CMoxColumnDef>& columns, std::string_view keyName,
                         const std::vector<std::string>& keyColumns)
{
    if (!connected_) return -1;
    if (table.empty() || columns.empty()) return -1;
    if (sqlite3_exec(db_, "SAVEPOINT mox_create", nullptr, nullptr, nullptr) != SQLITE_OK) return Fail("CreateTable");
    auto undo = [&]() {
        int hr = Fail("CreateTable");
        sqlite3_exec(db_, "ROLLBACK TO mox_create; RELEASE mox_create", nullptr, nullptr, nullptr);
        return hr;
    };
    if (EnsureCatalog() != 0) return undo();
    std::string sql = "CREATE TABLE " + bracket(u8(table)) + " (";
    for (std::size_t i = 0; i < columns.size(); ++i)
        sql += (i ? ", " : "") + bracket(u8(columns[i].name)) + " " + sql_type(columns[i].type);
    if (!keyColumns.empty()) {
        sql += ", PRIMARY KEY (";
        for (std::size_t i = 0; i < keyColumns.size(); ++i) sql += (i ? "," : "") + bracket(u8(keyColumns[i]));
        sql += ")";
    }
    sql += ") STRICT";
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return undo();
    // Entries left by a table of the same name dropped through plain SQL.
    Stmt stale(db_, std::string("DELETE FROM ") + kCatalog + " WHERE TableName = ? COLLATE NOCASE");
    if (!stale.ok()) return undo();
    stale.bind(1, u8(table));
    if (stale.step() != SQLITE_DONE) return undo();
    Stmt ins(db_, std::string("INSERT INTO ") + kCatalog +
                      " (TableName, ColumnName, Ordinal, Type, Description, DefaultValue, KeyName, KeyOrdinal)"
                      " VALUES (?,?,?,?,?,?,?,?)");
    if (!ins.ok()) return undo();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        sqlite3_reset(ins.get());
        sqlite3_clear_bindings(ins.get());
        ins.bind(1, u8(table));
        ins.bind(2, u8(columns[i].name));
        ins.bind(3, static_cast<std::int64_t>(i + 1));
        ins.bind(4, static_cast<std::int64_t>(columns[i].type));
        if (!columns[i].description.empty()) ins.bind(5, u8(columns[i].description));
        if (!columns[i].defaultValue.empty()) ins.bind(6, u8(columns[i].defaultValue));
        for (std::size_t k = 0; k < keyColumns.size(); ++k) {
            if (qor::cp932::equals_nocase(keyColumns[k], columns[i].name)) {
                ins.bind(7, u8(keyName));
                ins.bind(8, static_cast<std::int64_t>(k + 1));
            }
        }
        if (ins.step() != SQLITE_DONE) return undo();
    }
    if (sqlite3_exec(db_, "RELEASE mox_create", nullptr, nullptr, nullptr) != SQLITE_OK) return undo();
    return 0;
}

// CMoxADO: the class library's only door to a master database. One object
// wraps one connection, its own recordset and the catalogue of one database
// file. The database is an SQLite file (one file per database); the calls,
// their codes and their Access SQL keep the form the master managers use.
//
// Text: every name, value and SQL text a caller hands in or gets back is
// cp932; the database holds UTF-8 and the conversion happens here only.
//
// Catalogue: the column properties that SQLite does not keep (the ADO type
// code, "Description", "Default", the name of the primary key) live in the
// table "MSysMoxColumns" of the same file; DBTableName leaves it out as it
// leaves out every "MSys" table. Tables made by CreateTable are STRICT, so a
// value the column's type cannot hold is refused, not stored as text.
//
// Codes: 0 success; -1 a precondition failed (not connected, no open
// recordset, empty argument); small negative codes named per operation; or a
// negative failure code (an HRESULT-like value, see MoxDbErrorCode) after
// ReportError has written its report to the debugger output.
//
// Recordsets hold their rows in memory: a recordset opened on a table
// (RSOpen) is editable and writes every change straight to the table; one
// from a query (RSQueryOpen, DBExeQuery) is read-only. A recordset returned by
// DBExeQuery belongs to the caller.
//
// One object is used by the thread that made it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

// ADO data type codes that the master tables use as field types.
enum : int {
    kMoxAdInteger = 3,    // adInteger: a 32-bit integer column
    kMoxAdDouble = 5,     // adDouble
    kMoxAdVarWChar = 202, // adVarWChar: text
    kMoxAdLongVarWChar = 203,
};

// Failure codes that do not come from the database engine.
enum : std::int32_t {
    kMoxErrItemNotFound = static_cast<std::int32_t>(0x800A0CC1u),   // no field of that name
    kMoxErrNoCurrentRecord = static_cast<std::int32_t>(0x800A0BCDu),// at BOF or EOF, or deleted
    kMoxErrReadOnly = static_cast<std::int32_t>(0x800A0CB3u),       // the recordset cannot be edited
    kMoxErrTypeMismatch = static_cast<std::int32_t>(0x80020005u),   // a value that is no number
    kMoxErrOverflow = static_cast<std::int32_t>(0x8002000Au),       // a number outside the int range
    kMoxErrNotSupported = static_cast<std::int32_t>(0x80004001u),   // e.g. a database password
    kMoxErrFileExists = static_cast<std::int32_t>(0x80030050u),     // the file to create exists
};

// The failure code of an SQLite result code: facility 4, the extended code in
// the low 16 bits, always negative.
std::int32_t MoxDbErrorCode(int sqliteExtendedCode) noexcept;

// Rewrites the Access forms the callers send into SQLite's ("DELETE * FROM"
// becomes "DELETE FROM"); [bracketed] names are SQLite's as well.
std::string MoxTranslateSql(std::string_view sql);

// One column of a new table (CreateTable).
struct CMoxColumnDef {
    std::string name;
    int type = kMoxAdVarWChar;
    std::string description;
    std::string defaultValue;   // as the catalogue keeps it, e.g. "\"abc\""
};

// The rows of a table or a query, the current position and the edit buffer.
class CMoxRecordset {
public:
    struct Cell {
        bool null = true;
        int kind = 0;          // SQLite fundamental type of the value
        std::string text;      // cp932 text form (empty for null)
    };

    bool IsOpen() const { return open_; }
    const std::string& Source() const { return source_; }
    int CursorType() const { return cursor_; }
    int LockType() const { return lock_; }
    int FieldCount() const { return static_cast<int>(names_.size()); }
    const std::vector<std::string>& FieldNames() const { return names_; }
    // Closes the recordset; its rows are dropped.
    void Close();

private:
    friend class CMoxADO;
    int FindField(std::string_view name) const;   // -1 none (ASCII case-insensitive)
    bool AtRecord() const { return pos_ >= 0 && pos_ < static_cast<long>(rows_.size()) && !deleted_[pos_]; }
    void SkipDeleted(int step);

    bool open_ = false;
    std::string source_;
    std::string table_;                  // the base table of an editable recordset
    int cursor_ = 0;
    int lock_ = 3;
    std::vector<std::string> names_;
    std::vector<std::vector<Cell>> rows_;
    std::vector<std::int64_t> rowids_;
    std::vector<bool> deleted_;
    long pos_ = 0;
    bool adding_ = false;
    std::vector<std::optional<std::string>> edits_;  // one slot per field
};

using CMoxRecordsetPtr = std::shared_ptr<CMoxRecordset>;

class CMoxADO {
public:
    CMoxADO();
    ~CMoxADO();
    CMoxADO(const CMoxADO&) = delete;
    CMoxADO& operator=(const CMoxADO&) = delete;

    virtual void InitOle();
    virtual void SetProvider(std::string_view provider);
    virtual void SetDataSource(std::string_view path);
    virtual void SetPassword(std::string_view password);
    // With a text, it becomes the connection string (true, also when empty);
    // with null, the string is built from provider, data source and password
    // and kept when not empty (true), else the old one stays (false).
    virtual bool SetConnectionString(const char* text);
    // Connects to an existing database file. 0; -1 no connection string; the
    // failure code after the report "DBConnection" for a missing file, an empty
    // file, a file that is no database or one locked by another connection.
    virtual int DBConnection(const char* dataSource = nullptr, const char* password = nullptr);
    virtual int DBDisconnect();
    virtual int DBRollBack();
    virtual int DBCommit();
    // Begins a transaction that DBCommit or DBRollBack ends.
    int DBBeginTrans();
    // Executes SQL that returns no records.
    virtual int DBExeQuery(std::string_view sql);
    // Executes SQL and returns its rows as a read-only recordset (null on failure).
    virtual CMoxRecordsetPtr DBExeQuery(std::string_view sql, int& error);
    virtual int DBClearTables(const std::vector<std::string>& keep, int mode);
    virtual int DBTableName(std::vector<std::string>& names);
    virtual int DBExistTable(std::string_view name);
    // Creates a new, empty database file (with its catalogue). 0; -1 empty path
    // or provider; the failure code after the report "JetDBCreate" (a file that
    // exists already is one).
    virtual int JetDBCreate(std::string_view path, std::string_view password, std::string_view provider);
    // -1 when not connected, else 5: the one format these database files have.
    virtual int GetEngineType();
    // Writes a compacted copy of the database to another path (through a
    // temporary file and a rename). 0; -1 no connection string; -2 the
    // destination is the database itself; the failure code after "DBCompact".
    virtual int DBCompact(std::string_view destination, int engineType);

    // Recordsets (a null recordset argument means the object's own).
    virtual void AttachRecordset(CMoxRecordsetPtr rs);
    virtual int ToCursorType(int code);
    virtual int ToLockType(int code);
    virtual int ToAffect(int code);
    virtual int RSOpen(std::string_view table, int cursor, int lock, CMoxRecordset* rs = nullptr);
    virtual int RSQueryOpen(std::string_view sql, int cursor, int lock);
    virtual int RSClose();
    virtual int RSAddNew(const std::vector<std::string>& names, const std::vector<std::string>& values,
                         CMoxRecordset* rs = nullptr);
    virtual int RSAddNew();
    virtual int RSUpdate(CMoxRecordset* rs = nullptr);
    virtual int RSUpdate(std::string_view field, std::string_view value);
    virtual int RSDelete(int scope);
    virtual int RSDelete();
    virtual int RSMoveFirst(CMoxRecordset* rs = nullptr);
    virtual int RSMoveLast(CMoxRecordset* rs = nullptr);
    virtual int RSMoveNext(CMoxRecordset* rs = nullptr);
    virtual int RSMove(long count, CMoxRecordset* rs = nullptr);
    // True at the end; also true when there is no recordset to ask.
    virtual bool RSIsEOF(CMoxRecordset* rs = nullptr);
    // Counts the records and leaves the recordset at its first one.
    virtual int RSGetRecordCount(CMoxRecordset* rs);
    virtual int RSGetRecordCount();
    virtual int RSGetFieldValue(std::string_view field, double& value, CMoxRecordset* rs = nullptr);
    virtual int RSGetFieldValue(std::string_view field, int& value, CMoxRecordset* rs = nullptr);
    virtual int RSGetFieldValue(std::string_view field, std::string& value, CMoxRecordset* rs = nullptr);
    virtual int RSSetFieldValue(std::string_view field, std::string_view value, CMoxRecordset* rs = nullptr);
    virtual int RSGetRecordValue(CMoxRecordset* rs, std::vector<std::string>& values);
    virtual int RSGetRecordValue(int count, CMoxRecordset* rs, std::vector<std::string>& values);

    // Catalogue. Where the original let a provider failure escape, these
    // return a negative code instead.
    virtual int GetColumnCount(std::string_view table);
    virtual int GetFieldNames(std::string_view table, std::vector<std::string>& names);
    // -1 no such table, -2 no such column, -3 no such property; a property
    // with an empty value leaves the text as it was.
    virtual int GetColumnProperty(std::string_view table, std::string_view column, std::string_view property,
                                  std::string& text);
    virtual int GetColumnName(std::string_view table, std::string_view column, std::string& text);
    virtual int GetColumnType(std::string_view table, std::string_view column, int& type);
    virtual int GetColumnDescription(std::string_view table, std::string_view column, std::string& text);
    virtual int GetColumnDefault(std::string_view table, std::string_view column, std::string& text);
    virtual int GetColumnQuestionProperty(std::string_view table, std::string_view column, std::string& text);
    virtual void ReportError(std::string_view operation, std::int32_t code, std::string_view description);
    virtual std::string BuildConnectionString(std::string_view provider, std::string_view dataSource,
                                              std::string_view engineType, std::string_view password);
    // The columns of the table's key named exactly "PrimaryKey", in key order.
    int GetPrimaryKeyColumns(std::string_view table, std::vector<std::string>& names);

    // Creates a STRICT table with its catalogue entries in one transaction;
    // `keyName` names the key over `keyColumns` (none when empty).
    int CreateTable(std::string_view table, const std::vector<CMoxColumnDef>& columns,
                    std::string_view keyName = "PrimaryKey", const std::vector<std::string>& keyColumns = {});

    bool IsConnected() const { return connected_; }
    bool IsRecordsetOpen() const { return rsOpen_; }
    const std::string& ConnectionString() const { return connectionString_; }
    const std::string& DataSource() const { return dataSource_; }
    const std::string& ReportText() const { return reportText_; }
    CMoxRecordset* OwnRecordset() { return recordset_.get(); }

private:
    CMoxRecordset* Pick(CMoxRecordset* rs);
    int Fail(std::string_view operation);   // reports the connection's last failure
    int LoadRows(CMoxRecordset& rs, std::string_view utf8Sql, bool editable, std::string_view table);
    int CatalogColumn(std::string_view table, std::string_view column, std::string* name, int* type,
                      std::string* description, std::string* defaultValue, bool* hasDefault, bool* hasDescription);
    int EnsureCatalog();

    bool oleInitialised_ = false;
    bool connected_ = false;
    bool rsOpen_ = false;
    std::string connectionString_;
    std::string provider_ = "Microsoft.JET.OLEDB.4.0";
    std::string dataSource_;
    std::string password_;
    std::string reportText_;
    sqlite3* db_ = nullptr;
    CMoxRecordsetPtr recordset_;
};

// The master-data manager framework: a manager holds table definitions
// (columns with their type codes) and, per table, its rows as texts. The
// definitions come from a definition INI in the master folder or from the
// management table "Manager_TBL" of the master database; the rows come from
// the database or from the binary master files, which derived managers
// convert to and from their fixed-size records (TMoxVector<T>).
//
// Ownership: the manager owns its tables, a table its fields and rows;
// callers get copies. GUI thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CMoxADO;
class CMoxRecordset;

// One column of a table definition.
class CMoxDataField {
public:
    virtual ~CMoxDataField() = default;
    // Appends the field's dump lines to `out`.
    virtual void LogOut(std::string& out) const;

    std::string name;          // column name, the database key of the value
    int type = 0;              // ADO data type code: 3 integer, 5 double, others text
    std::string info;          // description
    std::string spare;         // carried, set by nothing
    std::string defaultValue;
    int coefficient = 0;       // set by derived managers
    int structIndex = -1;      // set by derived managers
};

// One row: value i belongs to field i.
class CMoxDataRecord {
public:
    virtual ~CMoxDataRecord() = default;
    virtual void LogOut(std::string& out) const;
    // Copies value `index`; false outside the values.
    bool GetValue(int index, std::string& text) const;

    std::vector<std::string> values;
};

// One table definition with its rows.
class CMoxDataTable {
public:
    virtual ~CMoxDataTable() = default;
    virtual void LogOut(std::string& out) const;
    // Copies row `index` into `record`: 0, or -1 outside the rows.
    int GetRecord(int index, CMoxDataRecord& record) const;
    // Appends a row; returns the new row count.
    int AddRecord(const CMoxDataRecord& record);
    // The first field whose name equals `name` (ASCII case-insensitive); -1 none.
    int FindField(std::string_view name) const;

    int id = 0;
    std::string name;
    int version = 0;
    std::string binaryName1;
    std::string binaryName2;
    std::string comment;
    std::vector<CMoxDataField> fields;
    std::vector<CMoxDataRecord> records;
};

class CMoxDataMgr {
public:
    CMoxDataMgr();
    virtual ~CMoxDataMgr() = default;

    // Reads every table's rows from the database: 0; -c for a connection
    // failure c (1 no connection, 2 no definitions); 1 a query failed; 2 a row
    // could not be read.
    virtual int ReadTable(std::string_view database);
    // Replaces every named table's rows in the database, all tables in one
    // transaction, so a failure leaves the database as it was: 0; -c for a
    // connection failure c; 1 emptying a table failed; 2 opening it failed;
    // 3 the transaction could not begin or commit; 4 adding a row failed.
    virtual int WriteTable(std::string_view database);
    virtual int Connect(std::string_view database, CMoxADO& connection);
    virtual int OpenAndReadDefinitions(std::string_view database, bool clear);
    virtual int ReadDefinitionsFromDb(CMoxADO& connection, bool clear);
    // Reads the definitions from a definition INI (a folder path takes the
    // manager's own file name): 0; 1 no "TableCount"; 3 to 7 the first missing
    // required key of a table; 8 a table without fields.
    virtual int ReadDefinitionsFromIni(std::string_view path, bool clear);
    virtual int OnDbTableDefined(CMoxADO& connection, CMoxRecordset* recordset, CMoxDataTable& table);
    virtual int OnIniTableDefined(std::string_view file, int position, CMoxDataTable& table);
    virtual int BinaryToDb(std::string_view folder, std::string_view database);
    virtual int DbToBinary(std::string_view database, std::string_view folder);
    virtual int Spare1();
    virtual int Spare2();
    virtual int ReadBinaryFiles(std::string_view folder, int flag);
    virtual int WriteBinaryFiles(std::string_view folder, bool convert);
    // Appends the dump of every table.
    virtual void LogOut(std::string& out) const;
    // Writes the dump to a new file; nothing when it cannot be written.
    virtual void LogOutToFile(std::string_view path);

    // Creates a new database file holding "Manager_TBL" with one row per
    // defined table and every named table with its fields (type code,
    // description, default), empty: the database that BinaryToDb fills.
    // 0; 1 the file cannot be created or opened; 2 a table cannot be made.
    int CreateDatabase(std::string_view database) const;

    void Reset();
    int RecordCount(int position) const;
    int CurrentRecordCount() const;
    bool SelectTableById(int id);
    int GetTableId(int position) const;
    int FindTableById(int id) const;
    int AddRecord(int position, const CMoxDataRecord& record);
    int AddRecordToCurrent(const CMoxDataRecord& record);
    int FindField(int position, std::string_view name) const;
    // Removes the rows of one table, of every table for a negative position.
    void ClearRecords(int position);
    // The binary file paths of a table: a path that does not end with a
    // separator is the file itself; else the folder joined with each
    // ","-separated name of binaryName1 (which 1) or binaryName2 (which 2).
    // Position -1 is the current table.
    bool GetBinaryPaths(std::string_view path, std::vector<std::string>& list, int position, int which) const;
    bool GetBinaryPath(std::string_view path, std::string& text, int position, int which) const;
    static int SplitFieldSpec(std::string_view text, std::string& name, int& number);

    int wantedTableId = -1;
    int setting = 0;
    std::vector<CMoxDataTable> tables;
    bool definitionsLoaded = false;
    std::string binaryPath;
    int currentTable = -1;
    std::string definitionFileName;   // without folder, at most 259 bytes

protected:
    // Resizes the table list: surplus tables dropped, new ones empty.
    void ResizeTables(int count);
    bool ValidPosition(int position) const { return position >= 0 && position < static_cast<int>(tables.size()); }
};

// The row builders shared by derived managers: records of a vector from the
// rows of a table, and the rows from the records (0, 1 a row could not be
// fetched or added, 2 a conversion failed).
template <class V, class RowToRec>
int MoxRowsToRecords(const CMoxDataTable* table, V& vec, RowToRec convert)
{
    vec.clear();
    if (!table) return 0;
    for (int i = 0; i < static_cast<int>(table->records.size()); ++i) {
        CMoxDataRecord row;
        if (table->GetRecord(i, row) != 0) return 1;
        typename V::value_type rec{};
        if (!convert(row, rec)) return 2;
        vec.push_back(rec);
    }
    return 0;
}

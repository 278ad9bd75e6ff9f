// Import of an existing Access database (.mdb) into a new master database
// file, through the mdbtools programs (mdb-tables, mdb-schema, mdb-prop,
// mdb-export). Every table keeps its name, its columns with their ADO type
// codes, "Description" and "Default" properties and its key named
// "PrimaryKey", and its rows; texts arrive as UTF-8 and are stored as UTF-8.
#pragma once

#include "mox/CMoxADO.h"

#include <string>
#include <string_view>
#include <vector>

// Imports `mdb` into a new database file `database` (which must not exist),
// all or nothing: the file appears only when every table was imported.
// 0; 1 the mdbtools programs cannot be run or list no table; 2 the database
// cannot be created; 3 a table's columns cannot be read; 4 its rows cannot be
// read or stored.
int MoxImportMdb(std::string_view mdb, std::string_view database);

// The pieces of the import, kept apart for their tests.
namespace mox_mdb {

// One column of an `mdb-schema ... access` CREATE TABLE: its name and type
// code; false for any other line.
bool ParseSchemaColumn(std::string_view line, std::string& name, int& type);
// The columns of a "CREATE ... INDEX [<...>PrimaryKey] ON [table] ([a], [b])"
// line; false for any other line.
bool ParsePrimaryKey(std::string_view line, std::vector<std::string>& columns);
// One CSV record of mdb-export from `pos` (a quoted field may hold line ends
// and doubled quotes). Each field is a value or null (an empty unquoted
// field). False at the end of the text.
struct Field {
    bool null = true;
    std::string text;
};
bool ParseCsvRecord(std::string_view text, std::size_t& pos, std::vector<Field>& fields);
// Column properties from mdb-prop output: (column, "Description") and
// (column, "DefaultValue") pairs with their values.
struct ColumnProps {
    std::string column;
    std::string description;
    std::string defaultValue;
};
std::vector<ColumnProps> ParseProps(std::string_view text);

}  // namespace mox_mdb

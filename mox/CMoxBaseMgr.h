// CMoxBaseMgr: a base master, the ready-made items that are not steel
// sections: column bases (kind 0), braces and brace sheets (1), pieces (2),
// sleeves (3) and taikos (4). Up to 100 tables, each held as rows of texts
// and as a vector of 152-byte T_kzm_base records, which its binary master
// file holds. The kind and the table ID fix each table's column layout; the
// kind picks the definition file.
#pragma once

#include "inc/records/T_kzm_base.h"
#include "mox/CMoxDataMgr.h"
#include "mox/MoxVector.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class CMoxBaseMgr : public CMoxDataMgr {
public:
    static constexpr int kTableSlots = 100;

    explicit CMoxBaseMgr(int kind);
    ~CMoxBaseMgr() override = default;

    int OnDbTableDefined(CMoxADO& connection, CMoxRecordset* recordset, CMoxDataTable& table) override;
    int OnIniTableDefined(std::string_view file, int position, CMoxDataTable& table) override;
    // 0; OpenAndReadDefinitions' code; 10 x a read code; 100 x a database write code.
    int BinaryToDb(std::string_view folder, std::string_view database) override;
    // 0; ReadTable's code; 10 x a write code.
    int DbToBinary(std::string_view database, std::string_view folder) override;
    int ReadBinaryFiles(std::string_view folder, int convert) override;
    int WriteBinaryFiles(std::string_view folder, bool convert) override;

    void Reset();

    // Position of the table of a shape class (by kind and mode); -1 none.
    int TableOfShapeClass(int shapeClass) const;
    // Records of a table from its rows: 0; 1 a row could not be fetched;
    // 2 a row was refused (a value beyond its 16-bit member, or a table ID
    // the kind has no layout for).
    int BuildRecords(int position);
    // Rows of a table from its records: 0; 2 a row could not be added.
    int BuildRows(int position);
    // Row <-> record by the layout of the table's ID. A row shorter than the
    // layout gives an all-zero record (true). False, with the record (row)
    // cleared, for a table ID without a layout, and for a value that does not
    // fit its 16-bit member. Texts are cut before a double-byte character
    // that would not fit whole.
    bool RowToBaseRecord(int position, const CMoxDataRecord& row, T_kzm_base& record) const;
    bool BaseRecordToRow(int position, const T_kzm_base& record, CMoxDataRecord& row) const;
    // Number of texts of a table ID's row for a kind; 0 for none.
    static int LayoutColumnCount(int kind, int tableId);

    // Shape class -1: every table; else the table of that class (1 when none).
    // Read: 0; 1 a missing or unreadable file; -e a row rebuild failed.
    // Write: 0; 1 a file not written; -d a record rebuild failed.
    int ReadTableFiles(int shapeClass, std::string_view folder, bool convert);
    int WriteTableFiles(int shapeClass, std::string_view folder, bool convert);

    // The row's six values (the third left as given; the fourth 0 for class
    // 65, and for 36 when f1 <= 0) and its type text: 0, or -1.
    int GetRowValues(int shapeClass, int row, std::int16_t values[6], std::string& text) const;
    // GetRowValues and the row's name (basename).
    int GetRowTexts(int shapeClass, int row, std::int16_t values[6], std::string& text, std::string& name) const;

    TMoxVector<T_kzm_base>& Records(int position);
    const TMoxVector<T_kzm_base>& Records(int position) const;

    int kind = 0;
    int mode = 0;

private:
    int MapFields(CMoxDataTable& table, bool fromDb, std::string_view file, int position, CMoxADO* connection,
                  CMoxRecordset* recordset);

    std::array<TMoxVector<T_kzm_base>, kTableSlots> tableRecords_;
    TMoxVector<T_kzm_base> none_;
};

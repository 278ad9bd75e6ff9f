// CMoxSteelMgr: the steel sizes master. One table per section shape class
// (the table ID is the class), each held as rows of texts and as a vector of
// 76-byte T_kzm_size records, which the binary master files hold. The column
// layout of each of the 18 known tables fixes the conversion between a row
// and a record. Definitions come from "鋼材マスター.ini" or the master
// database.
#pragma once

#include "inc/records/T_kzm_size.h"
#include "inc/records/T_kzm_touroku.h"
#include "mox/CMoxDataMgr.h"
#include "mox/MoxVector.h"

#include <array>
#include <string>
#include <string_view>

class CMoxSteelMgr : public CMoxDataMgr {
public:
    static constexpr int kTableSlots = 100;

    CMoxSteelMgr();
    ~CMoxSteelMgr() override = default;

    int OnDbTableDefined(CMoxADO& connection, CMoxRecordset* recordset, CMoxDataTable& table) override;
    int OnIniTableDefined(std::string_view file, int position, CMoxDataTable& table) override;
    // 0; OpenAndReadDefinitions' code; 10 x a binary read code; 100 x a
    // database write code.
    int BinaryToDb(std::string_view folder, std::string_view database) override;
    // 0; ReadTable's code; 10 x a binary write code.
    int DbToBinary(std::string_view database, std::string_view folder) override;
    int ReadBinaryFiles(std::string_view folder, int convert) override;
    int WriteBinaryFiles(std::string_view folder, bool convert) override;

    void Reset();

    // Tables by ID (-1 every defined table, in definition order). Read: 0;
    // 1 a file is missing or unreadable (or no table has the ID); -c a row
    // rebuild failed with c. Write: 0; 1 a file was not written; -d a record
    // rebuild failed with d.
    int ReadSizeTables(int tableId, std::string_view folder, bool convert);
    int WriteSizeTables(int tableId, std::string_view folder, bool convert);

    // Records of a table from its rows: 0; 1 a row could not be fetched;
    // 2 a row could not be converted.
    int RowsToSizeTable(int position);
    // Rows of a table from its records: 0; 2 a row could not be added.
    int SizeTableToRows(int position);

    // Row <-> record by the layout of the table's ID. A row shorter than the
    // layout gives an all-zero record (true). False, with the record or row
    // cleared, for a table whose ID has no layout and for a value that does
    // not fit its 16-bit field.
    bool RowToSizeRecord(int position, const CMoxDataRecord& row, T_kzm_size& record) const;
    bool SizeRecordToRow(int position, const T_kzm_size& record, CMoxDataRecord& row) const;
    // Number of columns of a table ID's layout; 0 for an ID without one.
    static int LayoutColumnCount(int tableId);

    // The size sort order: true when a sorts before b for the kind `kind`.
    static bool CompareSizeRecords(const T_kzm_size& a, const T_kzm_size& b, const T_kzm_touroku& kind);
    // Sorts the table of a code (ID code / 100) by the kind's order.
    void SortSizeTable(const T_kzm_touroku& kind, int code);
    // The six size values of the record at `position` of the code's table:
    // 0, or -1 when it is not an in-use record of the code's registry number.
    int GetSizeRecordDims(int code, int position, std::int16_t dims[6], std::string& text) const;
    // The s3 of the last record of table 16 (17 with secondTable) whose s1 is
    // `value`; 13 when none.
    int FindS3ByS1(bool secondTable, int value) const;
    // Writes a table's whole vector: 0; -2 not created; -3 not all written.
    int WriteSizeFile(int position, std::string_view path) const;
    // Merges a job manager's records of one code into this master: 0.
    int MergeSizeTable(const CMoxSteelMgr& jobSizes, int code, const int keyFlags[6], bool replace);

    // The record vector of a table position (empty for a position outside).
    TMoxVector<T_kzm_size>& Sizes(int position);
    const TMoxVector<T_kzm_size>& Sizes(int position) const;

private:
    int MapFields(CMoxDataTable& table, bool fromDb, std::string_view file, int position, CMoxADO* connection,
                  CMoxRecordset* recordset);

    std::array<TMoxVector<T_kzm_size>, kTableSlots> sizes_;
    TMoxVector<T_kzm_size> none_;
};

// CMoxNameMgr: the name master, six lists of names and codes held as rows
// and as fixed-size records, one binary master file per list. Types (and
// their tables): 0 purposes T_mas_youto (ID 1), 1 customers T_mas_tokui
// (ID 0), 2 qualifications T_mas_shikaku_rec (ID 2), 3 part kinds T_mas_bui
// (ID 3 for kinds 1 to 130, ID 4 for the kinds after them; one file),
// 4 member kinds T_mas_buzai (ID 7), 5 parts T_mas_buhin (ID 5, or 6 for
// master variant 1). Definitions come from "名称マスター.ini" or the database.
//
// Part kind n is record n - 1 of its file, so the file keeps the kinds of
// table 4 from position 130 on: a table 3 shorter than 130 rows is padded
// with zero records when table 4 has rows, and the padding is not read back
// as rows.
#pragma once

#include "inc/records/T_mas_bui.h"
#include "inc/records/T_mas_buhin.h"
#include "inc/records/T_mas_buzai.h"
#include "inc/records/T_mas_shikaku_rec.h"
#include "inc/records/T_mas_tokui.h"
#include "inc/records/T_mas_youto.h"
#include "mox/CMoxDataMgr.h"
#include "mox/MoxVector.h"

class CMoxNameMgr : public CMoxDataMgr {
public:
    // Part kinds of the first part-kind table (ID 3); the second holds the rest.
    static constexpr int kFirstBuiCount = 130;

    CMoxNameMgr();

    int BinaryToDb(std::string_view folder, std::string_view database) override;
    int DbToBinary(std::string_view database, std::string_view folder) override;
    int ReadBinaryFiles(std::string_view folder, int convert) override;
    int WriteBinaryFiles(std::string_view folder, bool convert) override;
    virtual int ReadTableEx(std::string_view database, bool sortedCopies, bool buildBui);
    virtual int WriteTableEx(std::string_view database, bool restore);

    void Reset();
    int TableIdOfType(int type, bool second) const;
    void ClearTypeRecords(int type);
    int TypeRecordCount(int type) const;
    // Rows to records: 0; 1 a row could not be fetched; 2 a row has too few
    // texts (-2 in the second part-kind table); 3 the first part-kind table
    // holds more than 130 rows, whose kinds would take the numbers of the second.
    int BuildTypeRecords(int type, bool second);
    int BuildTypeRows(int type);
    int ReadTypeFile(int type, std::string_view folder, bool convert);
    int WriteTypeFile(int type, std::string_view folder, bool convert);
    int MakeSortedCopies();
    int RestoreFromSortedCopies();

    // Texts to record (false for too few texts) and record to texts, per type.
    static bool RowToRecord(const CMoxDataRecord& row, T_mas_youto& r);
    static bool RowToRecord(const CMoxDataRecord& row, T_mas_tokui& r);
    static bool RowToRecord(const CMoxDataRecord& row, T_mas_shikaku_rec& r);
    static bool RowToRecord(const CMoxDataRecord& row, T_mas_bui& r);
    static bool RowToRecord(const CMoxDataRecord& row, T_mas_buzai& r);
    static bool RowToRecord(const CMoxDataRecord& row, T_mas_buhin& r);
    static bool RecordToRow(const T_mas_youto& r, CMoxDataRecord& row);
    static bool RecordToRow(const T_mas_tokui& r, CMoxDataRecord& row);
    static bool RecordToRow(const T_mas_shikaku_rec& r, CMoxDataRecord& row);
    static bool RecordToRow(const T_mas_bui& r, CMoxDataRecord& row);
    static bool RecordToRow(const T_mas_buzai& r, CMoxDataRecord& row);
    static bool RecordToRow(const T_mas_buhin& r, CMoxDataRecord& row);

    int variant = 0;
    TMoxVector<T_mas_youto> youtoRecords;
    TMoxVector<T_mas_tokui> tokuiRecords;
    TMoxVector<T_mas_shikaku_rec> shikakuRecords;
    TMoxVector<T_mas_bui> buiRecords;
    TMoxVector<T_mas_buzai> buzaiRecords;
    TMoxVector<T_mas_buhin> buhinRecords;

private:
    template <class F>
    auto WithVector(int type, F f);
    void SortRows(int position, int keyColumn);
};

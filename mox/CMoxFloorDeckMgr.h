// CMoxFloorDeckMgr: the floor-deck master, one table (ID 0) of deck names
// with unit weight and painting ratio, held as rows and as 48-byte
// T_mas_yukadk records in one binary master file. Definitions come from
// "床材マスター.ini" or the master database.
#pragma once

#include "inc/records/T_mas_yukadk.h"
#include "mox/CMoxDataMgr.h"
#include "mox/MoxVector.h"

class CMoxFloorDeckMgr : public CMoxDataMgr {
public:
    CMoxFloorDeckMgr();

    int WriteTable(std::string_view database) override;
    // Folder (or file) and database: 0; d x 100 for a definition failure d;
    // the binary read's code; w x 10 for a database write failure w.
    int BinaryToDb(std::string_view folder, std::string_view database) override;
    // 0; d x 100 for a definition failure; ReadTable's code; w x 10 for a
    // binary write failure w.
    int DbToBinary(std::string_view database, std::string_view folder) override;
    // Reads the records and always rebuilds the rows: 0; 1 no table with ID 0;
    // the reader's -1, -2, -3; -e for a rebuild failure e.
    int ReadBinaryFiles(std::string_view folder, int flag) override;
    // Always rebuilds the records from the rows, then writes them: 0; 1 no
    // table with ID 0; -c for a rebuild failure c; the writer's -2, -3.
    int WriteBinaryFiles(std::string_view folder, bool convert) override;
    // Writes "<first binary name of the first table>.dmp" beside `path`
    // (a folder ending with a separator, or a file path).
    void LogOutToFile(std::string_view path) override;

    int BuildDeckRecords();
    int BuildDeckRows();
    static bool RowToDeck(const CMoxDataRecord& row, T_mas_yukadk& deck);
    static bool DeckToRow(const T_mas_yukadk& deck, CMoxDataRecord& row);

    TMoxVector<T_mas_yukadk> deckRecords;
};

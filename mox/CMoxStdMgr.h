// CMoxStdMgr: the standards master. Table ID 0 holds the standard names
// (16-byte T_mas_kikaku records; standard number = 1-based position), table
// ID 1 the relations between the steel kinds' relation groups and standards
// (256-byte T_mas_relation records). Definitions come from "規格マスター.ini"
// or the master database.
#pragma once

#include "inc/records/T_mas_kikaku.h"
#include "inc/records/T_mas_relation.h"
#include "mox/CMoxDataMgr.h"
#include "mox/CMoxMasterListItem.h"
#include "mox/MoxVector.h"

#include <string>
#include <vector>

class CMoxMaterialNameMgr;

class CMoxStdMgr : public CMoxDataMgr {
public:
    CMoxStdMgr();

    // 0; OpenAndReadDefinitions' code; 10 x a read code, -10 x a rebuild
    // failure; 100 x a database write code.
    int BinaryToDb(std::string_view folder, std::string_view database) override;
    // 0; 1 ReadTable failed; 11 or 12 a table's records could not be built;
    // 10 x a write code.
    int DbToBinary(std::string_view database, std::string_view folder) override;
    int ReadBinaryFiles(std::string_view folder, int flag) override;
    int WriteBinaryFiles(std::string_view folder, bool convert) override;

    static bool RowToKikaku(const CMoxDataRecord& row, T_mas_kikaku& rec);
    static bool KikakuToRow(const T_mas_kikaku& rec, CMoxDataRecord& row);
    static bool RowToRelation(const CMoxDataRecord& row, T_mas_relation& rec);
    static bool RelationToRow(const T_mas_relation& rec, CMoxDataRecord& row);

    int VectorRecordCount(int kind) const;
    int TableFromRecords(int kind);
    void ClearVectors(int table);
    int TableToRecords(int table);
    int ReadBinaryTables(int table, std::string_view folder);
    int WriteBinaryTables(int table, std::string_view folder, bool convert);

    int GetRelatedCode(int mode, const CMoxMaterialNameMgr& materials, int code, int value) const;
    int GetRelatedCodeByValue3(int mode, const CMoxMaterialNameMgr& materials, int code, int value) const;
    int GetKikakuName(int number, std::string& text) const;
    int GetRelatedKikakuList(int code, const CMoxMaterialNameMgr& materials, std::vector<CMoxMasterListItem>& list,
                             int filter) const;
    int GetRelatedKikakuText(int code, const CMoxMaterialNameMgr& materials, std::string& text, int filter) const;

    TMoxVector<T_mas_kikaku> kikakuRecords;
    TMoxVector<T_mas_relation> relationRecords;

private:
    std::string TablePath(std::string_view folder, int table) const;
    int ReadOne(int table, std::string_view folder);
};

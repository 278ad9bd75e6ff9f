// CMoxMaterialNameMgr: the material-name master with the steel-kind registry,
// 96-byte T_kzm_touroku records (table ID 0; table ID 1 shares the layout).
// A material code is shape class x 100 + registry number; a code below 100
// is completed with its group; -9999 is a size given without a kind.
// Definitions come from "材料名称マスター.ini" or the master database.
#pragma once

#include "inc/records/T_kzm_touroku.h"
#include "mox/CMoxDataMgr.h"
#include "mox/MoxVector.h"

#include <cstdint>
#include <string>
#include <vector>

class CMoxMaterialNameMgr : public CMoxDataMgr {
public:
    CMoxMaterialNameMgr();

    // Loads the binary files of tables 0 and 1 and writes both tables to the
    // database: 0; OpenAndReadDefinitions' 1 or 2; 10 x a read code; 100 x a
    // write code. The registry keeps the records of table 0.
    int BinaryToDb(std::string_view folder, std::string_view database) override;
    // Reads the database and writes the registry file (table 0): 0; ReadTable's
    // code; -10 x a conversion failure; 10 x a write code.
    int DbToBinary(std::string_view database, std::string_view folder) override;
    int ReadBinaryFiles(std::string_view folder, int flag) override;
    int WriteBinaryFiles(std::string_view folder, bool convert) override;

    void Reset();
    static bool RowToKind(const CMoxDataRecord& row, T_kzm_touroku& kind);
    static bool KindToRow(const T_kzm_touroku& kind, CMoxDataRecord& row);
    int TableToKinds();
    int KindsToTable();
    int ReadKindFile(std::string_view folder);
    int WriteKindFile(std::string_view folder, bool convert);

    int FindKindIndex(int code) const;
    int GetKindCodeInfo(int code, int item) const;
    bool HasNoSizeFile(int position) const;
    bool HasSizeTable(int position) const;
    bool GetKeyColumns(int position, int flags[6]) const;
    int FindKindRow(int code, bool fromRecords) const;
    int GetRelationGroup(int code) const;
    // Item 4 of the code is 6 (pipes).
    bool IsShapeKind6(int code) const;
    // Items 6, 7 and 5 of the code's shape class (a groupFlag of 0 given as
    // 1): the registry position, or -1 when the code is not registered.
    int GetKindFields(int code, int& kindType1, int& kindType2, int& groupFlag) const;
    bool IsShapeClassAllowed(int usage, int code) const;
    // The kinds a user may choose for a usage, ordered by external code:
    // names (abbreviations with useAbbrev) and (gaibu | naibu << 16) pairs.
    int ListMaterials(int usage, const std::vector<int>* filter, std::vector<std::string>& names,
                      std::vector<std::uint32_t>& codes, bool useAbbrev) const;
    int ListMaterialsForUsage(int usage, std::vector<std::string>& names, std::vector<std::uint32_t>& codes) const;
    int ListMaterialsFromList(const std::vector<int>& filter, std::vector<std::string>& names,
                              std::vector<std::uint32_t>& codes, bool useAbbrev) const;

    TMoxVector<T_kzm_touroku> kinds;

private:
    bool TakenForUsage(int usage, const T_kzm_touroku& k) const;
};

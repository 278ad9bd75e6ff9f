#include "mox/CMoxFloorDeckMgr.h"

#include "mox/MoxString.h"
#include "platform/cp932.h"
#include "platform/file.h"

#include <cstdio>
#include <cstring>

CMoxFloorDeckMgr::CMoxFloorDeckMgr()
{
    Reset();
    setting = 100;
    wantedTableId = 0;
    definitionFileName = "床材マスター.ini";
    deckRecords.clear();
}

bool CMoxFloorDeckMgr::RowToDeck(const CMoxDataRecord& row, T_mas_yukadk& deck)
{
    std::memset(&deck, 0, sizeof deck);
    if (row.values.size() < 3) return false;
    qor::cp932::copy_to_field(deck.s1, sizeof deck.s1, row.values[0]);
    deck.f1 = ToNumber(row.values[1]);
    deck.f2 = ToNumber(row.values[2]);
    return true;
}

bool CMoxFloorDeckMgr::DeckToRow(const T_mas_yukadk& deck, CMoxDataRecord& row)
{
    char buf[64];
    row.values.clear();
    row.values.push_back(qor::cp932::from_field(deck.s1, sizeof deck.s1));
    const double f1 = deck.f1, f2 = deck.f2;
    std::snprintf(buf, sizeof buf, "%lf", f1);
    row.values.emplace_back(buf);
    std::snprintf(buf, sizeof buf, "%lf", f2);
    row.values.emplace_back(buf);
    return true;
}

int CMoxFloorDeckMgr::BuildDeckRecords()
{
    const CMoxDataTable* t = ValidPosition(currentTable) ? &tables[static_cast<std::size_t>(currentTable)] : nullptr;
    return MoxRowsToRecords(t, deckRecords, RowToDeck);
}

int CMoxFloorDeckMgr::BuildDeckRows()
{
    ClearRecords(currentTable);
    for (const T_mas_yukadk& d : deckRecords) {
        CMoxDataRecord row;
        DeckToRow(d, row);
        if (AddRecordToCurrent(row) < 0) return 2;
    }
    return 0;
}

int CMoxFloorDeckMgr::ReadBinaryFiles(std::string_view folder, int)
{
    int p = FindTableById(0);
    if (p < 0) return 1;
    GetBinaryPath(folder, binaryPath, p, 1);
    int r = deckRecords.ReadFile(binaryPath, -1, true);
    if (r != 0) return r;
    int e = BuildDeckRows();
    return e ? -e : 0;
}

int CMoxFloorDeckMgr::WriteBinaryFiles(std::string_view folder, bool)
{
    int p = FindTableById(0);
    if (p < 0) return 1;
    int c = BuildDeckRecords();
    if (c != 0) return -c;
    GetBinaryPath(folder, binaryPath, p, 1);
    return deckRecords.WriteFile(binaryPath);
}

int CMoxFloorDeckMgr::WriteTable(std::string_view database) { return CMoxDataMgr::WriteTable(database); }

int CMoxFloorDeckMgr::BinaryToDb(std::string_view folder, std::string_view database)
{
    int d = ReadDefinitionsFromIni(folder, true);
    if (d != 0) return d * 100;
    int r = ReadBinaryFiles(folder, 0);
    if (r != 0) return r;
    int w = WriteTable(database);
    return w ? w * 10 : 0;
}

int CMoxFloorDeckMgr::DbToBinary(std::string_view database, std::string_view folder)
{
    int d = ReadDefinitionsFromIni(folder, true);
    if (d != 0) return d * 100;
    int r = ReadTable(database);
    if (r != 0) return r;
    int w = WriteBinaryFiles(folder, false);
    return w ? w * 10 : 0;
}

void CMoxFloorDeckMgr::LogOutToFile(std::string_view path)
{
    if (CurrentRecordCount() < 1) return;
    std::string file;
    if (!GetBinaryPath(path, file, 0, 1)) return;
    file += ".dmp";
    const int wanted = FindTableById(wantedTableId);
    std::string out;
    char buf[512];
    std::snprintf(buf, sizeof buf, "ﾃｰﾌﾞﾙ名[%s] ﾚｺｰﾄﾞ数=%d\n",
                  wanted >= 0 ? tables[static_cast<std::size_t>(wanted)].name.c_str() : "", CurrentRecordCount());
    out += buf;
    int i = 0;
    for (const T_mas_yukadk& d : deckRecords) {
        const double f1 = d.f1, f2 = d.f2;
        std::snprintf(buf, sizeof buf, "---- ﾚｺｰﾄﾞ[%d] ----\ns1 = %s\nf1 = %7.3f\nf2 = %7.3f\n", i++,
                      qor::cp932::from_field(d.s1, sizeof d.s1).c_str(), f1, f2);
        out += buf;
    }
    qor::file::write_atomic(file, out.data(), out.size());
}

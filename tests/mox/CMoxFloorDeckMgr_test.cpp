#include "mox/CMoxFloorDeckMgr.h"

#include "tests/mox/master_support.h"

#include <cstring>
#include <string>

using qortest::Sjis;

namespace {

T_mas_yukadk deck(const char* name, double f1, double f2)
{
    T_mas_yukadk d{};
    qor::cp932::copy_to_field(d.s1, sizeof d.s1, name);
    d.f1 = f1;
    d.f2 = f2;
    return d;
}

struct Fixture {
    qortest::TempDir dir;
    std::string master = dir.path();
    std::string db = dir.file("yuka.db");
    std::string file = dir.file("mas_yukadk.mas");
    CMoxFloorDeckMgr mgr;
    Fixture()
    {
        mastertest::install_definition("床材マスター.ini", master);
        EXPECT_EQ(mgr.ReadDefinitionsFromIni(master, true), 0);
        EXPECT_EQ(mgr.CreateDatabase(db), 0);
    }
};

}  // namespace

TEST(CMoxFloorDeckMgr, BinaryToDatabaseAndBackByteForByte)
{
    Fixture f;
    TMoxVector<T_mas_yukadk> v;
    v.push_back(deck("デッキプレート５０", 12.5, 1.25));
    v.push_back(deck("合成スラブ用表ソ", 0.1, 2));
    v.push_back(deck("QL99-50", -3.75, 0));
    ASSERT_EQ(v.WriteFile(f.file), 0);
    const std::string before = qortest::read_bytes(f.file);

    CMoxFloorDeckMgr to;
    ASSERT_EQ(to.BinaryToDb(f.master, f.db), 0);
    qortest::write_bytes(f.file, "");   // the file comes back from the database alone
    CMoxFloorDeckMgr back;
    ASSERT_EQ(back.DbToBinary(f.db, f.master), 0);
    EXPECT_EQ(qortest::read_bytes(f.file), before);
    ASSERT_EQ(back.CurrentRecordCount(), 3);
    EXPECT_EQ(Sjis(back.tables[0].records[1].values[0]), Sjis("合成スラブ用表ソ"));
}

TEST(CMoxFloorDeckMgr, DatabaseRowsBecomeRecords)
{
    Fixture f;
    for (int i = 0; i < 5; ++i)
        f.mgr.AddRecordToCurrent(mastertest::row({"d" + std::to_string(i), "1", "2"}));
    ASSERT_EQ(f.mgr.WriteTable(f.db), 0);
    CMoxFloorDeckMgr m;
    ASSERT_EQ(m.DbToBinary(f.db, f.master), 0);
    EXPECT_EQ(qortest::read_bytes(f.file).size(), 240u);
}

TEST(CMoxFloorDeckMgr, ConvertersAndShortRows)
{
    Fixture f;
    T_mas_yukadk d;
    ASSERT_TRUE(CMoxFloorDeckMgr::RowToDeck(mastertest::row({"1234567890123456789012345", "1.5kg", "x"}), d));
    EXPECT_EQ(std::string(d.s1), "1234567890123456789");
    EXPECT_EQ(d.s1[19], '\0');
    const double f1 = d.f1, f2 = d.f2;
    EXPECT_EQ(f1, 1.5);
    EXPECT_EQ(f2, 0.0);
    CMoxDataRecord row;
    ASSERT_TRUE(CMoxFloorDeckMgr::DeckToRow(d, row));
    EXPECT_EQ(row.values, (std::vector<std::string>{"1234567890123456789", "1.500000", "0.000000"}));

    f.mgr.AddRecordToCurrent(mastertest::row({"a", "1"}));
    EXPECT_EQ(f.mgr.WriteBinaryFiles(f.master, false), -2);
    EXPECT_FALSE(qortest::file_exists(f.file));
}

TEST(CMoxFloorDeckMgr, ReadingRebuildsTheRowsAndDumps)
{
    Fixture f;
    TMoxVector<T_mas_yukadk> v;
    v.push_back(deck("A", 1.5, 0.25));
    ASSERT_EQ(v.WriteFile(f.file), 0);
    ASSERT_EQ(f.mgr.ReadBinaryFiles(f.master, 0), 0);
    ASSERT_EQ(f.mgr.CurrentRecordCount(), 1);
    EXPECT_EQ(f.mgr.tables[0].records[0].values, (std::vector<std::string>{"A", "1.500000", "0.250000"}));

    f.mgr.LogOutToFile(f.master);
    EXPECT_EQ(Sjis(qortest::read_bytes(f.file + ".dmp")),
              Sjis("ﾃｰﾌﾞﾙ名[床材] ﾚｺｰﾄﾞ数=1\n---- ﾚｺｰﾄﾞ[0] ----\ns1 = A\nf1 =   1.500\nf2 =   0.250\n"));

    CMoxFloorDeckMgr empty;
    ASSERT_EQ(empty.ReadDefinitionsFromIni(f.master, true), 0);
    empty.LogOutToFile(f.dir.path());
    EXPECT_EQ(qortest::read_bytes(f.file + ".dmp").substr(0, 4), "ﾃｰﾌﾞ");   // unchanged: no rows, no dump
    EXPECT_EQ(empty.ReadBinaryFiles(f.dir.file("none/"), 0), -1);
    EXPECT_TRUE(empty.deckRecords.empty());
}

TEST(CMoxFloorDeckMgr, TwoTablesWithIdZero)
{
    qortest::TempDir dir;
    std::string ini = dir.file(qor::cp932::to_utf8("床材マスター.ini"));
    qortest::write_bytes(ini, "[Manager_TBL]\r\nTableCount=2\r\n"
                              "ID_1=0\r\nName_1=A\r\nVersion_1=1\r\nBinaryName1_1=first.mas\r\nComment_1=c\r\n"
                              "ID_2=0\r\nName_2=B\r\nVersion_2=1\r\nBinaryName1_2=second.mas\r\nComment_2=c\r\n"
                              "[A]\r\nFieldCount=3\r\nName_1=n\r\n[B]\r\nFieldCount=3\r\nName_1=n\r\n");
    TMoxVector<T_mas_yukadk> v;
    v.push_back(deck("x", 1, 2));
    ASSERT_EQ(v.WriteFile(dir.file("first.mas")), 0);
    CMoxFloorDeckMgr m;
    ASSERT_EQ(m.ReadDefinitionsFromIni(dir.path(), true), 0);
    EXPECT_EQ(m.currentTable, 1);
    ASSERT_EQ(m.ReadBinaryFiles(dir.path(), 0), 0);
    EXPECT_EQ(m.RecordCount(1), 1);
    EXPECT_EQ(m.RecordCount(0), 0);

    CMoxFloorDeckMgr none;
    none.tables.resize(1);
    none.tables[0].id = 3;
    EXPECT_EQ(none.ReadBinaryFiles(dir.path(), 0), 1);
    EXPECT_EQ(none.WriteBinaryFiles(dir.path(), false), 1);
}

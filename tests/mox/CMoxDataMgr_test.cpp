#include "mox/CMoxDataMgr.h"

#include "mox/CMoxADO.h"
#include "mox/MoxVector.h"
#include "tests/support/test_support.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

using qortest::Sjis;

namespace {

// A manager whose definition file is "test.ini".
class TestMgr : public CMoxDataMgr {
public:
    TestMgr() { definitionFileName = "test.ini"; }
};

// Two tables: A (ID 0; 名前 text, N integer, F double) and B (ID 1; X text).
const char* const kIni =
    "[Manager_TBL]\r\n"
    "TableCount=2\r\n"
    "ID_1=0\r\nName_1=A\r\nVersion_1=1\r\nBinaryName1_1=a.dat\r\nComment_1=table a\r\n"
    "ID_2=1\r\nName_2=B\r\nVersion_2=2\r\nBinaryName1_2=b.dat,c.dat\r\nBinaryName2_2=d.dat\r\nComment_2=table b\r\n"
    "[A]\r\nFieldCount=3\r\n"
    "Name_1=名前\r\nType_1=202\r\nInfo_1=名称\r\nDefault_1=\"x\"\r\n"
    "Name_2=N\r\nType_2=3\r\n"
    "Name_3=F\r\nType_3=5\r\n"
    "[B]\r\nFieldCount=1\r\nName_1=X\r\nType_1=202\r\n";

CMoxDataRecord row(std::vector<std::string> v)
{
    CMoxDataRecord r;
    r.values = std::move(v);
    return r;
}

// The definitions of kIni read, with a fresh database made from them.
struct Fixture {
    qortest::TempDir dir;
    std::string db = dir.file("master.db");
    TestMgr mgr;
    Fixture()
    {
        qortest::write_bytes(dir.file("test.ini"), kIni);
        EXPECT_EQ(mgr.ReadDefinitionsFromIni(dir.path(), true), 0);
        EXPECT_EQ(mgr.CreateDatabase(db), 0);
    }
    std::vector<std::string> rows_in_db(const char* table)
    {
        CMoxADO a;
        EXPECT_EQ(a.DBConnection(db.c_str()), 0);
        int e = 0;
        auto rs = a.DBExeQuery(std::string("SELECT * FROM [") + table + "]", e);
        std::vector<std::string> out, v;
        for (; rs && !a.RSIsEOF(rs.get()); a.RSMoveNext(rs.get())) {
            a.RSGetRecordValue(rs.get(), v);
            std::string line;
            for (std::size_t i = 0; i < v.size(); ++i) line += (i ? "|" : "") + v[i];
            out.push_back(line);
        }
        return out;
    }
};

}  // namespace

TEST(CMoxDataMgr, IniDefinitions)
{
    Fixture f;
    ASSERT_EQ(f.mgr.tables.size(), 2u);
    const CMoxDataTable& a = f.mgr.tables[0];
    EXPECT_EQ(a.id, 0);
    EXPECT_EQ(a.version, 1);
    EXPECT_EQ(a.binaryName2, "");   // a missing second name is no failure
    ASSERT_EQ(a.fields.size(), 3u);
    EXPECT_EQ(Sjis(a.fields[0].name), Sjis("名前"));
    EXPECT_EQ(a.fields[0].type, 202);
    EXPECT_EQ(Sjis(a.fields[0].info), Sjis("名称"));
    EXPECT_EQ(a.fields[0].defaultValue, "x");   // the INI reader drops the quotes
    EXPECT_EQ(a.fields[2].structIndex, -1);
    EXPECT_TRUE(f.mgr.definitionsLoaded);
    EXPECT_EQ(f.mgr.FindField(0, "n"), 1);
    EXPECT_EQ(f.mgr.FindField(0, "名前"), 0);
    EXPECT_EQ(f.mgr.FindField(5, "N"), -1);

    // A path with an extension names the file itself.
    std::string other = f.dir.file("x.ini");
    qortest::write_bytes(other, "[Manager_TBL]\r\nTableCount=1\r\nID_1=7\r\nName_1=Z\r\nVersion_1=1\r\n"
                                "BinaryName1_1=z\r\nComment_1=c\r\n[Z]\r\nFieldCount=1\r\nName_1=Q\r\n");
    TestMgr m;
    m.wantedTableId = 7;
    ASSERT_EQ(m.ReadDefinitionsFromIni(other, true), 0);
    EXPECT_EQ(m.currentTable, 0);
}

TEST(CMoxDataMgr, IniFailuresStopAtTheMissingKey)
{
    qortest::TempDir dir;
    struct Case {
        const char* name;
        std::string ini;
        int code;
        std::size_t tables;
    };
    const std::string head = "[Manager_TBL]\r\nTableCount=2\r\nID_1=0\r\nName_1=A\r\nVersion_1=1\r\n"
                             "BinaryName1_1=a\r\nComment_1=c\r\n";
    const std::string tail = "[A]\r\nFieldCount=1\r\nName_1=Q\r\n";
    const Case cases[] = {
        {"no count", "[Manager_TBL]\r\nTableCount=\r\n", 1, 0},
        {"empty comment of table 2", head + "ID_2=1\r\nName_2=B\r\nVersion_2=1\r\nBinaryName1_2=b\r\nComment_2=\r\n" + tail, 7, 2},
        {"no ID of table 2", head + tail, 3, 2},
        {"no fields", head + "ID_2=1\r\nName_2=B\r\nVersion_2=1\r\nBinaryName1_2=b\r\nComment_2=c\r\n" + tail, 8, 2},
    };
    for (const Case& c : cases) {
        std::string path = dir.file(std::string(c.name) + ".ini");
        qortest::write_bytes(path, c.ini);
        TestMgr m;
        EXPECT_EQ(m.ReadDefinitionsFromIni(path, true), c.code) << c.name;
        EXPECT_EQ(m.tables.size(), c.tables) << c.name;
        EXPECT_FALSE(m.definitionsLoaded) << c.name;
        if (c.tables) {
            EXPECT_EQ(m.tables[0].name, "A") << c.name;
        }
    }
}

TEST(CMoxDataMgr, WantedIdLaterTableWins)
{
    qortest::TempDir dir;
    std::string path = dir.file("d.ini");
    qortest::write_bytes(path, "[Manager_TBL]\r\nTableCount=2\r\n"
                               "ID_1=0\r\nName_1=A\r\nVersion_1=1\r\nBinaryName1_1=a\r\nComment_1=c\r\n"
                               "ID_2=0\r\nName_2=B\r\nVersion_2=1\r\nBinaryName1_2=b\r\nComment_2=c\r\n"
                               "[A]\r\nFieldCount=1\r\nName_1=Q\r\n[B]\r\nFieldCount=1\r\nName_1=Q\r\n");
    TestMgr m;
    m.wantedTableId = 0;
    ASSERT_EQ(m.ReadDefinitionsFromIni(path, true), 0);
    EXPECT_EQ(m.currentTable, 1);
    EXPECT_TRUE(m.SelectTableById(0));
    EXPECT_EQ(m.currentTable, 0);   // the first table with the ID
    EXPECT_FALSE(m.SelectTableById(9));
}

TEST(CMoxDataMgr, BinaryPaths)
{
    Fixture f;
    std::vector<std::string> list;
    std::string one;
    ASSERT_TRUE(f.mgr.GetBinaryPaths("C:\\m\\", list, 1, 1));
    EXPECT_EQ(list, (std::vector<std::string>{"C:\\m\\b.dat", "C:\\m\\c.dat"}));
    ASSERT_TRUE(f.mgr.GetBinaryPath("C:\\m\\", one, 1, 1));
    EXPECT_EQ(one, "C:\\m\\b.dat");
    ASSERT_TRUE(f.mgr.GetBinaryPath("/m/", one, 1, 2));
    EXPECT_EQ(one, "/m/d.dat");
    EXPECT_FALSE(f.mgr.GetBinaryPath("/m/", one, 0, 2));   // no second name
    EXPECT_EQ(one, "");
    EXPECT_FALSE(f.mgr.GetBinaryPaths("/m/", list, 2, 1));
    EXPECT_FALSE(f.mgr.GetBinaryPaths("/m/", list, 0, 3));
    for (int pos : {-1, 0, 5}) {
        ASSERT_TRUE(f.mgr.GetBinaryPaths("C:\\m\\x.dat", list, pos, 1));
        EXPECT_EQ(list, std::vector<std::string>{"C:\\m\\x.dat"});
    }
    std::string name;
    int number = 0;
    EXPECT_EQ(CMoxDataMgr::SplitFieldSpec("s1*10", name, number), 2);
    EXPECT_EQ(name, "s1");
    EXPECT_EQ(number, 10);
    EXPECT_EQ(CMoxDataMgr::SplitFieldSpec("s1", name, number), -1);
    EXPECT_EQ(number, 0);
}

TEST(CMoxDataMgr, WriteAndReadTheDatabase)
{
    Fixture f;
    f.mgr.AddRecord(0, row({"柱ソ", "12.5", "3"}));
    f.mgr.AddRecord(0, row({"梁", "-4", "0.25"}));
    f.mgr.AddRecord(1, row({"x"}));
    ASSERT_EQ(f.mgr.WriteTable(f.db), 0);
    EXPECT_EQ(f.rows_in_db("A"), (std::vector<std::string>{"柱ソ|12|3", "梁|-4|0.25"}));

    TestMgr m;   // definitions come from the database
    ASSERT_EQ(m.ReadTable(f.db), 0);
    ASSERT_EQ(m.tables.size(), 2u);
    EXPECT_EQ(m.tables[0].fields[1].type, 3);
    EXPECT_EQ(m.tables[0].fields[0].defaultValue, "x");
    EXPECT_EQ(Sjis(m.tables[0].fields[0].info), Sjis("名称"));
    ASSERT_EQ(m.RecordCount(0), 2);
    EXPECT_EQ(m.tables[0].records[0].values, (std::vector<std::string>{"柱ソ", "12", "3"}));
    EXPECT_EQ(m.tables[1].binaryName1, "b.dat,c.dat");

    std::string dump;
    m.LogOut(dump);
    EXPECT_NE(dump.find("---- ﾃｰﾌﾞﾙ[1] ----\nID           = 1\nﾃｰﾌﾞﾙ名      = B\n"), std::string::npos);
    EXPECT_NE(dump.find("---- ﾚｺｰﾄﾞ[1] ----\n値=梁,-4,0.25\n"), std::string::npos);
    EXPECT_NE(dump.find("構造体ｲﾝﾃﾞｯｸｽ= -1\n係数         = 0\n"), std::string::npos);
}

TEST(CMoxDataMgr, NumbersAreNormalisedByType)
{
    Fixture f;
    f.mgr.AddRecord(0, row({"a", "12.5", "3"}));
    ASSERT_EQ(f.mgr.WriteTable(f.db), 0);
    CMoxADO a;
    ASSERT_EQ(a.DBConnection(f.db.c_str()), 0);
    int e = 0;
    auto rs = a.DBExeQuery("SELECT typeof(N), N, printf('%f', F) FROM [A]", e);
    std::vector<std::string> v;
    ASSERT_EQ(a.RSGetRecordValue(rs.get(), v), 0);
    EXPECT_EQ(v, (std::vector<std::string>{"integer", "12", "3.000000"}));
}

TEST(CMoxDataMgr, FailedWriteLeavesTheDatabaseAsItWas)
{
    Fixture f;
    f.mgr.AddRecord(0, row({"old", "1", "1"}));
    f.mgr.AddRecord(1, row({"keep"}));
    ASSERT_EQ(f.mgr.WriteTable(f.db), 0);
    const auto before = f.rows_in_db("A");

    // The last row of the last table cannot be stored: a unique index refuses
    // its duplicate value, after table A was already emptied and refilled.
    {
        CMoxADO a;
        ASSERT_EQ(a.DBConnection(f.db.c_str()), 0);
        ASSERT_EQ(a.DBExeQuery("CREATE UNIQUE INDEX bx ON [B] (X)"), 0);
    }
    f.mgr.ClearRecords(-1);
    f.mgr.AddRecord(0, row({"new", "2", "2"}));
    f.mgr.AddRecord(1, row({"d"}));
    f.mgr.AddRecord(1, row({"d"}));
    EXPECT_EQ(f.mgr.WriteTable(f.db), 4);
    EXPECT_EQ(f.rows_in_db("A"), before);
    EXPECT_EQ(f.rows_in_db("B"), std::vector<std::string>{"keep"});

    // A row shorter than its definition is refused the same way.
    f.mgr.ClearRecords(-1);
    f.mgr.AddRecord(0, row({"short"}));
    EXPECT_EQ(f.mgr.WriteTable(f.db), 4);
    EXPECT_EQ(f.rows_in_db("A"), before);

    // Locked by another writer: nothing written.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(f.db.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    f.mgr.ClearRecords(-1);
    EXPECT_EQ(f.mgr.WriteTable(f.db), 3);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(f.rows_in_db("A"), before);

    // Not a database at all.
    std::string bad = f.dir.file("bad.db");
    qortest::write_bytes(bad, "not a database");
    EXPECT_EQ(f.mgr.WriteTable(bad), -1);
    EXPECT_EQ(qortest::read_bytes(bad), "not a database");
}

TEST(CMoxDataMgr, EmptyTableNameSkippedByWriteFailsRead)
{
    Fixture f;
    f.mgr.tables[1].name.clear();
    EXPECT_EQ(f.mgr.WriteTable(f.db), 0);
    EXPECT_EQ(f.mgr.ReadTable(f.db), 1);
}

TEST(CMoxDataMgr, ReadOrdersByThePrimaryKey)
{
    qortest::TempDir dir;
    std::string db = dir.file("k.db");
    TestMgr m;
    m.tables.resize(1);
    m.tables[0].name = "K";
    m.tables[0].fields = {CMoxDataField{}, CMoxDataField{}};
    m.tables[0].fields[0].name = "key";
    m.tables[0].fields[0].type = 3;
    m.tables[0].fields[1].name = "v";
    m.definitionsLoaded = true;
    ASSERT_EQ(m.CreateDatabase(db), 0);
    {
        CMoxADO a;
        ASSERT_EQ(a.DBConnection(db.c_str()), 0);
        ASSERT_EQ(a.DBExeQuery("DROP TABLE [K]"), 0);
        ASSERT_EQ(a.CreateTable("K", {{"key", 3, "", ""}, {"v", 202, "", ""}}, "PrimaryKey", {"key"}), 0);
        ASSERT_EQ(a.DBExeQuery("INSERT INTO [K] VALUES (3,'c'),(1,'a'),(2,'b')"), 0);
    }
    ASSERT_EQ(m.ReadTable(db), 0);
    ASSERT_EQ(m.RecordCount(0), 3);
    EXPECT_EQ(m.tables[0].records[0].values[1], "a");
    EXPECT_EQ(m.tables[0].records[2].values[1], "c");
}

TEST(TMoxVector, WholeRecordsAndEmptyFiles)
{
    struct R96 {
        unsigned char b[96];
    };
    qortest::TempDir dir;
    std::string path = dir.file("k.dat");
    qortest::write_bytes(path, std::string(250, '\x01'));
    TMoxVector<R96> v;
    EXPECT_EQ(v.ReadFile(path, -1, true), 0);
    EXPECT_EQ(v.size(), 2u);
    EXPECT_EQ(v.ReadFile(dir.file("none.dat"), -1, true), -1);
    TMoxVector<R96> empty;
    std::string out = dir.file("empty.dat");
    EXPECT_EQ(empty.WriteFile(out), 0);
    EXPECT_TRUE(qortest::file_exists(out));
    EXPECT_EQ(qortest::read_bytes(out), "");
    EXPECT_EQ(v.WriteFile(dir.file("no/such/folder.dat")), -2);
    // A write that fails half-way (the disk full) keeps the old file whole.
    ASSERT_EQ(v.ReadFile(path, -1, true), 0);
    ASSERT_EQ(v.WriteFile(out), 0);
    TMoxVector<R96> big;
    big.resize(100);
    {
        qortest::FileSizeLimit limit(1000);
        EXPECT_EQ(big.WriteFile(out), -3);
    }
    EXPECT_EQ(qortest::read_bytes(out).size(), 192u);
}

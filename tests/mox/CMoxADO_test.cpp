#include "mox/CMoxADO.h"

#include "platform/debug_channel.h"
#include "tests/support/test_support.h"

#include <sqlite3.h>

#include <string>
#include <vector>

using qortest::Sjis;

namespace {

// A fresh database file with one keyed table "T" (ID integer, 名前 text,
// Val double) holding three records.
struct Db {
    qortest::TempDir dir;
    std::string path = dir.file("master.db");
    Db()
    {
        CMoxADO a;
        EXPECT_EQ(a.JetDBCreate(path, "", "Microsoft.JET.OLEDB.4.0"), 0);
        EXPECT_EQ(a.DBConnection(path.c_str()), 0);
        EXPECT_EQ(a.CreateTable("T", {{"ID", kMoxAdInteger, "番号", ""}, {"名前", kMoxAdVarWChar, "", "\"abc\""},
                                      {"Val", kMoxAdDouble, "", ""}},
                                "PrimaryKey", {"ID"}),
                  0);
        EXPECT_EQ(a.RSOpen("T", 0, 0), 0);
        EXPECT_EQ(a.RSAddNew({"ID", "名前", "Val"}, {"1", "柱", "1.5"}), 0);
        EXPECT_EQ(a.RSAddNew({"ID", "名前", "Val"}, {"2", "梁ソ表", "2"}), 0);
        EXPECT_EQ(a.RSAddNew({"ID", "Val"}, {"3", "0.25"}), 0);
        EXPECT_EQ(a.RSClose(), 0);
    }
};

// A private debugger channel per test.
struct Debugger {
    qortest::TempDir dir;
    qortest::EnvGuard runtime{"XDG_RUNTIME_DIR", dir.path()};
    qor::debug_channel::Listener listener{"qor_debug"};
    std::string all()
    {
        std::string out, m;
        while (listener.receive(m, 200)) out += m;
        return out;
    }
};

}  // namespace

TEST(CMoxADO, ConnectionStringForms)
{
    CMoxADO a;
    const std::string p = "Microsoft.JET.OLEDB.4.0";
    EXPECT_EQ(a.BuildConnectionString(p, "C:\\m\\master.mdb", "", ""),
              "Provider=Microsoft.JET.OLEDB.4.0;Data Source=C:\\m\\master.mdb;");
    EXPECT_EQ(a.BuildConnectionString(p, "C:\\m\\master.mdb", "5", ""),
              "Provider=Microsoft.JET.OLEDB.4.0;Data Source=C:\\m\\master.mdb;Jet OLEDB:Engine Type=5;");
    EXPECT_EQ(a.BuildConnectionString(p, "C:\\m\\master.mdb", "", "pw"),
              "Provider=Microsoft.JET.OLEDB.4.0;Data Source=C:\\m\\master.mdb;Jet OLEDB:Database Password=pw");
    EXPECT_EQ(a.BuildConnectionString("", "x", "", ""), "");
    EXPECT_EQ(a.DBConnection(), -1);   // no data source: nothing made
    EXPECT_FALSE(a.IsConnected());
    EXPECT_EQ(a.OwnRecordset(), nullptr);
}

TEST(CMoxADO, SecondConnectionKeepsTheFirstString)
{
    Db d, other;
    CMoxADO a;
    ASSERT_EQ(a.DBConnection(d.path.c_str()), 0);
    ASSERT_EQ(a.DBDisconnect(), 0);
    ASSERT_EQ(a.DBConnection(other.path.c_str()), 0);
    EXPECT_NE(a.ConnectionString().find(d.path), std::string::npos);
    EXPECT_EQ(a.DataSource(), other.path);
}

TEST(CMoxADO, BadDatabaseFilesFailClearlyAndStayUntouched)
{
    Debugger dbg;
    qortest::TempDir dir;
    const std::string missing = dir.file("missing.db");
    const std::string empty = dir.file("empty.db");
    const std::string text = dir.file("text.db");
    qortest::write_bytes(empty, "");
    qortest::write_bytes(text, std::string(4096, 'x'));
    for (const std::string& path : {missing, empty, text}) {
        CMoxADO a;
        int r = a.DBConnection(path.c_str());
        EXPECT_LT(r, -1) << path;
        EXPECT_FALSE(a.IsConnected());
        EXPECT_NE(a.ReportText().find("func=DBConnection"), std::string::npos) << a.ReportText();
    }
    EXPECT_FALSE(qortest::file_exists(missing));
    EXPECT_EQ(qortest::read_bytes(empty), "");
    EXPECT_EQ(qortest::read_bytes(text), std::string(4096, 'x'));
    EXPECT_NE(dbg.all().find("func=DBConnection"), std::string::npos);

    // Locked by another connection that holds an exclusive lock.
    Db d;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(d.path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    CMoxADO a;
    EXPECT_EQ(a.DBConnection(d.path.c_str()), MoxDbErrorCode(SQLITE_BUSY));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(a.DBConnection(), 0);
}

TEST(CMoxADO, TableListAndExistence)
{
    Db d;
    CMoxADO a;
    ASSERT_EQ(a.DBConnection(d.path.c_str()), 0);
    for (const char* t : {"MSysObjects", "msysACEs", "MSy"})
        ASSERT_EQ(a.CreateTable(t, {{"A", kMoxAdInteger, "", ""}}), 0) << t;
    std::vector<std::string> names;
    ASSERT_EQ(a.DBTableName(names), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"T", "MSy"}));
    EXPECT_EQ(a.DBExistTable("msysobjects"), 1);
    EXPECT_EQ(a.DBExistTable("t"), 1);
    EXPECT_EQ(a.DBExistTable("U"), 0);
    CMoxADO none;
    EXPECT_EQ(none.DBExistTable("T"), -1);
    EXPECT_EQ(none.DBTableName(names), -1);
    EXPECT_TRUE(names.empty());
}

TEST(CMoxADO, ClearTablesComparesTheKeepListByMode)
{
    Db d;
    CMoxADO a;
    ASSERT_EQ(a.DBConnection(d.path.c_str()), 0);
    ASSERT_EQ(a.CreateTable("manager_tbl", {{"A", kMoxAdInteger, "", ""}}), 0);
    ASSERT_EQ(a.DBExeQuery("INSERT INTO [manager_tbl] VALUES (1)"), 0);
    auto count = [&](const char* t) {
        int e = 0;
        auto rs = a.DBExeQuery(std::string("SELECT * FROM [") + t + "]", e);
        return rs ? a.RSGetRecordCount(rs.get()) : -100;
    };
    ASSERT_EQ(a.DBClearTables({"Manager_TBL"}, 0), 0);
    EXPECT_EQ(count("manager_tbl"), 1);
    EXPECT_EQ(count("T"), 0);
    ASSERT_EQ(a.DBClearTables({"Manager_TBL"}, 1), 0);
    EXPECT_EQ(count("manager_tbl"), 0);
}

TEST(CMoxADO, CompactWritesACopyAndRefusesItsOwnFile)
{
    Db d;
    CMoxADO a;
    ASSERT_EQ(a.DBConnection(d.path.c_str()), 0);
    const std::string before = qortest::read_bytes(d.path);
    EXPECT_EQ(a.DBCompact(d.path, a.GetEngineType()), -2);
    EXPECT_EQ(qortest::read_bytes(d.path), before);
    const std::string copy = d.dir.file("copy.db");
    ASSERT_EQ(a.DBCompact(copy, 5), 0);
    EXPECT_LT(a.DBCompact(copy, 5), -2);   // the destination exists
    CMoxADO b;
    ASSERT_EQ(b.DBConnection(copy.c_str()), 0);
    int e = 0;
    auto rs = b.DBExeQuery("SELECT * FROM [T] ORDER BY ID ASC", e);
    ASSERT_TRUE(rs);
    EXPECT_EQ(b.RSGetRecordCount(rs.get()), 3);
    std::string name;
    ASSERT_EQ(b.RSMoveNext(rs.get()), 0);
    ASSERT_EQ(b.RSGetFieldValue("名前", name, rs.get()), 0);
    EXPECT_EQ(Sjis(name), Sjis("梁ソ表"));
    EXPECT_EQ(a.JetDBCreate(copy, "", "p"), kMoxErrFileExists);
}

TEST(CMoxADO, CatalogueAnswersColumnQuestions)
{
    Db d;
    CMoxADO a;
    ASSERT_EQ(a.DBConnection(d.path.c_str()), 0);
    std::vector<std::string> names;
    EXPECT_EQ(a.GetFieldNames("T", names), 3);
    EXPECT_EQ(names, (std::vector<std::string>{"ID", "名前", "Val"}));
    EXPECT_EQ(a.GetColumnCount("T"), 3);
    std::string text = "keep";
    EXPECT_EQ(a.GetColumnDefault("T", "名前", text), 0);
    EXPECT_EQ(text, "abc");
    text = "keep";
    EXPECT_EQ(a.GetColumnDefault("T", "Val", text), 0);
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(a.GetColumnDescription("T", "id", text), 0);
    EXPECT_EQ(Sjis(text), Sjis("番号"));
    EXPECT_EQ(a.GetColumnName("T", "val", text), 0);
    EXPECT_EQ(text, "Val");
    int type = 0;
    EXPECT_EQ(a.GetColumnType("T", "ID", type), 0);
    EXPECT_EQ(type, kMoxAdInteger);
    EXPECT_EQ(a.GetColumnType("T", "Val", type), 0);
    EXPECT_EQ(type, kMoxAdDouble);
    EXPECT_EQ(a.GetColumnType("Nope", "ID", type), -1);
    EXPECT_EQ(a.GetColumnType("T", "Nope", type), -2);
    EXPECT_EQ(a.GetColumnQuestionProperty("T", "ID", text), -3);
    EXPECT_EQ(a.GetPrimaryKeyColumns("T", names), 1);
    EXPECT_EQ(names, std::vector<std::string>{"ID"});
    ASSERT_EQ(a.CreateTable("K", {{"A", kMoxAdInteger, "", ""}}, "Other", {"A"}), 0);
    EXPECT_EQ(a.GetPrimaryKeyColumns("K", names), 0);
}

TEST(CMoxADO, FieldValuesByNameAndNulls)
{
    Debugger dbg;
    Db d;
    CMoxADO a;
    ASSERT_EQ(a.DBConnection(d.path.c_str()), 0);
    int e = 0;
    auto rs = a.DBExeQuery("SELECT * FROM [T] ORDER BY ID ASC", e);
    ASSERT_TRUE(rs);
    ASSERT_EQ(a.RSMove(2, rs.get()), 0);   // record 3: 名前 is null
    std::string s = "x";
    int i = 7;
    double v = 0;
    EXPECT_EQ(a.RSGetFieldValue("名前", s, rs.get()), 0);
    EXPECT_EQ(s, "");
    EXPECT_EQ(a.RSGetFieldValue("名前", i, rs.get()), 0);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(a.RSGetFieldValue("val", v, rs.get()), 0);
    EXPECT_EQ(v, 0.25);
    EXPECT_EQ(a.RSGetFieldValue("ID", i, rs.get()), 0);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(a.RSGetFieldValue("Missing", s, rs.get()), kMoxErrItemNotFound);
    EXPECT_NE(a.ReportText().find("func=RSGetFieldValue"), std::string::npos);

    std::vector<std::string> values;
    ASSERT_EQ(a.RSMoveFirst(rs.get()), 0);
    EXPECT_EQ(a.RSGetRecordValue(2, rs.get(), values), 0);
    EXPECT_EQ(values, (std::vector<std::string>{"1", "柱"}));
    EXPECT_EQ(a.RSGetRecordValue(rs.get(), values), 0);
    EXPECT_EQ(values, (std::vector<std::string>{"1", "柱", "1.5"}));

    // The count walks and leaves the recordset at its first record.
    ASSERT_EQ(a.RSMove(2, rs.get()), 0);
    EXPECT_EQ(a.RSGetRecordCount(rs.get()), 3);
    EXPECT_EQ(a.RSGetFieldValue("ID", i, rs.get()), 0);
    EXPECT_EQ(i, 1);
    dbg.all();
}

TEST(CMoxADO, OwnRecordsetPreconditionsAndCodes)
{
    Db d;
    CMoxADO a;
    EXPECT_EQ(a.RSOpen("T", 0, 0), -1);          // not connected
    ASSERT_EQ(a.DBConnection(d.path.c_str()), 0);
    EXPECT_EQ(a.RSMoveNext(), -1);               // nothing open
    EXPECT_EQ(a.RSClose(), -1);
    ASSERT_EQ(a.RSOpen("T", 7, 0), 0);
    EXPECT_EQ(a.OwnRecordset()->CursorType(), 0);   // forward only
    EXPECT_EQ(a.OwnRecordset()->LockType(), 3);     // optimistic, not read-only
    EXPECT_EQ(a.RSClose(), 0);
    EXPECT_EQ(a.RSClose(), -1);
    EXPECT_EQ(a.ToLockType(3), 1);
    EXPECT_EQ(a.ToAffect(-1), 1);
    EXPECT_EQ(a.ToCursorType(-1), -1);
}

TEST(CMoxADO, EditsReachTheTable)
{
    Db d;
    CMoxADO a;
    ASSERT_EQ(a.DBConnection(d.path.c_str()), 0);
    ASSERT_EQ(a.RSOpen("T", 0, 0), 0);
    ASSERT_EQ(a.RSUpdate("名前", "間柱"), 0);                 // record 1
    ASSERT_EQ(a.RSAddNew(), 0);
    ASSERT_EQ(a.RSSetFieldValue("ID", "9"), 0);
    ASSERT_EQ(a.RSUpdate(), 0);
    ASSERT_EQ(a.RSMoveFirst(), 0);
    ASSERT_EQ(a.RSMoveNext(), 0);
    ASSERT_EQ(a.RSDelete(0), 0);                             // record 2
    EXPECT_EQ(a.RSGetRecordCount(), 3);
    ASSERT_EQ(a.RSClose(), 0);

    int e = 0;
    auto rs = a.DBExeQuery("SELECT ID, 名前 FROM [T] ORDER BY ID ASC", e);
    ASSERT_TRUE(rs);
    std::vector<std::string> got, v;
    for (; !a.RSIsEOF(rs.get()); a.RSMoveNext(rs.get())) {
        ASSERT_EQ(a.RSGetRecordValue(rs.get(), v), 0);
        got.push_back(v[0] + ":" + v[1]);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"1:間柱", "3:", "9:"}));
    EXPECT_EQ(a.RSSetFieldValue("ID", "1", rs.get()), kMoxErrReadOnly);
    // Access's "DELETE * FROM" works.
    EXPECT_EQ(a.DBExeQuery("DELETE * FROM [T]"), 0);
    rs = a.DBExeQuery("SELECT * FROM [T]", e);
    EXPECT_EQ(a.RSGetRecordCount(rs.get()), 0);
    EXPECT_EQ(MoxTranslateSql("delete  *  from [x]"), "DELETE from [x]");
    for (const char* kept : {"SELECT '*' FROM [DELETE * FROM x]", "SELECT 'DELETE * FROM' FROM [T]",
                             "DELETE * FROMX", "UNDELETE * FROM [T]"})
        EXPECT_EQ(MoxTranslateSql(kept), kept);
}

TEST(CMoxADO, AddNewFailureNamesColumnsOnlyInTheTable)
{
    Debugger dbg;
    Db d;
    CMoxADO a;
    ASSERT_EQ(a.DBConnection(d.path.c_str()), 0);
    ASSERT_EQ(a.RSOpen("T", 0, 0), 0);
    // A duplicate key fails; the debugger output names the columns that the
    // names list left out, then the report follows.
    int r = a.RSAddNew({"ID", "Val"}, {"1", "2"});
    EXPECT_EQ(r, MoxDbErrorCode(SQLITE_CONSTRAINT_PRIMARYKEY));
    std::string out = dbg.all();
    std::size_t col = out.find("ﾃｰﾌﾞﾙにのみ存在する列[名前]\n");
    std::size_t rep = out.find("func=RSAddNew");
    EXPECT_NE(col, std::string::npos) << out;
    EXPECT_NE(rep, std::string::npos);
    EXPECT_LT(col, rep);
    EXPECT_EQ(out.find("列[ID]"), std::string::npos);
    // A value its STRICT column cannot hold is refused.
    EXPECT_EQ(a.RSAddNew({"ID", "名前", "Val"}, {"4", "x", "abc"}), MoxDbErrorCode(SQLITE_CONSTRAINT_DATATYPE));
}

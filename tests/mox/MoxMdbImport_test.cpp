#include "mox/MoxMdbImport.h"

#include "mox/CMoxDataMgr.h"
#include "platform/env.h"
#include "tests/support/test_support.h"

#include <string>
#include <vector>

using namespace mox_mdb;

TEST(MoxMdbImport, SchemaLines)
{
    struct Case {
        const char* line;
        bool ok;
        const char* name;
        int type;
    };
    const Case cases[] = {
        {"\t[ID]\t\t\tLong Integer, ", true, "ID", 3},
        {"\t[名前]\t\t\tText (50), ", true, "名前", 202},
        {"\t[F]\t\t\tDouble", true, "F", 5},
        {"\t[M]\t\t\tMemo/Hyperlink (255), ", true, "M", 203},
        {"\t[S]\t\t\tInteger, ", true, "S", 2},
        {"CREATE TABLE [T]", false, "", 0},
        {" (", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string name;
        int type = 0;
        ASSERT_EQ(ParseSchemaColumn(c.line, name, type), c.ok) << c.line;
        if (!c.ok) continue;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(type, c.type) << c.line;
    }
    std::vector<std::string> key;
    ASSERT_TRUE(ParsePrimaryKey("CREATE UNIQUE INDEX [T_PrimaryKey] ON [T] ([ID], [名前]);", key));
    EXPECT_EQ(key, (std::vector<std::string>{"ID", "名前"}));
    EXPECT_FALSE(ParsePrimaryKey("CREATE INDEX [T_Other] ON [T] ([ID]);", key));
}

TEST(MoxMdbImport, CsvRecordsKeepNullsQuotesAndLineEnds)
{
    const std::string csv = "ID,Name,Note\n1,\"a \"\"b\"\"\",\n2,\"\",\"two\nlines\"\n3,x,";
    std::size_t pos = 0;
    std::vector<Field> f;
    std::vector<std::vector<std::string>> got;
    while (ParseCsvRecord(csv, pos, f)) {
        std::vector<std::string> row;
        for (const Field& x : f) row.push_back(x.null ? "<null>" : x.text);
        got.push_back(row);
    }
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[1], (std::vector<std::string>{"1", "a \"b\"", "<null>"}));
    EXPECT_EQ(got[2], (std::vector<std::string>{"2", "", "two\nlines"}));
    EXPECT_EQ(got[3], (std::vector<std::string>{"3", "x", "<null>"}));

    auto props = ParseProps("name: (none)\n\tDescription: t\nname: ID\n\tDescription: 番号\n\tDefaultValue: \"0\"\n");
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[1].column, "ID");
    EXPECT_EQ(props[1].defaultValue, "\"0\"");
}

TEST(MoxMdbImport, SampleDatabase)
{
    const std::string sample = qor::env::get_or_empty("QOR_TEST_MDB");
    if (sample.empty()) GTEST_SKIP() << "no sample .mdb: set QOR_TEST_MDB to an Access database to test the import";
    qortest::TempDir dir;
    const std::string db = dir.file("imported.db");
    ASSERT_EQ(MoxImportMdb(sample, db), 0);
    CMoxADO a;
    ASSERT_EQ(a.DBConnection(db.c_str()), 0);
    std::vector<std::string> tables;
    ASSERT_EQ(a.DBTableName(tables), 0);
    EXPECT_FALSE(tables.empty());
    if (a.DBExistTable("Manager_TBL") == 1) {
        CMoxDataMgr m;
        EXPECT_EQ(m.OpenAndReadDefinitions(db, true), 0);
    }
    EXPECT_EQ(MoxImportMdb(sample, db), 2);   // never over an existing file
}

TEST(MoxMdbImport, NothingWrittenWhenTheSourceIsNoDatabase)
{
    qortest::TempDir dir;
    const std::string bad = dir.file("bad.mdb");
    qortest::write_bytes(bad, "not an access file");
    const std::string db = dir.file("out.db");
    EXPECT_NE(MoxImportMdb(bad, db), 0);
    EXPECT_FALSE(qortest::file_exists(db));
}

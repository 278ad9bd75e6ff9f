#include "mox/CMoxNameMgr.h"

#include "mox/MoxString.h"
#include "tests/mox/master_support.h"

#include <string>
#include <vector>

using qortest::Sjis;

namespace {

T_mas_bui bui(int code, const char* name)
{
    T_mas_bui r{};
    r.code = static_cast<std::int16_t>(code);
    r.value1 = static_cast<std::int16_t>(code);
    qor::cp932::copy_to_field(r.name, sizeof r.name, name);
    qor::cp932::copy_to_field(r.ryaku, sizeof r.ryaku, "柱");
    r.value3 = 1;
    return r;
}

T_mas_buhin buhin(int code, const char* name)
{
    T_mas_buhin r{};
    r.code = static_cast<std::int16_t>(code);
    qor::cp932::copy_to_field(r.name, sizeof r.name, name);
    qor::cp932::copy_to_field(r.ryaku, sizeof r.ryaku, "ﾌﾞﾗ");
    r.value1 = 5;
    r.value2 = 2;
    return r;
}

struct Fixture {
    qortest::TempDir dir;
    std::string master = dir.path();
    std::string db = dir.file("meisho.db");
    CMoxNameMgr mgr;
    Fixture()
    {
        mastertest::install_definition("名称マスター.ini", master);
        EXPECT_EQ(mgr.ReadDefinitionsFromIni(master, true), 0);
    }
    int rows(int id) const { return mgr.RecordCount(mgr.FindTableById(id)); }
    CMoxDataTable& table(int id) { return mgr.tables[static_cast<std::size_t>(mgr.FindTableById(id))]; }
    // Writes all six files from small vectors.
    void write_files()
    {
        TMoxVector<T_mas_youto> y;
        T_mas_youto yr{};
        qor::cp932::copy_to_field(yr.name, sizeof yr.name, "一般用途");
        y.push_back(yr);
        TMoxVector<T_mas_tokui> t;
        T_mas_tokui tr{};
        qor::cp932::copy_to_field(tr.name, sizeof tr.name, "株式会社テスト表ソ");
        t.push_back(tr);
        TMoxVector<T_mas_shikaku_rec> s;
        T_mas_shikaku_rec sr{};
        qor::cp932::copy_to_field(sr.text1, sizeof sr.text1, "溶接");
        qor::cp932::copy_to_field(sr.text2, sizeof sr.text2, "資格");
        s.push_back(sr);
        TMoxVector<T_mas_bui> b;
        for (int i = 1; i <= 140; ++i) b.push_back(bui(i, i == 135 ? "" : "部位"));
        b[120] = T_mas_bui{};   // an empty kind inside the first table stays a row
        TMoxVector<T_mas_buzai> z;
        T_mas_buzai zr{};
        zr.code = 6;
        qor::cp932::copy_to_field(zr.ryaku, sizeof zr.ryaku, "GP");
        z.push_back(zr);
        TMoxVector<T_mas_buhin> h0, h1;
        h0.push_back(buhin(38, "柱"));
        h1.push_back(buhin(39, "梁"));
        h1.push_back(buhin(40, "ﾌﾞﾗｹｯﾄ"));
        EXPECT_EQ(y.WriteFile(dir.file("mas_youto.mas")), 0);
        EXPECT_EQ(t.WriteFile(dir.file("mas_tokui.mas")), 0);
        EXPECT_EQ(s.WriteFile(dir.file("mas_shikaku.mas")), 0);
        EXPECT_EQ(b.WriteFile(dir.file("mas_bui.mas")), 0);
        EXPECT_EQ(z.WriteFile(dir.file("mas_buzai.mas")), 0);
        EXPECT_EQ(h0.WriteFile(dir.file("mas_buhin.mas")), 0);
        EXPECT_EQ(h1.WriteFile(dir.file("mas_buhin1.mas")), 0);
    }
};

const char* const kFiles[] = {"mas_youto.mas", "mas_tokui.mas", "mas_shikaku.mas", "mas_bui.mas",
                              "mas_buzai.mas", "mas_buhin.mas", "mas_buhin1.mas"};

}  // namespace

TEST(CMoxNameMgr, Converters)
{
    T_mas_buhin h;
    ASSERT_TRUE(CMoxNameMgr::RowToRecord(mastertest::row({"38", "2", "柱", "ﾊｼﾗ", "5"}), h));
    EXPECT_EQ(h.code, 38);
    EXPECT_EQ(h.value1, 5);
    EXPECT_EQ(h.value2, 2);
    EXPECT_FALSE(CMoxNameMgr::RowToRecord(mastertest::row({"38", "2", "柱", "ﾊｼﾗ"}), h));
    T_mas_bui b;
    ASSERT_TRUE(CMoxNameMgr::RowToRecord(mastertest::row({"1", "2", "12345678901234", "abcdef", "3", "4", "5", "x"}), b));
    EXPECT_EQ(std::string(b.name), "1234567890");
    EXPECT_EQ(std::string(b.ryaku), "abcd");
    EXPECT_EQ(b.value4, 5);
    EXPECT_EQ(mastertest::bytes_of(b).substr(26), std::string(22, '\0'));
    CMoxDataRecord row;
    CMoxNameMgr::RecordToRow(b, row);
    EXPECT_EQ(row.values, (std::vector<std::string>{"1", "2", "1234567890", "abcd", "3", "4", "5"}));
    T_mas_shikaku_rec s;
    EXPECT_FALSE(CMoxNameMgr::RowToRecord(mastertest::row({"a"}), s));
}

TEST(CMoxNameMgr, PartKindsSplitAt130)
{
    Fixture f;
    TMoxVector<T_mas_bui> v;
    for (int i = 1; i <= 200; ++i) v.push_back(bui(i, "x"));
    ASSERT_EQ(v.WriteFile(f.dir.file("mas_bui.mas")), 0);
    ASSERT_EQ(f.mgr.ReadTypeFile(3, f.master, true), 0);
    EXPECT_EQ(f.rows(3), 130);
    EXPECT_EQ(f.rows(4), 70);

    // 100 and 50 rows: the second table's kinds keep their numbers 131 to 180.
    f.table(3).records.resize(100);
    f.table(4).records.resize(50);
    ASSERT_EQ(f.mgr.WriteTypeFile(3, f.master, true), 0);
    EXPECT_EQ(qortest::read_bytes(f.dir.file("mas_bui.mas")).size(), 180u * 48u);
    EXPECT_EQ(f.mgr.buiRecords[130].code, 131);
    EXPECT_EQ(f.mgr.buiRecords[129].code, 0);
    ASSERT_EQ(f.mgr.ReadTypeFile(3, f.master, true), 0);
    EXPECT_EQ(f.rows(3), 100);
    EXPECT_EQ(f.rows(4), 50);
    EXPECT_EQ(f.table(4).records[0].values[0], "131");

    // Without a second table nothing is padded.
    f.table(4).records.clear();
    ASSERT_EQ(f.mgr.WriteTypeFile(3, f.master, true), 0);
    EXPECT_EQ(qortest::read_bytes(f.dir.file("mas_bui.mas")).size(), 100u * 48u);

    // More than 130 kinds in the first table cannot keep their numbers.
    f.table(3).records.resize(131, f.table(3).records[0]);
    EXPECT_EQ(f.mgr.WriteTypeFile(3, f.master, true), -3);
    EXPECT_EQ(qortest::read_bytes(f.dir.file("mas_bui.mas")).size(), 100u * 48u);
    // A short row of the second table gives -2.
    f.table(3).records.resize(1);
    f.table(4).records.push_back(mastertest::row({"1"}));
    EXPECT_EQ(f.mgr.BuildTypeRecords(3, false), -2);
}

TEST(CMoxNameMgr, VariantChoosesThePartTable)
{
    Fixture f;
    f.write_files();
    f.mgr.variant = 1;
    ASSERT_EQ(f.mgr.ReadBinaryFiles(f.master, 1), 0);
    EXPECT_EQ(f.mgr.TypeRecordCount(5), 2);
    EXPECT_EQ(f.rows(6), 2);
    EXPECT_EQ(f.rows(5), 0);
    EXPECT_EQ(f.mgr.TypeRecordCount(6), -1);
    EXPECT_EQ(f.mgr.TableIdOfType(5, false), 6);
    EXPECT_EQ(f.mgr.TableIdOfType(3, true), 4);
    EXPECT_EQ(f.mgr.TableIdOfType(9, false), -1);
}

TEST(CMoxNameMgr, BinaryToDatabaseAndBackByteForByte)
{
    Fixture f;
    f.write_files();
    std::vector<std::string> before;
    for (const char* n : kFiles) before.push_back(qortest::read_bytes(f.dir.file(n)));
    ASSERT_EQ(f.mgr.CreateDatabase(f.db), 0);

    CMoxNameMgr to;
    to.variant = 1;
    ASSERT_EQ(to.BinaryToDb(f.master, f.db), 0);
    EXPECT_EQ(to.variant, 1);
    EXPECT_EQ(to.TypeRecordCount(5), 2);   // its own variant's parts

    for (const char* n : kFiles) qortest::write_bytes(f.dir.file(n), "");
    CMoxNameMgr back;
    ASSERT_EQ(back.DbToBinary(f.db, f.master), 0);
    EXPECT_EQ(back.variant, 0);
    EXPECT_EQ(back.TypeRecordCount(5), 1);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(qortest::read_bytes(f.dir.file(kFiles[i])), before[i]) << kFiles[i];
    EXPECT_EQ(back.RecordCount(back.FindTableById(3)), 130);
    EXPECT_EQ(back.RecordCount(back.FindTableById(4)), 10);
}

TEST(CMoxNameMgr, SortedCopiesAndRestore)
{
    Fixture f;
    ASSERT_EQ(f.mgr.tables.size(), 8u);
    for (const char* key : {"10", "9", "10a"})
        f.table(3).records.push_back(mastertest::row({std::string("5") + key, key, "n", "r", "0", "0", "0"}));
    ASSERT_EQ(f.mgr.MakeSortedCopies(), 0);
    ASSERT_EQ(f.mgr.tables.size(), 13u);
    for (int id = 3; id <= 7; ++id) EXPECT_EQ(f.mgr.tables[static_cast<std::size_t>(id + 5)].id, id);
    const auto& sorted = f.mgr.tables[8].records;
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].values[1], "9");
    EXPECT_EQ(Sjis(f.mgr.tables[8].name), Sjis("部位"));

    // Restoring puts the copy back in the order of "内部ｺｰﾄﾞ".
    f.mgr.tables[8].records[0].values[0] = "99";
    ASSERT_EQ(f.mgr.RestoreFromSortedCopies(), 0);
    const auto& restored = f.table(3).records;
    ASSERT_EQ(restored.size(), 3u);
    EXPECT_EQ(restored[0].values[0], "99");   // 99 before 510 and 510a
    EXPECT_EQ(ToInteger(restored[2].values[0]), 510);
}

#include "mox/CMoxStdMgr.h"

#include "mox/CMoxMaterialNameMgr.h"
#include "tests/mox/master_support.h"

#include <sys/stat.h>

#include <array>
#include <cstdio>

#include <string>
#include <vector>

using qortest::Sjis;

namespace {

T_mas_kikaku standard(const char* name, int code = 0, const char* marks = "")
{
    T_mas_kikaku k{};
    qor::cp932::copy_to_field(k.name, T_mas_kikaku::kNameWidth, name);
    k.set_kikakuCode(static_cast<std::int16_t>(code));
    for (int n = 1; n <= 5 && marks[n - 1]; ++n) k.set_mark(n, marks[n - 1]);
    return k;
}

// Entries of (choiceNo, kikakuNo, value3, value4).
T_mas_relation relation(int group, std::vector<std::array<int, 4>> entries)
{
    T_mas_relation r{};
    r.code = static_cast<std::int16_t>(group);
    for (std::size_t j = 0; j < entries.size(); ++j)
        for (int i = 0; i < 4; ++i) r.ent[j].v[i] = static_cast<std::int16_t>(entries[j][static_cast<std::size_t>(i)]);
    return r;
}

// Kind 1 in relation group 7, kind 2 in group 8; no kind 3.
CMoxMaterialNameMgr materials()
{
    CMoxMaterialNameMgr m;
    for (int n : {1, 2}) {
        T_kzm_touroku k{};
        k.naibu = static_cast<std::int16_t>(n);
        k.groupFlag = 1;
        k.groupIndex = static_cast<std::int16_t>(n - 1);
        k.relationGroup = static_cast<std::int16_t>(6 + n);
        m.kinds.push_back(k);
    }
    return m;
}

struct Fixture {
    qortest::TempDir dir;
    std::string master = dir.path();
    std::string db = dir.file("kikaku.db");
    CMoxStdMgr mgr;
    Fixture()
    {
        mastertest::install_definition("規格マスター.ini", master);
        EXPECT_EQ(mgr.ReadDefinitionsFromIni(master, true), 0);
    }
};

}  // namespace

TEST(CMoxStdMgr, RowsAndRecords)
{
    T_mas_kikaku k;
    EXPECT_FALSE(CMoxStdMgr::RowToKikaku(mastertest::row({"", "a", "1", "", "", "", ""}), k));
    ASSERT_TRUE(CMoxStdMgr::RowToKikaku(mastertest::row({"9", "SN400B-XXXXX", "12", "", "B", "C", "D", "EF"}), k));
    EXPECT_EQ(std::string(k.name), "SN400B-X");   // 8 bytes and a zero
    EXPECT_EQ(k.kikakuCode(), 12);
    EXPECT_EQ(k.kikout(), 12);
    EXPECT_EQ(k.mark(1), '\0');
    EXPECT_EQ(k.mark(5), 'E');
    CMoxDataRecord row;
    ASSERT_TRUE(CMoxStdMgr::KikakuToRow(k, row));
    EXPECT_EQ(row.values, (std::vector<std::string>{"", "SN400B-X", "12", "", "B", "C", "D", "E"}));

    std::vector<std::string> texts(121, "0");
    texts[0] = "5";
    texts[3] = "7";   // column 4: value4 of entry 0
    texts[4] = "9";   // column 5: value3
    T_mas_relation r;
    ASSERT_TRUE(CMoxStdMgr::RowToRelation(mastertest::row(texts), r));
    EXPECT_EQ(r.relationGroup(), 5);
    EXPECT_EQ(r.ent[0].value4(), 7);
    EXPECT_EQ(r.ent[0].value3(), 9);
    ASSERT_TRUE(CMoxStdMgr::RelationToRow(r, row));
    EXPECT_EQ(row.values, texts);
    texts.pop_back();
    EXPECT_FALSE(CMoxStdMgr::RowToRelation(mastertest::row(texts), r));
}

TEST(CMoxStdMgr, NamesAndRelatedCodes)
{
    Fixture f;
    for (int i = 1; i <= 50; ++i) f.mgr.kikakuRecords.push_back(standard(("S" + std::to_string(i)).c_str()));
    f.mgr.kikakuRecords[2] = standard("ＳＳ４００", 3);
    std::string text = "x";
    EXPECT_EQ(f.mgr.GetKikakuName(50, text), 1);
    EXPECT_EQ(text, "");
    EXPECT_EQ(f.mgr.GetKikakuName(0, text), 1);
    EXPECT_EQ(f.mgr.GetKikakuName(51, text), 1);
    EXPECT_EQ(f.mgr.GetKikakuName(3, text), 0);
    EXPECT_EQ(Sjis(text), Sjis("ＳＳ４０"));   // cut to 8 bytes

    const CMoxMaterialNameMgr m = materials();
    f.mgr.relationRecords.push_back(relation(7, {{0, 4, 0, 0}, {2, 4, 30, 0}, {3, 5, 31, 0}}));
    f.mgr.relationRecords.push_back(relation(-1, {{1, 6, 0, 0}}));
    EXPECT_EQ(f.mgr.GetRelatedCode(0, m, 101, 2), 4);
    EXPECT_EQ(f.mgr.GetRelatedCode(1, m, 101, 4), 2);   // the empty entry never matches
    EXPECT_EQ(f.mgr.GetRelatedCode(0, m, 101, 9), -1);
    EXPECT_EQ(f.mgr.GetRelatedCode(2, m, 101, 2), -1);
    EXPECT_EQ(f.mgr.GetRelatedCode(0, m, 3, 1), 6);     // no registry record: group -1
    EXPECT_EQ(f.mgr.GetRelatedCodeByValue3(0, m, 101, 31), 5);
    EXPECT_EQ(f.mgr.GetRelatedCodeByValue3(1, m, 101, 31), 3);
    EXPECT_EQ(f.mgr.GetRelatedCodeByValue3(0, m, 202, 31), -1);

    // Rebuilding table 0 numbers its rows in "内部ｺｰﾄﾞ".
    f.mgr.kikakuRecords.resize(3);
    ASSERT_EQ(f.mgr.TableFromRecords(0), 0);
    const int p = f.mgr.FindTableById(0);
    ASSERT_EQ(f.mgr.RecordCount(p), 3);
    EXPECT_EQ(f.mgr.tables[static_cast<std::size_t>(p)].records[2].values[0], "3");
    EXPECT_EQ(f.mgr.tables[static_cast<std::size_t>(p)].records[2].values[3], "");
}

TEST(CMoxStdMgr, ChoiceLists)
{
    Fixture f;
    for (int i = 1; i <= 49; ++i) f.mgr.kikakuRecords.push_back(standard(("K" + std::to_string(i)).c_str()));
    const CMoxMaterialNameMgr m = materials();
    f.mgr.relationRecords.push_back(relation(7, {{1, 3, 0, 0}, {2, 0, 0, 0}, {3, 60, 0, 0}, {4, 46, 0, 0}}));
    f.mgr.relationRecords.push_back(relation(8, {{1, 1, 0, 0}}));
    f.mgr.relationRecords.push_back(relation(7, {{5, 45, 0, 0}, {0, 2, 0, 0}}));
    std::vector<CMoxMasterListItem> list;
    ASSERT_EQ(f.mgr.GetRelatedKikakuList(101, m, list, 6), 3);
    EXPECT_EQ(list[0].name, "1 - K3");
    EXPECT_EQ(list[0].code, 3);
    EXPECT_EQ(list[0].code2, 3);
    EXPECT_EQ(list[0].rowText, "K3");
    EXPECT_EQ(list[2].name, "5 - K45");   // the second record of the group follows
    std::string text;
    EXPECT_EQ(f.mgr.GetRelatedKikakuText(101, m, text, -1), 3);
    EXPECT_EQ(text, "1 - K3\n4 - K46\n5 - K45");
    EXPECT_EQ(f.mgr.GetRelatedKikakuText(101, m, text, 0), 1);
    EXPECT_EQ(text, "1 - K3");
    EXPECT_EQ(f.mgr.GetRelatedKikakuText(101, m, text, 5), 3);
    EXPECT_EQ(f.mgr.GetRelatedKikakuText(3, m, text, 6), 0);   // group -1 has no record
    EXPECT_EQ(text, "");
}

TEST(CMoxStdMgr, BinaryFilesAndDatabase)
{
    Fixture f;
    const std::string names = f.dir.file("mas_kikaku.mas");
    const std::string rels = f.dir.file("mas_relation.mas");
    TMoxVector<T_mas_kikaku> k;
    k.push_back(standard("SS400", 1, "A"));
    k.push_back(standard("ＳＮ４９０", 2, "BCDEF"));
    TMoxVector<T_mas_relation> r;
    r.push_back(relation(7, {{1, 1, 3, 4}, {2, 2, -5, 6}}));
    ASSERT_EQ(k.WriteFile(names), 0);
    ASSERT_EQ(r.WriteFile(rels), 0);
    const std::string before_k = qortest::read_bytes(names), before_r = qortest::read_bytes(rels);

    ASSERT_EQ(f.mgr.CreateDatabase(f.db), 0);
    CMoxStdMgr to;
    ASSERT_EQ(to.BinaryToDb(f.master, f.db), 0);
    qortest::write_bytes(names, "");
    qortest::write_bytes(rels, "");
    CMoxStdMgr back;
    ASSERT_EQ(back.DbToBinary(f.db, f.master), 0);
    EXPECT_EQ(qortest::read_bytes(names), before_k);
    EXPECT_EQ(qortest::read_bytes(rels), before_r);

    // A trailing part record is ignored; a missing name file stops the read.
    qortest::write_bytes(names, before_k + "xyz");
    ASSERT_EQ(f.mgr.ReadBinaryFiles(f.master, 0), 0);
    EXPECT_EQ(f.mgr.VectorRecordCount(0), 2);
    EXPECT_EQ(f.mgr.VectorRecordCount(1), 1);
    EXPECT_EQ(f.mgr.VectorRecordCount(2), -1);
    f.mgr.relationRecords.clear();
    std::remove(names.c_str());
    EXPECT_EQ(f.mgr.ReadBinaryFiles(f.master, 0), -1);
    EXPECT_EQ(f.mgr.VectorRecordCount(1), 0);   // the relation file was not read

    // Without convert the vectors are written as they are.
    f.mgr.kikakuRecords.push_back(standard("X"));
    f.mgr.ClearRecords(-1);
    ASSERT_EQ(f.mgr.WriteBinaryFiles(f.master, false), 0);
    EXPECT_EQ(qortest::read_bytes(names).size(), 16u);
    // A name file that cannot be created: -2, and the relation file stays.
    std::remove(names.c_str());
    ASSERT_EQ(::mkdir(names.c_str(), 0700), 0);
    qortest::write_bytes(rels, "old");
    EXPECT_EQ(f.mgr.WriteBinaryFiles(f.master, false), -2);
    EXPECT_EQ(qortest::read_bytes(rels), "old");
}

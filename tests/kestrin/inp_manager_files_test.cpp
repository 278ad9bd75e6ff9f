#include "kestrin/KestrinInpMgrs.h"
#include "tests/kestrin/inp_fixture.h"
#include "tests/support/test_support.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A data file of records marked with the given bytes, plus `tail` stray bytes.
void write_marked(const std::string& path, std::initializer_list<int> marks, std::size_t tail = 0)
{
    std::string bytes;
    for (int m : marks) bytes.append(sizeof(T_kj_inpline), static_cast<char>(m));
    bytes.append(tail, '\x7F');
    qortest::write_bytes(path, bytes);
}

std::string int_bytes(std::int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

}  // namespace

TEST(InpManager, SaveAndLoadTheDataFile)
{
    qortest::TempDir dir;
    const std::string p = dir.file("kj_test.dat");
    CTestInpMgr m;
    m.add({1, 2, 3});
    m.GetAt(1)->m_bExcluded = 1;
    ASSERT_EQ(m.Save(p, false, false), 0);
    EXPECT_EQ(qortest::read_bytes(p).size(), 2 * sizeof(T_kj_inpline));
    EXPECT_EQ(m.GetPath(), p);

    CTestInpMgr back;
    back.add({9});
    ASSERT_EQ(back.Load(p, -1, false), 0);  // appended behind the record held
    EXPECT_EQ(back.marks(), (std::vector<int>{9, 1, 3}));
    EXPECT_EQ(back.GetAt(1)->m_pOwnerMgr, &back);
    EXPECT_EQ(back.GetAt(1)->GetElementNo(), -1);
    ASSERT_EQ(back.Load(p, 1, true), 0);
    EXPECT_EQ(back.marks(), (std::vector<int>{1}));
    ASSERT_EQ(back.Load(p, 10, true), 0);  // more than the file holds
    EXPECT_EQ(back.marks(), (std::vector<int>{1, 3}));
    ASSERT_EQ(back.Load(p, 0, true), 0);  // nothing read, but cleared
    EXPECT_EQ(back.GetCount(), 0);
    EXPECT_EQ(back.GetPath(), p);
}

TEST(InpManager, LoadDropsAPartialLastRecord)
{
    qortest::TempDir dir;
    const std::string p = dir.file("part.dat");
    write_marked(p, {4, 5}, 100);
    CTestInpMgr m;
    ASSERT_EQ(m.Load(p, -1, true), 0);
    EXPECT_EQ(m.marks(), (std::vector<int>{4, 5}));
}

TEST(InpManager, SaveWithEveryRecordGoneWritesAnEmptyFile)
{
    qortest::TempDir dir;
    const std::string p = dir.file("empty.dat");
    qortest::write_bytes(p, "old content");
    CTestInpMgr m;
    m.add({1, 2});
    m.GetAt(0)->m_bDelRec = 1;
    m.GetAt(1)->m_bExcluded = 1;
    EXPECT_EQ(m.Save(p, false, false), 0);
    EXPECT_EQ(qortest::read_bytes(p), "");
}

TEST(InpManager, SavePacksFirstAndClearsTheUndoStore)
{
    qortest::TempDir dir;
    CTestInpMgr m;
    m.add({1, 2, 3});
    m.GetAt(1)->m_bDelRec = 1;
    m.GetUndoRedo()->BeginRecord("a", "b", 0);
    m.GetUndoRedo()->AddData(7, 0, 0);
    m.GetUndoRedo()->EndRecord();
    ASSERT_EQ(m.Save(dir.file("a.dat"), false, true), 0);
    EXPECT_EQ(m.marks(), (std::vector<int>{1, 3}));
    EXPECT_EQ(m.GetUndoRedo()->GetStepCount(), 1);
    ASSERT_EQ(m.Save(dir.file("a.dat"), true, false), 0);
    EXPECT_EQ(m.GetUndoRedo()->GetStepCount(), 0);
}

TEST(InpManager, FileCodes)
{
    qortest::TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    qortest::write_bytes(dir.file("plain"), "x");
    CTestInpMgr m;
    m.add({1});
    EXPECT_EQ(m.Load(dir.file("none.dat"), -1, true), 1);
    EXPECT_EQ(m.GetCount(), 1);  // nothing changed
    EXPECT_EQ(m.Load(dir.file("folder"), -1, true), 15);  // access denied
    EXPECT_EQ(m.GetCount(), 1);
    // A file that opens but whose reading fails (EIO at address 0 of the
    // process's own memory) is a failure, not an empty success.
    EXPECT_EQ(m.Load("/proc/self/mem", -1, false), 20);  // hard I/O
    EXPECT_EQ(m.ReadAdjustData("/proc/self/mem", -1), 20);
    EXPECT_EQ(m.ReadExt(dir.file("none.adj"), -1, 0, 100), 1);
    EXPECT_EQ(m.ReadAdjustData(dir.file("none.dat"), -1), 1);
    EXPECT_EQ(m.ReadExt(dir.file("folder"), -1, 0, 100), 15);
    EXPECT_EQ(m.Save(dir.file("folder"), false, false), 15);
    EXPECT_EQ(m.Save(dir.file("plain/a.dat"), false, false), 13);  // bad path
    EXPECT_EQ(m.WriteExt(dir.file("nodir/a.adj"), 100), 13);
    EXPECT_EQ(m.WriteAdjustData(dir.file("folder")), 15);
    EXPECT_EQ(m.WriteSelected(dir.file("folder"), {0}), -1);
    EXPECT_TRUE(m.GetPath().empty());
}

TEST(InpManager, FailedSaveKeepsTheOldFileThePathAndTheUndoStore)
{
    qortest::TempDir dir;
    const std::string p = dir.file("full.dat");
    write_marked(p, {8});
    const std::string old = qortest::read_bytes(p);
    CTestInpMgr m;
    m.add({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    m.GetUndoRedo()->BeginRecord("a", "b", 0);
    m.GetUndoRedo()->EndRecord();
    int save = 0, ext = 0, adjust = 0, selected = 0;
    {
        qortest::FileSizeLimit limit(300);
        save = m.Save(p, true, false);                      // 1280 bytes
        selected = m.WriteSelected(p, {0, 1, 2, 3, 4, 5});  // 768 bytes
        adjust = m.WriteAdjustData(p);                      // 160 bytes fit
    }
    {
        qortest::FileSizeLimit limit(50);
        ext = m.WriteExt(p, 100);  // 84 bytes
    }
    EXPECT_EQ(save, 23);  // disk full
    EXPECT_EQ(ext, 23);
    EXPECT_EQ(adjust, 0);
    EXPECT_EQ(selected, -1);
    EXPECT_TRUE(m.GetPath().empty());
    EXPECT_EQ(m.GetUndoRedo()->GetStepCount(), 1);
    EXPECT_EQ(qortest::read_bytes(p).size(), 160u);  // the adjust data that fitted
}

TEST(InpManager, WriteSelectedWritesListedRecordsWhateverTheirFlags)
{
    qortest::TempDir dir;
    const std::string p = dir.file("sel.dat");
    CTestInpMgr m;
    m.add({1, 2, 3});
    m.GetAt(2)->m_bDelRec = 1;
    EXPECT_EQ(m.WriteSelected(p, {2, 0, 2}), 3);
    CTestInpMgr back;
    ASSERT_EQ(back.Load(p, -1, true), 0);
    EXPECT_EQ(back.marks(), (std::vector<int>{3, 1, 3}));
    qortest::write_bytes(p, "keep");
    EXPECT_EQ(m.WriteSelected(p, {0, 3}), -1);  // a bad index writes nothing
    EXPECT_EQ(qortest::read_bytes(p), "keep");
}

TEST(InpManager, ExtensionFileIsTagThenLiveRecords)
{
    qortest::TempDir dir;
    const std::string p = dir.file("kj_test.adj");
    CTestInpMgr m;
    m.add({1, 2, 3});
    m.GetAt(1)->m_bDelRec = 1;
    ASSERT_EQ(m.WriteExt(p, 106), 0);
    const std::int64_t e1 = 1000, e3 = 3000;
    EXPECT_EQ(qortest::read_bytes(p), int_bytes(106) + std::string(reinterpret_cast<const char*>(&e1), 8) +
                                          std::string(reinterpret_cast<const char*>(&e3), 8));

    CTestInpMgr back;
    back.add({0, 0});
    EXPECT_EQ(back.ReadExt(p, -1, 1, 107), 2);  // wrong tag
    EXPECT_EQ(back.ReadExt(p, -1, 1, 106), 0);
    EXPECT_EQ(back.GetAt(0)->m_ext, 0);  // mode 1 only compares
    EXPECT_EQ(back.ReadExt(p, 0, 1, 107), 0);  // count 0: nothing to do
    EXPECT_EQ(back.ReadExt(p, 5, 0, 0), 0);   // more than held: clamped
    EXPECT_EQ(back.GetAt(0)->m_ext, 1000);
    EXPECT_EQ(back.GetAt(1)->m_ext, 3000);

    CTestInpMgr three;
    three.add({0, 0, 0});
    EXPECT_EQ(three.ReadExt(p, -1, 0, 0), 3);  // the third record finds no bytes
    // A count above the live records is clamped to them: two live records,
    // two blocks in the file, and the count of all three asks for no more.
    three.GetAt(2)->m_bDelRec = 1;
    three.GetAt(1)->m_ext = 0;
    EXPECT_EQ(three.ReadExt(p, 3, 0, 0), 0);
    EXPECT_EQ(three.GetAt(1)->m_ext, 3000);

    qortest::write_bytes(p, "ab");  // shorter than its tag
    EXPECT_EQ(back.ReadExt(p, -1, 1, 106), 24);
    EXPECT_EQ(back.ReadExt(p, -1, 0, 106), 24);
}

TEST(InpManager, AdjustFileHoldsEachLiveRecordsBlock)
{
    qortest::TempDir dir;
    const std::string p = dir.file("kj_beamex.dat");
    CKestrinBeamMgr beams;
    for (int i = 0; i < 3; ++i) {
        CKestrinBeam b;
        std::memset(&b.m_AdjustData, 'a' + i, sizeof b.m_AdjustData);
        beams.AddRecord(b);
    }
    beams.GetAt(1)->m_bExcluded = 1;
    ASSERT_EQ(beams.WriteAdjustData(p), 0);
    EXPECT_EQ(qortest::read_bytes(p), std::string(1600, 'a') + std::string(1600, 'c'));

    CKestrinBeamMgr back;
    back.AddRecord(CKestrinBeam());
    back.AddRecord(CKestrinBeam());
    ASSERT_EQ(back.ReadAdjustData(p, -1), 0);
    EXPECT_EQ(back.GetAt(1)->m_AdjustData.rsv_0[1599], 'c');
    back.AddRecord(CKestrinBeam());
    EXPECT_EQ(back.ReadAdjustData(p, -1), 3);  // the third finds no block
    qortest::write_bytes(p, std::string(1599, 'z'));
    EXPECT_EQ(back.ReadAdjustData(p, 1), 3);
}

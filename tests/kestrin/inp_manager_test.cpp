#include "kestrin/KestrinInpMgrs.h"
#include "tests/kestrin/inp_fixture.h"
#include "tests/support/test_support.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using qortest::make_info;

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

TEST(InpManager, RenumberSkipsDeletedAndNumbersExcluded)
{
    CTestInpMgr m;
    m.add({1, 2, 3, 4});
    m.GetAt(1)->m_bDelRec = 1;
    m.GetAt(1)->SetElementNo(77);
    m.GetAt(2)->m_bExcluded = 1;
    m.RenumberElements();
    EXPECT_EQ(m.GetElementNo(0), 0);
    EXPECT_EQ(m.GetElementNo(1), 77);
    EXPECT_EQ(m.GetElementNo(2), 1);
    EXPECT_EQ(m.GetElementNo(3), 2);
    EXPECT_EQ(m.GetNextInpNo(), 3);
    EXPECT_EQ(m.GetValidCount(), 2);
    EXPECT_EQ(m.GetLiveIndices(), (std::vector<int>{0, 3}));
}

TEST(InpManager, AddRecordCopiesTheRecordWithItsNumber)
{
    CTestInpMgr m(12);
    m.add({1, 2});
    m.RenumberElements();  // the counter stands at 2
    CTestInpMgr other;
    CTestInpRec r;
    r.mark(9);
    r.m_ext = 5;
    r.SetElementNo(42);
    r.m_bExcluded = 1;
    r.m_nRecAttr = 3;
    r.m_pOwnerMgr = &other;
    r.Set3dElementInfo(make_info(12, 0));

    m.GetUndoRedo()->BeginRecord("add", "", 0);
    const int index = m.AddRecord(r);
    m.GetUndoRedo()->EndRecord();
    ASSERT_EQ(index, 2);
    const CTestInpRec& added = *m.GetAt(index);
    // The number comes with the copy; the counter is left to the caller, which
    // keeps it, gives a replaced record's number or takes a new one.
    EXPECT_EQ(added.GetElementNo(), 42);
    EXPECT_EQ(m.GetNextInpNo(), 2);
    EXPECT_EQ(added.marked(), 9);
    EXPECT_EQ(added.m_ext, 5);  // the kind's own members too
    EXPECT_EQ(added.m_bExcluded, 1);
    EXPECT_EQ(added.m_nRecAttr, 3);
    EXPECT_EQ(added.Get3dElementInfo(), nullptr);
    EXPECT_EQ(added.m_pOwnerMgr, &m);
    CMoxUndoRedoRec step;
    ASSERT_TRUE(m.GetUndoRedo()->GetStep(0, step));
    ASSERT_EQ(step.items.size(), 1u);
    EXPECT_EQ(step.items[0].kind, 12);
    EXPECT_EQ(step.items[0].recNo, 2);
    EXPECT_EQ(step.items[0].state, 0);

    // A fresh record stays unnumbered.
    EXPECT_EQ(m.GetElementNo(m.AddRecord(CTestInpRec())), -1);
    EXPECT_EQ(m.GetNextInpNo(), 2);
}

TEST(InpManager, BadIndexesGetNeutralAnswers)
{
    CTestInpMgr m;
    m.add({1});
    const int minus = -1;
    const int count = m.GetCount();
    EXPECT_TRUE(m.IsDeleted(minus));
    EXPECT_TRUE(m.IsExcluded(count));
    EXPECT_EQ(m.GetElementNo(count), -1);
    EXPECT_EQ(m.GetOldIndex(minus), -1);
    EXPECT_EQ(m.GetRecAttr(5), -1);
    EXPECT_EQ(m.Get3dMark(count), 0);
    EXPECT_EQ(m.Set3dMark(count, 1), -1);
    EXPECT_EQ(m.Get3dElementInfo(count), nullptr);
    CMox3dElementInfo* info = make_info(7, 0);
    EXPECT_FALSE(m.Set3dElementInfo(count, info));  // the caller keeps it
    delete info;
    const int zero = 0;
    EXPECT_EQ(m.Set3dMark(zero, 3), 0);
    EXPECT_EQ(m.Get3dMark(zero), 3);
}

TEST(InpManager, MarkDeletedBySelection)
{
    CTestInpMgr m;
    m.add({1, 2, 3});
    const std::vector<int> picked{1};
    m.MarkDeleted(&picked, true);
    EXPECT_EQ(m.GetLiveIndices(), (std::vector<int>{0, 2}));
    m.MarkDeleted(nullptr, true);  // no list, in-list: none
    EXPECT_EQ(m.GetValidCount(), 2);
    m.MarkDeleted(nullptr, false);  // no list, not in list: all
    EXPECT_EQ(m.GetValidCount(), 0);
    EXPECT_EQ(m.GetCount(), 3);
}

TEST(InpManager, PackKeepsExcludedAndOrder)
{
    CTestInpMgr m;
    m.add({1, 2, 3, 4, 5});
    m.GetAt(0)->m_bDelRec = 1;
    m.GetAt(2)->m_bExcluded = 1;
    m.GetAt(3)->m_bDelRec = 1;
    m.GetAt(3)->m_bExcluded = 1;
    m.Set3dElementInfo(3, make_info(7, 3));  // freed with its record
    const int live = m.GetValidCount();
    m.PackDeleted();
    EXPECT_EQ(m.marks(), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(m.GetCount(), live + 1);
}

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

TEST(InpManager, CopyIsDeepAndSharesTheUndoStoreOnlyWhenAsked)
{
    CTestInpMgr src(12);
    src.add({1, 2});
    src.GetAt(1)->m_bDelRec = 1;
    src.Set3dElementInfo(0, make_info(12, 0));
    src.GetUndoRedo()->BeginRecord("a", "b", 0);
    src.GetUndoRedo()->EndRecord();

    CTestInpMgr copy(0);
    copy.add({9});
    copy.Copy(src, false);
    EXPECT_EQ(copy.GetDataKind(), 12);
    EXPECT_STREQ(copy.GetName(), "test");  // the name is not taken
    EXPECT_EQ(copy.marks(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(copy.IsDeleted(1));
    EXPECT_EQ(copy.Get3dElementInfo(0), nullptr);
    EXPECT_EQ(copy.GetAt(0)->m_pOwnerMgr, &copy);
    EXPECT_EQ(copy.GetAt(0)->m_ext, 1000);  // the kind's own members come along
    EXPECT_EQ(src.GetUndoRedo()->GetStepCount(), 1);

    CTestInpMgr shared;
    shared.Copy(src, true);
    EXPECT_EQ(shared.GetUndoRedo(), src.GetUndoRedo());
    EXPECT_EQ(src.GetUndoRedo()->GetStepCount(), 0);  // the source's store is cleared

    CTestInpMgr constructed(src);
    EXPECT_EQ(constructed.marks(), (std::vector<int>{1, 2}));
    EXPECT_NE(constructed.GetUndoRedo(), src.GetUndoRedo());

    src.Copy(src, false);  // onto itself: nothing lost
    EXPECT_EQ(src.GetCount(), 2);
    EXPECT_NE(src.Get3dElementInfo(0), nullptr);
}

TEST(InpManager, RemoveAllKeepsKindAndName)
{
    CTestInpMgr m(5);
    m.add({1, 2});
    m.RemoveAll();
    EXPECT_EQ(m.GetCount(), 0);
    EXPECT_EQ(m.GetDataKind(), 5);
    EXPECT_STREQ(m.GetName(), "test");
    EXPECT_EQ(m.GetNextInpNo(), 0);
}

TEST(InpManager, LinksAreSetByWholeGroupsAndCopied)
{
    CTestInpMgr m;
    EXPECT_EQ(m.GetMasterSet(), nullptr);
    EXPECT_EQ(m.GetComSpec(), nullptr);
    EXPECT_EQ(m.GetListKisoPMgr(), nullptr);
    int a = 0, b = 0, c = 0, d = 0;
    // Group D with its sixteenth link null stores nothing.
    auto* colm = reinterpret_cast<CQorListColmMgr*>(&a);
    EXPECT_FALSE(m.SetLinksD(colm, reinterpret_cast<CQorListBeamMgr*>(&a), reinterpret_cast<CQorListBaseMgr*>(&a),
                             reinterpret_cast<CQorListJointMgr*>(&a), reinterpret_cast<CQorListBraceMgr*>(&a),
                             reinterpret_cast<CQorListMoyaDoMgr*>(&a), reinterpret_cast<CQorListFloorMgr*>(&a),
                             reinterpret_cast<CQorListKokuMgr*>(&a), reinterpret_cast<CQorListHosokuMgr*>(&a),
                             reinterpret_cast<CQorListSlabMgr*>(&a), reinterpret_cast<CQorListWallMgr*>(&a),
                             reinterpret_cast<CQorListKisoDMgr*>(&a), reinterpret_cast<CQorListKisoCMgr*>(&a),
                             reinterpret_cast<CQorListKisoGMgr*>(&a), reinterpret_cast<CQorListKisoNMgr*>(&a),
                             nullptr));
    EXPECT_EQ(m.GetListColmMgr(), nullptr);
    auto* sys = reinterpret_cast<CKestrinSystemIni*>(&a);
    auto* disp = reinterpret_cast<CKestrinDispIni*>(&b);
    EXPECT_FALSE(m.SetLinksB(sys, nullptr));
    EXPECT_EQ(m.GetSystemIni(), nullptr);
    EXPECT_TRUE(m.SetLinksB(sys, disp));
    EXPECT_FALSE(m.SetLinksB(nullptr, disp));
    EXPECT_EQ(m.GetSystemIni(), sys);
    EXPECT_TRUE(m.SetLinksC(reinterpret_cast<CQorComSpec*>(&a), reinterpret_cast<CQorTosouSpec*>(&b),
                            reinterpret_cast<CQorKisoSpec*>(&c), reinterpret_cast<CQorKanaSpec*>(&d)));
    m.RemoveAll();
    EXPECT_EQ(m.GetDispIni(), disp);
    CTestInpMgr copy(m);
    EXPECT_EQ(copy.GetDispIni(), disp);
    EXPECT_EQ(copy.GetKanaSpec(), reinterpret_cast<CQorKanaSpec*>(&d));
    CTestInpMgr other;
    copy.CopyFrom(other);  // links come along, null ones included
    EXPECT_EQ(copy.GetDispIni(), nullptr);
}

TEST(InpManager, KindManagersAnswerTheirNumbers)
{
    struct Row {
        IMox3dMgr* mgr;
        int kind;
        const char* name;
        int file, entry, sub, subEntry, tag;
    };
    CKestrinTouriMgr touri;
    CKestrinColmMgr colm;
    CKestrinBeamMgr beam;
    CKestrinBraceMgr braceY(12), braceK(13);
    CKestrinMoyadoMgr purlin(14), girt(15), other(3);
    CKestrinDMnekoMgr cleatD(25), cleatM(24);
    CKestrinHMkaikoMgr openH(22), openM(21);
    CKestrinHojyoLineMgr aux;
    CKestrinRefModelMgr ref;
    const Row rows[] = {
        {&touri, 0, "通り入力", 152, 52, -1, -1, -1},
        {&colm, 10, "柱配置入力", 153, 53, 112, 12, 106},
        {&beam, 11, "梁配置入力", 154, 54, 114, 14, 107},
        {&braceY, 12, "床ﾌﾞﾚｰｽ配置入力", 156, 56, 142, 42, 105},
        {&braceK, 13, "壁ﾌﾞﾚｰｽ配置入力", 157, 57, 123, 23, 105},
        {&purlin, 14, "母屋配置入力", 172, 72, -1, -1, 103},
        {&girt, 15, "胴縁配置入力", 171, 71, -1, -1, 103},
        {&other, 3, "", 171, 71, -1, -1, 103},
        {&cleatD, 25, "胴縁ﾈｺ配置入力", 173, 73, -1, -1, 102},
        {&cleatM, 24, "母屋ﾈｺ配置入力", 174, 74, -1, -1, 102},
        {&openH, 22, "壁面開口入力", 163, 63, -1, -1, -1},
        {&openM, 21, "母屋面開口入力", 164, 64, -1, -1, -1},
        {&aux, 99, "補助線入力", 148, 48, -1, -1, -1},
        {&ref, 38, "参照モデル配置入力", 228, 128, -1, -1, -1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.mgr->GetDataKind(), r.kind);
        EXPECT_EQ(qortest::Sjis(r.mgr->GetName()), qortest::Sjis(r.name)) << r.kind;
        EXPECT_EQ(r.mgr->GetFileNoAlt(), r.file) << r.kind;
        EXPECT_EQ(r.mgr->GetFileNo(), r.entry) << r.kind;
        EXPECT_EQ(r.mgr->GetSubFileNoAlt(), r.sub) << r.kind;
        EXPECT_EQ(r.mgr->GetSubFileNo(), r.subEntry) << r.kind;
        EXPECT_EQ(r.mgr->GetExtFileNo(), r.tag) << r.kind;
    }
    EXPECT_STREQ(beam.GetRuntimeClass()->m_lpszClassName, "CKestrinBeamMgr");
    EXPECT_TRUE(beam.IsKindOf(TQorInpDataMgr<CKestrinBeam>::GetThisClass()));
    EXPECT_STREQ(TMoxInpDataMgr<CKestrinFloor>::GetThisClass()->m_lpszClassName,
                 "TMoxInpDataMgr<class CKestrinFloor>");
    EXPECT_TRUE(beam.IsKindOf(TMoxInpDataMgr<CKestrinBeam>::GetThisClass()));
}

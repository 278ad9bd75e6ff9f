#include "kestrin/KestrinInpMgrs.h"
#include "tests/kestrin/inp_fixture.h"
#include "tests/support/test_support.h"

#include <vector>

using qortest::make_info;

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

#include "kestrin/KestrinInpKinds.h"
#include "tests/kestrin/inp_fixture.h"
#include "tests/support/test_support.h"

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

using qortest::make_info;

TEST(InpRecord, ElementNumbersRestartAfterTheLargest)
{
    CTestInpRec r;
    int counter = INT_MAX - 1;
    r.AssignElementNo(counter);
    EXPECT_EQ(r.GetElementNo(), INT_MAX - 1);
    EXPECT_EQ(counter, INT_MAX);
    r.AssignElementNo(counter);
    EXPECT_EQ(r.GetElementNo(), 0);
    EXPECT_EQ(counter, 1);
    r.AssignElementNo(counter);
    EXPECT_EQ(r.GetElementNo(), 1);
    EXPECT_EQ(counter, 2);
}

TEST(InpRecord, FreshAndClearedRecordsAreNeutral)
{
    CTestInpRec r;
    auto check = [](const CTestInpRec& x) {
        EXPECT_EQ(x.GetElementNo(), -1);
        EXPECT_EQ(x.GetOldIndex(), -1);
        EXPECT_FALSE(x.GetDelRec());
        EXPECT_EQ(x.Get3dElementInfo(), nullptr);
        EXPECT_EQ(x.m_nRecAttr, 0);
        EXPECT_EQ(x.m_bExcluded, 0);
        EXPECT_EQ(x.m_pOwnerMgr, nullptr);
        T_kj_inpline zero{};
        EXPECT_EQ(std::memcmp(&x.m_Data, &zero, sizeof zero), 0);
    };
    check(r);
    r.mark(9);
    r.m_bDelRec = 1;
    r.m_bExcluded = 1;
    r.m_nRecAttr = 5;
    r.SetElementNo(4);
    r.SetOldIndex(3);
    r.Set3dElementInfo(make_info(7, 0));  // freed by Clear (the sanitizer sees a leak otherwise)
    r.Clear();
    check(r);
}

TEST(InpRecord, WriteWithoutInformationIsALengthZero)
{
    CTestInpRec r;
    std::uint8_t buf[8];
    std::memset(buf, 0xAA, sizeof buf);
    std::uint32_t pos = 2;
    ASSERT_TRUE(r.Write3dElementInfo(buf, pos, sizeof buf, 3));
    EXPECT_EQ(pos, 6u);
    const std::uint8_t expect[8] = {0xAA, 0xAA, 0, 0, 0, 0, 0xAA, 0xAA};
    EXPECT_EQ(std::memcmp(buf, expect, 8), 0);

    // No room for the length word: false, nothing moves.
    pos = 5;
    EXPECT_FALSE(r.Write3dElementInfo(buf, pos, sizeof buf, 3));
    EXPECT_EQ(pos, 5u);
}

TEST(InpRecord, DryRunAdvancesLikeARealWrite)
{
    CTestInpRec r;
    r.Set3dElementInfo(make_info(7, 9, 2, 2, 4, 6));
    const std::uint32_t item = 4 + qortest::body_size(2, 2, 4, 6);
    std::uint32_t dry = 10;
    ASSERT_TRUE(r.Write3dElementInfo(nullptr, dry, 2147483647u, -1));
    EXPECT_EQ(dry, 10 + item);

    std::vector<std::uint8_t> buf(10 + item);
    std::uint32_t pos = 10;
    ASSERT_TRUE(r.Write3dElementInfo(buf.data(), pos, static_cast<std::uint32_t>(buf.size()), -1));
    EXPECT_EQ(pos, dry);
    std::int32_t length = 0;
    std::memcpy(&length, buf.data() + 10, 4);
    EXPECT_EQ(static_cast<std::uint32_t>(length), item - 4);

    // One byte short fails, with or without a buffer.
    std::uint32_t p2 = 10;
    EXPECT_FALSE(r.Write3dElementInfo(nullptr, p2, 10 + item - 1, -1));
    p2 = 10;
    EXPECT_FALSE(r.Write3dElementInfo(buf.data(), p2, 10 + item - 1, -1));
}

TEST(InpRecord, IndexIsStampedOnlyWhenNotNegative)
{
    CTestInpRec r;
    r.Set3dElementInfo(make_info(7, 9));
    std::vector<std::uint8_t> buf(2000);
    std::uint32_t pos = 0;
    ASSERT_TRUE(r.Write3dElementInfo(buf.data(), pos, 2000, -1));
    EXPECT_EQ(r.Get3dElementInfo()->m_header.index, 9);
    pos = 0;
    ASSERT_TRUE(r.Write3dElementInfo(buf.data(), pos, 2000, 5));
    EXPECT_EQ(r.Get3dElementInfo()->m_header.index, 5);
}

TEST(InpRecord, ItemRoundTripRestoresTheInformation)
{
    CTestInpRec src;
    src.Set3dElementInfo(make_info(7, 0, 2, 3, 5, 9));
    std::vector<std::uint8_t> buf(4000, 0);
    std::uint32_t wpos = 12;
    ASSERT_TRUE(src.Write3dElementInfo(buf.data(), wpos, 4000, 0));

    CTestInpRec dst;
    dst.Set3dElementInfo(make_info(7, 3, 1, 1, 1, 1));  // replaced by what is read
    std::uint32_t rpos = 12;
    ASSERT_TRUE(dst.Read3dElementInfo(buf.data(), rpos, wpos));
    EXPECT_EQ(rpos, wpos);
    ASSERT_NE(dst.Get3dElementInfo(), nullptr);
    EXPECT_TRUE(qortest::same_info(*src.Get3dElementInfo(), *dst.Get3dElementInfo()));
}

TEST(InpRecord, LengthZeroOrNegativeFreesTheInformation)
{
    for (std::int32_t length : {0, -5}) {
        CTestInpRec r;
        r.Set3dElementInfo(make_info(7, 0));
        std::uint8_t buf[8] = {};
        std::memcpy(buf, &length, 4);
        std::uint32_t pos = 0;
        EXPECT_TRUE(r.Read3dElementInfo(buf, pos, sizeof buf)) << length;
        EXPECT_EQ(pos, 4u) << length;
        EXPECT_EQ(r.Get3dElementInfo(), nullptr) << length;
    }
}

TEST(InpRecord, ShortOrDamagedItemsFailCleanly)
{
    CTestInpRec r;
    CMox3dElementInfo* held = make_info(7, 0);
    r.Set3dElementInfo(held);
    std::uint8_t buf[3] = {};
    std::uint32_t pos = 0;
    EXPECT_FALSE(r.Read3dElementInfo(buf, pos, 3));
    EXPECT_EQ(pos, 0u);
    EXPECT_EQ(r.Get3dElementInfo(), held);

    // A length beyond the buffer is refused before anything is read.
    std::vector<std::uint8_t> item(8, 0);
    const std::int32_t huge = 1 << 30;
    std::memcpy(item.data(), &huge, 4);
    pos = 0;
    EXPECT_FALSE(r.Read3dElementInfo(item.data(), pos, 8));

    // A body longer than its stated length is not read past the length.
    CTestInpRec src;
    src.Set3dElementInfo(make_info(7, 0));
    std::vector<std::uint8_t> good(2000, 0);
    std::uint32_t end = 0;
    ASSERT_TRUE(src.Write3dElementInfo(good.data(), end, 2000, 0));
    std::int32_t shortLen = static_cast<std::int32_t>(end) - 4 - 10;
    std::memcpy(good.data(), &shortLen, 4);
    pos = 0;
    EXPECT_FALSE(r.Read3dElementInfo(good.data(), pos, end));

    // A stated length beyond the body: the reader resumes after the length.
    std::vector<std::uint8_t> padded(good.begin(), good.begin() + end);
    padded.insert(padded.end(), 12, 0xEE);
    std::int32_t longLen = static_cast<std::int32_t>(end) - 4 + 12;
    std::memcpy(padded.data(), &longLen, 4);
    pos = 0;
    EXPECT_TRUE(r.Read3dElementInfo(padded.data(), pos, static_cast<std::uint32_t>(padded.size())));
    EXPECT_EQ(pos, padded.size());
}

TEST(InpRecord, CopiesNeverShareTheInformation)
{
    CTestInpRec src;
    src.mark(3);
    src.m_bExcluded = 1;
    src.m_nRecAttr = 8;
    src.SetElementNo(6);
    src.SetOldIndex(2);
    CMox3dElementInfo* info = make_info(7, 0);
    src.Set3dElementInfo(info);

    CTestInpRec copied(src);
    EXPECT_EQ(copied.marked(), 3);
    EXPECT_EQ(copied.m_bExcluded, 1);
    EXPECT_EQ(copied.m_nRecAttr, 8);
    EXPECT_EQ(copied.GetElementNo(), 6);
    EXPECT_EQ(copied.GetOldIndex(), 2);
    EXPECT_EQ(copied.Get3dElementInfo(), nullptr);

    CTestInpRec target;
    target.Set3dElementInfo(make_info(7, 1));  // freed by Copy
    target.Copy(src);
    EXPECT_EQ(target.marked(), 3);
    EXPECT_EQ(target.Get3dElementInfo(), nullptr);
    target.Assign(src);
    EXPECT_EQ(target.Get3dElementInfo(), nullptr);
    EXPECT_EQ(src.Get3dElementInfo(), info);

    src.Copy(src);  // onto itself: unchanged
    EXPECT_EQ(src.Get3dElementInfo(), info);
    EXPECT_EQ(src.marked(), 3);
}

TEST(InpRecord, SetInformationReplacesFreesAndKeepsTheSameObject)
{
    CTestInpRec r;
    CMox3dElementInfo* a = make_info(7, 0);
    r.Set3dElementInfo(a);
    r.Set3dElementInfo(a);  // the object already held stays valid
    EXPECT_EQ(r.Get3dElementInfo(), a);
    EXPECT_EQ(a->m_header.kind, 7);
    r.Set3dElementInfo(make_info(7, 1));  // frees a
    EXPECT_EQ(r.Get3dElementInfo()->m_header.index, 1);
    r.Set3dElementInfo(nullptr);
    EXPECT_EQ(r.Get3dElementInfo(), nullptr);
}

TEST(InpRecord, DataWithoutInformationIsTrueAndCountsNothing)
{
    CTestInpRec r;
    int solids = 0;
    std::uint32_t pos = 0;
    EXPECT_TRUE(r.Write3dElementInfoData(nullptr, pos, 0, &solids, nullptr, nullptr, nullptr));
    EXPECT_EQ(pos, 0u);
    EXPECT_EQ(solids, 0);
}

TEST(InpRecord, KindDeletionTests)
{
    CKestrinHojyoLine aux;
    aux.m_bDelRec = 1;
    aux.m_Data.deleted = '0';
    EXPECT_FALSE(aux.GetDelRec());
    aux.m_bDelRec = 0;
    aux.m_Data.deleted = '1';
    EXPECT_TRUE(aux.GetDelRec());

    const struct {
        std::int16_t dflg;
        std::uint8_t del;
        bool expect;
    } cases[] = {{11, 0, true}, {21, 0, true}, {1, 0, true}, {10, 0, false}, {0, 1, true}, {100, 0, false}};
    for (const auto& c : cases) {
        CKestrinTouri t;
        t.m_Data.dflg = c.dflg;
        t.m_bDelRec = c.del;
        EXPECT_EQ(t.GetDelRec(), c.expect) << c.dflg;
        CKestrinKai k;
        k.m_Data.dflg = c.dflg;
        k.m_bDelRec = c.del;
        EXPECT_EQ(k.GetDelRec(), c.expect) << c.dflg;
    }
}

TEST(InpRecord, KindsWithoutExtensionTransferNothing)
{
    qortest::TempDir dir;
    const std::string p = dir.file("ext.bin");
    CKestrinFloor floor;
    {
        CFile f;
        ASSERT_TRUE(f.Open(p, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&f, CArchive::store);
        EXPECT_EQ(floor.SerializeExt(ar), 0);
        EXPECT_EQ(floor.SerializeAdjustData(ar), 0);
        ar.Close();
        f.Close();
    }
    EXPECT_EQ(qortest::read_bytes(p), "");
}

TEST(InpRecord, SubRecordOfColumnsBeamsAndBraces)
{
    qortest::TempDir dir;
    const std::string p = dir.file("sub.bin");
    CKestrinBeam beam;
    std::memset(&beam.m_AdjustData, 0x5A, sizeof beam.m_AdjustData);
    {
        CFile f;
        ASSERT_TRUE(f.Open(p, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&f, CArchive::store);
        EXPECT_EQ(beam.SerializeAdjustData(ar), 0);
        ar.Close();
        f.Close();
    }
    EXPECT_EQ(qortest::read_bytes(p), std::string(1600, '\x5A'));
    CKestrinColm colm;
    {
        CFile f;
        ASSERT_TRUE(f.Open(p, CFile::modeRead));
        CArchive ar(&f, CArchive::load);
        EXPECT_EQ(colm.SerializeAdjustData(ar), 0);
        EXPECT_EQ(colm.SerializeAdjustData(ar), 1);  // nothing left: a short read
    }
    CKestrinColm copied(colm);
    EXPECT_EQ(std::memcmp(&copied.m_AdjustData, &beam.m_AdjustData, 1600), 0);
    copied.ClearAdjustData();
    EXPECT_EQ(copied.m_AdjustData.rsv_0[100], 0);
}

TEST(InpRecord, KindClassesAreCreatedByName)
{
    const char* names[] = {"CKestrinTouri", "CKestrinBeam", "CKestrinColm", "CKestrinKai", "CKestrinFloor",
                           "CKestrinHojyoLine", "CKestrinKana"};
    for (const char* name : names) {
        std::unique_ptr<CObject> p(CRuntimeClass::CreateObject(name));
        ASSERT_NE(p, nullptr) << name;
        EXPECT_STREQ(p->GetRuntimeClass()->m_lpszClassName, name);
        EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CObject)));
    }
    EXPECT_STREQ(CKestrinFloor::kMgrClassName, "TMoxInpDataMgr<class CKestrinFloor>");
}

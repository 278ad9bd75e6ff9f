#include "kestrin/CKestrinBuzaiMgr.h"
#include "kestrin/KestrinInpMgrs.h"
#include "mox/CMoxLogOut.h"
#include "tests/kestrin/inp_fixture.h"
#include "tests/support/test_support.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using qortest::make_info;

namespace {

std::int32_t word_at(const std::string& bytes, std::size_t at)
{
    std::int32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

void put_word(std::string& bytes, std::size_t at, std::int32_t v) { std::memcpy(bytes.data() + at, &v, 4); }

}  // namespace

TEST(Inp3dCache, CacheFileLayoutAndRoundTrip)
{
    qortest::TempDir dir;
    const std::string p = dir.file("kj_3dinfo.dat");
    CTestInpMgr beams(11), columns(10), empty(23);
    fill_mixed(columns);
    beams.add({5});
    beams.Set3dElementInfo(0, make_info(11, 0));
    CKestrinBuzaiMgr bm;
    bm.AddManager(&beams);
    bm.AddManager(&empty);
    bm.AddManager(&columns);
    bm.Set3dInfoState(true, 2);
    ASSERT_TRUE(bm.Write3dElementInfo(p));

    const std::string bytes = qortest::read_bytes(p);
    std::uint32_t colSize = 0, beamSize = 0;
    ASSERT_TRUE(columns.Get3dElementInfoSize(colSize));
    ASSERT_TRUE(beams.Get3dElementInfoSize(beamSize));
    ASSERT_EQ(bytes.size(), 64 + 4 + colSize + 4 + beamSize + 4);
    EXPECT_EQ(word_at(bytes, 0), 3);
    EXPECT_EQ(word_at(bytes, 4), 3);
    EXPECT_EQ(word_at(bytes, 8), 1);
    EXPECT_EQ(word_at(bytes, 12), 2);
    EXPECT_EQ(bytes.substr(16, 48), std::string(48, '\0'));
    EXPECT_EQ(word_at(bytes, 64), 10);  // ascending kinds
    EXPECT_EQ(word_at(bytes, 68 + colSize), 11);
    EXPECT_EQ(word_at(bytes, 72 + colSize + beamSize), 23);

    columns.Clear3dElementInfo();
    beams.Clear3dElementInfo();
    bm.Set3dInfoState(false, 0);
    std::uint32_t fileSize = 0;
    ASSERT_TRUE(bm.Read3dElementInfo(p, &fileSize, false));
    EXPECT_EQ(fileSize, bytes.size());
    EXPECT_EQ(bm.Get3dValidFlag(), 1);
    EXPECT_EQ(bm.Get3dMode(), 2);
    ASSERT_NE(columns.Get3dElementInfo(3), nullptr);
    EXPECT_EQ(columns.Get3dElementInfo(3)->m_header.index, 1);
    EXPECT_EQ(columns.Get3dElementInfo(1), nullptr);  // deleted: no element index, nothing read
    ASSERT_NE(beams.Get3dElementInfo(0), nullptr);
}

TEST(Inp3dCache, CacheHeaderChecks)
{
    qortest::TempDir dir;
    const std::string p = dir.file("kj_3dinfo.dat");
    CTestInpMgr columns(10);
    columns.add({1});
    columns.Set3dElementInfo(0, make_info(10, 0));
    CKestrinBuzaiMgr bm;
    bm.AddManager(&columns);
    bm.Set3dInfoState(true, 3);
    ASSERT_TRUE(bm.Write3dElementInfo(p));
    const std::string good = qortest::read_bytes(p);

    std::uint32_t fileSize = 9;
    std::string v2 = good;
    put_word(v2, 0, 2);  // an older version reads like 3
    qortest::write_bytes(p, v2);
    EXPECT_TRUE(bm.Read3dElementInfo(p, &fileSize, false));

    std::string v4 = good;
    put_word(v4, 0, 4);
    qortest::write_bytes(p, v4);
    EXPECT_FALSE(bm.Read3dElementInfo(p, &fileSize, false));
    EXPECT_EQ(fileSize, 0u);

    // Header only: no section, the flag 0, the mode from the header.
    qortest::write_bytes(p, good);
    columns.Clear3dElementInfo();
    bm.Set3dInfoState(true, 0);
    EXPECT_TRUE(bm.Read3dElementInfo(p, &fileSize, true));
    EXPECT_EQ(bm.Get3dValidFlag(), 0);
    EXPECT_EQ(bm.Get3dMode(), 3);
    EXPECT_EQ(columns.Get3dElementInfo(0), nullptr);

    std::string unknown = good;
    put_word(unknown, 64, 12);  // a kind the member manager does not hold
    qortest::write_bytes(p, unknown);
    EXPECT_FALSE(bm.Read3dElementInfo(p, nullptr, false));
    EXPECT_EQ(bm.GetManager(12), nullptr);

    std::string counted = good;
    put_word(counted, 4, 1000000);  // more sections than the file can hold
    qortest::write_bytes(p, counted);
    EXPECT_FALSE(bm.Read3dElementInfo(p, nullptr, false));

    qortest::write_bytes(p, good.substr(0, good.size() - 1));  // last section cut short
    EXPECT_FALSE(bm.Read3dElementInfo(p, nullptr, false));
    qortest::write_bytes(p, good.substr(0, 40));  // header cut short
    EXPECT_FALSE(bm.Read3dElementInfo(p, nullptr, false));
    qortest::write_bytes(p, "");
    EXPECT_FALSE(bm.Read3dElementInfo(p, nullptr, false));
    EXPECT_FALSE(bm.Read3dElementInfo(dir.file("none.dat"), nullptr, false));
}

TEST(Inp3dCache, EmptyJobAndFailedWrite)
{
    qortest::TempDir dir;
    const std::string p = dir.file("kj_3dinfo.dat");
    CTestInpMgr a(10), b(11);
    CKestrinBuzaiMgr bm;
    bm.AddManager(&a);
    bm.AddManager(&b);
    ASSERT_TRUE(bm.Write3dElementInfo(p));
    const std::string bytes = qortest::read_bytes(p);
    ASSERT_EQ(bytes.size(), 64u + 8u);
    EXPECT_EQ(word_at(bytes, 64), 10);
    EXPECT_EQ(word_at(bytes, 68), 11);

    // A cache that cannot be written leaves no file behind: the old one
    // would not match the input files just saved.
    CTestInpMgr big(12);
    big.add({1});
    big.Set3dElementInfo(0, make_info(12, 0, 4, 4, 10, 30));
    bm.AddManager(&big);
    bool written = true;
    {
        qortest::FileSizeLimit limit(1000);
        written = bm.Write3dElementInfo(p);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(std::filesystem::exists(p));
}

TEST(Inp3dCache, ViewerImageNeedsItsHeader)
{
    CTestInpMgr a(10);
    a.add({1, 2});
    CKestrinBuzaiMgr bm;
    bm.AddManager(&a);
    std::vector<std::uint8_t> mem(64, 0xEE);
    EXPECT_TRUE(bm.Copy3dElementInfo(mem.data(), 64));
    std::int32_t header[6];
    std::memcpy(header, mem.data(), sizeof header);
    EXPECT_EQ(header[0], 64);
    EXPECT_EQ(header[1], 0);
    EXPECT_EQ(mem[63], 0);
    EXPECT_FALSE(bm.Copy3dElementInfo(mem.data(), 63));

    a.Set3dElementInfo(1, make_info(10, 1, 2, 2, 3, 3));
    std::vector<std::uint8_t> big(64 + qortest::body_size(2, 2, 3, 3));
    EXPECT_TRUE(bm.Copy3dElementInfo(big.data(), static_cast<std::uint32_t>(big.size())));
    std::memcpy(header, big.data(), sizeof header);
    EXPECT_EQ(header[1], 1);
    EXPECT_EQ(header[2], 2);
    EXPECT_EQ(header[3], 4);
    EXPECT_EQ(header[4], 12);
    EXPECT_EQ(header[5], 12);
    EXPECT_FALSE(bm.Copy3dElementInfo(big.data(), static_cast<std::uint32_t>(big.size()) - 1));
}

TEST(Inp3dCache, DumpsListLiveRecordsOnly)
{
    qortest::TempDir dir;
    const std::string path = dir.file("dump.log");
    CKestrinFloorMgr m;
    m.AddRecord(CKestrinFloor());
    m.AddRecord(CKestrinFloor());
    m.AddRecord(CKestrinFloor());
    m.GetAt(1)->m_bDelRec = 1;
    m.Set3dElementInfo(2, make_info(16, 1, 1, 1, 3, 3));
    CMoxLogOut closed;
    m.LogOut(closed);  // nothing while the log is closed

    CMoxLogOut log;
    log.Start(path.c_str());
    m.LogOut3dElementInfo(log);
    m.LogOut(log);
    log.End();
    const std::string text = qortest::read_bytes(path);
    auto has = [&](const char* s) { return text.find(s) != std::string::npos; };
    EXPECT_TRUE(has("3D要素情報数[3]\n---- 3D要素情報[0] ----\n---- 3D要素情報[2] ----\n情報ｻｲｽﾞ(256)\n種類(16)"));
    EXPECT_FALSE(has("---- 3D要素情報[1] ----"));
    EXPECT_TRUE(has(" <Rec.   1> ++++"));
    EXPECT_TRUE(has(" ﾚｺｰﾄﾞ削除ﾌﾗｸﾞ              bDelRec = (1)"));
}

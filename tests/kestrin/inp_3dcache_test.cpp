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

// A manager of four records [live with info, deleted with info, excluded,
// live without info] of the given kind.
void fill_mixed(CTestInpMgr& m)
{
    m.add({1, 2, 3, 4});
    m.Set3dElementInfo(0, make_info(m.GetDataKind(), 0, 1, 2, 3, 3));
    m.Set3dElementInfo(1, make_info(m.GetDataKind(), 1));
    m.GetAt(1)->m_bDelRec = 1;
    m.GetAt(2)->m_bExcluded = 1;
    m.Set3dElementInfo(3, make_info(m.GetDataKind(), 3, 2, 1, 4, 6));
}

}  // namespace

TEST(Inp3dCache, ManagerPartRoundTripAndSize)
{
    CTestInpMgr m(10);
    fill_mixed(m);
    std::uint32_t size = 0;
    ASSERT_TRUE(m.Get3dElementInfoSize(size));
    // live records 0 and 3 only
    EXPECT_EQ(size, 4 + qortest::body_size(1, 2, 3, 3) + 4 + qortest::body_size(2, 1, 4, 6));
    std::vector<std::uint8_t> buf(size);
    std::uint32_t pos = 0;
    ASSERT_TRUE(m.Write3dElementInfo(buf.data(), pos, size));
    EXPECT_EQ(pos, size);
    // Live indices 0 and 1 are stamped; the deleted record keeps its own.
    EXPECT_EQ(m.Get3dElementInfo(0)->m_header.index, 0);
    EXPECT_EQ(m.Get3dElementInfo(3)->m_header.index, 1);
    EXPECT_EQ(m.Get3dElementInfo(1)->m_header.index, 1);

    CTestInpMgr back(10);
    back.add({1, 2, 3, 4});
    back.GetAt(1)->m_bDelRec = 1;
    back.GetAt(2)->m_bExcluded = 1;
    back.Set3dElementInfo(2, make_info(10, 2));  // not live: untouched
    std::uint32_t rpos = 0;
    ASSERT_TRUE(back.Read3dElementInfo(buf.data(), rpos, size));
    EXPECT_EQ(rpos, size);
    ASSERT_NE(back.Get3dElementInfo(0), nullptr);
    ASSERT_NE(back.Get3dElementInfo(3), nullptr);
    EXPECT_TRUE(qortest::same_info(*m.Get3dElementInfo(0), *back.Get3dElementInfo(0)));
    EXPECT_TRUE(qortest::same_info(*m.Get3dElementInfo(3), *back.Get3dElementInfo(3)));
    EXPECT_EQ(back.Get3dElementInfo(1), nullptr);
    EXPECT_NE(back.Get3dElementInfo(2), nullptr);
    EXPECT_EQ(back.Get3dElementInfo(3)->m_solids[1]->m_header.elementKind, 10);
    EXPECT_EQ(back.Get3dElementInfo(3)->m_solids[1]->m_header.elementIndex, 1);
}

TEST(Inp3dCache, RecordsWithoutInformationTakeFourBytesAndLoseOldInformation)
{
    CTestInpMgr m(10);
    m.add({1, 2});
    std::uint32_t size = 0;
    ASSERT_TRUE(m.Get3dElementInfoSize(size));
    EXPECT_EQ(size, 8u);
    std::vector<std::uint8_t> buf(8, 0xFF);
    std::uint32_t pos = 0;
    ASSERT_TRUE(m.Write3dElementInfo(buf.data(), pos, 8));
    EXPECT_EQ(buf, std::vector<std::uint8_t>(8, 0));

    CTestInpMgr back(10);
    back.add({1, 2});
    back.Set3dElementInfo(1, make_info(10, 1));
    pos = 0;
    ASSERT_TRUE(back.Read3dElementInfo(buf.data(), pos, 8));
    EXPECT_EQ(back.Get3dElementInfo(1), nullptr);

    CTestInpMgr none(10);  // no records: an empty part, nothing consumed
    ASSERT_TRUE(none.Get3dElementInfoSize(size));
    EXPECT_EQ(size, 0u);
    pos = 3;
    EXPECT_TRUE(none.Read3dElementInfo(buf.data(), pos, 8));
    EXPECT_EQ(pos, 3u);
}

TEST(Inp3dCache, StaleOrForeignBodiesFailTheRead)
{
    CTestInpMgr m(10);
    m.add({1, 2});
    m.Set3dElementInfo(0, make_info(10, 0));
    m.Set3dElementInfo(1, make_info(10, 1));
    std::uint32_t size = 0;
    ASSERT_TRUE(m.Get3dElementInfoSize(size));
    std::vector<std::uint8_t> buf(size);
    std::uint32_t pos = 0;
    ASSERT_TRUE(m.Write3dElementInfo(buf.data(), pos, size));

    // The part read into a manager of another kind,
    CTestInpMgr other(11);
    other.add({1, 2});
    pos = 0;
    EXPECT_FALSE(other.Read3dElementInfo(buf.data(), pos, size));
    // a body that names another record (written for other live records),
    std::vector<std::uint8_t> stale(buf);
    const std::uint32_t second = 4 + qortest::body_size() + 4;
    const std::int32_t wrongIndex = 5;
    std::memcpy(stale.data() + second + 8, &wrongIndex, 4);
    CTestInpMgr back(10);
    back.add({1, 2});
    pos = 0;
    EXPECT_FALSE(back.Read3dElementInfo(stale.data(), pos, size));
    pos = 0;
    EXPECT_TRUE(back.Read3dElementInfo(buf.data(), pos, size));
    // more live records than items,
    CTestInpMgr three(10);
    three.add({1, 2, 3});
    pos = 0;
    EXPECT_FALSE(three.Read3dElementInfo(buf.data(), pos, size));
    // and a part cut short.
    CTestInpMgr cut(10);
    cut.add({1, 2});
    pos = 0;
    EXPECT_FALSE(cut.Read3dElementInfo(buf.data(), pos, size - 1));
}

TEST(Inp3dCache, BodiesForTheViewerAreCounted)
{
    CTestInpMgr m(10);
    m.add({1, 2, 3});
    m.Set3dElementInfo(0, make_info(10, 0, 2, 3, 4, 6));
    m.Set3dElementInfo(2, make_info(10, 2, 1, 1, 3, 3));
    int solids = 0, faces = 0, vertices = 0, indices = 0;
    std::uint32_t pos = 0;
    std::vector<std::uint8_t> buf(10000);
    EXPECT_EQ(m.Write3dElementInfoData(buf.data(), pos, 10000, &solids, &faces, &vertices, &indices), 2);
    EXPECT_EQ(solids, 3);
    EXPECT_EQ(faces, 7);
    EXPECT_EQ(vertices, 2 * 3 * 4 + 3);
    EXPECT_EQ(indices, 2 * 3 * 6 + 3);
    EXPECT_EQ(pos, qortest::body_size(2, 3, 4, 6) + qortest::body_size(1, 1, 3, 3));
    pos = 0;
    EXPECT_EQ(m.Write3dElementInfoData(buf.data(), pos, 100, nullptr, nullptr, nullptr, nullptr), -1);
    CTestInpMgr empty;
    pos = 0;
    EXPECT_EQ(empty.Write3dElementInfoData(buf.data(), pos, 0, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST(Inp3dCache, ManagerFileOfItsOwn)
{
    qortest::TempDir dir;
    const std::string p = dir.file("part.bin");
    CTestInpMgr m(10);
    fill_mixed(m);
    ASSERT_TRUE(m.Write3dElementInfo(std::string_view(p)));
    std::uint32_t expected = 0;
    ASSERT_TRUE(m.Get3dElementInfoSize(expected));
    EXPECT_EQ(qortest::read_bytes(p).size(), expected);

    CTestInpMgr back(10);
    fill_mixed(back);
    back.Clear3dElementInfo();
    EXPECT_EQ(back.Get3dElementInfo(0), nullptr);
    std::uint32_t fileSize = 7;
    ASSERT_TRUE(back.Read3dElementInfo(std::string_view(p), &fileSize));
    EXPECT_EQ(fileSize, expected);
    EXPECT_TRUE(qortest::same_info(*m.Get3dElementInfo(3), *back.Get3dElementInfo(3)));

    // No live records: an empty file, and the write succeeds.
    CTestInpMgr none(10);
    qortest::write_bytes(p, "old");
    EXPECT_TRUE(none.Write3dElementInfo(std::string_view(p)));
    EXPECT_EQ(qortest::read_bytes(p), "");
    EXPECT_FALSE(back.Read3dElementInfo(std::string_view(p), &fileSize));  // an empty file does not read
    EXPECT_EQ(fileSize, 0u);
    EXPECT_FALSE(back.Read3dElementInfo(std::string_view(dir.file("none.bin")), nullptr));
}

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

#include "tests/kestrin/inp_fixture.h"
#include "tests/support/test_support.h"

#include <cstring>
#include <string>
#include <vector>

using qortest::make_info;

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

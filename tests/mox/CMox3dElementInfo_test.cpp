#include "mox/CMox3dElementInfo.h"

#include "mox/CMoxLogOut.h"
#include "tests/support/test_support.h"

#include <cstring>
#include <sstream>
#include <vector>

using qortest::Sjis;

namespace {

std::unique_ptr<CMox3dMenInfo> make_face(int vertices, int indices)
{
    auto f = std::make_unique<CMox3dMenInfo>();
    f->m_header.nZahCount = vertices;
    f->m_header.outerCount = vertices;
    f->m_header.plane[2] = 1.0f;
    f->m_header.attr_48[0] = 0xAB;
    for (int i = 0; i < vertices; ++i) {
        Mox3dVertex v{};
        v.pos[0] = static_cast<float>(i);
        v.rgba[0] = 200;
        f->m_vVertex.push_back(v);
    }
    for (int i = 0; i < indices; ++i) f->m_vIndex.push_back(i % vertices);
    return f;
}

// An element of kind 11, index 7 with two solids: three faces in all.
void make_element(CMox3dElementInfo& e)
{
    e.m_header.kind = 11;
    e.m_header.index = 7;
    e.m_header.member[0] = 0x5A;
    e.m_header.member[239] = 0xA5;
    auto s1 = std::make_unique<CMox3dSolidInfo>();
    s1->m_header.kind = 3;
    s1->m_header.solidId = 41;
    s1->AddFace(make_face(3, 3));
    s1->AddFace(make_face(4, 6));
    auto s2 = std::make_unique<CMox3dSolidInfo>();
    s2->m_header.solidId = 42;
    s2->AddFace(make_face(0, 0));
    e.AddSolid(std::move(s1));
    e.AddSolid(std::move(s2));
}

// Body size of make_element(): 260 + two solids (68 each) + faces (84 each)
// + 7 vertices of 40 bytes + 9 indices of 4 bytes.
constexpr std::uint32_t kBodySize = 260 + 2 * 68 + 3 * 84 + 7 * 40 + 9 * 4;

std::vector<std::uint8_t> body_of(CMox3dElementInfo& e)
{
    std::vector<std::uint8_t> buf(kBodySize);
    std::uint32_t len = 0;
    EXPECT_TRUE(e.WriteBody(buf.data(), len, kBodySize));
    EXPECT_EQ(len, kBodySize);
    return buf;
}

void put_i32(std::vector<std::uint8_t>& buf, std::size_t at, std::int32_t v) { std::memcpy(buf.data() + at, &v, 4); }

}  // namespace

TEST(CMox3dElementInfo, EmptyElementIs260Bytes)
{
    CMox3dElementInfo e;
    e.m_header.size = 99;  // always written as 256
    std::vector<std::uint8_t> buf(300, 0xEE);
    std::uint32_t len = 0;
    int solids = 0;
    ASSERT_TRUE(e.WriteBody(buf.data(), len, 300, &solids));
    EXPECT_EQ(len, 260u);
    EXPECT_EQ(solids, 0);
    std::int32_t size = 0, count = -1;
    std::memcpy(&size, buf.data(), 4);
    std::memcpy(&count, buf.data() + 256, 4);
    EXPECT_EQ(size, 256);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(buf[260], 0xEE);
}

TEST(CMox3dElementInfo, DryRunMeasuresAndCounts)
{
    CMox3dElementInfo e;
    make_element(e);
    std::uint32_t len = 10;
    int solids = 0, faces = 0, vertices = 0, indices = 0;
    ASSERT_TRUE(e.WriteBody(nullptr, len, 2147483647u, &solids, &faces, &vertices, &indices));
    EXPECT_EQ(len, 10 + kBodySize);
    EXPECT_EQ(solids, 2);
    EXPECT_EQ(faces, 3);
    EXPECT_EQ(vertices, 7);
    EXPECT_EQ(indices, 9);
}

TEST(CMox3dElementInfo, RoundTripStampsKindIndexAndSolidIds)
{
    CMox3dElementInfo src;
    make_element(src);
    std::vector<std::uint8_t> buf = body_of(src);

    CMox3dElementInfo dst;
    dst.AddSolid(std::make_unique<CMox3dSolidInfo>());  // replaced by the read
    std::uint32_t off = 0;
    ASSERT_TRUE(dst.ReadBody(buf.data(), off, kBodySize));
    EXPECT_EQ(off, kBodySize);
    EXPECT_EQ(dst.m_header.kind, 11);
    EXPECT_EQ(dst.m_header.index, 7);
    EXPECT_EQ(dst.m_header.member[0], 0x5A);
    EXPECT_EQ(dst.m_header.member[239], 0xA5);
    ASSERT_EQ(dst.m_solids.size(), 2u);
    for (const auto& s : dst.m_solids) {
        EXPECT_EQ(s->m_header.elementKind, 11);
        EXPECT_EQ(s->m_header.elementIndex, 7);
        for (const auto& f : s->m_faces) EXPECT_EQ(f->m_header.solidId, s->m_header.solidId);
    }
    const CMox3dMenInfo& f = *dst.m_solids[0]->m_faces[1];
    ASSERT_EQ(f.m_vVertex.size(), 4u);
    EXPECT_EQ(f.m_vVertex[3].pos[0], 3.0f);
    EXPECT_EQ(f.m_vVertex[3].rgba[0], 200);
    EXPECT_EQ(f.m_vIndex, (std::vector<std::int32_t>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(f.m_header.attr_48[0], 0xAB);
    EXPECT_EQ(f.m_header.plane[2], 1.0f);

    // With an external array the solids are appended there instead.
    std::vector<CMox3dSolidInfo> shared(1);
    CMox3dElementInfo viaShared;
    off = 0;
    ASSERT_TRUE(viaShared.ReadBody(buf.data(), off, kBodySize, &shared));
    EXPECT_TRUE(viaShared.m_solids.empty());
    ASSERT_EQ(shared.size(), 3u);
    EXPECT_EQ(shared[2].m_header.solidId, 42);
    EXPECT_EQ(shared[2].m_header.elementIndex, 7);
}

TEST(CMox3dElementInfo, WriteFailsAtTheFieldThatDoesNotFit)
{
    CMox3dElementInfo e;
    make_element(e);
    std::vector<std::uint8_t> buf(kBodySize - 1);
    std::uint32_t len = 0;
    EXPECT_FALSE(e.WriteBody(buf.data(), len, kBodySize - 1));
    EXPECT_EQ(len, kBodySize - 4);  // everything up to the last index count

    // A face whose stated vertex count exceeds its list writes the list's
    // real vertices, with the count corrected, and reads back whole.
    CMox3dMenInfo f;
    f.m_header.nZahCount = 2;
    f.m_vVertex.resize(1);
    std::vector<std::uint8_t> fb(1000);
    len = 0;
    int vertices = 0;
    ASSERT_TRUE(f.Write(fb.data(), len, 1000, &vertices));
    EXPECT_EQ(len, 80u + 40u + 4u);
    EXPECT_EQ(vertices, 1);
    CMox3dMenInfo back;
    std::uint32_t off = 0;
    ASSERT_TRUE(back.Read(fb.data(), off, len));
    EXPECT_EQ(back.m_header.nZahCount, 1);
    EXPECT_EQ(off, len);
}

TEST(CMox3dElementInfo, DamagedBodiesFailCleanly)
{
    CMox3dElementInfo src;
    make_element(src);
    const std::vector<std::uint8_t> good = body_of(src);
    // Offsets inside the body of make_element().
    const std::size_t solidCount = 256, solid1 = 260, faceCount1 = solid1 + 64, face1 = faceCount1 + 4;
    const std::size_t indexCount1 = face1 + 80 + 3 * 40;

    struct Case { const char* name; std::size_t at; std::int32_t value; std::uint32_t length; };
    const Case cases[] = {
        {"header ends early", 0, 256, 100},
        {"only the size field", 0, 256, 4},
        {"header size above 256", 0, 300, kBodySize},
        {"header size below 256", 0, 128, kBodySize},
        {"solid count beyond the bytes", solidCount, 0x7FFFFFFF, kBodySize},
        {"negative solid count", solidCount, -1, kBodySize},
        {"solid header size", solid1, 65, kBodySize},
        {"face count beyond the bytes", faceCount1, 1000000, kBodySize},
        {"face header size", face1, 0x7FFFFFFF, kBodySize},
        {"vertex count beyond the bytes", face1 + 12, 0x10000000, kBodySize},
        {"index count beyond the bytes", indexCount1, 0x40000000, kBodySize},
        {"negative index count", indexCount1, -2, kBodySize},
        {"stream ends inside a vertex block", 0, 256, static_cast<std::uint32_t>(face1 + 80 + 40)},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> buf = good;
        put_i32(buf, c.at, c.value);
        CMox3dElementInfo e;
        std::uint32_t off = 0;
        EXPECT_FALSE(e.ReadBody(buf.data(), off, c.length)) << c.name;
        EXPECT_LE(off, c.length) << c.name;
    }
}

TEST(CMox3dElementInfo, PartlyReadElementKeepsWholeSolids)
{
    CMox3dElementInfo src;
    make_element(src);
    const std::vector<std::uint8_t> buf = body_of(src);
    CMox3dElementInfo e;
    std::uint32_t off = 0;
    // The second solid starts 68 + 2 faces into the stream; cut inside it.
    EXPECT_FALSE(e.ReadBody(buf.data(), off, kBodySize - 10));
    ASSERT_EQ(e.m_solids.size(), 1u);
    EXPECT_EQ(e.m_solids[0]->m_faces.size(), 2u);
    EXPECT_EQ(e.m_solids[0]->m_header.elementKind, 11);
}

TEST(CMox3dElementInfo, DumpLines)
{
    qortest::TempDir dir;
    const std::string path = dir.file("dump.log");
    CMox3dElementInfo e;
    e.m_header.kind = 10;
    e.m_header.index = 3;
    auto s = std::make_unique<CMox3dSolidInfo>();
    s->m_header.solidId = 5;
    s->AddFace(make_face(1, 0));
    e.AddSolid(std::move(s));
    {
        CMoxLogOut log(path.c_str());
        e.LogOut3dInfo(log);
    }
    std::istringstream in(qortest::read_bytes(path));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    const std::vector<std::string> head = {"情報ｻｲｽﾞ(256)", "種類(10)", "ｲﾝﾃﾞｯｸｽ(3)", ">>> ｿﾘｯﾄﾞ情報数     (1)",
                                           "=== ｿﾘｯﾄﾞ情報[0] ===", "情報ｻｲｽﾞ(64)", "種類(0)", "ｿﾘｯﾄﾞID(5)",
                                           ">>> 面情報数     (1)", "=== 面情報[0] ==="};
    ASSERT_GE(lines.size(), head.size());
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(Sjis(lines[i]), Sjis(head[i])) << i;
    EXPECT_EQ(Sjis(lines[15]), Sjis("面係数(0.000000, 0.000000, 1.000000, 0.000000)"));
    EXPECT_EQ(Sjis(lines.back()), Sjis(">>> ｲﾝﾃﾞｯｸｽ情報数     (0)"));
}

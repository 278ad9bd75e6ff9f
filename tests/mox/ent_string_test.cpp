// The text entity: frame, alignment point, readable transforms, scaling,
// selection, the link block in streams, and texts in the container.
#include "mox/CMoxEntManager.h"
#include "mox/CMoxEntString.h"
#include "tests/mox/ent_file_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

CMoxEntString text(const std::string& s, int code = 0, ZxVector2d dir = {1, 0}, ZxPoint2d base = {0, 0})
{
    return CMoxEntString(1, code, 10, 5, 1, base, dir, 4, s, 0, 0, 0, "T", 0, 0);
}

void expect_point(const ZxPoint2d& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

}  // namespace

TEST(EntString, FrameAndAlignmentPoint)
{
    CMoxEntString t = text("AB\r\nCDE");
    ZxPoint2d f[5];
    ASSERT_EQ(t.GetTextFrame(f), 1);
    expect_point(f[0], 0, 0);
    expect_point(f[1], 0, 24);
    expect_point(f[2], 17, 24);
    expect_point(f[3], 17, 0);
    expect_point(f[4], 0, 0);
    EXPECT_EQ(t.GetLineType(), 1);
    EXPECT_EQ(t.GetLineWidth(), 1);

    CMoxEntString a = text("ABCDEF", 4);
    expect_point(a.GetAlignPoint(), 15, 5);
    a.SetAlignPoint({15, 5});
    expect_point({a.m_Atr.zah[0], a.m_Atr.zah[1]}, 0, 0);
    EXPECT_EQ(+text("X", 9).m_Atr.pos, 0);

    CMoxEntString empty = text("");
    EXPECT_EQ(empty.GetTextFrame(f), 0);
    ZxPoint2d mn{1, 1}, mx{1, 1};
    empty.GetExtents(mn, mx, 0, false);
    expect_point(mx, 0, 0);
    EXPECT_EQ(empty.HitTest(0, {0, 0}, 1), -1);
}

TEST(EntString, TransformsKeepTextsReadable)
{
    EXPECT_TRUE(MoxIsReadableDirection({0, 1}));
    EXPECT_FALSE(MoxIsReadableDirection({0, -1}));
    EXPECT_FALSE(MoxIsReadableDirection({-1, 0}));

    // One line of 4 bytes: W = 4 * 5 + 3 * 1 = 23, H = 10.
    CMoxEntString t = text("ABCD");
    int kind = 0;
    MoxEntInfo g;
    t.GetTransformed(20, 0, 0, 0, 0, 0, 0, kind, g);  // mirror in x = 0
    expect_point({g.d[0], g.d[1]}, -23, 0);
    expect_point({g.d[2], g.d[3]}, 1, 0);
    t.GetTransformed(21, 0, 0, 0, 0, 0, 0, kind, g);  // mirror in y = 0
    expect_point({g.d[0], g.d[1]}, 0, -10);
    expect_point({g.d[2], g.d[3]}, 1, 0);
    t.GetTransformed(0, 1, 0, 0, 0, 0, 180, kind, g);
    expect_point({g.d[2], g.d[3]}, 1, 0);
    expect_point({g.d[0], g.d[1]}, -23, -10);
    t.GetTransformed(0, 0, 0, 0, 0, 0, 180, kind, g);
    expect_point({g.d[2], g.d[3]}, -1, 0);
    expect_point({g.d[0], g.d[1]}, 0, 0);

    CMoxEntString s = text("ABCD", 4);
    s.Transform(11, 0, 0, 0, 0, 0, 2);  // scale with size about the origin
    EXPECT_DOUBLE_EQ(s.GetHeight(), 20);
    EXPECT_DOUBLE_EQ(+s.m_Atr.width, 10);
    expect_point(s.GetAlignPoint(), 20, 10);  // the alignment point (10, 5) scaled

    CMoxEntString w = text("AB", 4);
    w.m_Atr.width = 0.005;
    w.Scale(1, {0, 0}, 3);
    EXPECT_EQ(+w.m_Atr.width, 0);
    EXPECT_DOUBLE_EQ(+w.m_Atr.interval, 3);
    EXPECT_DOUBLE_EQ(w.GetHeight(), 30);
}

TEST(EntString, SelectionAndEquality)
{
    CMoxEntString t = text("ABCD", 0, {1, 0}, {10, 10});
    EXPECT_EQ(t.HitTest(0, {20, 15}, 0.1), 0);
    EXPECT_EQ(t.HitTest(0, {33, 15}, 0.1), 0);  // on the frame's edge
    EXPECT_EQ(t.HitTest(0, {40, 15}, 0.1), -1);
    const double rect[4] = {0, 0, 12, 12};
    EXPECT_TRUE(t.InRect(rect, 0));
    const double apart[4] = {0, 0, 5, 5};
    EXPECT_FALSE(t.InRect(apart, 0));
    std::vector<std::unique_ptr<CMoxEntity>> out;
    t.ClipToRect(1, rect, out);  // not wholly inside
    EXPECT_TRUE(out.empty());
    t.ClipToRect(0, rect, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0]->IsEqual(t, nullptr));

    CMoxEntString h = t;
    h.SetHeight(10.0001);
    EXPECT_TRUE(h.IsEqual(t, nullptr));  // within 0.0001
    h.SetHeight(10.001);
    EXPECT_FALSE(h.IsEqual(t, nullptr));
    CMoxEntString other = text("ABCE", 0, {1, 0}, {10, 10});
    EXPECT_FALSE(other.IsEqual(t, nullptr));
}

TEST(EntString, StreamsWithTheLinkBlock)
{
    qortest::TempDir dir;
    MoxEntStringPdm pdm{};
    pdm.pdmatr[1] = '3';
    pdm.pdmrec = 42;
    const std::int16_t link[4] = {};
    const std::int8_t flags[4] = {1, 0, 0, 0};
    enttest::PnwFile f;
    f.entities.push_back(std::make_unique<CMoxEntString>(1, 2, 10, 5, 1, ZxPoint2d{1, 2}, ZxVector2d{0, 1}, 4,
                                                         "梁\r\nB", 0, 0, 0, "", link, flags, pdm, 0, -1, 1));
    CMoxEntString& linked = dynamic_cast<CMoxEntString&>(*f.entities.back());
    const int payloadOnly = 1;
    EXPECT_EQ(linked.GetDataSize(&payloadOnly), 64 + 5 + 16);
    f.line({0, 0}, {1, 1});
    f.write(dir.file("t.pnw"));
    CMoxEntManager m;
    ASSERT_EQ(m.Read(dir.file("t.pnw")), 0);
    ASSERT_EQ(m.GetCount(), 2);
    const auto& back = dynamic_cast<const CMoxEntString&>(*m.GetEntity(0));
    EXPECT_EQ(back.GetString(), "梁\r\nB");
    EXPECT_EQ(+back.m_Pdm.pdmrec, 42);
    EXPECT_EQ(back.m_Ent.exatr, 1);
    EXPECT_TRUE(back.IsEqual(linked, nullptr));
    EXPECT_EQ(m.GetEntityKind(1), kMoxEntLine);

    // SetString drops the link: 16 bytes less.
    linked.SetString("梁\r\nB");
    EXPECT_EQ(linked.GetDataSize(&payloadOnly), 64 + 5);

    // A damaged length reads nothing more of the stream.
    enttest::PnwFile bad;
    bad.entities.push_back(std::make_unique<CMoxEntString>(text("AB")));
    bad.write(dir.file("bad.pnw"));
    {
        std::FILE* fp = std::fopen(dir.file("bad.pnw").c_str(), "r+b");
        ASSERT_NE(fp, nullptr);
        const std::int32_t len = 0x7fffffff;
        std::fseek(fp, 256 + 64, SEEK_SET);
        std::fwrite(&len, sizeof len, 1, fp);
        std::fclose(fp);
    }
    EXPECT_EQ(m.Read(dir.file("bad.pnw")), 0);
    EXPECT_EQ(m.GetCount(), 0);
}

TEST(EntString, TextsInTheContainer)
{
    CMoxEntManager m;
    const int i = m.AddString(2, 4, 10, 5, 1, {3, 4}, {1, 0}, 2, "ABC", 0, 7, 8, "L", 0, 3, 1);
    int kind = 0, s1 = 0, s2 = 0;
    MoxEntInfo info;
    std::string s;
    m.GetEntityInfo(i, kind, s1, s2, info, s);
    EXPECT_EQ(kind, 5);
    EXPECT_EQ(s, "ABC");
    EXPECT_EQ(s1, 7);
    info.d[7] = 3.7;
    const std::int16_t none[4] = {};
    const int j = m.AddByKind(5, 2, none, 0, 7, 8, info, "L", s, 0, 1);
    const auto& t = dynamic_cast<const CMoxEntString&>(*m.GetEntity(j));
    EXPECT_EQ(+t.m_Atr.pos, 4);
    EXPECT_EQ(+t.m_Atr.interval, 0);
    EXPECT_DOUBLE_EQ(t.GetHeight(), 10);
    EXPECT_DOUBLE_EQ(+t.m_Atr.spacelines, 2);

    // A copy keeps the height even when a line type is given, and its alignment.
    CMoxEntManager c;
    EXPECT_GE(c.CopyEntityFrom(m, i, false, -1, 3, nullptr), 0);
    const auto& copy = dynamic_cast<const CMoxEntString&>(*c.GetEntity(0));
    EXPECT_TRUE(copy.IsEqual(*m.GetEntity(i), nullptr));
    EXPECT_EQ(copy.m_Ent.exatr, 1);
    EXPECT_EQ(copy.m_Ent.iro, 3);

    // Copies by line type take texts (line type 1).
    const int flags[9] = {0, 1};
    CMoxEntManager d;
    m.AddLine(1, none, {0, 0}, {1, 0}, 0, 0, 0, "", 0, 0);
    EXPECT_EQ(d.CopyByLineType(m, flags, false, -1, -1, nullptr), 2);
}

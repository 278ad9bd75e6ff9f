// The entity container: header rules, adding, deleting and compacting,
// links, extents, whole-container moves and transforms, the Add operations,
// copies between containers and containers as values.
#include "mox/CMoxEntCircle.h"
#include "mox/CMoxEntLine.h"
#include "mox/CMoxEntManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

const std::int16_t kSolid[4] = {0, 1, 0, 0};
const std::int16_t kDashed[4] = {1, 1, 0, 0};

int add_line(CMoxEntManager& m, ZxPoint2d a, ZxPoint2d b, const std::int16_t* info = kSolid)
{
    return m.AddLine(1, info, a, b, 0, 0, 0, "", 0, 0);
}

void expect_rect(const double r[4], double a, double b, double c, double d)
{
    EXPECT_NEAR(r[0], a, 1e-9);
    EXPECT_NEAR(r[1], b, 1e-9);
    EXPECT_NEAR(r[2], c, 1e-9);
    EXPECT_NEAR(r[3], d, 1e-9);
}

const CMoxEntLine& line_at(const CMoxEntManager& m, int i)
{
    return dynamic_cast<const CMoxEntLine&>(*m.GetEntity(i));
}

}  // namespace

TEST(EntManager, ClearedHeader)
{
    CMoxEntManager m;
    add_line(m, {0, 0}, {1, 1});
    m.SetScale(50);
    m.Clear();
    EXPECT_EQ(m.GetCount(), 0);
    const MoxEntHeader h = m.GetHeader();
    EXPECT_EQ(+h.extents[0], 999999999999.9);
    EXPECT_EQ(+h.extents[3], -999999999999.9);
    EXPECT_EQ(+h.scale, 1);
    EXPECT_EQ(+h.paperCode, -1);
    double r[4] = {1, 1, 1, 1};
    EXPECT_EQ(m.GetExtents(r), 0);
    expect_rect(r, 0, 0, 0, 0);

    m.SetScale(0);
    EXPECT_EQ(+m.GetHeader().scale, 1);
    m.SetName(std::string(120, 'a'));
    EXPECT_EQ(std::string(m.GetHeader().drawingName), std::string(95, 'a'));
}

TEST(EntManager, HeaderRectangleCodes)
{
    CMoxEntManager m;
    const double box[4] = {0, 0, 10, 10};
    m.UpdateHeaderRect(10, box);
    const double frame[4] = {-5, -5, 5, 5};
    m.UpdateHeaderRect(3, frame);
    MoxEntHeader h = m.GetHeader();
    EXPECT_EQ(+h.paperFrame[2], 5);
    EXPECT_EQ(+h.paperCenter[0], 0);
    EXPECT_EQ(+h.extents[2], 10);
    const double inside[4] = {1, 1, 2, 2};
    m.UpdateHeaderRect(0, inside);
    double r[4];
    m.GetFrameOrExtents(0, r);
    expect_rect(r, 0, 0, 10, 10);
    const double grow[4] = {-1, 2, 3, 12};
    m.UpdateHeaderRect(0, grow);
    m.GetFrameOrExtents(0, r);
    expect_rect(r, -1, 0, 10, 12);
    m.GetFrameOrExtents(2, r);
    expect_rect(r, -5, -5, 10, 12);
}

TEST(EntManager, DeleteMarksAndCompactRemoves)
{
    CMoxEntManager m;
    const std::int16_t link[4] = {7, 0, 0, 0};
    add_line(m, {0, 0}, {10, 0});
    add_line(m, {0, 5}, {2, 6});
    m.SetEntityLink(0, link, 3);
    EXPECT_EQ(m.FindByLink(link, 3), 0);
    EXPECT_TRUE(m.DeleteEntity(0));
    EXPECT_EQ(m.GetCount(), 2);
    EXPECT_EQ(m.CountValid(), 1);
    double r[4];
    EXPECT_EQ(m.GetExtents(r), 1);
    expect_rect(r, 0, 5, 2, 6);
    EXPECT_EQ(m.FindByLink(link, 3), -1);
    std::int16_t got[4];
    int no = 0;
    EXPECT_FALSE(m.GetEntityLink(0, got, no));
    EXPECT_EQ(got[0], 7);

    const int items = static_cast<int>(m.GetUndo().GetWorkStep().items.size());
    EXPECT_FALSE(m.DeleteEntity(2));
    EXPECT_EQ(static_cast<int>(m.GetUndo().GetWorkStep().items.size()), items);
    EXPECT_EQ(m.Compact(), 1);
    EXPECT_DOUBLE_EQ(line_at(m, 0).m_sxy.y, 5);
    EXPECT_THROW(m.GetEntity(1), std::invalid_argument);
    EXPECT_EQ(m.GetEntityKind(1), -1);
}

TEST(EntManager, FindAllByLinkComparesFirstTwoValues)
{
    CMoxEntManager m;
    const std::int16_t a[4] = {1, 2, 3, 4};
    const std::int16_t b[4] = {1, 2, 9, 9};
    add_line(m, {0, 0}, {1, 0});
    add_line(m, {0, 0}, {2, 0});
    m.SetEntityLink(0, a, 5);
    m.SetEntityLink(1, b, 5);
    std::vector<int> found;
    EXPECT_EQ(m.FindAllByLink(a, 5, found), 2);
    EXPECT_EQ(m.FindByLink(b, 5), 1);
}

TEST(EntManager, AddGrowsExtentsAndWholeMoves)
{
    CMoxEntManager m;
    add_line(m, {0, 0}, {10, 0});
    m.AddCircle(1, kSolid, {20, 0}, 5, 0, 0, 0, "", 0, 2);
    EXPECT_EQ(m.GetEntity(1)->m_Ent.iro, 2);
    MoxEntHeader h = m.GetHeader();
    EXPECT_EQ(+h.extents[0], 0);
    EXPECT_EQ(+h.extents[2], 25);
    EXPECT_EQ(+h.extents[1], -5);

    m.RotateAll(false, 0.00005, 0.0001);
    EXPECT_EQ(line_at(m, 0).m_exy.x, 10);
    m.RotateAll(false, 90, 0.0001);
    EXPECT_EQ(line_at(m, 0).m_exy.x, 0);
    EXPECT_EQ(line_at(m, 0).m_exy.y, 10);
    EXPECT_EQ(m.MoveAllBy(false, {0.00005, 0}, 0.0001), 0);
    m.MoveAll({0, 0}, {1, 2});
    EXPECT_EQ(line_at(m, 0).m_sxy.x, 1);
    h = m.GetHeader();
    EXPECT_EQ(+h.extents[3], 27);  // recomputed by the move

    m.DeleteEntity(0);
    m.DeleteEntity(1);
    m.ScaleAll(0, {0, 0}, 2);
    h = m.GetHeader();
    EXPECT_EQ(+h.extents[0], 0);
    EXPECT_EQ(+h.extents[3], 0);
}

TEST(EntManager, AddArcAnglesAndByKind)
{
    CMoxEntManager m;
    const int i = m.AddArcAngles(1, kSolid, {0, 0}, 0, 90, 10, 0, 0, 0, "", 0, 0);
    const auto& arc = dynamic_cast<const CMoxEntArc&>(*m.GetEntity(i));
    EXPECT_EQ(arc.m_sxy.x, 10);
    EXPECT_EQ(arc.m_sxy.y, 0);
    EXPECT_EQ(arc.m_exy.x, 0);
    EXPECT_EQ(arc.m_exy.y, 10);

    const auto& low = dynamic_cast<const CMoxEntArc&>(*m.GetEntity(
        m.AddArcAngles(1, kSolid, {1, 1}, 270, 360, 2, 0, 0, 0, "", 0, 0)));
    EXPECT_EQ(low.m_sxy.x, 1);
    EXPECT_EQ(low.m_sxy.y, -1);
    EXPECT_EQ(low.m_exy.x, 3);
    EXPECT_EQ(low.m_exy.y, 1);
    m.DeleteEntity(1);
    m.Compact();

    EXPECT_EQ(m.AddByKind(7, 1, kSolid, 0, 0, 0, MoxEntInfo{}, "", "", 0, 0), -1);
    EXPECT_EQ(m.GetCount(), 1);
    int kind = 0, s1 = 0, s2 = 0;
    MoxEntInfo info;
    std::string text = "x";
    EXPECT_TRUE(m.GetEntityInfo(0, kind, s1, s2, info, text));
    EXPECT_EQ(kind, 3);
    EXPECT_TRUE(text.empty());
    const int j = m.AddByKind(kind, 1, kSolid, 0, 0, 0, info, "", "", 0, 0);
    EXPECT_TRUE(m.GetEntity(j)->IsEqual(arc, nullptr));
    EXPECT_THROW(m.GetEntityInfo(9, kind, s1, s2, info, text), std::invalid_argument);
}

TEST(EntManager, CopiesBetweenContainers)
{
    CMoxEntManager src;
    for (int k = 0; k < 4; ++k) add_line(src, {0, double(k)}, {1, double(k)}, k == 2 ? kDashed : kSolid);
    const std::int16_t link[4] = {4, 4, 4, 4};
    src.SetEntityLink(1, link, 8);
    src.GetEntity(1)->m_Ent.iro = 6;
    src.GetEntity(1)->m_Ent.sysatr2 = 77;

    CMoxEntManager dst;
    int first = 0, count = 0;
    EXPECT_TRUE(dst.CopyRangeFrom(first, count, src, false, -1, -1, nullptr, 0, 3));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(dst.GetEntity(1)->IsEqual(*src.GetEntity(1), nullptr));
    EXPECT_EQ(dst.GetEntity(1)->m_Ent.sysatr2, 77);
    EXPECT_EQ(dst.GetEntity(1)->m_LinkNo, 8);
    dst.DeleteAllEntities();
    EXPECT_TRUE(dst.CopyFrom(src, true, 5, 3, nullptr));
    EXPECT_EQ(dst.GetCount(), 4);
    EXPECT_EQ(dst.GetEntity(1)->m_LinkNo, -1);
    EXPECT_EQ(dst.GetEntity(1)->GetPen(), 5);
    EXPECT_EQ(dst.GetEntity(1)->GetLineType(), 3);
    EXPECT_EQ(dst.GetEntity(1)->m_Ent.iro, 6);
    EXPECT_EQ(src.CopyFrom(src, false, -1, -1, nullptr), false);
    EXPECT_EQ(src.GetCount(), 4);

    // A deleted entity is copied by index, skipped by the range and list copies.
    src.DeleteEntity(3);
    CMoxEntManager d2;
    EXPECT_GE(d2.CopyEntityFrom(src, 3, false, -1, -1, nullptr), 0);
    EXPECT_EQ(d2.GetEntity(0)->GetDeleteFlag(), -1);
    EXPECT_FALSE(d2.CopyIndicesFrom(first, count, src, {3}, false, -1, -1, nullptr));
    EXPECT_THROW(d2.CopyIndicesFrom(first, count, src, {9}, false, -1, -1, nullptr), std::invalid_argument);

    const int flags[9] = {0, 1};
    CMoxEntManager d3;
    const std::string layer = "dash";
    EXPECT_EQ(d3.CopyByLineType(src, flags, false, -1, -1, &layer), 1);
    EXPECT_EQ(d3.GetEntity(0)->m_Layer, "dash");
    EXPECT_TRUE(d3.GetEntity(0)->m_ExtentsValid);
}

TEST(EntManager, ContainersAreValues)
{
    CMoxEntManager src;
    for (int k = 0; k < 5; ++k) add_line(src, {0, double(k)}, {1, double(k)});
    src.DeleteEntity(2);
    src.m_MemFileSize = 7;
    src.m_ColorOffset = 3;
    CMoxEntManager copy(src);
    EXPECT_EQ(copy.GetCount(), 4);
    EXPECT_DOUBLE_EQ(line_at(copy, 2).m_sxy.y, 3);
    EXPECT_EQ(copy.m_MemFileSize, 2097152);
    EXPECT_EQ(copy.m_ColorOffset, 3);
    EXPECT_EQ(copy.GetUndo().GetWorkStep().items.size(), src.GetUndo().GetWorkStep().items.size());

    CMoxEntManager empty;
    empty.SetName("page");
    CMoxEntManager e2;
    add_line(e2, {0, 0}, {1, 1});
    e2 = empty;
    EXPECT_EQ(e2.GetCount(), 0);
    EXPECT_EQ(std::memcmp(&e2.GetHeader(), &empty.GetHeader(), sizeof(MoxEntHeader)), 0);

    CMoxEntManager& self = copy;
    copy = self;
    EXPECT_EQ(copy.GetCount(), 4);
}

// Reading container drawing files: header, entity blocks, layer records,
// deleted entities, cut streams and the failures.
#include "tests/mox/ent_file_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>

using enttest::PnwFile;

TEST(EntFile, ReadsHeaderEntitiesAndFullLayerNames)
{
    qortest::TempDir dir;
    PnwFile f;
    f.header.scale = 20;
    f.header.penRule = 77;
    std::strcpy(f.header.drawingName, "joint");
    f.line({0, 0}, {10, 0}, "L1").m_Ent.iro = 4;
    f.circle({5, 5}, 2, "L2");
    f.arc({0, 0}, {1, 0}, {0, 1}, "XX");
    f.layers = {{"first layer", "L1"}, {"second", "L2"}, {"later wins", "L2"}};
    f.write(dir.file("a.pnw"));

    CMoxEntManager m;
    ASSERT_EQ(m.Read(dir.file("a.pnw")), 0);
    ASSERT_EQ(m.GetCount(), 3);
    EXPECT_EQ(+m.GetHeader().scale, 20);
    EXPECT_EQ(+m.GetHeader().penRule, 77);
    EXPECT_STREQ(m.GetHeader().drawingName, "joint");
    EXPECT_EQ(m.GetEntity(0)->m_Layer, "first layer");
    EXPECT_EQ(m.GetEntity(1)->m_Layer, "later wins");
    EXPECT_EQ(m.GetEntity(2)->m_Layer, "");  // short name without a record
    EXPECT_EQ(m.GetEntity(0)->m_Ent.iro, 4);
    const auto& l = dynamic_cast<const CMoxEntLine&>(*m.GetEntity(0));
    EXPECT_EQ(l.m_exy.x, 10);
    const auto& a = dynamic_cast<const CMoxEntArc&>(*m.GetEntity(2));
    EXPECT_EQ(a.m_exy.y, 1);
    EXPECT_EQ(m.GetEntity(1)->m_Ent.byte, 24);
}

TEST(EntFile, OlderVersionsKeepShortNamesAndDeletedEntitiesAreDropped)
{
    qortest::TempDir dir;
    PnwFile f;
    f.header.fileVersion = 199;
    f.line({0, 0}, {1, 0}, "S1");
    f.line({0, 1}, {1, 1}, "S2").m_Ent.datano = -1;
    f.line({0, 2}, {1, 2}, "S3");
    f.layers = {{"ignored", "S1"}};  // not read below version 200
    f.write(dir.file("b.pnw"));
    CMoxEntManager m;
    ASSERT_EQ(m.Read(dir.file("b.pnw")), 0);
    ASSERT_EQ(m.GetCount(), 2);
    EXPECT_EQ(m.GetEntity(0)->m_Layer, "S1");
    EXPECT_EQ(dynamic_cast<const CMoxEntLine&>(*m.GetEntity(1)).m_sxy.y, 2);
}

TEST(EntFile, CutStreamsKeepTheEntitiesBeforeTheCut)
{
    qortest::TempDir dir;
    PnwFile f;
    for (int k = 0; k < 3; ++k) f.line({0, double(k)}, {1, double(k)});
    const long block = 64 + 32;
    struct Case {
        long cut;
        int result;
        int count;
    } cases[] = {
        {256 + 2 * block, 0, 2},       // at a record boundary
        {256 + 2 * block + 70, 0, 2},  // inside a payload
        {256, 0, 0},
        {200, 3, 0},  // the header itself is short
    };
    for (const Case& c : cases) {
        f.write(dir.file("c.pnw"), c.cut);
        CMoxEntManager m;
        EXPECT_EQ(m.Read(dir.file("c.pnw")), c.result) << c.cut;
        EXPECT_EQ(m.GetCount(), c.count) << c.cut;
    }
}

TEST(EntFile, FailuresLeaveNoEntities)
{
    qortest::TempDir dir;
    CMoxEntManager m;
    m.AddLine(1, enttest::kSolid, {0, 0}, {1, 1}, 0, 0, 0, "", 0, 0);
    EXPECT_EQ(m.Read(dir.file("missing.pnw")), 1);
    EXPECT_EQ(m.Read(""), 1);

    PnwFile f;
    f.line({0, 0}, {1, 0});
    f.line({0, 0}, {2, 0}).m_Ent.syu = 9;
    f.write(dir.file("k.pnw"));
    EXPECT_EQ(m.Read(dir.file("k.pnw")), 4);
    EXPECT_EQ(m.GetCount(), 0);

    PnwFile empty;
    empty.write(dir.file("e.pnw"));
    EXPECT_EQ(m.Read(dir.file("e.pnw")), 0);
    EXPECT_EQ(m.GetCount(), 0);
}

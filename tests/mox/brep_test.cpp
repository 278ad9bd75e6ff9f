#include "mox/MoxBrep.h"

#include "tests/geometry/zx_expect.h"
#include "tests/support/ge_builders.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <vector>

using qortest::loop3d_of;

namespace {

using Pts = std::vector<ZxPoint3d>;

constexpr double kMerge = 0.01;

const Pts kSquare = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
const Pts kRight = {{10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}, {10, 0, 0}};

// One model with one body and its shell, built as the element builder does.
struct Fixture {
    CMoxBrepModel model{kMerge};
    CMoxBrepBody* body = new CMoxBrepBody(&model, -1);
    CMoxBrepShell* shell = new CMoxBrepShell(body);

    Fixture()
    {
        body->SetShell(shell);
        body->m_nId = 1;
        model.AddBody(body);
    }

    // A face with the outline, appended to the shell whatever AddLoop says.
    CMoxBrepFace* face(const Pts& outline, bool* kept = nullptr)
    {
        auto* f = new CMoxBrepFace(shell);
        const bool k = f->AddLoop(loop3d_of(outline));
        if (kept != nullptr) *kept = k;
        shell->AddFace(f);
        return f;
    }

    int count(const CMoxBrepVertex* v, const CMoxBrepLoop* l) const
    {
        return static_cast<int>(std::count(v->m_aLoops.begin(), v->m_aLoops.end(), l));
    }
};

}  // namespace

TEST(CMoxBrep, ClosedSquareSharesItsFirstVertex)
{
    Fixture fx;
    bool kept = false;
    CMoxBrepFace* f = fx.face(kSquare, &kept);
    ASSERT_TRUE(kept);
    ASSERT_EQ(f->m_aLoops.size(), 1u);
    const CMoxBrepLoop* loop = f->m_aLoops[0].get();
    EXPECT_EQ(loop->m_pFace, f);
    ASSERT_EQ(loop->GetCount(), 5);
    ASSERT_EQ(fx.body->m_aVertices.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(loop->m_aVertices[static_cast<std::size_t>(i)], fx.body->m_aVertices[static_cast<std::size_t>(i)].get());
        EXPECT_EQ(fx.body->m_aVertices[static_cast<std::size_t>(i)]->m_nIndex, i);
        EXPECT_TRUE(Near3(loop->m_aVertices[static_cast<std::size_t>(i)]->Rec(), kSquare[static_cast<std::size_t>(i)]));
    }
    EXPECT_EQ(loop->m_aVertices[4], loop->m_aVertices[0]);
    EXPECT_EQ(fx.count(loop->m_aVertices[0], loop), 2);
    EXPECT_EQ(fx.count(loop->m_aVertices[1], loop), 1);
}

TEST(CMoxBrep, NeighbouringFacesShareVertices)
{
    Fixture fx;
    const CMoxBrepLoop* a = fx.face(kSquare)->m_aLoops[0].get();
    const CMoxBrepLoop* b = fx.face(kRight)->m_aLoops[0].get();
    ASSERT_EQ(fx.body->m_aVertices.size(), 6u);
    // (10, 0, 0) and (10, 10, 0) are vertices 1 and 2 of the first loop.
    EXPECT_EQ(b->m_aVertices[0], a->m_aVertices[1]);
    EXPECT_EQ(b->m_aVertices[3], a->m_aVertices[2]);
    EXPECT_EQ(b->m_aVertices[1]->m_nIndex, 4);
    const CMoxBrepVertex* shared = a->m_aVertices[1];
    ASSERT_EQ(shared->m_aLoops.size(), 3u);  // a once, b twice (its first and closing point)
    EXPECT_EQ(shared->m_aLoops[0], a);
    EXPECT_EQ(shared->m_aLoops[1], b);
    EXPECT_EQ(fx.shell->m_aFaces.size(), 2u);
}

TEST(CMoxBrep, MergeToleranceDecidesSharing)
{
    struct Case {
        double offset;
        std::size_t vertices;
    } cases[] = {{0.5 * kMerge, 4}, {kMerge, 4}, {2 * kMerge, 5}};
    for (const auto& c : cases) {
        Fixture fx;
        // The closing point moved off the first by the offset in every coordinate.
        Pts pts = kSquare;
        pts.back() = {c.offset, c.offset, c.offset};
        fx.face(pts);
        EXPECT_EQ(fx.body->m_aVertices.size(), c.vertices) << c.offset;
    }

    // A point within the tolerance of two vertices takes the one added first.
    Fixture fx;
    fx.face({{0, 0, 0}, {0.015, 0, 0}, {10, 0, 0}, {0, 0, 0}});
    ASSERT_EQ(fx.body->m_aVertices.size(), 3u);
    CMoxGePoint3d p;
    p.SetXYZ(0.008, 0, 0);
    EXPECT_EQ(fx.body->FindVertex(p), fx.body->m_aVertices[0].get());
    p.SetXYZ(10, 0, 0.02);
    EXPECT_EQ(fx.body->FindVertex(p), nullptr);
}

TEST(CMoxBrep, ShortOutlineIsRefusedButItsFaceStays)
{
    Fixture fx;
    EXPECT_EQ(fx.body->FindVertex(CMoxGePoint3d()), nullptr);
    bool kept = true;
    CMoxBrepFace* f = fx.face({{0, 0, 0}, {10, 0, 0}}, &kept);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(f->m_aLoops.empty());
    ASSERT_EQ(fx.shell->m_aFaces.size(), 1u);
    EXPECT_EQ(fx.shell->m_aFaces[0].get(), f);
    // Its vertices stay in the body and name no loop that no longer exists.
    ASSERT_EQ(fx.body->m_aVertices.size(), 2u);
    for (const auto& v : fx.body->m_aVertices) EXPECT_TRUE(v->m_aLoops.empty());

    // A later face reuses them.
    const CMoxBrepLoop* l = fx.face(kSquare)->m_aLoops[0].get();
    EXPECT_EQ(fx.body->m_aVertices.size(), 4u);
    EXPECT_EQ(l->m_aVertices[0]->m_nIndex, 0);
    EXPECT_EQ(l->m_aVertices[1]->m_nIndex, 1);
}

TEST(CMoxBrep, LoopFillCopiesTheFlagAndNeedsABody)
{
    Fixture fx;
    CMoxGeLoop3d outline = loop3d_of(kSquare);
    outline.m_bLoopFlag = true;
    CMoxBrepFace* f = fx.face({});
    ASSERT_TRUE(f->AddLoop(outline));
    EXPECT_TRUE(f->m_aLoops[0]->m_bLoopFlag);

    // Refilling empties the vertex list first.
    EXPECT_TRUE(f->m_aLoops[0]->SetFromLoop3d(loop3d_of({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}})));
    EXPECT_EQ(f->m_aLoops[0]->GetCount(), 3);
    EXPECT_FALSE(f->m_aLoops[0]->m_bLoopFlag);
    f->m_aLoops[0]->Clear();
    EXPECT_EQ(f->m_aLoops[0]->GetCount(), 0);
    EXPECT_EQ(fx.body->m_aVertices.size(), 4u);

    CMoxBrepLoop orphan(nullptr);
    EXPECT_FALSE(orphan.SetFromLoop3d(outline));
    EXPECT_EQ(orphan.GetCount(), 0);
    CMoxBrepFace loose(nullptr);
    EXPECT_FALSE(loose.AddLoop(outline));
}

TEST(CMoxBrep, ModelCountsItsBodies)
{
    CMoxBrepModel model(0.5);
    EXPECT_DOUBLE_EQ(model.GetTolerance(), 0.5);
    EXPECT_EQ(model.AddBody(nullptr), -1);
    EXPECT_TRUE(model.m_aBodies.empty());
    auto* body = new CMoxBrepBody(&model, -1);
    EXPECT_EQ(body->m_nId, -1);
    EXPECT_EQ(body->m_pShell, nullptr);
    EXPECT_EQ(model.AddBody(body), 1);
    EXPECT_EQ(model.AddBody(new CMoxBrepBody(&model, 2)), 2);
    EXPECT_EQ(model.m_aBodies[0].get(), body);

    // A body's shell can be replaced; the old one goes with its faces.
    auto* first = new CMoxBrepShell(body);
    EXPECT_TRUE(body->SetShell(first));
    EXPECT_EQ(first->AddFace(new CMoxBrepFace(first)), 1);
    EXPECT_TRUE(body->SetShell(first));
    EXPECT_EQ(body->m_pShell.get(), first);
    EXPECT_TRUE(body->SetShell(new CMoxBrepShell(body)));
    EXPECT_EQ(body->m_pShell->GetBody(), body);
}

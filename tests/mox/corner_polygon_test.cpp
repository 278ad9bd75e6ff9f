#include "mox/MoxGeCornerPolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Pt {
    double x, y;
};

CMoxGeCornerPolygon make(const std::vector<Pt>& pts, int at, int kind, double size)
{
    CMoxGeCornerPolygon poly;
    for (int i = 0; i < static_cast<int>(pts.size()); ++i)
        poly.AddVertex(pts[i].x, pts[i].y, 0.0001, i == at ? kind : 0, i == at ? size : 0.0);
    return poly;
}

void expect_pt(const CMoxGePoint2d& p, double x, double y, const char* what)
{
    EXPECT_NEAR(p.x, x, 1e-9) << what;
    EXPECT_NEAR(p.y, y, 1e-9) << what;
}

const std::vector<Pt> kSquareCcw{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<Pt> kSquareCw{{0, 10}, {10, 10}, {10, 0}, {0, 0}};

} // namespace

TEST(CornerPolygon, CornerPointsPerKind)
{
    const double q = std::sqrt(47.0); // offset of the radius-12 centre over a 10-long set-back
    struct Case {
        const char* name;
        std::vector<Pt> pts;
        int at, kind;
        double size;
        int wantKind;
        bool reversed;
        Pt first, second, centre;
    };
    const Case cases[] = {
        {"fillet ccw", kSquareCcw, 1, 2, 2.0, 2, false, {8, 0}, {10, 2}, {8, 2}},
        {"notch ccw", kSquareCcw, 1, 1, 2.0, 1, true, {10, 2}, {8, 0}, {10, 0}},
        {"chamfer ccw", kSquareCcw, 1, 3, 2.0, 3, false, {8, 0}, {10, 2}, {0, 0}},
        {"tangent fillet ccw", kSquareCcw, 1, 4, 2.0, 2, false, {8, 0}, {10, 2}, {8, 2}},
        {"fillet cw", kSquareCw, 2, 2, 2.0, 2, true, {8, 0}, {10, 2}, {8, 2}},
        {"notch cw", kSquareCw, 2, 1, 2.0, 1, false, {10, 2}, {8, 0}, {10, 0}},
        {"fillet cw at first vertex", kSquareCw, 0, 2, 2.0, 2, true, {2, 10}, {0, 8}, {2, 8}},
        // The set-back stops at the shorter edge (10); the radius stays 12.
        {"size beyond edge", {{0, 0}, {20, 0}, {20, 10}, {0, 10}}, 1, 2, 12.0, 2, false,
         {10, 0}, {20, 10}, {15 - q, 5 + q}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMoxGeCornerPolygon poly = make(c.pts, c.at, c.kind, c.size);
        ASSERT_TRUE(poly.Close(1, 0.0001, 1e-6));
        ASSERT_EQ(poly.GetCount(), 5);
        CMoxGeCornerVertex v;
        ASSERT_TRUE(poly.GetVertex(c.at, v));
        EXPECT_EQ(v.kind, c.wantKind);
        EXPECT_EQ(v.reversed, c.reversed);
        expect_pt(v.corner1, c.first.x, c.first.y, "first");
        expect_pt(v.corner2, c.second.x, c.second.y, "second");
        if (v.kind != 3) {
            expect_pt(v.centre, c.centre.x, c.centre.y, "centre");
            EXPECT_NEAR(std::hypot(v.corner1.x - v.centre.x, v.corner1.y - v.centre.y), c.size, 1e-9);
            EXPECT_NEAR(std::hypot(v.corner2.x - v.centre.x, v.corner2.y - v.centre.y), c.size, 1e-9);
            // The arc runs counter-clockwise from the first to the second point.
            const double cross = (v.corner1.x - v.centre.x) * (v.corner2.y - v.centre.y) -
                                 (v.corner1.y - v.centre.y) * (v.corner2.x - v.centre.x);
            EXPECT_GT(cross, 0.0);
        }
        // The closing record repeats record 0 with its corner.
        CMoxGeCornerVertex first, last;
        poly.GetVertex(0, first);
        poly.GetVertex(4, last);
        EXPECT_EQ(last.kind, first.kind);
        EXPECT_EQ(last.reversed, first.reversed);
        expect_pt(last.pt, first.pt.x, first.pt.y, "closing");
        expect_pt(last.corner1, first.corner1.x, first.corner1.y, "closing first");
        expect_pt(last.corner2, first.corner2.x, first.corner2.y, "closing second");
    }
}

TEST(CornerPolygon, TangentFilletAtAnObtuseCornerTouchesBothEdges)
{
    // Corner at (10, 0) between the x axis and the edge to (20, 10) (135 degrees inside).
    CMoxGeCornerPolygon poly = make({{0, 0}, {10, 0}, {20, 10}, {0, 10}}, 1, 4, 3.0);
    ASSERT_TRUE(poly.Close(1, 0.0001, 1e-6));
    CMoxGeCornerVertex v;
    poly.GetVertex(1, v);
    EXPECT_EQ(v.kind, 2);
    const double k = 3.0 * std::tan(M_PI / 8);
    expect_pt(v.corner1, 10 - k, 0, "on the incoming edge");
    expect_pt(v.corner2, 10 + k / std::sqrt(2.0), k / std::sqrt(2.0), "on the outgoing edge");
    expect_pt(v.centre, 10 - k, 3, "centre");
}

TEST(CornerPolygon, CornersThatCannotBeBuiltBecomePlain)
{
    struct Case {
        const char* name;
        std::vector<Pt> pts;
        int at, kind;
        double size;
    };
    const Case cases[] = {
        {"tangent fillet between parallel edges", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, 1, 4, 2.0},
        {"fillet on a spike", {{0, 0}, {10, 0}, {10, 10}, {10, 5}, {0, 5}}, 2, 2, 2.0},
        {"notch on a spike", {{0, 0}, {10, 0}, {10, 10}, {10, 5}, {0, 5}}, 2, 1, 2.0},
        {"negative fillet radius", kSquareCcw, 1, 2, -2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMoxGeCornerPolygon poly = make(c.pts, c.at, c.kind, c.size);
        ASSERT_TRUE(poly.Close(1, 0.0001, 1e-6));
        CMoxGeCornerVertex v;
        poly.GetVertex(c.at, v);
        EXPECT_EQ(v.kind, 0);
        EXPECT_FALSE(v.reversed);
        for (const CMoxGePoint2d* p : {&v.corner1, &v.corner2, &v.centre}) {
            EXPECT_TRUE(std::isfinite(p->x) && std::isfinite(p->y));
        }
    }
}

TEST(CornerPolygon, AddVertexAndClose)
{
    CMoxGeCornerPolygon poly;
    EXPECT_TRUE(poly.AddVertex(0, 0, 0.0001, 2, 0.00005));
    EXPECT_TRUE(poly.AddVertex(10, 0, 0.0001, 3, -0.00005));
    EXPECT_TRUE(poly.AddVertex(10, 10, 0.0001, 2, 0.0002));
    CMoxGeCornerVertex v;
    poly.GetVertex(0, v);
    EXPECT_EQ(v.kind, 0);
    EXPECT_DOUBLE_EQ(v.size, 0.00005);
    poly.GetVertex(1, v);
    EXPECT_EQ(v.kind, 0);
    poly.GetVertex(2, v);
    EXPECT_EQ(v.kind, 2);

    // Coincident within tol in both coordinates: refused.
    EXPECT_FALSE(poly.AddVertex(0.00005, -0.0001, 0.0001, 0, 0));
    EXPECT_TRUE(poly.AddVertex(0.00005, 0.0002, 0.0001, 0, 0));
    EXPECT_EQ(poly.GetCount(), 4);
    EXPECT_FALSE(poly.IsClosed());
    ASSERT_TRUE(poly.Close(1, 0.0001, 1e-6));
    EXPECT_EQ(poly.GetCount(), 5);
    EXPECT_EQ(poly.GetDirection(), 1);

    // A last point within 0.0001 of the first (added under a finer tol) is
    // taken as the closing record.
    CMoxGeCornerPolygon open;
    for (Pt p : std::vector<Pt>{{0, 0}, {10, 0}, {10, 10}, {0.00005, 0}})
        ASSERT_TRUE(open.AddVertex(p.x, p.y, 0.00001, 0, 0));
    ASSERT_TRUE(open.Close(7, 0.0001, 1e-6));
    EXPECT_EQ(open.GetCount(), 4);
    EXPECT_EQ(open.GetDirection(), -1);

    // Fewer than three records: false and nothing changes.
    CMoxGeCornerPolygon two = make({{0, 0}, {10, 0}}, -1, 0, 0);
    EXPECT_FALSE(two.Close(1, 0.0001, 1e-6));
    EXPECT_FALSE(two.IsClosed());
    EXPECT_EQ(two.GetCount(), 2);
    EXPECT_FALSE(two.ComputeCorners(0.0001, 1e-6));
}

TEST(CornerPolygon, IndexNavigationAndLookups)
{
    CMoxGeCornerPolygon poly = make(kSquareCcw, -1, 0, 0);
    EXPECT_EQ(poly.GetPrevIndex(0), -1);
    EXPECT_EQ(poly.GetNextIndex(3), -1);
    ASSERT_TRUE(poly.Close(1, 0.0001, 1e-6));
    EXPECT_EQ(poly.GetPrevIndex(0), 3);
    EXPECT_EQ(poly.GetPrevIndex(2), 1);
    EXPECT_EQ(poly.GetNextIndex(3), 4);
    EXPECT_EQ(poly.GetNextIndex(4), 0);

    double x = 7, y = 7;
    EXPECT_FALSE(poly.GetVertexXY(5, x, y));
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_FALSE(poly.GetVertexXY(-1, x, y));
    EXPECT_TRUE(poly.GetVertexXY(2, x, y));
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(y, 10.0);
    CMoxGePoint2d p;
    EXPECT_FALSE(poly.GetVertexPt(5, p));
    CMoxGeCornerVertex v;
    EXPECT_FALSE(poly.GetVertex(-1, v));

    EXPECT_EQ(poly.IsRightTurn(1), 0);
    CMoxGeCornerPolygon cw = make(kSquareCw, -1, 0, 0);
    cw.Close(1, 0.0001, 1e-6);
    EXPECT_EQ(cw.IsRightTurn(0), 1);
    CMoxGeCornerPolygon straight = make({{0, 0}, {5, 0}, {10, 0}, {10, 10}}, -1, 0, 0);
    straight.Close(1, 0.0001, 1e-6);
    EXPECT_EQ(straight.IsRightTurn(1), 1);

    EXPECT_EQ(poly.IsSelfIntersecting(0.0001), 0);
    CMoxGeCornerPolygon bow = make({{0, 0}, {10, 10}, {10, 0}, {0, 10}}, -1, 0, 0);
    bow.Close(1, 0.0001, 1e-6);
    EXPECT_EQ(bow.IsSelfIntersecting(0.0001), 1);
}

TEST(CornerPolygon, CircleAndReset)
{
    CMoxGeCornerPolygon vertexPoly = make(kSquareCcw, -1, 0, 0);
    ZxPoint2d c{};
    double r = 0;
    EXPECT_FALSE(vertexPoly.GetCircle(c, r));

    CMoxGeCornerPolygon circle;
    circle.SetCircle(ZxPoint2d{3, 4}, 5);
    EXPECT_TRUE(circle.IsClosed());
    EXPECT_EQ(circle.GetShapeKind(), 1);
    EXPECT_EQ(circle.GetCount(), 0);
    EXPECT_EQ(circle.GetDirection(), 0);
    ASSERT_TRUE(circle.GetCircle(c, r));
    EXPECT_EQ(c.x, 3.0);
    EXPECT_EQ(c.y, 4.0);
    EXPECT_EQ(r, 5.0);
    EXPECT_TRUE(circle.Close(1, 0.0001, 1e-6));
    // A closed circle has no records to compute.
    EXPECT_TRUE(circle.ComputeCorners(0.0001, 1e-6));
    EXPECT_EQ(circle.GetCount(), 0);

    circle.SetInner(true);
    circle.Reset();
    EXPECT_FALSE(circle.IsClosed());
    EXPECT_FALSE(circle.IsInner());
    EXPECT_EQ(circle.GetShapeKind(), 0);
    circle.SetShapeKind(1);
    ASSERT_TRUE(circle.GetCircle(c, r));
    EXPECT_EQ(c.x, 3.0); // the centre survives Reset
    EXPECT_EQ(r, 0.0);
    circle.SetShapeKind(5);
    EXPECT_EQ(circle.GetShapeKind(), 0);
}

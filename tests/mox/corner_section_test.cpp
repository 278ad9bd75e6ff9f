#include "geometry/zx_section.h"
#include "mox/MoxGeCornerPolygon.h"
#include "mox/MoxSectionOutline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct V {
    double x, y;
    int kind;
    double size;
};

// The records of a closed outline: the expected vertices, then the closing
// record repeating the first.
void expect_outline(const CMoxGeCornerPolygon& poly, const std::vector<V>& want)
{
    EXPECT_TRUE(poly.IsClosed());
    EXPECT_EQ(poly.GetShapeKind(), 0);
    ASSERT_EQ(poly.GetCount(), static_cast<int>(want.size()) + 1);
    for (int i = 0; i <= static_cast<int>(want.size()); ++i) {
        const V& w = want[static_cast<size_t>(i) % want.size()];
        CMoxGeCornerVertex v;
        ASSERT_TRUE(poly.GetVertex(i, v));
        EXPECT_NEAR(v.pt.x, w.x, 1e-9) << "vertex " << i;
        EXPECT_NEAR(v.pt.y, w.y, 1e-9) << "vertex " << i;
        EXPECT_EQ(v.kind, w.kind) << "vertex " << i;
        EXPECT_DOUBLE_EQ(v.size, w.size) << "vertex " << i;
    }
}

std::vector<V> moved(std::vector<V> vs, double dx, double dy)
{
    for (V& v : vs) {
        v.x += dx;
        v.y += dy;
    }
    return vs;
}

} // namespace

TEST(CornerSection, FlangeTaperThickness)
{
    double tip = 0, web = 0;
    zx_flange_taper_thickness(75, 6.5, 10, &tip, &web);
    const double k = 34.25 * std::tan(5.0 * M_PI / 180.0);
    EXPECT_NEAR(tip, 10 - k, 1e-12);
    EXPECT_NEAR(web, 10 + k, 1e-12);
    EXPECT_NEAR(tip, 7.0035, 5e-5);
    EXPECT_NEAR(web, 12.9965, 5e-5);
}

TEST(CornerSection, VertexSequences)
{
    double tip = 0, web = 0;
    zx_flange_taper_thickness(75, 6.5, 10, &tip, &web);
    struct Case {
        const char* name;
        CMoxGeCornerPolygon poly;
        std::vector<V> want;
    };
    CMoxGeCornerPolygon rect;
    rect.BuildRoundedRect(30, 20, 5, 0.0001, 0, 0, false);
    CMoxGeCornerPolygon rectSharp;
    rectSharp.BuildRoundedRect(30, 20, 5, 0.0001, 0, 0, true);
    const Case cases[] = {
        {"H", CMoxGeCornerPolygon(CMoxSectionH{}, 200, 100, 5.5, 8, 8, 0.0001, 0, 0, false),
         {{50, 100, 0, 0}, {50, 92, 0, 0}, {2.75, 92, 2, 8}, {2.75, -92, 2, 8}, {50, -92, 0, 0},
          {50, -100, 0, 0}, {-50, -100, 0, 0}, {-50, -92, 0, 0}, {-2.75, -92, 2, 8},
          {-2.75, 92, 2, 8}, {-50, 92, 0, 0}, {-50, 100, 0, 0}}},
        {"H without fillets",
         CMoxGeCornerPolygon(CMoxSectionH{}, 200, 100, 5.5, 8, 8, 0.0001, 0, 0, true),
         {{50, 100, 0, 0}, {50, 92, 0, 0}, {2.75, 92, 0, 0}, {2.75, -92, 0, 0}, {50, -92, 0, 0},
          {50, -100, 0, 0}, {-50, -100, 0, 0}, {-50, -92, 0, 0}, {-2.75, -92, 0, 0},
          {-2.75, 92, 0, 0}, {-50, 92, 0, 0}, {-50, 100, 0, 0}}},
        {"T moved", CMoxGeCornerPolygon(CMoxSectionT{}, 150, 100, 6, 9, 10, 0.0001, 100, 50, false),
         moved({{50, 75, 0, 0}, {50, 66, 0, 0}, {3, 66, 2, 10}, {3, -75, 0, 0}, {-3, -75, 0, 0},
                {-3, 66, 2, 10}, {-50, 66, 0, 0}, {-50, 75, 0, 0}},
               100, 50)},
        {"channel mirrored",
         CMoxGeCornerPolygon(CMoxSectionChannel{}, 150, 75, 6.5, 10, 10, 5, 0.0001, 0, 0, true, false),
         {{-37.5, 75, 0, 0}, {-37.5, 75 - tip, 2, 5}, {31, 75 - web, 2, 10}, {31, web - 75, 2, 10},
          {-37.5, tip - 75, 2, 5}, {-37.5, -75, 0, 0}, {37.5, -75, 0, 0}, {37.5, 75, 0, 0}}},
        // 2(r): a toe radius within tol keeps its size on a plain corner.
        {"channel tiny toe radius",
         CMoxGeCornerPolygon(CMoxSectionChannel{}, 150, 75, 6.5, 10, 10, 0.00005, 0.0001, 0, 0, false,
                             false),
         {{37.5, 75, 0, 0}, {37.5, 75 - tip, 0, 0.00005}, {-31, 75 - web, 2, 10},
          {-31, web - 75, 2, 10}, {37.5, tip - 75, 0, 0.00005}, {37.5, -75, 0, 0},
          {-37.5, -75, 0, 0}, {-37.5, 75, 0, 0}}},
        {"lipped channel moved",
         CMoxGeCornerPolygon(CMoxSectionLippedChannel{}, 100, 50, 20, 2.5, 4, 0.0001, 10, -20, false,
                             false),
         moved({{25, 50, 2, 4}, {25, 30, 0, 0}, {22.5, 30, 0, 0}, {22.5, 47.5, 0, 0},
                {-22.5, 47.5, 0, 0}, {-22.5, -47.5, 0, 0}, {22.5, -47.5, 0, 0}, {22.5, -30, 0, 0},
                {25, -30, 0, 0}, {25, -50, 2, 4}, {-25, -50, 2, 4}, {-25, 50, 2, 4}},
               10, -20)},
        // F(r): a radius within tol gives a plain corner of size 0.
        {"angle",
         CMoxGeCornerPolygon(CMoxSectionAngle{}, 65, 65, 6, 8.5, 0.00005, 0.0001, 0, 0, false, false),
         {{-32.5, 32.5, 0, 0}, {-26.5, 32.5, 0, 0}, {-26.5, -26.5, 2, 8.5}, {32.5, -26.5, 0, 0},
          {32.5, -32.5, 0, 0}, {-32.5, -32.5, 0, 0}}},
        {"angle mirrored",
         CMoxGeCornerPolygon(CMoxSectionAngle{}, 65, 50, 6, 8.5, 4, 0.0001, 0, 0, true, false),
         {{25, 32.5, 0, 0}, {19, 32.5, 2, 4}, {19, -26.5, 2, 8.5}, {-25, -26.5, 2, 4},
          {-25, -32.5, 0, 0}, {25, -32.5, 0, 0}}},
        {"bent channel small radius uses t",
         CMoxGeCornerPolygon(CMoxSectionBentChannel{}, 100, 50, 3.2, 0.05, 0.0001, 0, 0, false, false),
         {{25, 50, 0, 0}, {25, 46.8, 0, 0}, {-21.8, 46.8, 2, 3.2}, {-21.8, -46.8, 2, 3.2},
          {25, -46.8, 0, 0}, {25, -50, 0, 0}, {-25, -50, 2, 3.2}, {-25, 50, 2, 3.2}}},
        {"bent channel without fillets uses t",
         CMoxGeCornerPolygon(CMoxSectionBentChannel{}, 100, 50, 3.2, 6, 0.0001, 0, 0, true, true),
         {{-25, 50, 0, 0}, {-25, 46.8, 0, 0}, {21.8, 46.8, 2, 3.2}, {21.8, -46.8, 2, 3.2},
          {-25, -46.8, 0, 0}, {-25, -50, 0, 0}, {25, -50, 2, 3.2}, {25, 50, 2, 3.2}}},
        {"rounded rectangle", rect, {{30, 20, 2, 5}, {30, -20, 2, 5}, {-30, -20, 2, 5}, {-30, 20, 2, 5}}},
        {"rounded rectangle without fillets", rectSharp,
         {{30, 20, 0, 0}, {30, -20, 0, 0}, {-30, -20, 0, 0}, {-30, 20, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_outline(c.poly, c.want);
        EXPECT_FALSE(c.poly.IsInner());
    }
}

TEST(CornerSection, BuilderResetsAndFilletsTheWebCorner)
{
    CMoxGeCornerPolygon poly;
    poly.SetCircle(ZxPoint2d{0, 0}, 5);
    poly.BuildH(200, 100, 5.5, 8, 8, 0.0001, 0, 0, false);
    EXPECT_EQ(poly.GetShapeKind(), 0);
    EXPECT_EQ(poly.GetCount(), 13);
    // The concave web-to-flange corner at the top right: the fillet's centre
    // lies in the corner, the arc runs counter-clockwise from the flange to the web.
    CMoxGeCornerVertex v;
    poly.GetVertex(2, v);
    EXPECT_FALSE(v.reversed);
    EXPECT_NEAR(v.corner1.x, 10.75, 1e-9);
    EXPECT_NEAR(v.corner1.y, 92, 1e-9);
    EXPECT_NEAR(v.corner2.x, 2.75, 1e-9);
    EXPECT_NEAR(v.corner2.y, 84, 1e-9);
    EXPECT_NEAR(v.centre.x, 10.75, 1e-9);
    EXPECT_NEAR(v.centre.y, 84, 1e-9);
}

TEST(CornerSection, BoxOutlines)
{
    EXPECT_EQ(MakeBoxOutlines(200, 100, 0, 18, 0.0001, 0, 0, false).size(), 1u);

    const auto box = MakeBoxOutlines(200, 100, 9, 18, 0.0001, 5, 5, false);
    ASSERT_EQ(box.size(), 2u);
    EXPECT_FALSE(box[0].IsInner());
    expect_outline(box[0], moved({{50, 100, 2, 18}, {50, -100, 2, 18}, {-50, -100, 2, 18},
                                  {-50, 100, 2, 18}},
                                 5, 5));
    EXPECT_TRUE(box[1].IsInner());
    expect_outline(box[1], moved({{41, 91, 2, 9}, {41, -91, 2, 9}, {-41, -91, 2, 9}, {-41, 91, 2, 9}},
                                 5, 5));

    // The inner radius R - t below tol leaves sharp inner corners.
    const auto sharp = MakeBoxOutlines(200, 100, 9, 9, 0.0001, 0, 0, false);
    ASSERT_EQ(sharp.size(), 2u);
    expect_outline(sharp[1], {{41, 91, 0, 0}, {41, -91, 0, 0}, {-41, -91, 0, 0}, {-41, 91, 0, 0}});
}

TEST(CornerSection, PipeOutlines)
{
    EXPECT_EQ(MakePipeOutlines(ZxPoint2d{1, 2}, 50, 0.1).size(), 1u);
    for (const auto& pipe : {MakePipeOutlines(ZxPoint2d{1, 2}, 50, 0.11), MakePipeOutlinesXY(50, 0.11, 1, 2)}) {
        ASSERT_EQ(pipe.size(), 2u);
        const double radii[] = {50, 49.89};
        for (size_t i = 0; i < 2; ++i) {
            ZxPoint2d c{};
            double r = 0;
            ASSERT_TRUE(pipe[i].GetCircle(c, r));
            EXPECT_TRUE(pipe[i].IsClosed());
            EXPECT_EQ(pipe[i].IsInner(), i == 1);
            EXPECT_EQ(c.x, 1.0);
            EXPECT_EQ(c.y, 2.0);
            EXPECT_NEAR(r, radii[i], 1e-12);
        }
    }
}

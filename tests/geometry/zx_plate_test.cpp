// Thick plates cut by the plates that pass through them.
#include "geometry/zx_plate.h"

#include <algorithm>
#include <vector>

#include "geometry/geo_polygon_boolean.h"
#include "geometry/zx_transform.h"
#include "tests/geometry/zx_expect.h"
#include "tests/support/test_support.h"

namespace {

constexpr double kTolA = 0.001;
constexpr double kTolB = 0.1;
const ZxVector3d kUp{0, 0, 1};
const ZxVector3d kAlongX{1, 0, 0};

// The 200 x 100 plate at z = 0, counter-clockwise seen from above.
const std::vector<ZxPoint3d> kPlate = {{0, 0, 0}, {200, 0, 0}, {200, 100, 0}, {0, 100, 0}, {0, 0, 0}};

// A plate standing across the x axis at x, spanning y from -20 to 120 and z
// from -50 to 50.
std::vector<ZxPoint3d> standing_at(double x)
{
    return {{x, -20, -50}, {x, 120, -50}, {x, 120, 50}, {x, -20, 50}, {x, -20, -50}};
}

struct Extent {
    double xmin, xmax, ymin, ymax, zmin, zmax;
};

Extent extent_of(int n, const ZxPoint3d* p)
{
    Extent e{p[0].x, p[0].x, p[0].y, p[0].y, p[0].z, p[0].z};
    for (int i = 1; i < n; ++i) {
        e.xmin = std::min(e.xmin, p[i].x);
        e.xmax = std::max(e.xmax, p[i].x);
        e.ymin = std::min(e.ymin, p[i].y);
        e.ymax = std::max(e.ymax, p[i].y);
        e.zmin = std::min(e.zmin, p[i].z);
        e.zmax = std::max(e.zmax, p[i].z);
    }
    return e;
}

// Twice the signed area in plan; negative when clockwise seen from above.
double plan_area2(int n, const ZxPoint3d* p)
{
    double s = 0;
    for (int i = 0; i + 1 < n; ++i) s += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
    return s;
}

// The result blocks are heap blocks of exactly the room given, so that a
// write past them is an AddressSanitizer report.
struct CutResult {
    explicit CutResult(int room)
        : counts(static_cast<size_t>(room)), thicks(static_cast<size_t>(room)),
          normals(static_cast<size_t>(room)), pts(static_cast<size_t>(room))
    {
    }
    int ret = -1;
    int nres = -1;
    std::vector<int> counts;
    std::vector<double> thicks;
    std::vector<ZxVector3d> normals;
    std::vector<ZxPlatePoints> pts;
};

CutResult cut(const std::vector<ZxPoint3d>& plate, const std::vector<std::vector<ZxPoint3d>>& cutters,
              double cutter_thickness, int room = 8)
{
    CutResult r(room);
    const int m = static_cast<int>(cutters.size());
    std::vector<int> counts;
    std::vector<double> thicks;
    std::vector<ZxVector3d> normals;
    std::vector<ZxPlatePoints> ptss(cutters.size());
    for (size_t i = 0; i < cutters.size(); ++i) {
        counts.push_back(static_cast<int>(cutters[i].size()));
        thicks.push_back(cutter_thickness);
        normals.push_back(kAlongX);
        std::copy(cutters[i].begin(), cutters[i].end(), ptss[i]);
    }
    r.ret = zx_cut_plate_by_plates3d(static_cast<int>(plate.size()), 12, kUp, plate.data(), m,
                                     counts.data(), thicks.data(), normals.data(), ptss.data(), kTolA,
                                     kTolB, room, &r.nres, r.counts.data(), r.thicks.data(),
                                     r.normals.data(), r.pts.data());
    return r;
}

}  // namespace

TEST(ZxSegPlane3pIntersect3d, Cases)
{
    const ZxPoint3d plane[3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    struct Case {
        const char* name;
        ZxPoint3d a, b;
        int ret, found;
        ZxPoint3d out;
    };
    const Case cases[] = {
        {"lying in the plane", {0, 0, 0}, {5, 5, 0}, 1, 0, {9, 9, 9}},
        {"parallel above it", {0, 0, 1}, {5, 5, 1}, 1, 0, {9, 9, 9}},
        {"crossing", {1, 1, -1}, {1, 1, 3}, 0, 1, {1, 1, 0}},
        {"line crossing beyond the segment", {1, 1, 1}, {1, 1, 3}, 0, 0, {1, 1, 0}},
        {"no length", {1, 1, 1}, {1, 1, 1}, 1, 0, {9, 9, 9}},
    };
    for (const auto& c : cases) {
        ZxPoint3d out{9, 9, 9};
        int found = -1;
        EXPECT_EQ(zx_seg_plane3p_intersect3d(nullptr, plane, c.a, c.b, kTolA, kTolB, &out, &found),
                  c.ret)
            << c.name;
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_TRUE(Near3(out, c.out, 1e-12)) << c.name;
    }
}

// Parallel when tol_par >= |unit(ab) . n| (inclusive). The 3-4-5 segment
// rises at exactly the double 0.6 (3 / 5 is rounded once), so the rows sit
// exactly at the tolerance and one ulp below it.
TEST(ZxSegPlane3pIntersect3d, ParallelInclusiveExactlyAtTheTolerance)
{
    const ZxPoint3d plane[3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    struct Case { double tol_par; int ret, found; };
    const Case cases[] = {{0.6, 1, 0}, {UlpBelow(0.6), 0, 1}, {UlpAbove(0.6), 1, 0}};
    for (const auto& c : cases) {
        ZxPoint3d out{9, 9, 9};
        int found = -1;
        EXPECT_EQ(zx_seg_plane3p_intersect3d(nullptr, plane, {0, 0, 0}, {4, 0, 3}, c.tol_par, kTolB,
                                             &out, &found),
                  c.ret)
            << c.tol_par;
        EXPECT_EQ(found, c.found) << c.tol_par;
    }
}

TEST(ZxCutPlateByPlates3d, NoPlateCrossing)
{
    // The standing plate crosses the face planes far beyond the plate.
    const CutResult r = cut(kPlate, {standing_at(500)}, 9);
    EXPECT_EQ(r.ret, 0);
    ASSERT_EQ(r.nres, 1);
    ASSERT_EQ(r.counts[0], 5);
    EXPECT_EQ(r.thicks[0], 12);
    EXPECT_TRUE(Near3(r.normals[0], kUp));
    const Extent e = extent_of(5, r.pts[0]);
    EXPECT_NEAR(e.xmin, 0, 1e-9);
    EXPECT_NEAR(e.xmax, 200, 1e-9);
    EXPECT_NEAR(e.ymax, 100, 1e-9);
    EXPECT_NEAR(e.zmin, 0, 1e-9);
    EXPECT_NEAR(e.zmax, 0, 1e-9);
    // Given counter-clockwise, returned clockwise about the normal.
    EXPECT_LT(plan_area2(5, r.pts[0]), 0);
}

TEST(ZxCutPlateByPlates3d, PlatePassingThroughGivesTwoRegions)
{
    const CutResult r = cut(kPlate, {standing_at(100)}, 9);
    EXPECT_EQ(r.ret, 0);
    ASSERT_EQ(r.nres, 2);
    std::vector<Extent> parts;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(r.counts[i], 5) << i;
        EXPECT_EQ(r.thicks[i], 12) << i;
        EXPECT_TRUE(Near3(r.normals[i], kUp)) << i;
        EXPECT_LT(plan_area2(r.counts[i], r.pts[i]), 0) << i;
        parts.push_back(extent_of(r.counts[i], r.pts[i]));
    }
    std::sort(parts.begin(), parts.end(),
              [](const Extent& a, const Extent& b) { return a.xmin < b.xmin; });
    // Left and right of a 9 mm slot, in the mid-plane.
    const Extent want[2] = {{0, 95.5, 0, 100, 0, 0}, {104.5, 200, 0, 100, 0, 0}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(parts[i].xmin, want[i].xmin, 1e-6) << i;
        EXPECT_NEAR(parts[i].xmax, want[i].xmax, 1e-6) << i;
        EXPECT_NEAR(parts[i].ymin, want[i].ymin, 1e-6) << i;
        EXPECT_NEAR(parts[i].ymax, want[i].ymax, 1e-6) << i;
        EXPECT_NEAR(parts[i].zmin, 0, 1e-9) << i;
        EXPECT_NEAR(parts[i].zmax, 0, 1e-9) << i;
    }

    // A second plate through the right part cuts it again.
    const CutResult r2 = cut(kPlate, {standing_at(100), standing_at(150)}, 9);
    EXPECT_EQ(r2.ret, 0);
    EXPECT_EQ(r2.nres, 3);
}

TEST(ZxCutPlateByPlates3d, Limits)
{
    std::vector<ZxPoint3d> big(kZxPlateMax + 1, ZxPoint3d{0, 0, 0});
    CutResult r = cut(big, {standing_at(100)}, 9);
    EXPECT_EQ(r.ret, 1);
    EXPECT_EQ(r.nres, 0);
    r = cut({}, {standing_at(100)}, 9);
    EXPECT_EQ(r.ret, 1);
    EXPECT_EQ(r.nres, 1);
}

TEST(ZxCutPlateByPlates3d, MoreRegionsThanRoomAreRefused)
{
    // Three standing plates cut the plate into four regions.
    const std::vector<std::vector<ZxPoint3d>> three = {standing_at(50), standing_at(100), standing_at(150)};
    ASSERT_EQ(cut(kPlate, three, 9, 4).nres, 4);
    ASSERT_EQ(cut(kPlate, three, 9, 4).ret, 0);

    struct Case { int room, ret, nres; };
    const Case cases[] = {{3, 2, 3}, {2, 2, 2}, {1, 2, 1}, {0, 2, 0}};
    for (const auto& c : cases) {
        const CutResult r = cut(kPlate, three, 9, c.room);
        EXPECT_EQ(r.ret, c.ret) << "room " << c.room;
        EXPECT_EQ(r.nres, c.nres) << "room " << c.room;
        // The regions kept are whole outlines in the mid-plane.
        for (int i = 0; i < r.nres; ++i) {
            EXPECT_EQ(r.counts[static_cast<size_t>(i)], 5) << "room " << c.room << " region " << i;
            EXPECT_EQ(r.thicks[static_cast<size_t>(i)], 12) << "room " << c.room << " region " << i;
        }
    }
    // An uncut plate needs room for one region only.
    EXPECT_EQ(cut(kPlate, {standing_at(500)}, 9, 1).ret, 0);
}

TEST(ZxPlateSlotRegions3d, FacePlaneTouchedOnce)
{
    // A triangle whose apex just reaches the top face plane (z = 6): the two
    // edges at the apex meet the plane at one point.
    const std::vector<ZxPoint3d> q = {{100, 20, -50}, {100, 80, -50}, {100, 50, 6}, {100, 20, -50}};
    int count = -1, found = -1;
    int counts[4], keys[4], faces[4];
    double thicks[4];
    ZxVector3d normals[4];
    ZxPlatePoints pts[4];
    EXPECT_EQ(zx_plate_slot_regions3d(4, 9, kAlongX, q.data(), 5, 12, kUp, kPlate.data(), kTolA,
                                      kTolB, &count, counts, keys, faces, thicks, normals, pts,
                                      &found),
              1);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(count, 0);

    // The full standing plate: two regions per face, paired by key.
    const std::vector<ZxPoint3d> s = standing_at(100);
    EXPECT_EQ(zx_plate_slot_regions3d(5, 9, kAlongX, s.data(), 5, 12, kUp, kPlate.data(), kTolA,
                                      kTolB, &count, counts, keys, faces, thicks, normals, pts,
                                      &found),
              0);
    EXPECT_EQ(found, 1);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(std::vector<int>(faces, faces + 4), (std::vector<int>{0, 0, 1, 1}));
    for (int i = 2; i < 4; ++i) {
        const Extent top = extent_of(counts[keys[i]], pts[keys[i]]);
        const Extent bottom = extent_of(counts[i], pts[i]);
        EXPECT_NEAR(top.xmin, bottom.xmin, 1e-6) << i;
        EXPECT_NEAR(top.zmin, 6, 1e-9) << i;
        EXPECT_NEAR(bottom.zmin, -6, 1e-9) << i;
    }
}

TEST(ZxPlateFaceOverlap3d, OnlyPartnersOverlap)
{
    std::vector<ZxPoint3d> top = kPlate, bottom = kPlate;
    for (auto& p : top) p.z = 6;
    for (auto& p : bottom) p.z = -6;
    const std::vector<ZxPoint3d> short_bottom(bottom.begin() + 1, bottom.end());
    struct Case {
        const char* name;
        int key_b, face_a, face_b;
        const std::vector<ZxPoint3d>* b;
        int ret;
    };
    const Case cases[] = {
        {"top and bottom", 0, 0, 1, &bottom, 0},
        {"two top faces", 0, 0, 0, &bottom, 1},
        {"keys differ", 1, 0, 1, &bottom, 1},
        {"counts differ", 0, 0, 1, &short_bottom, 1},
    };
    for (const auto& c : cases) {
        int count = -1;
        ZxVector3d normal{};
        ZxPoint3d out[kZxPlateMax];
        EXPECT_EQ(zx_plate_face_overlap3d(5, 0, c.face_a, kUp, top.data(),
                                          static_cast<int>(c.b->size()), c.key_b, c.face_b, kUp,
                                          c.b->data(), 12, kTolA, kTolB, &count, &normal, out),
                  c.ret)
            << c.name;
        EXPECT_TRUE(Near3(normal, kUp)) << c.name;
        if (c.ret != 0) {
            EXPECT_EQ(count, 0) << c.name;
            continue;
        }
        ASSERT_EQ(count, 5) << c.name;
        const Extent e = extent_of(count, out);
        EXPECT_NEAR(e.zmin, 0, 1e-9);
        EXPECT_NEAR(e.zmax, 0, 1e-9);
        EXPECT_NEAR(e.xmax, 200, 1e-9);
    }
}

TEST(ZxPolygonOverlap3d, RetriesWithGrowingTolerances)
{
    // The same square shifted by 0.05 and started at another corner: at
    // 0.001 the combination finds no common loop, a larger tolerance does.
    const std::vector<ZxPoint3d> a = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}};
    const std::vector<ZxPoint3d> b = {
        {10.05, 10.05, 0}, {10.05, 0.05, 0}, {0.05, 0.05, 0}, {0.05, 10.05, 0}, {10.05, 10.05, 0}};
    std::vector<ZxPoint2d> a2, b2;
    for (const auto& p : a) a2.push_back({p.x, p.y});
    for (const auto& p : b) b2.push_back({p.x, p.y});
    int loops = 2, starts[2], counts[2], status = -1;
    ZxPoint2d out2[kZxPlateMax];
    geo_polygon_boolean_2d(0, 5, a2.data(), 5, b2.data(), &loops, starts, counts, out2, kZxPlateMax,
                           0.001, kZxPlateOverlapPieces, &status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(loops, 0);

    ZxMatrix3 m{};
    zx_matrix_from_axes3d({1, 0, 0}, {0, 1, 0}, kUp, &m);
    int count = -1;
    ZxPoint3d out[kZxPlateMax];
    EXPECT_EQ(zx_polygon_overlap3d(5, kUp, a.data(), 5, kUp, b.data(), 0.001, {0, 0, 0}, m, &count,
                                   out),
              0);
    ASSERT_EQ(count, 5);
    const Extent e = extent_of(count, out);
    EXPECT_NEAR(e.xmin, 0.05, 0.06);
    EXPECT_NEAR(e.xmax, 10, 0.06);
    EXPECT_NEAR(e.ymin, 0.05, 0.06);
    EXPECT_NEAR(e.ymax, 10, 0.06);

    // Outlines apart: no overlap at any tolerance, and their union is two
    // loops: a failure.
    const std::vector<ZxPoint3d> far = {{20, 0, 0}, {20, 10, 0}, {30, 10, 0}, {30, 0, 0}, {20, 0, 0}};
    EXPECT_EQ(zx_polygon_overlap3d(5, kUp, a.data(), 5, kUp, far.data(), 0.001, {0, 0, 0}, m, &count,
                                   out),
              1);
    EXPECT_EQ(count, 0);
    // More points than the work blocks hold.
    const std::vector<ZxPoint3d> big(kZxPlateMax + 1, ZxPoint3d{0, 0, 0});
    EXPECT_EQ(zx_polygon_overlap3d(kZxPlateMax + 1, kUp, big.data(), 5, kUp, a.data(), 0.001,
                                   {0, 0, 0}, m, &count, out),
              1);
}

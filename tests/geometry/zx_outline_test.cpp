// Polyline crossings, free parts of a segment, point insertion and the
// cutting of polygons into regions.
#include "geometry/zx_outline.h"

#include <vector>

#include "geometry/zx_polygon.h"
#include "tests/geometry/zx_expect.h"

namespace {

const ZxPoint2d kSquareCw[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};

TEST(ZxPolylineSegIntersections2d, OrderedAndMerged)
{
    ZxPoint2d out[16];
    int count = -1, fail = 0;
    // Through a vertex of the polyline: the crossings of both edges are one.
    const ZxPoint2d vee[] = {{0, 0}, {5, 5}, {10, 0}};
    zx_polyline_seg_intersections2d(3, vee, 5, 10, 5, -5, 0.1, &count, out, &fail);
    EXPECT_EQ(fail, 0);
    ASSERT_EQ(count, 1);
    EXPECT_TRUE(Near2(out[0], {5, 5}, 1e-9));

    // Crossings at 7, 4.05, 4, 1.05 and 1 from P1 (in polyline order): each
    // within tol of the one before it in distance order goes, so 1, 4, 7 stay.
    const ZxPoint2d comb[] = {{7, 1}, {7, -1}, {4.05, -1}, {4.05, 1}, {4, 1}, {4, -1},
                              {1.05, -1}, {1.05, 1}, {1, 1}, {1, -1}};
    zx_polyline_seg_intersections2d(10, comb, 0, 0, 10, 0, 0.1, &count, out, &fail);
    ASSERT_EQ(count, 3);
    EXPECT_TRUE(Near2(out[0], {1, 0}, 1e-9));
    EXPECT_TRUE(Near2(out[1], {4, 0}, 1e-9));
    EXPECT_TRUE(Near2(out[2], {7, 0}, 1e-9));

    zx_polyline_seg_intersections2d(3, vee, 20, 10, 20, -5, 0.1, &count, out, &fail);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(count, 0);
    fail = 0;
    zx_polyline_seg_intersections2d(1, vee, 5, 10, 5, -5, 0.1, &count, out, &fail);
    EXPECT_EQ(fail, 1);
}

TEST(ZxSegMinusSegs2d, FreeParts)
{
    struct Case { const char* name; std::vector<ZxSeg2d> segs; std::vector<ZxSeg2d> want; int untouched; };
    const Case cases[] = {
        {"two holes", {{{2, 0}, {4, 0}}, {{8, 0}, {6, 0}}},
         {{{0, 0}, {2, 0}}, {{4, 0}, {6, 0}}, {{8, 0}, {10, 0}}}, 0},
        {"covered", {{{-1, 0}, {11, 0}}}, {}, 0},
        {"off the line", {{{2, 1}, {4, 1}}}, {{{0, 0}, {10, 0}}}, 1},
        {"end cut", {{{8, 0}, {12, 0}}}, {{{0, 0}, {8, 0}}}, 0},
        {"later cut first", {{{6, 0}, {8, 0}}, {{1, 0}, {2, 0}}},
         {{{0, 0}, {1, 0}}, {{2, 0}, {6, 0}}, {{8, 0}, {10, 0}}}, 0},
    };
    for (const auto& c : cases) {
        ZxSeg2d pieces[8];
        int count = -1, untouched = -1;
        zx_seg_minus_segs2d(0, 0, 10, 0, static_cast<int>(c.segs.size()), c.segs.data(), 0.1, &count,
                            pieces, &untouched);
        ASSERT_EQ(count, static_cast<int>(c.want.size())) << c.name;
        EXPECT_EQ(untouched, c.untouched) << c.name;
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(Near2(pieces[i].p1, c.want[i].p1, 1e-9)) << c.name << " " << i;
            EXPECT_TRUE(Near2(pieces[i].p2, c.want[i].p2, 1e-9)) << c.name << " " << i;
        }
    }
}

TEST(ZxInsertPoints2d, IndexesOfTheGivenList)
{
    ZxPoint2d pts[8] = {{0, 0}, {1, 0}, {2, 0}};
    const int idx[] = {2, 0, 0};
    const ZxPoint2d ins[] = {{9, 2}, {9, 0}, {9, 1}};
    int n_out = -1;
    ASSERT_EQ(zx_insert_points2d(3, pts, 3, idx, ins, pts, &n_out), 0);
    ASSERT_EQ(n_out, 6);
    const ZxPoint2d want[] = {{0, 0}, {9, 0}, {9, 1}, {1, 0}, {2, 0}, {9, 2}};
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(Near2(pts[i], want[i], 0)) << i;
    EXPECT_EQ(idx[1], 0);

    std::vector<int> many(kZxInsertMax + 1, 0);
    std::vector<ZxPoint2d> ins_many(kZxInsertMax + 1, ZxPoint2d{5, 5});
    ZxPoint2d dst[40] = {};
    EXPECT_EQ(zx_insert_points2d(3, pts, kZxInsertMax + 1, many.data(), ins_many.data(), dst, &n_out), 1);
    EXPECT_EQ(n_out, 3);
    EXPECT_TRUE(Near2(dst[0], {0, 0}, 0));
    const int bad[] = {3};
    EXPECT_EQ(zx_insert_points2d(3, pts, 1, bad, ins, dst, &n_out), 1);
}

TEST(ZxPolygonAddChords2d, ChordsFromLines)
{
    const ZxSeg2d lines[] = {{{5, -5}, {5, 15}}, {{-5, 5}, {15, 5}}};
    ZxPoint2d out[16];
    ZxSeg2d chords[8];
    int free_idx[2] = {-1, -1};
    int n_out = -1, nchords = -1, nfree = -1;

    zx_polygon_add_chords2d(kZxChordsInsert, 5, kSquareCw, 1, lines, 0.1, out, &n_out, &nchords,
                            chords, &nfree, free_idx);
    ASSERT_EQ(nchords, 1);
    EXPECT_TRUE(Near2(chords[0].p1, {5, 0}, 1e-9));
    EXPECT_TRUE(Near2(chords[0].p2, {5, 10}, 1e-9));
    EXPECT_EQ(nfree, 0);
    ASSERT_EQ(n_out, 7);
    const ZxPoint2d want[] = {{0, 0}, {0, 10}, {5, 10}, {10, 10}, {10, 0}, {5, 0}, {0, 0}};
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(Near2(out[i], want[i], 1e-9)) << i;

    // The second line crosses the first chord: refused and listed free.
    zx_polygon_add_chords2d(kZxChordsInsert, 5, kSquareCw, 2, lines, 0.1, out, &n_out, &nchords,
                            chords, &nfree, free_idx);
    EXPECT_EQ(nchords, 1);
    ASSERT_EQ(nfree, 1);
    EXPECT_EQ(free_idx[0], 1);

    zx_polygon_add_chords2d(kZxChordsOnly, 5, kSquareCw, 1, lines, 0.1, out, &n_out, &nchords,
                            chords, &nfree, free_idx);
    EXPECT_EQ(nchords, 1);
    EXPECT_EQ(n_out, 5);

    // Taken whole: the line's ends must lie on edges.
    const ZxSeg2d whole[] = {{{5, 0}, {5, 10}}, {{5, 2}, {5, 10}}};
    zx_polygon_add_chords2d(kZxChordsWhole, 5, kSquareCw, 2, whole, 0.1, out, &n_out, &nchords,
                            chords, &nfree, free_idx);
    EXPECT_EQ(nchords, 1);
    EXPECT_EQ(n_out, 7);
    EXPECT_EQ(nfree, 0);
}

TEST(ZxPolygonAddChords2d, ConcaveOutlineInsertsFourPoints)
{
    // A dart cut by one line in two inside pieces: four new vertices, which
    // fill the room the header promises (n + m (n - 1)) exactly.
    const ZxPoint2d dart[] = {{0, 0}, {5, 10}, {10, 0}, {5, 2}, {0, 0}};
    const ZxSeg2d line[] = {{{-5, 1}, {15, 1}}};
    std::vector<ZxPoint2d> out(5 + 1 * 4);
    ZxSeg2d chords[3];
    int free_idx[1];
    int n_out = -1, nchords = -1, nfree = -1;
    zx_polygon_add_chords2d(kZxChordsInsert, 5, dart, 1, line, 0.1, out.data(), &n_out, &nchords,
                            chords, &nfree, free_idx);
    EXPECT_EQ(nchords, 2);
    EXPECT_EQ(n_out, 9);

    int regions = nchords + 1, status = -1;
    int starts[3], counts[3];
    ZxPoint2d split[9 + 3 * 3 - 3];
    zx_split_polygon_by_chords2d(n_out, out.data(), &regions, chords, 0.1, 15, starts, counts, split,
                                 &status);
    EXPECT_EQ(status, kZxSplitOk);
    EXPECT_EQ(regions, 3);
}

TEST(ZxSplitPolygonByChords2d, RegionsAlongChords)
{
    // One chord: the square with the chord's ends inserted.
    const ZxPoint2d one[] = {{0, 0}, {0, 10}, {5, 10}, {10, 10}, {10, 0}, {5, 0}, {0, 0}};
    const ZxSeg2d chord[] = {{{5, 0}, {5, 10}}};
    int regions = 2, status = -1;
    int starts[3] = {-1, -1, -1}, counts[3] = {-1, -1, -1};
    ZxPoint2d out[16];
    zx_split_polygon_by_chords2d(7, one, &regions, chord, 0.1, 7 + 3 * 2 - 3, starts, counts, out, &status);
    EXPECT_EQ(status, kZxSplitOk);
    ASSERT_EQ(regions, 2);
    EXPECT_EQ(counts[0], 5);
    EXPECT_EQ(counts[1], 5);
    EXPECT_EQ(starts[1], 5);
    double area = 0;
    int orient = -1;
    for (int r = 0; r < 2; ++r) {
        zx_polygon_area2d(counts[r], out + starts[r], &area, &orient);
        EXPECT_DOUBLE_EQ(area, 50.0) << r;
        EXPECT_EQ(orient, kZxClockwise) << r;
        EXPECT_TRUE(Near2(out[starts[r]], out[starts[r] + counts[r] - 1], 0)) << r;
    }

    // Two parallel chords at x = 3 and x = 7: three regions.
    const ZxPoint2d two[] = {{0, 0}, {0, 10}, {3, 10}, {7, 10}, {10, 10}, {10, 0}, {7, 0}, {3, 0}, {0, 0}};
    const ZxSeg2d chords[] = {{{3, 0}, {3, 10}}, {{7, 0}, {7, 10}}};
    regions = 3;
    zx_split_polygon_by_chords2d(9, two, &regions, chords, 0.1, 9 + 3 * 3 - 3, starts, counts, out, &status);
    EXPECT_EQ(status, kZxSplitOk);
    ASSERT_EQ(regions, 3);
    const double areas[] = {30, 40, 30};
    for (int r = 0; r < 3; ++r) {
        zx_polygon_area2d(counts[r], out + starts[r], &area, &orient);
        EXPECT_DOUBLE_EQ(area, areas[r]) << r;
        EXPECT_EQ(orient, kZxClockwise) << r;
    }
    EXPECT_EQ(starts[2], counts[0] + counts[1]);

    // Too little room.
    regions = 3;
    zx_split_polygon_by_chords2d(9, two, &regions, chords, 0.1, 14, starts, counts, out, &status);
    EXPECT_EQ(status, kZxSplitNoRoom);
}

TEST(ZxSplitPolygonByChords2d, AChordThatSplitsNothingIsReported)
{
    const ZxPoint2d one[] = {{0, 0}, {0, 10}, {5, 10}, {10, 10}, {10, 0}, {5, 0}, {0, 0}};
    // The second chord's ends are no vertices: it can split no region.
    const ZxSeg2d chords[] = {{{5, 0}, {5, 10}}, {{0, 5}, {10, 5}}};
    int regions = 3, status = -1;
    int starts[3] = {-1, -1, -1}, counts[3] = {77, 77, 77};
    ZxPoint2d out[16];
    zx_split_polygon_by_chords2d(7, one, &regions, chords, 0.1, 16, starts, counts, out, &status);
    EXPECT_EQ(status, kZxSplitIncomplete);
    EXPECT_EQ(regions, 2);
    EXPECT_EQ(counts[0] + counts[1], 10);
    EXPECT_EQ(counts[2], 0);
}

}  // namespace

// Cutting segments and planar polygons by polygons and planes.
#include "geometry/zx_clip.h"

#include <string>
#include <vector>

#include "tests/geometry/zx_expect.h"
#include "tests/support/test_support.h"

namespace {

const ZxPoint2d kSquareCw[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
const ZxPoint2d kSquareCcw[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};

struct Piece {
    ZxPoint2d a, b;
    int code;
};

TEST(Zxc402, PiecesInOrderAlongTheSegment)
{
    struct Case {
        const char* name;
        const ZxPoint2d* poly;
        int mode_in, mode_out;
        ZxSeg2d seg;
        std::vector<Piece> want;
    };
    const Case cases[] = {
        {"across", kSquareCw, 0, 1, {{-5, 5}, {15, 5}},
         {{{-5, 5}, {0, 5}, 3}, {{0, 5}, {10, 5}, 1}, {{10, 5}, {15, 5}, 3}}},
        {"across backwards", kSquareCw, 1, 1, {{15, 5}, {-5, 5}},
         {{{15, 5}, {10, 5}, 3}, {{10, 5}, {0, 5}, 1}, {{0, 5}, {-5, 5}, 3}}},
        {"vertical", kSquareCw, 0, 1, {{5, 15}, {5, -5}},
         {{{5, 15}, {5, 10}, 3}, {{5, 10}, {5, 0}, 1}, {{5, 0}, {5, -5}, 3}}},
        {"along an edge", kSquareCw, 1, 1, {{0, 0}, {10, 0}}, {{{0, 0}, {10, 0}, 2}}},
        {"box apart", kSquareCw, 1, 1, {{20, 0}, {30, 0}}, {{{20, 0}, {30, 0}, 3}}},
        {"inside only", kSquareCw, 1, 1, {{2, 2}, {8, 3}}, {{{2, 2}, {8, 3}, 1}}},
        // A hole: the region is around it, so the middle piece is outside.
        {"hole across", kSquareCcw, 0, 2, {{-5, 5}, {15, 5}},
         {{{-5, 5}, {0, 5}, 1}, {{0, 5}, {10, 5}, 3}, {{10, 5}, {15, 5}, 1}}},
        {"hole box apart", kSquareCcw, 2, 2, {{20, 0}, {30, 0}}, {{{20, 0}, {30, 0}, 1}}},
    };
    for (const auto& c : cases) {
        int mode = c.mode_in, count = 8, status = -1;
        ZxSeg2d pieces[8];
        int codes[8];
        zxc402(1, 5, c.poly, c.seg.p1.x, c.seg.p1.y, c.seg.p2.x, c.seg.p2.y, 0.1, &mode, &count,
               pieces, codes, &status);
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_EQ(mode, c.mode_out) << c.name;
        ASSERT_EQ(count, static_cast<int>(c.want.size())) << c.name;
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(Near2(pieces[i].p1, c.want[i].a, 1e-9)) << c.name << " " << i;
            EXPECT_TRUE(Near2(pieces[i].p2, c.want[i].b, 1e-9)) << c.name << " " << i;
            EXPECT_EQ(codes[i], c.want[i].code) << c.name << " " << i;
        }
    }
}

TEST(Zxc402, OrientationMismatchAndCapacity)
{
    ZxSeg2d pieces[3];
    int codes[3];
    int mode = kZxOrientCw, count = 3, status = -1;
    zxc402(1, 5, kSquareCcw, -5, 5, 15, 5, 0.1, &mode, &count, pieces, codes, &status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(count, 0);

    // Room for two of the three pieces: the first two stay.
    mode = 0;
    count = 2;
    zxc402(1, 5, kSquareCw, -5, 5, 15, 5, 0.1, &mode, &count, pieces, codes, &status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(count, 2);
    EXPECT_TRUE(Near2(pieces[1].p2, {10, 5}, 1e-9));
    EXPECT_EQ(codes[1], kZxPieceRight);

    // No room at all, a negative room too: nothing is written.
    for (const int room : {0, -1}) {
        ZxSeg2d guard[3] = {};
        int guard_codes[3] = {7, 7, 7};
        mode = 0;
        count = room;
        zxc402(1, 5, kSquareCw, -5, 5, 15, 5, 0.1, &mode, &count, guard, guard_codes, &status);
        EXPECT_EQ(status, 1) << room;
        EXPECT_EQ(count, 0) << room;
        EXPECT_EQ(guard_codes[0], 7) << room;
        EXPECT_TRUE(Near2(guard[0].p2, {0, 0}, 0)) << room;
    }
}

TEST(Zxe053, TooManyPointsPrintsOneLine)
{
    std::vector<ZxPoint3d> pts(201, ZxPoint3d{0, 0, 0});
    ZxSeg3d segs[kZxCutSegmentsMax];
    int count = -1;
    qortest::CaptureStdout cap;
    const int r = zxe053(201, pts.data(), {5, 0, 0}, {1, 0, 0}, 0.1, &count, segs);
    EXPECT_EQ(cap.finish(), "zxe053 pc MAX OVER 200(pc=201)\n");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(count, 0);
}

TEST(Zxe053, PlaneCutsASquare)
{
    const ZxPoint3d sq[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    ZxSeg3d segs[kZxCutSegmentsMax];
    int count = -1;
    qortest::CaptureStdout cap;
    ASSERT_EQ(zxe053(5, sq, {5, 0, 0}, {1, 0, 0}, 0.1, &count, segs), 0);
    ASSERT_EQ(count, 1);
    const ZxPoint3d lo{5, 0, 0}, hi{5, 10, 0};
    const bool up = Near3(segs[0].p1, lo, 1e-6) && Near3(segs[0].p2, hi, 1e-6);
    const bool down = Near3(segs[0].p1, hi, 1e-6) && Near3(segs[0].p2, lo, 1e-6);
    EXPECT_TRUE(up || down) << segs[0].p1 << " " << segs[0].p2;

    // A plane beside the square cuts nothing; a parallel plane fails.
    EXPECT_EQ(zxe053(5, sq, {20, 0, 0}, {1, 0, 0}, 0.1, &count, segs), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(zxe053(5, sq, {0, 0, 3}, {0, 0, 1}, 0.1, &count, segs), 1);
    EXPECT_EQ(zxe053(2, sq, {5, 0, 0}, {1, 0, 0}, 0.1, &count, segs), 1);
    EXPECT_EQ(cap.finish(), "");
}

}  // namespace

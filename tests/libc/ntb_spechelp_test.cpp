// Length texts, the common-spec standard entries, registered steel sizes and
// the clipping of a segment at the arcs of a figure.
#include "libc/ntb/qor_ntb_beamaux.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using ntbtest::fill;

TEST(LengthText, TrailingZerosGo)
{
    struct Case {
        double v;
        const char* text;
    } cases[] = {{12.5, "12.5"}, {12, "12"}, {0.05, "0.05"}, {12.345, "12.345"}, {100, "100"}, {-3.2, "-3.2"}, {0, "0"}};
    for (const Case& c : cases) {
        char text[32];
        qor_fmtTrimZero(c.v, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.v;
    }
    char small[4];
    qor_fmtTrimZero(12345.5, small, sizeof small);  // cut to the buffer
    EXPECT_STREQ(small, "123");
}

TEST(ComSpecStandard, EntryByKindPartAndSection)
{
    T_kj_comspec spec{};
    for (int i = 0; i < 200; ++i) spec.set_word(i, static_cast<std::int16_t>(1000 + i));
    struct Case {
        int kind, p, s, want;
    } cases[] = {
        {0, 1, 8, 1123}, {0, 2, 8, 1123},  // section type 8: index 123 whatever the part
        {0, 1, 5, 1002}, {0, 2, 14, 1005}, {0, 2, 3, 1004},
        {1, 2, 15, 1013}, {1, 3, 6, 1046},
        {2, 3, 15, 1079}, {2, 1, 13, 1747},  // a fixed value
        {3, 15, 1, 1547}, {3, 0, 5, 1027},
        {4, 31, 0, 1042}, {4, 99, 0, 1033},
        {5, 3, 0, 1062}, {6, 0, 14, 1746}, {7, 0, 14, 1072},
        {8, 0, 20, 1733}, {8, 0, 2, -1},
        {9, 0, 0, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qor_getComSpecKikakuNo(c.kind, c.p, c.s, &spec), c.want) << c.kind << " " << c.p << " " << c.s;
    // Kind 8 outside its list reads nothing, a fixed value needs no spec.
    EXPECT_EQ(qor_getComSpecKikakuNo(8, 0, 2, nullptr), -1);
    EXPECT_EQ(qor_getComSpecKikakuNo(8, 0, 1, nullptr), 1726);
    EXPECT_EQ(qor_getComSpecKikakuNo(0, 1, 0, nullptr), -1);
}

TEST(RegisteredSize, ByRegistrationCode)
{
    ntbtest::Masters job;
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(3);
    r[0].gaibu = 101;
    r[1].gaibu = 205;
    job.load(r);
    // The loader sets bytes 66 and 68 of every record; read back what it holds.
    const int e1 = kzm_touroku[1].extra1, e2 = kzm_touroku[1].extra2;
    int sec = 7, idx = 7, v66 = 7, v68 = 7;
    EXPECT_EQ(qor_getKzmTouroku(205, &sec, &idx, &v66, &v68), 0);
    EXPECT_EQ(sec, 2);
    EXPECT_EQ(idx, 1);
    EXPECT_EQ(v66, e1);
    EXPECT_EQ(v68, e2);
    sec = 7;
    EXPECT_EQ(qor_getKzmTouroku(999, &sec, &idx, &v66, &v68), 1);
    EXPECT_EQ(idx, -1);
    EXPECT_EQ(v66, -1);
    EXPECT_EQ(qor_getKzmTouroku(0, &sec, &idx, &v66, &v68), 0);
    EXPECT_EQ(sec, 0);
    EXPECT_EQ(idx, -1);
}

TEST(ArcClip, SegmentClippedAtTwoArcs)
{
    const double pi = std::numbers::pi;
    // A segment along y = 0 from -200 to 200 and two quarter arcs of radius 50
    // whose ends lie on it: about (-100, 50) from -pi/2 to 0 ... ends (-100, 0)
    // and (-50, 50); about (100, 50) from pi to 3pi/2, ends (50, 50) and (100, 0).
    const double seg[2][2] = {{-200, 0}, {200, 0}};
    const double arcs[2][CLIP_ARC_VALUES] = {{-100, 50, -pi / 2, 0, 50}, {100, 50, pi, 3 * pi / 2, 50}};
    double clip[2][2];
    ASSERT_EQ(qor_clipSegByArcs(seg, 2, arcs, clip), 0);
    EXPECT_NEAR(clip[0][0], -100, 1e-9);
    EXPECT_NEAR(clip[0][1], 0, 1e-9);
    EXPECT_NEAR(clip[1][0], 100, 1e-9);
    // A circle that misses the segment's line gives no clip point: -1.
    const double far[2][CLIP_ARC_VALUES] = {{-100, 50, -pi / 2, 0, 50}, {0, 500, 0, pi, 50}};
    EXPECT_EQ(qor_clipSegByArcs(seg, 2, far, clip), -1);
    EXPECT_EQ(qor_clipSegByArcs(seg, 0, arcs, clip), -1);
}

TEST(ArcClip, OnePointCodes)
{
    const double seg[2][2] = {{-200, 0}, {200, 0}};
    double snap[2] = {0, 0};
    const double off[2] = {0, 10}, out[2] = {300, 0};
    EXPECT_EQ(qor_clipSegByArcs_One(off, seg, 0, 0, 0, 1, 50, snap), 1);
    EXPECT_EQ(qor_clipSegByArcs_One(out, seg, 0, 0, 0, 1, 50, snap), 1);
    // On the segment at the start of an arc from angle 0: code 2.
    const double at_start[2] = {50, 0};
    EXPECT_EQ(qor_clipSegByArcs_One(at_start, seg, 0, 0, 0, std::numbers::pi / 2, 50, snap), 2);
    // Elsewhere: snapped to the nearer arc end, the end on a near tie.
    const double p[2] = {-50, 0};  // the circle's crossing opposite the arc
    EXPECT_EQ(qor_clipSegByArcs_One(p, seg, 0, 0, std::numbers::pi / 2, std::numbers::pi - 0.5, 50, snap), 5);
    EXPECT_NEAR(snap[0], 50 * std::cos(std::numbers::pi - 0.5), 1e-9);
    EXPECT_EQ(qor_clipSegByArcs_One(p, seg, 0, 0, std::numbers::pi, 3 * std::numbers::pi / 2 + 0.1, 50, snap), 2);
    const double q[2] = {0, 0};
    EXPECT_EQ(qor_clipSegByArcs_One(q, seg, 0, 50, -std::numbers::pi / 2 + 0.01, 0.5, 50, snap), 4);
}

}  // namespace

// Curved beams: the arc's centre from a radius, its middle point, the circle
// through three points, tangents, end axes and the division into points.
#include "libc/ntb/qor_ntb_beamaux.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using ntbtest::fill;

void expect_pt(const double* p, double x, double y, double z, double tol = 1e-9)
{
    EXPECT_NEAR(p[0], x, tol);
    EXPECT_NEAR(p[1], y, tol);
    EXPECT_NEAR(p[2], z, tol);
}

// An arc of radius 5000 about the origin in plan, from (5000, 0) over (0, 5000) to (-5000, 0).
const double kS[3] = {5000, 0, 0}, kE[3] = {-5000, 0, 0}, kM[3] = {0, 5000, 0};
const double kUp[3] = {0, 0, 1};

TEST(CurvedBeam, CentreFromRadiusLiesAwayFromTheOldMiddlePoint)
{
    const double s[3] = {0, 0, 0}, e[3] = {8000, 0, 0};
    const double above[3] = {4000, 1000, 0}, below[3] = {4000, -1000, 0};
    double c[3];
    // Half the chord 4000, radius 5000: the centre stands 3000 off the chord.
    qor_Rhari(kUp, s, e, above, 5000, c);
    expect_pt(c, 4000, -3000, 0);
    qor_Rhari(kUp, s, e, below, 5000, c);
    expect_pt(c, 4000, 3000, 0);
    // A radius of half the chord puts the centre on the chord's midpoint.
    qor_Rhari(kUp, s, e, above, 4000, c);
    expect_pt(c, 4000, 0, 0);
    // A radius shorter than half the chord has no circle: the midpoint, never NaN.
    qor_Rhari(kUp, s, e, above, 3000, c);
    expect_pt(c, 4000, 0, 0);
}

TEST(CurvedBeam, MiddlePointNearestToTheOneGiven)
{
    const double c[3] = {0, 0, 0};
    double mm[3] = {100, 4000, 0};
    qor_Rhari_midpoint(kUp, kS, kE, c, mm);
    expect_pt(mm, 0, 5000, 0);
    double mm2[3] = {0, -10, 0};
    qor_Rhari_midpoint(kUp, kS, kE, c, mm2);
    expect_pt(mm2, 0, -5000, 0);
    // Equally near: the second candidate, centre - (d x hvec) r with d x hvec = (0, 1, 0).
    double tie[3] = {0, 0, 0};
    qor_Rhari_midpoint(kUp, kS, kE, c, tie);
    expect_pt(tie, 0, -5000, 0);
}

TEST(CurvedBeam, CircleStatusAndNormal)
{
    double c[3], h[3];
    EXPECT_EQ(qor_Rhari_center(kS, kE, kM, c), 0);
    expect_pt(c, 0, 0, 0, 1e-6);
    const double line[3] = {0, 0.05, 0};  // within 0.1 of the chord
    EXPECT_EQ(qor_Rhari_center(kS, kE, line, c), 2);
    EXPECT_EQ(qor_Rhari_center(kS, kS, kM, c), 1);
    // A half circle: the ends are opposite, so the middle point spans the plane.
    EXPECT_EQ(qor_Rhari_normal(kS, kE, kM, c, h), 0);
    expect_pt(h, 0, 0, 1, 1e-9);
    const double q[3] = {0, 5000, 0};
    EXPECT_EQ(qor_Rhari_normal(kS, q, {(const double[3]){5000 / std::sqrt(2.0), 5000 / std::sqrt(2.0), 0}}, c, h), 0);
    expect_pt(h, 0, 0, 1, 1e-9);
}

TEST(CurvedBeam, TangentAtInteriorAndEndPoints)
{
    double s[3], r[3];
    const double p[3] = {5000 / std::sqrt(2.0), 5000 / std::sqrt(2.0), 0};
    EXPECT_EQ(qor_Rhari_vector(kS, kE, kM, p, s, r), 0);
    const double k = 1 / std::sqrt(2.0);
    expect_pt(r, k, k, 0, 1e-9);
    // The references ss and ee span a half turn, so mm decides the plane: +z, the tangent r x z.
    expect_pt(s, k, -k, 0, 1e-9);
    // At the start the references are ee and the start itself.
    EXPECT_EQ(qor_Rhari_vector(kS, kE, kM, kS, s, r), 0);
    expect_pt(r, 1, 0, 0, 1e-9);
    EXPECT_NEAR(std::fabs(s[1]), 1.0, 1e-9);
    // A point on both ends and the middle point leaves no references: zero vectors.
    const double z[3] = {0, 0, 0};
    EXPECT_EQ(qor_Rhari_vector(z, z, z, z, s, r), 1);
    expect_pt(s, 0, 0, 0);
    expect_pt(r, 0, 0, 0);
}

T_kj_harih beam(const double (&s)[3], const double (&e)[3], const double (&m)[3])
{
    T_kj_harih h{};
    const double d[3][3] = {{s[0], s[1], s[2]}, {e[0], e[1], e[2]}, {m[0], m[1], m[2]}};
    std::memcpy(h.dzahyo, d, sizeof d);
    return h;
}

TEST(CurvedBeam, EndAxes)
{
    ntbtest::empty_tables();
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO,
         {beam({0, 0, 0}, {8000, 0, 0}, {4000, 0, 3000}), beam({5000, 0, 0}, {-5000, 0, 0}, {0, 5000, 0})});
    double ax[2][3][3];
    // A gable: the chords of the two halves, z upward, y = z x x made unit.
    EXPECT_EQ(qor_Rhari_endaxes(0, 0, ax), 0);
    expect_pt(ax[0][0], 0.8, 0, 0.6);
    expect_pt(ax[0][1], 0, 1, 0);
    expect_pt(ax[0][2], 0, 0, 1);
    expect_pt(ax[1][0], 0.8, 0, -0.6);
    // Curved: the tangents at the ends, turned into the sense of the chords.
    EXPECT_EQ(qor_Rhari_endaxes(1, 1, ax), 0);
    expect_pt(ax[0][0], 0, 1, 0, 1e-9);
    expect_pt(ax[0][1], -1, 0, 0, 1e-9);
    expect_pt(ax[1][0], 0, -1, 0, 1e-9);
    // A missing beam gives zero axes.
    EXPECT_EQ(qor_Rhari_endaxes(1, 5, ax), 0);
    expect_pt(ax[0][2], 0, 0, 0);
    EXPECT_EQ(qor_Rhari_endaxes(1, -1, ax), 0);
}

TEST(CurvedBeam, Division)
{
    double pts[5][3];
    int status = -1;
    qor_Rhari_divide(kS, kE, 4, kM, 0.0, 0.1, pts, &status);  // the circle's own radius
    ASSERT_EQ(status, 0);
    const double k = 5000 / std::sqrt(2.0);
    expect_pt(pts[0], 5000, 0, 0);
    expect_pt(pts[1], k, k, 0, 1e-6);
    expect_pt(pts[2], 0, 5000, 0, 1e-6);
    expect_pt(pts[4], -5000, 0, 0);
    double two[2][3] = {{1, 1, 1}, {1, 1, 1}};
    qor_Rhari_divide(kS, kE, 1, kM, 5000, 0.1, two, &status);
    ASSERT_EQ(status, 0);
    expect_pt(two[0], 5000, 0, 0);
    expect_pt(two[1], -5000, 0, 0);
    double none[2][3] = {{7, 7, 7}, {7, 7, 7}};
    const double near[3] = {5000, 0.05, 0};
    qor_Rhari_divide(kS, near, 1, kM, 5000, 0.1, none, &status);
    EXPECT_EQ(status, 1);
    expect_pt(none[0], 7, 7, 7);
    qor_Rhari_divide(kS, kE, 0, kM, 5000, 0.1, none, &status);
    EXPECT_EQ(status, 2);
}

TEST(CurvedBeam, CentreAndMiddlePointFromWorkerThreads)
{
    // The point generation calls these two from several threads at once.
    std::vector<std::thread> threads;
    std::vector<int> ok(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t, &ok] {
            int good = 1;
            for (int i = 0; i < 500; ++i) {
                const double r = 5000 + t * 10 + i;
                const double s[3] = {0, 0, 0}, e[3] = {8000, 0, 0}, old[3] = {4000, 1000, 0};
                double c[3], mm[3] = {4000, 1000, 0};
                qor_Rhari(kUp, s, e, old, r, c);
                qor_Rhari_midpoint(kUp, s, e, c, mm);
                const double b = std::sqrt(r * r - 16000000.0);
                good &= std::fabs(c[1] + b) < 1e-6 && std::fabs(mm[1] - (r - b)) < 1e-6;
            }
            ok[static_cast<std::size_t>(t)] = good;
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(ok, std::vector<int>(8, 1));
}

}  // namespace

// Centre-line points of a member and the clearance of its end in front of a
// cutting plane.
#include "libc/ntb/qor_ntb_beamaux.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(EndClearance, DistanceToAPlaneOverTheSectionCorners)
{
    // A 200 x 100 section about (0, 0, 0) running along +x (corners closed).
    const double tz[5][3] = {{0, 100, 50}, {0, 100, -50}, {0, -100, -50}, {0, -100, 50}, {0, 100, 50}};
    const double c[3] = {0, 0, 0}, u[3] = {1, 0, 0};
    // A plane square to u at x = 1000, its normal against u, clear 10.
    const double p[3] = {1000, 0, 0}, n[3] = {-1, 0, 0};
    double d = -1;
    qor_buzai_clear(p, n, 5, tz, c, u, 10, &d);
    EXPECT_NEAR(d, 1000.0 - 1000.0 + 10.0, 1e-9);
    // Tilted in plan by 45 degrees: the nearest corner stops first.
    const double r = std::sqrt(0.5), tilted[3] = {-r, -r, 0};
    qor_buzai_clear(p, tilted, 5, tz, c, u, 10, &d);
    EXPECT_NEAR(d, 1000.0 - 900.0 + 10.0 / r, 1e-9);
    // Two points are both used; of three the last closes the outline.
    const double two[2][3] = {{0, 100, 0}, {0, -100, 0}};
    qor_buzai_clear(p, tilted, 2, two, c, u, 0, &d);
    EXPECT_NEAR(d, 100.0, 1e-9);
    const double three[3][3] = {{0, -100, 0}, {0, 50, 0}, {0, 100, 0}};
    qor_buzai_clear(p, tilted, 3, three, c, u, 0, &d);
    EXPECT_NEAR(d, 50.0, 1e-9);
    // A member running parallel to the plane: 0.
    const double along[3] = {0, 1, 0};
    d = -1;
    qor_buzai_clear(p, n, 5, tz, c, along, 10, &d);
    EXPECT_EQ(d, 0.0);
}

TEST(MemberCentreLine, EndsLiftedCutSquareAndShifted)
{
    const double s[3] = {0, 0, 3000}, e[3] = {6000, 0, 3000};
    const double u[3] = {1, 0, 0}, v[3] = {0, 1, 0}, w[3] = {0, 0, 1};
    double cs[3] = {9, 9, 9}, ce[3] = {9, 9, 9};
    EXPECT_EQ(qor_GetCntz(0, s, e, u, v, w, 0, 0, 0, 0, cs, ce), 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(cs[k], s[k], 1e-9);
        EXPECT_NEAR(ce[k], e[k], 1e-9);
    }
    // Level offsets lift along w, centre offsets shift along v.
    qor_GetCntz(0, s, e, u, v, w, 100, 100, 30, -20, cs, ce);
    EXPECT_NEAR(cs[1], 30.0, 1e-9);
    EXPECT_NEAR(ce[1], -20.0, 1e-9);
    EXPECT_NEAR(cs[0], 0.0, 1e-9);
    EXPECT_NEAR(cs[2], 3000.0, 1e-9);  // the plan line stays at the end's level
    // On its side the roles change: lifted along v, shifted against w.
    qor_GetCntz(1, s, e, u, v, w, 0, 0, 30, 30, cs, ce);
    EXPECT_NEAR(cs[2], 2970.0, 1e-9);
    // A sloping lifted line: the plan line is cut square to it.
    qor_GetCntz(0, s, e, u, v, w, 0, 600, 0, 0, cs, ce);
    // Plane through (6000, 0, 3600) with normal (6000, 0, 600)/|.|: x = 6000 + 60.
    EXPECT_NEAR(ce[0], 6060.0, 1e-9);
    EXPECT_NEAR(cs[0], 0.0, 1e-9);
}

}  // namespace

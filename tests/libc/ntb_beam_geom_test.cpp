// Beam geometry helpers: roof faces and section turns, end reference
// offsets, joint positions and section values.
#include "libc/ntb/qor_ntb_beam.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ntbtest::fill;

class BeamGeom : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(10);
        r[0].kindType2 = KZM_KJO_H;
        job.load(r);
        ntbtest::empty_tables();
    }
    void beams(const std::vector<T_kj_harih>& b) { fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, b); }
    ntbtest::Masters job;
};

// ---- Roof faces and section turns ------------------------------------------------------

TEST_F(BeamGeom, PointAgainstARoofFace)
{
    // A clockwise square 0..4000, closed.
    T_kj_inpYmen y{};
    const double sq[5][2] = {{0, 0}, {0, 4000}, {4000, 4000}, {4000, 0}, {0, 0}};
    y.tensu = 5;
    for (int i = 0; i < 5; ++i) {
        y.yzahyo[i][0] = sq[i][0];
        y.yzahyo[i][1] = sq[i][1];
        y.yzahyo[i][2] = 3000;
    }
    T_kj_inpYmen damaged = y;
    damaged.tensu = 40;  // more than the record holds: read as its 31 points
    fill(kj_inpYmen, inp_kanri, KJ_INPYMEN_MEMNO, {y, damaged});
    struct Row {
        double x, y;
        int code;
    };
    const Row rows[] = {{2000, 2000, 2}, {5000, 2000, 1}, {0, 2000, 3}, {0.5, 2000, 3}, {4000, 4000, 4}, {2000, -2, 1}};
    for (const Row& r : rows) {
        const double p[2] = {r.x, r.y};
        EXPECT_EQ(qor_yane_inout(0, p, 1.0), r.code) << r.x << " " << r.y;
    }
    const double p[2] = {2000, 2000};
    EXPECT_EQ(qor_yane_inout(2, p, 1.0), 1);  // no such face
    EXPECT_EQ(qor_yane_inout(-1, p, 1.0), 1);
    const double q[2] = {5000, 2000};
    EXPECT_EQ(qor_yane_inout(1, q, 1.0), 1);
}

TEST_F(BeamGeom, SectionTurnAboutTheBeamAxis)
{
    T_kj_harih small{}, quarter{}, none{};
    small.rotang = 0.05;
    quarter.rotang = 90;
    beams({small, quarter, none});
    const double u[3] = {1, 0, 0};
    double v[3] = {0, 1, 0}, w[3] = {0, 0, 1};
    EXPECT_EQ(qor_hari_rotate(0, u, v, w), 0);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(w[2], 1);
    EXPECT_EQ(qor_hari_rotate(2, u, v, w), 0);
    EXPECT_EQ(qor_hari_rotate(1, u, v, w), 1);
    // The new w is the old v reversed, the new v the old w.
    EXPECT_NEAR(w[0], 0, 1e-12);
    EXPECT_NEAR(w[1], -1, 1e-12);
    EXPECT_NEAR(w[2], 0, 1e-12);
    EXPECT_NEAR(v[0], 0, 1e-12);
    EXPECT_NEAR(v[1], 0, 1e-12);
    EXPECT_NEAR(v[2], 1, 1e-12);
}

}  // namespace

// Steel-section library: nodes and segments against the roof faces of a job.
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"

#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kLevel = 3000;

// A rectangular face x0..x1, y0..y1 of a storey level whose plane rises by
// `slope` per mm of x from height z0 at x0; kind 1 unless given. ccw lists
// the corners counter-clockwise.
T_kj_inpYmen face(double x0, double x1, double y0, double y1, double z0, double slope, int kind = 1, bool ccw = false,
                  double level = kLevel)
{
    T_kj_inpYmen r{};
    r.tensu = 5;
    r.syubetu = static_cast<std::int16_t>(kind);
    const double cw[5][2] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    for (int i = 0; i < 5; ++i) {
        const int k = ccw ? 4 - i : i;
        r.yzahyo[i][0] = r.kaizahyo[i][0] = cw[k][0];
        r.yzahyo[i][1] = r.kaizahyo[i][1] = cw[k][1];
        r.yzahyo[i][2] = z0 + slope * (cw[k][0] - x0);
        r.kaizahyo[i][2] = level;
    }
    if (kind != 0) {
        const double n = std::sqrt(slope * slope + 1);
        r.menvec[0] = -slope / n;
        r.menvec[2] = 1 / n;
        r.menflg = '1';
    }
    return r;
}

// The result and the four faces of the boundary test.
struct Hit {
    int ret, sp1, sp2, ep1, ep2;
    bool operator==(const Hit&) const = default;
};

void PrintTo(const Hit& h, std::ostream* os)
{
    *os << h.ret << " [" << h.sp1 << " " << h.sp2 << " | " << h.ep1 << " " << h.ep2 << "]";
}

class Roof : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(5));
        ntbtest::empty_tables();
    }
    void faces(const std::vector<T_kj_inpYmen>& f) { ntbtest::fill(kj_inpYmen, inp_kanri, KJ_INPYMEN_MEMNO, f); }
    static Hit hit2(int type, double sx, double sy, double ex, double ey, double level = kLevel)
    {
        Hit h{};
        h.ret = kih_setten_yanehit2(type, level, sx, sy, ex, ey, &h.sp1, &h.sp2, &h.ep1, &h.ep2);
        return h;
    }
    ntbtest::Masters job;
};

TEST_F(Roof, FaceUnderAPoint)
{
    // 0: a flat face without a plane (its normal unset); 1 and 2: sloped
    // faces over one range, 2 rising; 3: another level.
    faces({face(20000, 25000, 0, 4000, kLevel, 0, 0), face(30000, 35000, 0, 4000, kLevel, 0),
           face(30000, 35000, 0, 4000, kLevel, 0.1, 1, true), face(0, 5000, 0, 4000, 6000, 0, 0, false, 6000)});
    int pos = 7;
    EXPECT_EQ(kih_setten_yanehit(1, 21000, 1000, kLevel + 0.05, &pos), 0);
    EXPECT_EQ(pos, 0);
    // Inside two sloped faces: the lower is the result, the higher pos.
    EXPECT_EQ(kih_setten_yanehit(1, 32000, 1000, kLevel, &pos), 1);
    EXPECT_EQ(pos, 2);
    // Where both are at one height (within 0.1) the first takes both.
    EXPECT_EQ(kih_setten_yanehit(1, 30000, 1000, kLevel, &pos), 1);
    EXPECT_EQ(pos, 1);
    // On an edge: mode 1 takes it, mode 0 does not.
    EXPECT_EQ(kih_setten_yanehit(1, 20000, 1000, kLevel, &pos), 0);
    EXPECT_EQ(kih_setten_yanehit(0, 20000, 1000, kLevel, &pos), -1);
    EXPECT_EQ(pos, -1);
    // In no face at the level.
    EXPECT_EQ(kih_setten_yanehit(1, 1000, 1000, kLevel, &pos), -1);
    EXPECT_EQ(pos, -1);
}

TEST_F(Roof, PointOnTheBoundaryOfTwoFaces)
{
    // A ridge at x = 5000: both faces 4000 high there.
    faces({face(0, 5000, 0, 4000, kLevel, 0.2, 1, true), face(5000, 10000, 0, 4000, 4000, -0.2)});
    EXPECT_EQ(hit2(0, 5000, 2000, 5000, 2000), (Hit{0, 0, -1, -1, -1}));
    EXPECT_EQ(hit2(0, 2000, 2000, 2000, 2000), (Hit{0, 0, -1, -1, -1}));
    // A step: the second face is lower at the boundary; listed first, it yields to the higher.
    faces({face(5000, 10000, 0, 4000, 3500, -0.1), face(0, 5000, 0, 4000, kLevel, 0.2)});
    EXPECT_EQ(hit2(0, 5000, 2000, 5000, 2000), (Hit{1, 1, 0, -1, -1}));
    EXPECT_EQ(hit2(0, 5000, 2000, 5000, 2000, 6000), (Hit{0, -1, -1, -1, -1}));
}

TEST_F(Roof, SegmentEnds)
{
    const T_kj_inpYmen a = face(0, 5000, 0, 4000, kLevel, 0.2, 1, true);
    const T_kj_inpYmen ridge = face(5000, 10000, 0, 4000, 4000, -0.2);
    const T_kj_inpYmen step = face(5000, 10000, 0, 4000, 3500, -0.1);
    faces({a, ridge});
    // Both ends inside one face.
    EXPECT_EQ(hit2(1, 1000, 1000, 3000, 2000), (Hit{0, 0, 0, 0, 0}));
    // Across the ridge: each end in its own face.
    EXPECT_EQ(hit2(1, 1000, 2000, 9000, 2000), (Hit{0, 0, 0, 1, 1}));
    // Along the ridge: both faces at both ends, at one height.
    EXPECT_EQ(hit2(1, 5000, 1000, 5000, 3000), (Hit{0, 0, 1, 0, 1}));
    // Along a step, the lower face listed first: the higher face at both ends.
    faces({step, a});
    EXPECT_EQ(hit2(1, 5000, 1000, 5000, 3000), (Hit{1, 1, -1, 1, -1}));
    // An end on the outline whose test point falls outside: the end itself is classed.
    faces({a});
    EXPECT_EQ(hit2(1, 0, 2000, -100, 2000), (Hit{0, 0, -1, -1, -1}));
}

TEST_F(Roof, OffsetFacesMoveTheTestPoints)
{
    const T_kj_inpYmen a = face(0, 5000, 0, 4000, kLevel, 0.2, 1, true);
    const T_kj_inpYmen ridge = face(5000, 10000, 0, 4000, 4000, -0.2);
    // A face of kind 2 anywhere in the job, here on another level.
    faces({a, ridge, face(0, 1000, 0, 1000, 9000, 0, 2, false, 9000)});
    // Type 1 tests the middle for both ends: both faces of the ridge. Their
    // heights are compared at the start itself, where the second face's
    // plane runs higher: it is taken for both ends.
    EXPECT_EQ(hit2(1, 1000, 2000, 9000, 2000), (Hit{1, 1, -1, 1, -1}));
    // Type 2 the quarters: each in its own face.
    EXPECT_EQ(hit2(2, 1000, 2000, 9000, 2000), (Hit{0, 0, 0, 1, 1}));
    // The untrimmed ends are not consulted then.
    EXPECT_EQ(hit2(1, 0, 2000, -100, 2000), (Hit{0, -1, -1, -1, -1}));
}

}  // namespace

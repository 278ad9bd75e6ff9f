// Beam cut points, beams placed twice over one line, and the joint checks.
#include "tests/dadc/checks_support.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

class BeamCuts : public checktest::Checks {
protected:
    void SetUp() override
    {
        Checks::SetUp();
        fill(kj_harilist, KJ_HARILIST_MEMNO, std::vector<T_kj_harilist>(1));
    }
    // A beam from a to b (the ridge of a gable beam at the midpoint), axis along it.
    static T_kj_harih beam(std::array<double, 3> a, std::array<double, 3> b, int kai = 0, int inp = 0)
    {
        T_kj_harih h{};
        h.glist = 0;
        h.kai = static_cast<std::int16_t>(kai);
        h.inpP = inp;
        for (int k = 0; k < 3; ++k) {
            h.cntz[0][k] = h.cntz[2][k] = a[static_cast<std::size_t>(k)];
            h.cntz[1][k] = h.cntz[3][k] = b[static_cast<std::size_t>(k)];
        }
        const double len = std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
        for (int e = 0; e < 2; ++e)
            for (int k = 0; k < 3; ++k) h.buzaiz[e][0][k] = (b[static_cast<std::size_t>(k)] - a[static_cast<std::size_t>(k)]) / len;
        return h;
    }
    static T_kj_harih gable(std::array<double, 3> a, std::array<double, 3> ridge, std::array<double, 3> b, int type = 0)
    {
        T_kj_harih h = beam(a, b);
        for (int k = 0; k < 3; ++k) h.cntz[1][k] = h.cntz[2][k] = ridge[static_cast<std::size_t>(k)];
        qor_bit('1', &h.buzaiflg[0], 4);
        h.haritype = static_cast<std::int16_t>(type);
        return h;
    }
    // Joints measured from the start (code 0) or from the end (code 20).
    static void joints(T_kj_harih& h, std::initializer_list<std::pair<int, double>> js)
    {
        int i = 0;
        for (const auto& [code, d] : js) {
            h.jtype[i] = static_cast<std::int16_t>(code);
            h.joint[i] = d;
            ++i;
        }
        h.jointc = static_cast<std::int16_t>(i);
    }
};

TEST_F(BeamCuts, DefaultCutPointsPointIntoTheBeam)
{
    T_kj_harih g = gable({0, 0, 0}, {5000, 0, 1000}, {10000, 0, 0});
    g.cutclr[0] = g.cutclr[1] = 7;
    fill(kj_harih, KJ_HARIH_MEMNO, {beam({0, 0, 0}, {6000, 0, 0}), g});
    EXPECT_EQ(dad_BeamCutPoint(), 0);
    const T_kj_harih& a = kj_harih[0];
    EXPECT_EQ(std::vector<double>(a.cutp[1], a.cutp[1] + 3), (std::vector<double>{6000, 0, 0}));
    EXPECT_EQ(std::vector<double>(a.cutv[0], a.cutv[0] + 3), (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(std::vector<double>(a.cutv[1], a.cutv[1] + 3), (std::vector<double>{-1, -0.0, -0.0}));
    const T_kj_harih& b = kj_harih[1];
    EXPECT_EQ(b.cutp[1][0], 10000);  // the far end of a gable beam, not the ridge
    EXPECT_EQ(std::memcmp(b.cutp2, b.cutp, sizeof b.cutp), 0);
    EXPECT_EQ(std::memcmp(b.cutv2, b.cutv, sizeof b.cutv), 0);
    EXPECT_EQ(b.cutclr[0] + b.cutclr[1], 0);
    EXPECT_TRUE(findings().empty());
}

TEST_F(BeamCuts, BeamsPlacedTwiceOverOneLine)
{
    fill(kj_harih, KJ_HARIH_MEMNO,
         {beam({0, 0, 0}, {6000, 0, 0}, 0, 11),
          beam({6000.05, 0, 0}, {0, 0.05, 0}, 0, 12),  // reversed, within 0.1
          beam({0, 0, 0}, {6000, 0, 0}, 1, 13),        // another Z grid line
          gable({0, 0, 0}, {5000, 0, 1000}, {10000, 0, 0}),
          gable({10000, 0, 0}, {5000, 0, 1000}, {0, 0, 0})});
    dad_BeamCutPoint();
    EXPECT_EQ(findings(), (std::vector<std::string>{"E392 0", "E392 3"}));
    ASSERT_EQ(dad_ec, 2);
    EXPECT_EQ(dad_errwk[0].point, 11);
    qor_error("END_ERROR_FILE", "ERROR_LOG.dadc", 0);
}

TEST_F(BeamCuts, ReportLinesTellTheTestThatHeld)
{
    fill(kj_harih, KJ_HARIH_MEMNO,
         {beam({0, 0, 0}, {6000, 0, 0}), beam({6000, 0, 0}, {0, 0, 0}),
          gable({0, 0, 0}, {5000, 0, 1000}, {10000, 0, 0}), gable({10000, 0, 0}, {5000, 0, 1000}, {0, 0, 0}),
          gable({20000, 0, 0}, {25000, 0, 1000}, {30000, 0, 0}), gable({20000, 0, 0}, {25000, 0, 1000}, {30000, 0, 0})});
    dad_BeamCutPoint();
    qor_error("END_ERROR_FILE", "ERROR_LOG.dadc", 0);
    const std::string list = raw_list();
    EXPECT_NE(list.find("dad_BeamCutPoint(182)"), std::string::npos);
    EXPECT_NE(list.find("dad_BeamCutPoint(162)"), std::string::npos);
    EXPECT_NE(list.find("dad_BeamCutPoint(150)"), std::string::npos);
    EXPECT_EQ(list.find("dad_BeamCutPoint(173)"), std::string::npos);
}

TEST_F(BeamCuts, JointsAtOnePlaceOnTheWrongSideOrTooMany)
{
    T_kj_harih close = beam({0, 0, 0}, {6000, 0, 0});
    joints(close, {{0, 1000}, {0, 1000.05}, {0, 1000.08}});
    // Gable of type 5 (start side at most 2): three start joints.
    T_kj_harih many = gable({0, 0, 0}, {5000, 0, 0}, {10000, 0, 0}, 5);
    joints(many, {{0, 1000}, {0, 2000}, {0, 3000}, {20, 1000}});
    // A start joint exactly at the ridge.
    T_kj_harih ridge = gable({0, 0, 0}, {5000, 0, 0}, {10000, 0, 0}, 1);
    joints(ridge, {{0, 5000}});
    // Not a gable beam: the sides are not counted.
    T_kj_harih plain = beam({0, 0, 0}, {6000, 0, 0});
    plain.haritype = 1;
    joints(plain, {{0, 1000}, {0, 2000}, {0, 3000}});
    fill(kj_harih, KJ_HARIH_MEMNO, {close, many, ridge, plain});
    dad_jointcheck();
    EXPECT_EQ(findings(), (std::vector<std::string>{"E248", "E248", "E248", "E250 始点側２個所，終点側１個所まで", "E249"}));
}

TEST_F(BeamCuts, EveryBeamGoesOnToTheJointSpacingCheck)
{
    // A plain beam whose one joint lies 50 mm from its start face.
    T_kj_harih near = beam({0, 0, 0}, {6000, 0, 0}, 0, 21);
    joints(near, {{0, 50}});
    near.zahyo[1][0] = 6000;
    near.haritype = 1;
    fill(kj_harih, KJ_HARIH_MEMNO, {near});
    dad_jointcheck();
    ASSERT_EQ(dad_ec, 1);
    EXPECT_GE(dad_errwk[0].msgno, 251);
    EXPECT_LE(dad_errwk[0].msgno, 256);
    EXPECT_EQ(dad_errwk[0].point, 21);
}

}  // namespace

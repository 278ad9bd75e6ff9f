// The centre-line reset of beams: knees, ridge ends and the shifts at gable joints.
#include "tests/dadc/dad_members_support.h"

#include <array>
#include <cmath>
#include <map>

namespace {

using dadmem::fill;

// A beam whose two pieces are given (a straight beam: the same line twice).
T_kj_harih beam(std::array<double, 3> a, std::array<double, 3> b, std::array<double, 3> c,
                std::array<double, 3> d)
{
    T_kj_harih h{};
    const std::array<double, 3> p[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 3; ++k) h.cntz[i][k] = p[i][static_cast<std::size_t>(k)];
    }
    for (int k = 0; k < 2; ++k) {
        h.buzaiz[k][0][0] = 1.0;
        h.buzaiz[k][1][1] = 1.0;
        h.buzaiz[k][2][2] = 1.0;
    }
    h.storif[3] = h.etorif[3] = -1;
    return h;
}
T_kj_harih straight(std::array<double, 3> a, std::array<double, 3> b) { return beam(a, b, a, b); }

constexpr std::uint8_t kGable = 0x08;
constexpr std::uint8_t kSide = 0x04;
constexpr std::uint8_t kArc = 0x02;  // flag byte 2

class ResetCntz : public dadmem::Members {};

TEST_F(ResetCntz, KneesAndRidgeEnds)
{
    std::vector<T_kj_harih> beams;
    T_kj_harih a = straight({0, 0, 0}, {1000, 0, 0});  // 0: straight, start at the ridge, joined to 1
    a.setgo = 1;
    a.set_setgochk(1);
    a.storif[3] = 1;
    beams.push_back(a);
    T_kj_harih across = straight({500, -500, 0}, {500, 500, 0});  // 1: the joined beam, its start at the ridge
    across.setgo = -1;
    beams.push_back(across);
    T_kj_harih g = beam({0, 0, 0}, {800, 0, 0}, {800, 0, 0}, {1600, 0, 0});  // 2: gable, only cntz[0]
    g.buzaiflg[0] = kGable;
    g.setgo = 1;
    g.set_setgochk(1);
    g.storif[3] = 1;
    beams.push_back(g);
    T_kj_harih none = a;  // 3: no joined beam
    none.storif[3] = -1;
    beams.push_back(none);
    T_kj_harih parallel = straight({0, 100, 0}, {0, 900, 0});  // 4: negative setgo, parallel: silent
    parallel.setgo = -2;
    parallel.set_setgochk(2);
    parallel.etorif[3] = 1;
    beams.push_back(parallel);
    T_kj_harih reported = parallel;  // 5: positive setgo: 387
    reported.setgo = 2;
    beams.push_back(reported);
    T_kj_harih knee = beam({0, 0, 0}, {400, 0, 400}, {600, 0, 400}, {1000, 0, 0});  // 6: knee at (500, 0, 500)
    knee.buzaiflg[0] = kGable;
    knee.set_kneeflg(1);
    beams.push_back(knee);
    T_kj_harih stub = beam({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1000, 0, 0});  // 7: a piece of no length: 386
    stub.buzaiflg[0] = kGable;
    stub.set_kneeflg(2);
    beams.push_back(stub);
    T_kj_harih arc = stub;  // 8: arc beams are left alone
    arc.buzaiflg[2] = kArc;
    beams.push_back(arc);
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, beams);

    EXPECT_EQ(dad_Reset_Cntz({}), 0);
    auto at = [](int b, int i) {
        const T_kj_harih& h = kj_harih[static_cast<std::size_t>(b)];
        return std::array<double, 3>{h.cntz[i][0], h.cntz[i][1], h.cntz[i][2]};
    };
    using P = std::array<double, 3>;
    EXPECT_EQ(at(0, 0), (P{500, 0, 0}));
    EXPECT_EQ(at(0, 2), (P{500, 0, 0}));
    EXPECT_EQ(at(0, 1), (P{1000, 0, 0}));
    EXPECT_EQ(at(2, 0), (P{500, 0, 0}));
    EXPECT_EQ(at(2, 2), (P{800, 0, 0}));
    EXPECT_EQ(at(3, 0), (P{0, 0, 0}));
    EXPECT_EQ(kj_harih[3].setgochk(), 1);
    EXPECT_EQ(kj_harih[4].setgochk(), 0);
    EXPECT_EQ(kj_harih[5].setgochk(), 0);
    EXPECT_EQ(at(5, 3), (P{0, 900, 0}));
    EXPECT_NEAR(at(6, 1)[0], 500, 1e-9);
    EXPECT_NEAR(at(6, 2)[2], 500, 1e-9);
    EXPECT_NEAR(kj_harih[6].buzaiz[0][0][0], std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(kj_harih[6].buzaiz[1][0][2], -std::sqrt(0.5), 1e-12);
    EXPECT_EQ(kj_harih[6].kneeflg(), 1);
    EXPECT_EQ(kj_harih[7].kneeflg(), 0);
    EXPECT_EQ(kj_harih[8].kneeflg(), 2);
    EXPECT_EQ(findings(), (std::vector<std::string>{"387 ResetSetgoCntz(60)", "386 dad_Reset_Cntz(120)"}));
    EXPECT_EQ(dad_errwk[0].point, 5);
    EXPECT_EQ(dad_errwk[1].point, 7);
    EXPECT_EQ(ResetSetgoCntz(0, 0, 0), -1);
}

TEST_F(ResetCntz, ShiftsAtGableJoints)
{
    std::vector<T_kj_harih> beams(7, straight({0, 0, 0}, {1000, 0, 0}));
    for (auto& b : beams) b.gasend[0] = b.gasend[1] = 1;
    beams[1].gasend[1] = 0;
    beams[2].buzaiz[0][1][1] = -1.0;  // v points to -Y: the shift lies to the right
    beams[2].gasend[1] = 0;
    beams[4].buzaiflg[0] = kSide;
    beams[5].buzaiflg[2] = kArc;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, beams);
    // (beam, end) -> (position code, shift)
    const std::map<std::pair<int, int>, std::pair<int, double>> table = {
        {{0, 0}, {2, 30}}, {{0, 1}, {12, 30}},  // both ends shift: 388, the first stays
        {{1, 0}, {50, 20}},                     // apex: shifted, gasend kept
        {{2, 0}, {50, 20}},
        {{3, 0}, {2, 0}},  {{3, 1}, {12, 15}},  // a first shift of 0 lets the second end shift
        {{4, 0}, {2, 5}},  {{5, 0}, {2, 5}},    // sideways and arc beams: no shift
        {{6, 0}, {7, 5}},  {{6, 1}, {8, 5}},    // other codes: no shift
    };
    DadTpos lookup = [&](int mode, int b, int e, double* d) {
        EXPECT_EQ(mode, 1);
        auto it = table.find({b, e});
        *d = it == table.end() ? 0.0 : it->second.second;
        return it == table.end() ? 0 : it->second.first;
    };
    dad_Reset_Cntz(lookup);
    struct Expect {
        double y;
        double zure;
        int gasend0, gasend1;
    };
    const Expect expect[7] = {{30, 30, 11, 11}, {20, 20, 1, 0}, {-20, -20, 1, 0}, {15, 15, 11, 11},
                              {0, 0, 1, 1},     {0, 0, 1, 1},   {0, 0, 1, 1}};
    for (std::size_t b = 0; b < 7; ++b) {
        const T_kj_harih& h = kj_harih[b];
        EXPECT_EQ(h.cntz[0][1], expect[b].y) << b;
        EXPECT_EQ(h.cntz[3][1], expect[b].y) << b;
        const double zure0 = h.zure[0], zure1 = h.zure[1];  // packed fields: by value
        EXPECT_EQ(zure0, expect[b].zure) << b;
        EXPECT_EQ(zure1, expect[b].zure) << b;
        EXPECT_EQ(h.gasend[0], expect[b].gasend0) << b;
        EXPECT_EQ(h.gasend[1], expect[b].gasend1) << b;
    }
    EXPECT_EQ(findings(), (std::vector<std::string>{"388 dad_Reset_Cntz(200)"}));
}

}  // namespace

// Beam centres and end faces of the member relations: carriers first, rings
// of beams carrying each other, faces of free ends and of ends on beams, and
// the setbacks of free ends.
#include "dadc/dad_ComAll.h"
#include "dadc/dad_members.h"
#include "inc/records/flag_bits.h"
#include "tests/dadc/dad_relations_support.h"

namespace {

using reltest::beam;

// A beam along X from x0 to x1 whose centre line lies on its grid line.
T_kj_harih centred(double x0, double x1)
{
    T_kj_harih h = beam(x0, x1);
    h.inpP = -1;
    for (int k = 0; k < 3; ++k) {
        h.dzahyo[0][k] = h.xzahyo[0][k] = h.cntz[0][k] = h.cntz[2][k] = h.zahyo[0][k];
        h.dzahyo[1][k] = h.xzahyo[1][k] = h.cntz[1][k] = h.cntz[3][k] = h.zahyo[1][k];
    }
    for (auto& y : h.yanep) y = -1;
    return h;
}

// A beam along Y at x (from y -500 to 500), its width axis to -X, no list entry.
T_kj_harih across(double x)
{
    T_kj_harih h = centred(0, 0);
    const double a[3] = {x, -500, 0}, b[3] = {x, 500, 0};
    for (int k = 0; k < 3; ++k) {
        h.zahyo[0][k] = h.dzahyo[0][k] = h.xzahyo[0][k] = h.cntz[0][k] = h.cntz[2][k] = a[k];
        h.zahyo[1][k] = h.dzahyo[1][k] = h.xzahyo[1][k] = h.cntz[1][k] = h.cntz[3][k] = b[k];
    }
    for (int e = 0; e < 2; ++e) {
        const double u[3] = {0, 1, 0}, v[3] = {-1, 0, 0}, w[3] = {0, 0, 1};
        for (int k = 0; k < 3; ++k) {
            h.buzaiz[e][0][k] = u[k];
            h.buzaiz[e][1][k] = v[k];
            h.buzaiz[e][2][k] = w[k];
        }
    }
    return h;
}

bool done(int b) { return qor::rec::flag_bit(kj_harih[static_cast<std::size_t>(b)].buzaiflg[2], 4); }

class HariCent : public reltest::RelationTest {};

TEST_F(HariCent, CarriersAreCentredFirstAndARingStopsAtDepth20)
{
    // Beam 0 rests on beam 1 at its end, beam 1 on beam 2 at its end.
    T_kj_harih a = centred(0, 1000), b = centred(1000, 3000), c = across(3000);
    a.etorif[0] = 3;
    a.etorif[1] = 1;
    b.etorif[0] = 4;
    b.etorif[1] = 2;
    fill(kj_harih, KJ_HARIH_MEMNO, {a, b, c});
    int depth = 0;
    EXPECT_EQ(dad_SetHariCent(0, &depth), 0);
    EXPECT_EQ(depth, 3);
    EXPECT_TRUE(done(0));
    EXPECT_TRUE(done(1));
    EXPECT_TRUE(done(2));
    // A carrier already done is not entered again.
    kj_harih[0].buzaiflg[2] = 0;
    depth = 0;
    EXPECT_EQ(dad_SetHariCent(0, &depth), 0);
    EXPECT_EQ(depth, 1);

    // Beams 0 and 1 carry each other: -1 at depth 20, no centre, no face.
    a.etorif[1] = 1;
    b.etorif[0] = 3;
    b.etorif[1] = 0;
    a.face[1][0] = b.face[1][0] = 7;
    fill(kj_harih, KJ_HARIH_MEMNO, {a, b});
    depth = 0;
    EXPECT_EQ(dad_SetHariCent(0, &depth), -1);
    EXPECT_EQ(depth, 21);
    EXPECT_FALSE(done(0));
    EXPECT_FALSE(done(1));
    EXPECT_EQ(kj_harih[0].face[1][0], 7.0);
    EXPECT_EQ(kj_harih[1].face[1][0], 7.0);
}

TEST_F(HariCent, ANodeEndWithoutItsNodeIsReported)
{
    T_kj_harih a = centred(0, 1000);
    a.storif[0] = 9;
    a.sesk[0] = -1;
    fill(kj_harih, KJ_HARIH_MEMNO, {a});
    int depth = 0;
    EXPECT_EQ(dad_SetHariCent(0, &depth), 0);
    EXPECT_EQ(count(error_list(), "dad_SetHariCent(170)"), 1);
}

TEST_F(HariCent, EndFacesOfFreeEndsAndOfEndsOnBeams)
{
    // The start is free with a crossing beam at x -50, the end rests on a
    // beam at x 1000 (no list entries: the faces meet at the centre lines).
    T_kj_harih a = centred(0, 1000);
    a.xc = 1;
    a.xbuzaip = 0;
    a.etorif[0] = 3;
    a.etorif[1] = 2;
    T_kj_kousa x{};
    x.syu = 3;
    x.kousaflg = 0;
    x.haichip = 1;
    fill(kj_kousa, KJ_KOUSA_MEMNO, {x});
    fill(kj_harih, KJ_HARIH_MEMNO, {a, across(-50), across(1000)});
    dad_ComAll_SetStep(0, 0, 0);
    dad_ComAll_SetStep(0, 0, 1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(kj_harih[0].face[0][k], -50, 1e-9) << k;
        EXPECT_NEAR(kj_harih[0].face[1][k], 0, 1e-9) << k;
    }
    EXPECT_NEAR(static_cast<double>(kj_harih[0].saktori[0]), -50, 1e-9);
}

TEST_F(HariCent, FreeEndSetbacksTakeTheFaceUnlessTheEndIsExtended)
{
    struct Case {
        double encho;
        double saktori;  // after the extension came off
    };
    // 0.05 counts as no extension: the face setback is taken; 0.2 keeps the old one.
    for (const Case& c : {Case{0.05, -50.05}, Case{0.2, 6.8}}) {
        T_kj_harih a = centred(0, 1000);
        a.xc = 1;
        a.xbuzaip = 0;
        a.encho[0] = c.encho;
        a.saktori[0] = 7;
        T_kj_kousa x{};
        x.syu = 3;
        x.kousaflg = 0;
        x.haichip = 1;
        fill(kj_kousa, KJ_KOUSA_MEMNO, {x});
        fill(kj_harih, KJ_HARIH_MEMNO, {a, across(-50)});
        dad_ComAll_BeamEnds();
        EXPECT_NEAR(static_cast<double>(kj_harih[0].saktori[0]), c.saktori, 1e-9) << c.encho;
        EXPECT_NEAR(kj_harih[0].face[0][0], -50 - c.encho, 1e-9) << c.encho;
        EXPECT_NEAR(kj_harih[0].face[0][2], -50 - c.encho, 1e-9) << c.encho;
    }
}

}  // namespace

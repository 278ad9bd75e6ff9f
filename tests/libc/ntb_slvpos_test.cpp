// The beam piece a sleeve lies in, and the sleeve centre by level basis.
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ntbtest::fill;

void set3(double (&p)[3], double x, double y, double z)
{
    p[0] = x;
    p[1] = y;
    p[2] = z;
}

// A beam along X from 0 to 8000 at level 3000 (ridge at 4000 when gable).
T_kj_harih beam(int type, bool gable = false)
{
    T_kj_harih h{};
    h.haritype = static_cast<std::int16_t>(type);
    if (gable) h.buzaiflg[0] = 0x80 >> 4;
    set3(h.cntz[0], 0, 0, 3000);
    set3(h.cntz[1], 4000, 0, 3000);
    set3(h.cntz[2], 4000, 0, 3000);
    set3(h.cntz[3], 8000, 0, 3000);
    for (int e = 0; e < 2; ++e) {
        set3(h.buzaiz[e][0], 1, 0, 0);
        set3(h.buzaiz[e][1], 0, 1, 0);
        set3(h.buzaiz[e][2], 0, 0, 1);
    }
    set3(h.zahyo[0], 0, 0, 2900);
    set3(h.zahyo[1], 8000, 0, 2900);
    set3(h.zahyo[2], 4000, 0, 2900);
    return h;
}

T_kj_sleeve sleeve(double slv, double lev = 0, int zhoko = 0, int levflg = 0)
{
    T_kj_sleeve s{};
    s.slv = slv;
    s.lev = lev;
    s.zhoko = static_cast<std::int16_t>(zhoko);
    s.levflg = static_cast<std::int16_t>(levflg);
    return s;
}

class SlvPos : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(4));
        ntbtest::empty_tables();
    }
    struct Piece {
        int nec, nks, nps;
        bool operator==(const Piece&) const = default;
    };
    Piece piece(int hari, bool gable, const std::vector<double>& jnt, int nslv)
    {
        Piece p{-1, -1, -1};
        qor_slvpos(hari, 0, gable ? 1 : 0, static_cast<int>(jnt.size()), jnt.data(), nslv, &p.nec, &p.nks, &p.nps);
        return p;
    }
    ntbtest::Masters job;
};

TEST_F(SlvPos, PiecesOfStraightBeams)
{
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {beam(1), beam(4), beam(3), beam(9)});
    fill(kj_sleeve, inp_kanri, KJ_SLEEVE_MEMNO, {sleeve(500), sleeve(3000), sleeve(6000), sleeve(1000)});
    const std::vector<double> j = {1000, 5000};
    EXPECT_EQ(piece(0, false, j, 0), (Piece{0, 0, 0}));
    EXPECT_EQ(piece(0, false, j, 1), (Piece{2, 0, 20}));
    EXPECT_EQ(piece(0, false, j, 2), (Piece{1, 0, 10}));
    EXPECT_EQ(piece(0, false, j, 3), (Piece{0, 0, 0}));  // at a joint: the interval before
    EXPECT_EQ(piece(0, false, {1000, 2000, 5000}, 1), (Piece{2, 0, 21}));
    for (int s = 0; s < 3; ++s) EXPECT_EQ(piece(1, false, j, s), (Piece{0, 0, 0}));
    EXPECT_EQ(piece(2, false, j, 0), (Piece{2, 0, 20}));
    EXPECT_EQ(piece(2, false, j, 2), (Piece{2, 0, 22}));
    EXPECT_EQ(piece(3, false, j, 0), (Piece{0, 0, 0}));  // no class row for type 9
    EXPECT_EQ(piece(0, false, j, 7), (Piece{0, 0, 0}));
}

TEST_F(SlvPos, PiecesOfGableBeams)
{
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {beam(1, true), beam(3, true)});
    fill(kj_sleeve, inp_kanri, KJ_SLEEVE_MEMNO, {sleeve(1500), sleeve(3000), sleeve(5000), sleeve(6500), sleeve(1000),
                                                 sleeve(7000)});
    const std::vector<double> four = {1000, 2000, 6000, 7000};
    EXPECT_EQ(piece(0, true, four, 0), (Piece{2, 0, 30}));
    EXPECT_EQ(piece(0, true, four, 1), (Piece{2, 0, 31}));
    EXPECT_EQ(piece(0, true, four, 2), (Piece{2, 1, 41}));
    EXPECT_EQ(piece(0, true, four, 3), (Piece{2, 1, 40}));
    const std::vector<double> two = {2000, 6000};
    EXPECT_EQ(piece(1, true, two, 4), (Piece{2, 0, 30}));
    EXPECT_EQ(piece(1, true, two, 1), (Piece{2, 0, 31}));
    EXPECT_EQ(piece(1, true, two, 2), (Piece{2, 1, 41}));
    EXPECT_EQ(piece(1, true, two, 5), (Piece{2, 1, 40}));
}

class SlvZahyo : public SlvPos {
protected:
    void basis(int b)
    {
        T_kj_comspec s{};
        s.slvlevel = static_cast<std::int16_t>(b);
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {s});
    }
    std::vector<double> at(int hari, int nks, double sei, int nslv)
    {
        double z[3] = {-1, -1, -1};
        qor_slvzahyo(hari, 0, nks, sei, nslv, z);
        return {z[0], z[1], z[2]};
    }
};

TEST_F(SlvZahyo, CentreByLevelBasis)
{
    T_kj_harih flat = beam(1);
    T_kj_harih vertical = beam(1);
    set3(vertical.buzaiz[0][0], 0, 0, 1);
    set3(vertical.buzaiz[1][0], 0, 0, 1);
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {flat, vertical});
    fill(kj_sleeve, inp_kanri, KJ_SLEEVE_MEMNO,
         {sleeve(2000, 0, 1), sleeve(2000, 100, 0), sleeve(2000, 50, 1), sleeve(2000, 50, 0, 1)});
    T_kj_kihtouri storey{};
    storey.glz = 2500;
    fill(kj_kihtouriz, inp_kanri, KJ_KIHTOURIZ_MEMNO, {storey});
    using V = std::vector<double>;
    basis(2);
    EXPECT_EQ(at(0, 0, 400, 0), (V{2000, 0, 3000}));  // on the segment axis
    EXPECT_EQ(at(0, 0, 400, 1), (V{2000, 0, 3100}));
    basis(1);
    EXPECT_EQ(at(0, 0, 400, 1), (V{2000, 0, 3300}));
    basis(0);
    EXPECT_EQ(at(0, 0, 400, 2), (V{2000, 0, 2950}));
    EXPECT_EQ(at(0, 0, 400, 1), (V{2000, 0, 3000}));
    basis(3);
    EXPECT_EQ(at(0, 0, 400, 2), (V{2000, 0, 2550}));  // at the storey level
    // A sleeve that forces basis 3 keeps the beam's own levels.
    basis(2);
    EXPECT_EQ(at(0, 0, 400, 3), (V{2000, 0, 2950}));
    // A segment axis parallel to the cross plane: the plan point.
    EXPECT_EQ(at(1, 0, 400, 0), (V{0, 0, 0}));
    EXPECT_EQ(at(0, 0, 400, 9), (V{0, 0, 0}));
}

TEST_F(SlvZahyo, FaceDownBeamsTurnTheirHeightAxis)
{
    T_kj_harih down = beam(1);
    down.udflg = 1;
    T_kj_harih side = down;
    side.buzaiflg[0] = 0x80 >> 5;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {down, side});
    fill(kj_sleeve, inp_kanri, KJ_SLEEVE_MEMNO, {sleeve(2000, 100, 0)});
    basis(2);
    EXPECT_EQ(at(0, 0, 400, 0), (std::vector<double>{2000, 0, 2900}));
    EXPECT_EQ(at(1, 0, 400, 0), (std::vector<double>{2000, 0, 3100}));
}

}  // namespace

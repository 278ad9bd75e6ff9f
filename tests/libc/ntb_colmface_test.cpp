// Column faces along a beam, the outline edge a line meets and the face of a
// column's outline box.
#include "libc/ntb/qor_ntb_column.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using ntbtest::fill;

class ColumnFace : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(45);
        r[0].kindType2 = KZM_KJO_H;
        r[1].kindType2 = KZM_KJO_COLM;
        r[2].kindType2 = KZM_KJO_PIPE;
        job.load(r);
        ntbtest::empty_tables();
    }
    // A column list entry of group 2 (box) or 3 (pipe).
    static T_kj_hashiralist section(int group, double depth, double width, double t, double r)
    {
        T_kj_hashiralist l{};
        l.kcode = static_cast<std::int16_t>(group * 100 + 1);
        l.size[0][0] = depth;
        l.size[0][1] = width;
        l.size[0][2] = t;
        l.size[0][3] = r;
        return l;
    }
    // An upright column at the origin, 4000 high.
    static T_kj_hashirah column(int clistp)
    {
        T_kj_hashirah c{};
        c.clistp = static_cast<std::int16_t>(clistp);
        c.jlist[0] = c.jlist[1] = -1;
        c.zahyo[1][2] = 4000;
        c.buzaiz[0][2] = 1;
        return c;
    }
    // A rigid beam on the x axis at level 3000 whose end meets the column at
    // (0, y); its flanges are `width` wide.
    void beam(double y, double width)
    {
        T_kj_harilist g{};
        g.type = 1;
        for (int m = 0; m < 3; ++m) {
            g.su[m].kcode = 101;
            g.size[m][0] = 400;
            g.size[m][1] = width;
            g.size[m][2] = 9;
            g.size[m][3] = 16;
        }
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {g});
        T_kj_harih h{};
        h.glist = 0;
        h.haritype = 1;  // both ends pinned: the flange fit is checked
        h.jlist[0] = h.jlist[1] = h.jlist[2] = -1;
        const double s[3] = {-3000, y, 3000}, e[3] = {0, y, 3000};
        for (int k = 0; k < 3; ++k) {
            h.cntz[0][k] = h.cntz[1][k] = h.zahyo[0][k] = s[k];
            h.cntz[2][k] = h.cntz[3][k] = h.zahyo[1][k] = e[k];
        }
        h.buzaiz[0][0][0] = h.buzaiz[1][0][0] = 1;
        fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {h});
        for (int k = 0; k < 3; ++k) {
            S[k] = s[k];
            E[k] = e[k];
        }
    }
    double S[3] = {}, E[3] = {};
    ntbtest::Masters job;
};

TEST_F(ColumnFace, PipeFacesLieARadiusEitherSide)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {section(3, 300, 0, 10, 0)});
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0)});
    beam(0, 200);
    double face[3] = {}, saks = -7;
    qor_colmface(0, 0, 0, 0, 1, S, E, face, &saks);
    EXPECT_NEAR(face[0], -150.0, 1e-9);
    EXPECT_NEAR(face[1], 0.0, 1e-9);
    EXPECT_NEAR(face[2], 150.0, 1e-9);
    // Off the centre by 100 the beam meets the pipe sooner.
    beam(100, 200);
    qor_colmface(0, 0, 0, 0, 1, S, E, face, &saks);
    EXPECT_NEAR(face[1], 0.0, 1e-9);
    EXPECT_NEAR(face[2], std::sqrt(150.0 * 150.0 - 100.0 * 100.0), 1e-9);
    // Just outside the circle (within the tolerance) the beam touches it: no NaN.
    beam(150.05, 200);
    qor_colmface(0, 0, 0, 0, 1, S, E, face, &saks);
    EXPECT_NEAR(face[2], 0.0, 1e-9);
}

TEST_F(ColumnFace, BoxFacesEdgeAndCornerAllowance)
{
    // Depth 399 or 400, width 400, wall 12 without a corner radius: the
    // corners take 2 x 12 below a depth of 400 and 3 x 12 from 400 on. A
    // flange 340 wide fits the 399 box (flat 351) but not the 400 one (328).
    struct Case {
        double depth;
        int out_error;
    } cases[] = {{399, 0}, {400, 100}};
    for (const Case& c : cases) {
        fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {section(2, c.depth, 400, 12, 0)});
        fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0)});
        beam(0, 340);
        double face[3] = {}, saks = 0;
        // The beam comes from -x: it meets the outline's -x edge (edge 2).
        EXPECT_EQ(qor_colmface(1, 0, 0, 0, 1, S, E, face, &saks), 2) << c.depth;
        EXPECT_NEAR(face[0], -200.0, 1e-9);
        EXPECT_NEAR(face[1], 0.0, 1e-9);
        EXPECT_NEAR(face[2], 200.0, 1e-9);
        EXPECT_EQ(saks, face[2]);
        EXPECT_EQ(kj_harih[0].out_error, c.out_error) << c.depth;
    }
    // A radius at least the wall thickness is the allowance itself.
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {section(2, 400, 400, 12, 20)});
    beam(0, 340);
    double face[3] = {}, saks = 0;
    qor_colmface(1, 0, 0, 0, 1, S, E, face, &saks);
    EXPECT_EQ(kj_harih[0].out_error, 0);
    // Without the check nothing is recorded.
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {section(2, 400, 400, 12, 0)});
    beam(0, 340);
    qor_colmface(0, 0, 0, 0, 1, S, E, face, &saks);
    EXPECT_EQ(kj_harih[0].out_error, 0);
}

TEST_F(ColumnFace, CurvedBeamMeetsTheColumnAlongItsTangent)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {section(2, 400, 400, 12, 0)});
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0)});
    beam(0, 200);
    // A quarter arc about (0, -2000) from (-2000, -2000) to the column at
    // (0, 0), where its tangent runs along x; its chord runs at 45 degrees.
    T_kj_harih& h = kj_harih[0];
    h.buzaiflg[2] = 0x02;
    const double r = 2000, m = r * std::sqrt(0.5);
    const double pts[4][3] = {{-r, -r, 3000}, {-m, -r + m, 3000}, {-m, -r + m, 3000}, {0, 0, 3000}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) h.cntz[i][k] = pts[i][k];
    for (int k = 0; k < 3; ++k) {
        h.zahyo[0][k] = S[k] = pts[0][k];
        h.zahyo[1][k] = E[k] = pts[3][k];
    }
    double face[3] = {}, saks = 0;
    EXPECT_EQ(qor_colmface(0, 0, 0, 0, 1, S, E, face, &saks), 2);
    EXPECT_NEAR(face[2], 200.0, 1e-6);  // square onto the -x face, not into the corner
    EXPECT_NEAR(face[0], -200.0, 1e-6);
}

TEST_F(ColumnFace, BeamBesideTheColumnMarksNoEdge)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {section(2, 400, 400, 12, 0)});
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0)});
    beam(500, 200);
    double face[3] = {}, saks = 5;
    qor_colmface(1, 0, 0, 0, 1, S, E, face, &saks);
    EXPECT_EQ(kj_harih[0].out_error, 1);
}

TEST_F(ColumnFace, EdgeFinderOutlines)
{
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {section(2, 200, 300, 9, 0)});
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {column(0)});
    // The box stands 300 across x and 200 along y: side 0 +x, 1 -y, 2 -x, 3 +y.
    const double p[3] = {1000, 0, 100}, u[3] = {-1, 0, 0};
    EXPECT_EQ(qor_colmhenno(0, 0, p, u), 0);
    EXPECT_EQ(qor_colmhenno(0, 1, p, u), 0);
    // Beyond the side's ends: the lenient modes still take it, the strict ones not.
    const double q[3] = {1000, 120, 100};
    EXPECT_EQ(qor_colmhenno(0, 0, q, u), 0);
    EXPECT_EQ(qor_colmhenno(0, 10, q, u), -1);
    EXPECT_EQ(qor_colmhenno(0, 11, q, u), -1);
    // Without a projection of the diaphragms the enlarged outline is the same.
    T_kj_inphashira in{};
    fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, {in});
    EXPECT_EQ(qor_colmhenno(0, 110, q, u), -1);
    EXPECT_EQ(qor_colmhenno(0, 100, p, u), 0);
    // Diaphragms 30 beyond the +y side (3) lengthen side 0 past y 120.
    in.diade[3] = 30;
    fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, {in});
    EXPECT_EQ(qor_colmhenno(0, 110, q, u), 0);
    EXPECT_EQ(qor_colmhenno(0, 10, q, u), -1);
    const double r[3] = {1000, 140, 100};
    EXPECT_EQ(qor_colmhenno(0, 110, r, u), -1);
    EXPECT_EQ(qor_colmhenno(3, 0, p, u), -1);

    double mp[3] = {}, mv[3] = {};
    EXPECT_EQ(qor_colmhouganmen(0, p, u, mp, mv), 0);
    EXPECT_EQ(mp[0], 150.0);
    EXPECT_EQ(mp[1], 100.0);
    EXPECT_NEAR(mv[0], 1.0, 1e-12);
    EXPECT_NEAR(mv[1], 0.0, 1e-12);
    // Beyond the face's ends: -1, the face still given.
    mp[0] = 0;
    EXPECT_EQ(qor_colmhouganmen(0, q, u, mp, mv), -1);
    EXPECT_EQ(mp[0], 150.0);
    EXPECT_EQ(qor_colmhouganmen(-1, p, u, mp, mv), 1);
    const double up[3] = {0, 0, 1};
    EXPECT_EQ(qor_colmhouganmen(0, p, up, mp, mv), 1);  // along the axis: no face
}

}  // namespace

// The frame of a gusset plate whose coordinates are relative to the member
// that its beam end or column end connects to.
#include "libc/ntb/qor_ntb_colmjnt.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

namespace {

using ntbtest::fill;

class GussetFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(40));
        ntbtest::empty_tables();
        T_buh_gusplh rel{}, own{};
        rel.guscord = 1;
        fill(buh_gusplh, buh_kanri, BUH_GUSPLH_MEMNO, {rel, own});
        // Beam 0 holds the plates: its start on column 0, its end on beam 1
        // at position 10 of that beam, which runs along x from 0 to 6000.
        T_kj_harih b0{};
        b0.storif[0] = 1;
        b0.storif[1] = 0;
        b0.etorif[0] = 3;
        b0.etorif[1] = 1;
        b0.tpos[1] = 10;
        T_kj_harih b1{};
        b1.zahyo[1][0] = 6000;
        for (int e = 0; e < 2; ++e)
            for (int a = 0; a < 3; ++a) b1.buzaiz[e][a][a] = 1;
        b1.strlen[0] = 400;
        b1.strlen[5] = 250;
        T_kj_harih odd = b0;
        odd.etorif[0] = 5;
        odd.storif[1] = -1;
        fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {b0, b1, odd});
        T_kj_hashirah c{};
        c.cntz[0] = 100;
        c.cntz[1] = 200;
        for (int a = 0; a < 3; ++a) c.buzaiz[a][(a + 1) % 3] = 1;
        c.etorif[0] = 3;
        c.etorif[1] = 1;
        c.tpos[1] = 10;
        c.storif[0] = 1;
        c.storif[1] = 0;
        c.sijitori[1] = 1;
        c.siji[1].tpos = 0;
        fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});
    }
    ntbtest::Masters job;
};

TEST_F(GussetFrame, BeamEndOnAColumnOrABeam)
{
    double cntz[3] = {-1, -1, -1}, smat[3][3];
    // On a column: its base point and axes.
    EXPECT_EQ(qor_men_zchangeMAThari(0, 0, 0, cntz, smat), 0);
    EXPECT_EQ(cntz[0], 100.0);
    EXPECT_EQ(cntz[1], 200.0);
    EXPECT_EQ(smat[0][1], 1.0);
    // On a beam at its position 10: the far end of that beam, axes pointing
    // back into it, moved by the offset of piece 5.
    EXPECT_EQ(qor_men_zchangeMAThari(0, 0, 1, cntz, smat), 0);
    EXPECT_DOUBLE_EQ(cntz[0], 5750.0);
    EXPECT_EQ(smat[0][0], -1.0);
    EXPECT_EQ(smat[1][1], -1.0);
    EXPECT_EQ(smat[2][2], 1.0);
    // A plate that is not relative: 0, outputs untouched.
    cntz[0] = -7;
    EXPECT_EQ(qor_men_zchangeMAThari(1, 0, 1, cntz, smat), 0);
    EXPECT_EQ(cntz[0], -7.0);
    // No frame: another member kind, or no member.
    EXPECT_EQ(qor_men_zchangeMAThari(0, 2, 1, cntz, smat), 1);
    EXPECT_EQ(qor_men_zchangeMAThari(0, 2, 0, cntz, smat), 1);
    EXPECT_EQ(cntz[0], -7.0);
}

TEST_F(GussetFrame, ColumnEndOrStudSupportOnABeam)
{
    double cntz[3] = {-1, -1, -1}, smat[3][3];
    EXPECT_EQ(qor_men_zchangeMAThari2(0, 0, 1, cntz, smat), 0);
    EXPECT_DOUBLE_EQ(cntz[0], 5750.0);
    // A stud support at position 0 of beam 1: its start, into the beam.
    EXPECT_EQ(qor_men_zchangeMAThari2(0, 0, 21, cntz, smat), 0);
    EXPECT_DOUBLE_EQ(cntz[0], 400.0);
    EXPECT_EQ(smat[0][0], 1.0);
    // A column end on a column: no frame.
    EXPECT_EQ(qor_men_zchangeMAThari2(0, 0, 0, cntz, smat), 1);
    EXPECT_EQ(qor_men_zchangeMAThari2(1, 0, 0, cntz, smat), 0);

    short pno = -1;
    double p[3], vec[3][3];
    qor_men_zchangeMAThari3(1, 11, &pno, p, vec);
    EXPECT_EQ(pno, 5);
    EXPECT_EQ(p[0], 6000.0);
    EXPECT_EQ(vec[0][0], -1.0);
}

}  // namespace

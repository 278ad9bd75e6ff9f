// End faces of beams: on a given beam, on the nearest crossing beam and on
// the column or crossing member at the end.
#include "libc/ntb/qor_ntb_beamface.h"

#include "tests/libc/ntb_beamline_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace beamlinetest;
using ntbtest::fill;

// A beam along Y at x, from y -3000 to 3000, on list entry 0 (width 200),
// its width axis v pointing to -X.
T_kj_harih cross_y(double x)
{
    const double a[3] = {x, -3000, 1000}, b[3] = {x, 3000, 1000};
    T_kj_harih h = straight(a, b);
    h.glist = 0;
    h.tugitype[0] = h.tugitype[1] = 3;
    for (int e = 0; e < 2; ++e) {
        set3(h.buzaiz[e][1], -1, 0, 0);
        set3(h.buzaiz[e][2], 0, 0, 1);
    }
    return h;
}

T_kj_kousa crossing(int syu, int end, int member, int selfg = 0)
{
    T_kj_kousa k{};
    k.syu = static_cast<std::int16_t>(syu);
    k.kousaflg = static_cast<std::int16_t>(end);
    k.selfg = static_cast<std::int16_t>(selfg);
    k.haichip = member;
    return k;
}

class EndFace : public BeamLine {
protected:
    void SetUp() override
    {
        BeamLine::SetUp();
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {hlist(400, 400, 400)});
    }
    // Beam 0 along X from the origin (6000 long); its crossing records.
    void with_crossings(std::vector<T_kj_harih> others, const std::vector<T_kj_kousa>& recs, int paracrs = 0)
    {
        T_kj_harih b = listed(0);
        b.xc = static_cast<std::int16_t>(recs.size());
        b.xbuzaip = 0;
        b.nParaCrs = static_cast<std::int16_t>(paracrs);
        others.insert(others.begin(), b);
        beams(others);
        fill(kj_kousa, inp_kanri, KJ_KOUSA_MEMNO, recs);
    }
};

TEST_F(EndFace, OnAGivenBeam)
{
    T_kj_harih b = listed(0);
    beams({b, cross_y(0)});
    double face[3] = {9, 9, 9}, st = 9, sak = 9;
    qor_hari_face(1, 0, 0, face, &st, &sak);
    EXPECT_NEAR(face[0], -100, 1e-9);
    EXPECT_NEAR(face[1], 0, 1e-9);
    EXPECT_NEAR(face[2], 100, 1e-9);
    EXPECT_NEAR(st, 0, 1e-9);
    EXPECT_NEAR(sak, 100, 1e-9);

    // The other end, on a beam at x 6000 shifted 50 sideways (to -X): the
    // faces follow the shifted line, st the grid line.
    T_kj_harih c = cross_y(6000);
    c.zure[0] = c.zure[1] = 50;
    beams({b, c});
    qor_hari_face(1, 0, 1, face, &st, &sak);
    EXPECT_NEAR(face[0], -50, 1e-9);
    EXPECT_NEAR(face[1], 50, 1e-9);
    EXPECT_NEAR(face[2], 150, 1e-9);
    EXPECT_NEAR(st, 0, 1e-9);

    // A crane-girder joint (type 11) at the end closes on the far face.
    T_kj_tugitelist crane{};
    crane.jtype = 11;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {crane});
    b.tugitype[0] = 0;
    b.jlist[0] = b.jlist[1] = b.jlist[2] = 0;
    beams({b, cross_y(0)});
    qor_hari_face(1, 0, 0, face, &st, &sak);
    EXPECT_NEAR(face[0], -100, 1e-9);
    EXPECT_NEAR(face[2], -100, 1e-9);
    EXPECT_NEAR(sak, -100, 1e-9);
}

TEST_F(EndFace, OnAGivenBeamGivesZeros)
{
    T_kj_harih curved = cross_y(0);
    curved.buzaiflg[2] = 0x02;
    T_kj_harih parallel = listed(0);
    set3(parallel.zahyo[0], 0, 500, 1000);
    set3(parallel.zahyo[1], 6000, 500, 1000);
    beams({listed(0), curved, parallel});
    for (int ncr : {-1, 1, 2, 7}) {
        double face[3] = {9, 9, 9}, st = 9, sak = 9;
        qor_hari_face(ncr, 0, 0, face, &st, &sak);
        EXPECT_EQ(face[0], 0) << ncr;
        EXPECT_EQ(face[1], 0) << ncr;
        EXPECT_EQ(face[2], 0) << ncr;
        EXPECT_EQ(st, 0) << ncr;
        EXPECT_EQ(sak, 0) << ncr;
    }
}

TEST_F(EndFace, NearestCrossingBeam)
{
    // Far faces at x 200 (beam 1) and -100 (beam 2); beam 3 lies at the other end.
    with_crossings({cross_y(300), cross_y(0), cross_y(6000)},
                   {crossing(3, 0, 1), crossing(2, 0, 7), crossing(4, 0, 2), crossing(3, 1, 3)});
    const double s[3] = {0, 0, 1000}, e[3] = {6000, 0, 1000};
    double face[3], tori = 9;
    EXPECT_EQ(qor_hariface2(0, 0, s, e, face, &tori), 7);
    EXPECT_NEAR(face[0], -100, 1e-9);
    EXPECT_NEAR(face[1], -100, 1e-9);
    EXPECT_NEAR(face[2], -100, 1e-9);
    EXPECT_NEAR(tori, -100, 1e-9);
    // At the end, from the end point inwards: the far face at x 6100.
    EXPECT_EQ(qor_hariface2(0, 1, s, e, face, &tori), 7);
    EXPECT_NEAR(face[0], -100, 1e-9);

    // Parallel to its crossings: zero faces, the stud still returned.
    with_crossings({cross_y(0)}, {crossing(3, 0, 1), crossing(2, 0, 7)}, 1);
    EXPECT_EQ(qor_hariface2(0, 0, s, e, face, &tori), 7);
    EXPECT_EQ(face[0], 0);
    EXPECT_EQ(tori, 0);

    // No crossing beam at the end: zeros, the kind-2 member returned.
    with_crossings({cross_y(0)}, {crossing(2, 0, 5), crossing(3, 1, 1)});
    EXPECT_EQ(qor_hariface2(0, 0, s, e, face, &tori), 5);
    EXPECT_EQ(face[0], 0);
    EXPECT_EQ(face[2], 0);
    EXPECT_EQ(qor_hariface2(-1, 0, s, e, face, &tori), -1);
}

TEST_F(EndFace, MemberAtTheEndIn3D)
{
    // A crossing beam wins over a stud at the same end; the column record of
    // the other end is returned but does not count here.
    with_crossings({cross_y(0), cross_y(-500)}, {crossing(2, 0, 1), crossing(1, 1, 4), crossing(3, 0, 1)});
    ntbtest::fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, std::vector<T_kj_hashirah>(5));
    double face[3], tori = 9;
    EXPECT_EQ(qor_hari_face2(0, 0, face, &tori), 4);
    EXPECT_NEAR(face[0], -100, 1e-9);
    EXPECT_NEAR(face[2], -100, 1e-9);
    EXPECT_NEAR(tori, -100, 1e-9);

    // Of two crossing beams the face farthest out along the beam.
    with_crossings({cross_y(0), cross_y(-500)}, {crossing(3, 0, 1), crossing(4, 0, 2)});
    EXPECT_EQ(qor_hari_face2(0, 0, face, &tori), -1);
    EXPECT_NEAR(face[0], -600, 1e-9);

    // Parallel to its crossings: zero faces.
    with_crossings({cross_y(0)}, {crossing(3, 0, 1)}, 1);
    EXPECT_EQ(qor_hari_face2(0, 0, face, &tori), -1);
    EXPECT_EQ(face[0], 0);
    EXPECT_EQ(tori, 0);
    EXPECT_EQ(qor_hari_face2(-1, 0, face, &tori), -1);
}

}  // namespace

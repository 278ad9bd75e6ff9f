// Rib types, rib standards, rib thickness at stud joints and back ribs.
#include "libc/ntb/qor_ntb_joints.h"
#include "tests/libc/ntb_beamcross_support.h"

#include <gtest/gtest.h>

namespace {

using namespace beamcrosstest;
using beamlinetest::listed;

using Ribs = Cross;

TEST_F(Ribs, RibTypeCountsFewerEdgesInAnSrcColumn)
{
    T_kj_hashirah src = stud(0, 0);
    src.SRC = 'C';
    src.srcj[0] = src.srcj[1] = 1;
    studs({stud(0, 0), src});
    struct Case {
        int hoko;
        int fix[4];
        int plain, with_src;
    };
    const Case cases[] = {
        {0, {0, 1, 0, 0}, 1, 0}, {0, {0, 0, 0, 1}, 1, 1}, {1, {0, 0, 0, 1}, 1, 0}, {1, {0, 1, 0, 0}, 1, 1},
        {2, {0, 1, 0, 0}, 1, 0}, {2, {0, 0, 0, 1}, 1, 1}, {3, {0, 0, 0, 1}, 1, 0}, {3, {0, 1, 0, 0}, 1, 1},
        {0, {0, 0, 1, 0}, 0, 0}, {2, {1, 0, 0, 0}, 0, 0}, {1, {2, 2, 2, 2}, 0, 0},
    };
    for (const Case& c : cases) {
        int r = -1;
        qor_Hrib_type(0, c.fix, c.hoko, &r);
        EXPECT_EQ(r, c.plain) << "hoko " << c.hoko;
        qor_Hrib_type(1, c.fix, c.hoko, &r);
        EXPECT_EQ(r, c.with_src) << "hoko " << c.hoko;
    }
}

TEST_F(Ribs, RibStandardSettings)
{
    beams({listed(-1)});
    T_kj_comspec spec{};
    spec.ribkikc0 = 'A';
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    EXPECT_EQ(qor_hari_ribkikaku(0, 0, 0, 0, 0), 'A');
    EXPECT_EQ(qor_hari_ribkikaku(0, 0, 1, 0, 0), 'A');  // no setting of its own for fixed ends
    spec.ribkikc1 = 'B';
    spec.ribkikc0 = '/';
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    EXPECT_EQ(qor_hari_ribkikaku(0, 0, 1, 0, 0), 'B');
    EXPECT_EQ(qor_hari_ribkikaku(0, 0, 0, 0, 0), '/');  // no joint entry
}

TEST_F(Ribs, RibStandardOfTheSecondBeamByItsZone)
{
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(45);
    r[0].kindType2 = KZM_KJO_H;
    job.load(r, {}, {ntbtest::relation(101, {{0, 5, 3, 0}, {0, 6, 4, 0}})});
    T_kj_harilist l = beamlinetest::hlist(400, 400, 400);
    l.kikaku[0][2] = 5;  // the end zone's standard
    l.kikaku[0][1] = 6;  // the centre's
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {l});
    beams({listed(-1), listed(0)});
    T_kj_comspec spec{};
    spec.ribkikc0 = '1';
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    EXPECT_EQ(qor_hari_ribkikaku(0, 0, 0, 1, 12), 3);  // zone 1
    EXPECT_EQ(qor_hari_ribkikaku(0, 0, 0, 1, 57), 4);  // zone 5 is read as 2
}

// Upright beam 0 along X; beam 1 along Y ends on it at x 3000; a stud stands
// there with a joint of 16 mm plate at its foot.
TEST_F(Ribs, RibThicknessRaisedToTheStudJoints)
{
    T_kj_hashirah s = stud(3000, 0);
    s.jlist[1] = 0;  // the foot's joint
    s.jlist[0] = -1;
    records({listed(-1), along_y(3000, -2000, 0)}, {rec(2, 0, 0)});
    studs({s});
    T_kj_tugitelist j{};
    j.gase[0] = 160;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {j});
    for (const auto& [in, out] : {std::pair{12.0, 16.0}, {16.0, 16.0}, {15.9995, 15.9995}, {20.0, 20.0}}) {
        double gt = in;
        EXPECT_EQ(qor_hari_ribatsu(0, 0, 1, 1, &gt), 1);
        EXPECT_EQ(gt, out) << in;
    }
    records({listed(-1), along_y(3000, -2000, 0)}, {});
    double gt = 9;
    EXPECT_EQ(qor_hari_ribatsu(0, 0, 1, 1, &gt), 0);
    EXPECT_EQ(gt, 9);
}

// Beam 0 along X; beam 1 ends on it from -Y at x 3000, beam 2 from +Y at x2.
class BackRib : public Cross {
protected:
    struct Out {
        int rbuz, rib, make0, make1;
    };
    Out run(int mode, double x2, int ura, int flg = 0, int nose1 = 0, int kind = 1)
    {
        T_kj_harih b1 = along_y(3000, -2000, 0), b2 = along_y(x2, 2000, 0);
        b1.uraribflg = static_cast<std::int16_t>(flg);
        b1.nosetori[1] = static_cast<std::int16_t>(nose1);
        b1.etorif[2] = kind;  // the second attachment at its end: 1 a column, 3 a beam
        b1.etorif[3] = 7;
        records({listed(-1), b1, b2}, {rec(3, 1, 1), rec(3, 2, 1)});
        urarib(ura);
        Out o{};
        int imake[2] = {-1, -1};
        o.rbuz = qor_hari_urarib(mode, 0, 0, 1, 1, &o.rib, imake);
        o.make0 = imake[0];
        o.make1 = imake[1];
        return o;
    }
};

TEST_F(BackRib, NearbyCrossingSuppressesIt)
{
    Out o = run(1, 3000.5, 0);
    EXPECT_EQ(o.rbuz, 7);
    EXPECT_EQ(o.rib, 1);
    EXPECT_EQ(o.make0, 1);
    EXPECT_EQ(o.make1, 0);
    o = run(1, 3000.5, 1);  // within the setting
    EXPECT_EQ(o.rib, 0);
    EXPECT_EQ(o.make0, 0);
    EXPECT_EQ(run(1, 3000, 1).rib, 1);  // the same plan point is the same crossing
    EXPECT_EQ(run(0, 3000, 0).rib, 0);  // mode 0: a second beam there is enough
    EXPECT_EQ(run(1, 3000, 1, 10).rib, 1);  // the start's digit does not govern the end
}

TEST_F(BackRib, EndMarkedWithoutAndEndsAtAnotherLevel)
{
    const Out no = run(1, 9000, 0, 1);
    EXPECT_EQ(no.rib, 0);
    EXPECT_EQ(no.make0, 0);
    EXPECT_EQ(run(0, 9000, 0).rib, 1);
    EXPECT_EQ(run(0, 9000, 0, 0, 0, 3).rib, 0);  // mode 0: its end attaches to a beam
    const Out other = run(1, 9000, 0, 0, 1);
    EXPECT_EQ(other.rib, 1);
    EXPECT_EQ(other.make0, 1);
    EXPECT_EQ(other.make1, 1);
    EXPECT_EQ(run(1, 3000.5, 1, 0, 1).rib, 0);
}

// Beam 0 along X at level 1000 (sideways on request); stud 0 meets it at x
// 2000 and is recorded at its head; the other members come with the case.
class StudBackRib : public Cross {
protected:
    int run(std::vector<T_kj_hashirah> s, std::vector<T_kj_kousa> k, const std::vector<T_kj_kousa>& siji = {},
            int seflg = 1, int dist = 100, bool yoko = false, std::vector<T_kj_harih> more = {})
    {
        T_kj_harih h = listed(-1);
        if (yoko) sideways(h);
        more.insert(more.begin(), h);
        k.insert(k.begin(), rec(2, 0, 1));
        records(more, k, siji);
        studs(s);
        T_kj_comspec spec{};
        spec.urarib[0] = static_cast<std::int16_t>(sw);
        spec.urarib[1] = static_cast<std::int16_t>(dist);
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
        int rib = -1;
        qor_colm_urarib(0, 0, seflg, &rib);
        return rib;
    }
    int sw = 1;
};

TEST_F(StudBackRib, NoRibDigitsJointAndSwitchTurnTheRibOff)
{
    T_kj_hashirah c = stud(2000, 0);
    c.norib = 10;  // none at the start end
    EXPECT_EQ(run({c}, {}, {}, 0), 0);
    EXPECT_EQ(run({c}, {}, {}, 1), 1);  // the finishing end keeps it
    c.norib = 1;
    EXPECT_EQ(run({c}, {}, {}, 1), 0);
    // An intermediate support: the joint's no-rib switch or the back-rib switch.
    T_kj_tugitelist j{};
    j.halfcut = 1;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {j});
    T_kj_hashirah m = stud(2000, 0);
    m.sijijlist = 0;
    EXPECT_EQ(run({m}, {}, {}, 21), 0);
    m.sijijlist = -1;
    EXPECT_EQ(run({m}, {}, {}, 21), 1);
    sw = 0;
    EXPECT_EQ(run({m}, {}, {}, 21), 0);
    EXPECT_EQ(run({m}, {}, {}, 1), 1);  // the switch is for supports only
    // A stud that is missing or an end code out of range.
    EXPECT_EQ(run({}, {}), 0);
    EXPECT_EQ(run({m}, {}, {}, 5), 0);
}

TEST_F(StudBackRib, StudsWithinTheBackRibDistance)
{
    const std::vector<T_kj_hashirah> s = {stud(2000, 0), stud(2060, 0)};
    EXPECT_EQ(run(s, {rec(2, 1, 1)}), 0);  // 60 away within 100
    EXPECT_EQ(run(s, {rec(2, 1, 1)}, {}, 1, 50), 1);
    EXPECT_EQ(run(s, {}, {rec(2, 1, 21)}), 0);  // a support record: its end code
    EXPECT_EQ(run(s, {}, {rec(2, 0, 1)}), 1);   // the stud itself
    T_kj_hashirah tanb = stud(2000, 0);
    tanb.tugitype[1] = 6;  // this end keeps its rib
    EXPECT_EQ(run({tanb, stud(2060, 0)}, {rec(2, 1, 1)}), 1);
    // A stud at the same point counts only on a sideways beam.
    const std::vector<T_kj_hashirah> same = {stud(2000, 0), stud(2000.05, 0)};
    EXPECT_EQ(run(same, {rec(2, 1, 1)}), 1);
    EXPECT_EQ(run(same, {rec(2, 1, 1)}, {}, 1, 100, true), 0);
}

TEST_F(StudBackRib, CrossingBeamsNearTheStud)
{
    const std::vector<T_kj_hashirah> s = {stud(2000, 0), stud(2060, 0)};
    const std::vector<T_kj_harih> b = {along_y(2060, -2000, 0)};
    EXPECT_EQ(run(s, {rec(3, 1, 1)}, {}, 1, 100, false, b), 0);
    EXPECT_EQ(run(s, {rec(3, 1, 1)}, {}, 1, 50, false, b), 1);
    // A sideways beam keeps its rib when only beams lie near, not with a stud.
    EXPECT_EQ(run(s, {rec(3, 1, 1)}, {}, 1, 100, true, b), 1);
    EXPECT_EQ(run(s, {rec(3, 1, 1), rec(2, 1, 1)}, {}, 1, 100, true, b), 0);
}

}  // namespace

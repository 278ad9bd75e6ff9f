// Beam ends at crossings, knee braces on girders, flush-end settings and the
// beam-on-beam joint check.
#include "tests/dadc/dad_relations_support.h"

namespace {

using reltest::beam;

T_kj_kousa crossing(int syu, int kousaflg, int selfg, int haichip)
{
    T_kj_kousa x{};
    x.syu = static_cast<std::int16_t>(syu);
    x.midkousaSE = 'X';
    x.kousaflg = static_cast<std::int16_t>(kousaflg);
    x.selfg = static_cast<std::int16_t>(selfg);
    x.haichip = haichip;
    return x;
}

T_kj_tugitelist joint(int type)
{
    T_kj_tugitelist t{};
    t.jtype = static_cast<std::int16_t>(type);
    return t;
}

class GirderEnds : public reltest::RelationTest {};

TEST_F(GirderEnds, ALandingWithinTheToleranceOfTheStartMarksAGirderEnd)
{
    struct Case {
        double x;
        char mark;
        int garder;
    };
    for (const Case c : {Case{0.05, 'S', 2}, Case{0.1, 'S', 2}, Case{0.11, 'X', 0}}) {
        T_kj_harih carrier = beam(0, 1000);
        carrier.xc = 1;
        carrier.xbuzaip = 0;
        T_kj_harih g = beam(-500, c.x);  // lands with its end
        g.iGARDER[1] = 1;
        fill(kj_harih, KJ_HARIH_MEMNO, {carrier, g});
        fill(kj_kousa, KJ_KOUSA_MEMNO, {crossing(3, 2, 1, 1)});
        dad_BeamHozGdrSet(0);
        EXPECT_EQ(kj_kousa[0].midkousaSE, c.mark) << c.x;
        EXPECT_EQ(kj_harih[0].iGARDER[0], c.garder) << c.x;
        EXPECT_EQ(kj_harih[0].iGARDER[1], 0) << c.x;
    }
}

class KneeBraces : public reltest::RelationTest {
protected:
    // Beam 0 on column 3 at its start, with a knee brace 0 (input 77)
    // landing in its middle and aimed at that column; joint type `jt` at the
    // start; list type2 decides the end's rigidity.
    void build(int jt, int type2, char kind = 'H')
    {
        T_kj_harih h = beam(0, 6000);
        h.storif[0] = 1;
        h.storif[1] = 3;
        h.xc = 1;
        h.xbuzaip = 0;
        h.glist = 0;
        h.jlist[0] = 0;
        fill(kj_harih, KJ_HARIH_MEMNO, {h});
        T_kj_harilist l{};
        l.type = 1;
        l.type2 = static_cast<std::int16_t>(type2);
        fill(kj_harilist, KJ_HARILIST_MEMNO, {l});
        fill(kj_tugitelist, KJ_TUGITELIST_MEMNO, {joint(jt)});
        T_kj_braceh b{};
        b.kind = kind;
        b.inpidx = 77;
        b.storif[0][0] = 1;
        b.storif[0][1] = 3;
        b.storif[0][4] = 1;
        fill(kj_braceKh, KJ_BRACEKH_MEMNO, {b});
        fill(kj_kousa, KJ_KOUSA_MEMNO, {crossing(21, 2, 1, 0)});
    }
};

TEST_F(KneeBraces, ABraceAimedAtTheStartColumnMarksTheStartAndAFailingJointIsReportedTwice)
{
    build(2, 0);
    dad_BeamHozGdrSet(1);
    EXPECT_EQ(kj_kousa[0].midkousaSE, 'S');
    EXPECT_EQ(kj_harih[0].hozflg[0], 'H');
    const std::string list = error_list();
    EXPECT_EQ(count(list, 439), 2);
    EXPECT_EQ(count(list, "dad_BeamHozGdrSet(121)"), 2);
}

TEST_F(KneeBraces, APinnedEndOrASuitableJointRaisesNothing)
{
    build(2, 11);  // qor_fixorpin non-zero
    dad_BeamHozGdrSet(1);
    EXPECT_EQ(kj_harih[0].hozflg[0], 'H');
    build(3, 0);
    dad_BeamHozGdrSet(1);
    EXPECT_EQ(count(error_list(), 439), 0);
}

TEST_F(KneeBraces, Mode1ResetsTheMarkOfEveryMiddleCrossingOfABrace)
{
    build(3, 0, 'K');  // not a knee brace
    dad_BeamHozGdrSet(1);
    EXPECT_EQ(kj_kousa[0].midkousaSE, ' ');
    EXPECT_EQ(kj_harih[0].hozflg[0], 0);
}

class FlushEnds : public reltest::RelationTest {
protected:
    void input_beam(int kejo)
    {
        T_kj_inphari in{};
        in.kejo[0] = static_cast<std::int16_t>(kejo);
        fill(kj_inphari, KJ_INPHARI_MEMNO, {in});
    }
};

TEST_F(FlushEnds, AnUnsupportedRequestIsHandledAndReportedForInputShape5)
{
    for (int kejo : {5, 0}) {
        T_kj_harih h = beam(0, 1000);
        h.flushcut[0] = 4;
        fill(kj_harih, KJ_HARIH_MEMNO, {h});
        input_beam(kejo);
        dad_HaraiHari();
        EXPECT_EQ(kj_harih[0].flushcut[0], 1) << kejo;
        EXPECT_EQ(kj_harih[0].harai[0], 0);
    }
    const std::string list = error_list();
    EXPECT_EQ(count(list, 240), 1);
    EXPECT_EQ(count(list, "dad_HaraiHari(120)"), 1);
}

TEST_F(FlushEnds, ASupportAt45DegreesKeepsTheRequestAnAlignedOneIsReported)
{
    struct Case {
        double ax, ay;
        int request;
        int errors;
    };
    for (const Case c : {Case{0.7071067811865476, 0.7071067811865476, 5, 0}, Case{0, 1, 1, 1}}) {
        T_kj_harih h = beam(0, 1000);
        h.flushcut[0] = 5;
        h.storif[0] = 3;
        h.storif[1] = 1;
        T_kj_harih s = beam(0, 0);
        s.buzaiz[0][0][0] = c.ax;
        s.buzaiz[0][0][1] = c.ay;
        fill(kj_harih, KJ_HARIH_MEMNO, {h, s});
        input_beam(6);
        dad_HaraiHari();
        EXPECT_EQ(kj_harih[0].flushcut[0], c.request) << c.ax;
    }
    EXPECT_EQ(count(error_list(), 241), 1);
}

TEST_F(FlushEnds, AStudParallelInPlanButSlopingIsLeftAlone)
{
    struct Case {
        double vx, vz;  // the stud's second axis
        int request;
    };
    for (const Case c : {Case{0.8, 0.6, 5}, Case{1.0, 0.0, 1}, Case{0.0, 0.0, 1}}) {
        T_kj_hashirah st = reltest::column(0, 1000, '2');
        st.buzaiz[1][0] = c.vx;
        st.buzaiz[1][2] = c.vz;
        st.buzaiz[1][1] = c.vx == 0.0 ? 1.0 : 0.0;  // across the beam in plan
        st.mabacut[0] = 5;
        st.storif[0] = 3;
        st.storif[1] = 0;
        fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {st});
        fill(kj_harih, KJ_HARIH_MEMNO, {beam(0, 1000)});
        T_kj_inphashira in{};
        in.endkind[0] = 5;
        fill(kj_inphashira, KJ_INPHASHIRA_MEMNO, {in});
        dad_HaraiMaba(1);
        EXPECT_EQ(kj_hashirah[0].mabacut[0], c.request) << c.vx;
    }
    // Only the two handled requests are reported: across in plan 119, parallel 120.
    const std::string list = error_list();
    EXPECT_EQ(count(list, "dad_HaraiMaba(127)"), 2);
    EXPECT_EQ(count(list, 119), 1);
    EXPECT_EQ(count(list, 120), 1);
}

TEST_F(FlushEnds, AMainColumnStartingOnAGirderGetsEndKind6InBothModes)
{
    for (int mode : {0, 1}) {
        T_kj_hashirah c = reltest::column(0, 1000);
        c.storif[0] = 3;
        c.storif[1] = 0;
        fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {c});
        fill(kj_harih, KJ_HARIH_MEMNO, {beam(0, 1000)});
        dad_HaraiMaba(mode);
        EXPECT_EQ(kj_hashirah[0].tugitype[0], 6) << mode;
        EXPECT_EQ(kj_hashirah[0].tugitype[1], 0) << mode;
    }
}

TEST_F(FlushEnds, AType7BeamLandingOnALateralBeamIsCheckedByItsEndJoint)
{
    for (int jt : {2, 3}) {
        T_kj_harih j = beam(0, 6000);
        j.buzaiflg[0] = 0x04;  // used on its side
        j.xc = 1;
        j.xbuzaip = 0;
        j.inpP = 10;
        T_kj_harih d = beam(3000, 3000);
        d.haritype = 7;
        d.jlist[2] = 0;
        d.inpP = 11;
        fill(kj_harih, KJ_HARIH_MEMNO, {j, d});
        fill(kj_tugitelist, KJ_TUGITELIST_MEMNO, {joint(jt)});
        fill(kj_kousa, KJ_KOUSA_MEMNO, {crossing(3, 2, 1, 1)});
        dad_Hari_KousaCHK();
    }
    const std::string list = error_list();
    EXPECT_EQ(count(list, 221), 2);
    EXPECT_EQ(count(list, "dad_Hari_KousaCHK(99)"), 1);
    EXPECT_EQ(count(list, "dad_Hari_KousaCHK(106)"), 1);
}

}  // namespace

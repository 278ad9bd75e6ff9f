// Crossing records: completion for spliced girders, order, member links and
// the checks of members landing on beams.
#include "tests/dadc/dad_links_support.h"

namespace {

T_kj_kousa rec(int syu, int haichip, int selfg, int mysyu, int myp, int kousaflg)
{
    T_kj_kousa r{};
    r.syu = static_cast<std::int16_t>(syu);
    r.haichip = haichip;
    r.selfg = static_cast<std::int16_t>(selfg);
    r.mysyu = static_cast<std::int16_t>(mysyu);
    r.myp = myp;
    r.kousaflg = static_cast<std::int16_t>(kousaflg);
    r.midkousaSE = ' ';
    r.created = 255;
    return r;
}

T_kj_harih beam()
{
    T_kj_harih h{};
    h.glist = 0;
    h.inpP = 40;
    for (auto& j : h.jlist) j = -1;
    return h;
}

T_kj_hashirah column()
{
    T_kj_hashirah c{};
    c.clistp = 0;
    c.inphaship = 70;
    return c;
}

class Kousa : public dadtest::MemberTest {
protected:
    void SetUp() override
    {
        MemberTest::SetUp();
        T_kj_harilist list{};
        list.type = 4;
        fill(kj_harilist, KJ_HARILIST_MEMNO, {list});
        T_kj_hashiralist cl{};
        cl.coltype = 2;
        fill(kj_hashiralist, KJ_HASHIRALIST_MEMNO, {cl});
        T_kj_chukyaku base{};
        base.type = 3;
        fill(kj_chukyaku, KJ_CHUKYAKU_MEMNO, {base});
        beams.assign(8, beam());
        columns.assign(6, column());
    }
    void load(const std::vector<T_kj_kousa>& records)
    {
        fill(kj_harih, KJ_HARIH_MEMNO, beams);
        fill(kj_hashirah, KJ_HASHIRAH_MEMNO, columns);
        fill(kj_kousa, KJ_KOUSA_MEMNO, records);
    }
    int records() const { return inp_kanri[KJ_KOUSA_MEMNO].yuk; }
    // Girder 1's start is spliced to girder 2's end; beam 3 (landing on
    // girder 2's end) may carry, beam 4 may not.
    void splice()
    {
        beams[1].splmark = 10;
        beams[1].storif[2] = 3;
        beams[1].storif[3] = 2;
        beams[2].etorif[2] = 3;
        beams[2].etorif[3] = 1;
        beams[3].iGARDER[1] = 1;
    }
    std::vector<T_kj_harih> beams;
    std::vector<T_kj_hashirah> columns;
};

TEST_F(Kousa, SplicedGirderGetsACopyOfThePartnersEndRecordPerRecord)
{
    splice();
    load({rec(4, 5, 0, 3, 1, 2), rec(4, 6, 1, 3, 1, 2), rec(1, 0, 1, 3, 1, 2),  // three on girder 1
          rec(4, 3, 1, 3, 2, 1), rec(4, 4, 1, 3, 2, 1)});                         // two on girder 2's end
    dad_ComKousa(1);
    ASSERT_EQ(records(), 8);
    int copies = 0;
    for (int i = 0; i < records(); ++i) {
        const T_kj_kousa& r = kj_kousa[static_cast<std::size_t>(i)];
        if (r.myp == 1 && r.haichip == 3) {
            EXPECT_EQ(r.kousaflg, 0);
            EXPECT_EQ(r.selfg, 1);
            ++copies;
        }
        EXPECT_FALSE(r.myp == 1 && r.haichip == 4);
    }
    EXPECT_EQ(copies, 3);
    EXPECT_EQ(kj_harih[1].xc, 6);
    EXPECT_EQ(kj_harih[2].xc, 2);
}

TEST_F(Kousa, NoCopyWhenTheLandingBeamCannotCarryOrWithoutSpliceMark)
{
    splice();
    beams[3].iGARDER[1] = 2;
    load({rec(4, 5, 0, 3, 1, 2), rec(4, 3, 1, 3, 2, 1)});
    dad_ComKousa(1);
    EXPECT_EQ(records(), 2);

    splice();
    beams[1].splmark = 1;  // the end is marked, not the start
    load({rec(4, 5, 0, 3, 1, 2), rec(4, 3, 1, 3, 2, 1)});
    dad_ComKousa(1);
    EXPECT_EQ(records(), 2);
}

TEST_F(Kousa, LinkOnlyAddsNothingAndChecksNothing)
{
    splice();
    beams[5].etorif[0] = 3;  // beam 5's end on a girder with a base joint of base type 3
    beams[5].tugitype[1] = 2;
    beams[5].jlist[0] = 0;
    load({rec(4, 5, 1, 3, 1, 2), rec(4, 3, 1, 3, 2, 1)});
    kj_harih[7].xc = 9;
    kj_harih[7].xbuzaip = 4;
    dad_ComKousa(0);
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(kj_harih[7].xc, 0);
    EXPECT_EQ(kj_harih[7].xbuzaip, -1);
    EXPECT_EQ(kj_harih[1].xc, 1);
    EXPECT_EQ(count(error_list(), 357), 0);
}

TEST_F(Kousa, RunsByCrossedMemberColumnsFirst)
{
    load({rec(4, 7, 0, 4, 5, 2), rec(1, 0, 1, 1, 5, 0), rec(4, 6, 1, 3, 5, 2), rec(4, 1, 0, 3, -1, 2),
          rec(3, 2, 0, 9, 9999, 2), rec(1, 3, 1, 1, 5, 0)});
    dad_ComKousa(0);
    ASSERT_EQ(records(), 6);
    // -1 first, then column 5's two records, then beam 5's girder and small-beam records.
    EXPECT_EQ(kj_kousa[0].myp, -1);
    EXPECT_EQ(kj_hashirah[5].xbuzaip, 1);
    EXPECT_EQ(kj_hashirah[5].xc, 2);
    EXPECT_EQ(kj_harih[5].xbuzaip, 3);
    EXPECT_EQ(kj_harih[5].xc, 2);
    EXPECT_EQ(kj_kousa[3].mysyu, 3);
    EXPECT_EQ(kj_kousa[4].mysyu, 4);
    // A node record naming no beam is left unlinked and nothing else moves.
    EXPECT_EQ(kj_kousa[5].myp, 9999);
    for (int b = 0; b < 8; ++b) {
        if (b != 5) {
            EXPECT_EQ(kj_harih[static_cast<std::size_t>(b)].xbuzaip, -1) << b;
        }
    }
}

TEST_F(Kousa, FullArrayStopsOnlyTheCompletionOfTheRecordAtHand)
{
    splice();
    load({rec(4, 5, 0, 3, 1, 2), rec(4, 6, 1, 3, 1, 2), rec(4, 3, 1, 3, 2, 1)});
    inp_kanri[KJ_KOUSA_MEMNO].limit = 4;
    dad_ComKousa(1);
    EXPECT_EQ(records(), 4);
    const std::string list = error_list();
    EXPECT_EQ(count(list, 7), 1);
    EXPECT_NE(list.find("dad_ComKousa(161)"), std::string::npos) << dadtest::utf8(list);
    EXPECT_EQ(kj_harih[1].xc, 3);
}

TEST_F(Kousa, ChecksOfMembersLandingOnBeams)
{
    // 357: beam 5's end lands on girder 1 and is jointed to a base of type 3.
    beams[5].etorif[0] = 3;
    beams[5].tugitype[1] = 2;
    beams[5].jlist[0] = 0;
    // 108: column 2's head lands on beam 1 with its base of type 3.
    columns[2].etorif[0] = 3;
    columns[2].tugitype[1] = 2;
    columns[2].baselist[0] = 0;
    // 107: column 3's head hangs from beam 4, used on its side.
    beams[4].buzaiflg[0] = 0x04;
    columns[3].etorif[0] = 4;
    columns[3].tugitype[1] = 2;
    columns[3].baselist[0] = 0;
    load({rec(4, 5, 1, 3, 1, 2), rec(2, 2, 1, 3, 1, 2), rec(2, 3, 1, 4, 4, 2)});
    dad_ComKousa(1);
    const std::string list = error_list();
    EXPECT_NE(list.find("msg 大梁 5 [ENO:357]"), std::string::npos) << dadtest::utf8(list);
    EXPECT_NE(list.find("dad_ComKousa_Gcheck(140)"), std::string::npos);
    EXPECT_NE(list.find("msg 下 2 [ENO:108]"), std::string::npos) << dadtest::utf8(list);
    EXPECT_NE(list.find("msg 下 3 [ENO:107]"), std::string::npos) << dadtest::utf8(list);
    EXPECT_EQ(count(list, 108), 2);  // column 3's base is of type 3 as well
    EXPECT_EQ(count(list, 107), 1);
}

}  // namespace

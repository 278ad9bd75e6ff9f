// Beam-end lookups (flush direction, free node slot) and the fitting
// direction of stud ends.
#include "dadc/dad_relations.h"
#include "tests/dadc/dad_links_support.h"

#include <cmath>

namespace {

class HariEnd : public dadtest::MemberTest {
protected:
    void load(int listtype2, int hoko, std::int16_t spec1072, std::int16_t spec1074)
    {
        T_kj_harilist list{};
        list.type = 1;
        list.type2 = static_cast<std::int16_t>(listtype2);
        list.su[0].kcode = 101;
        fill(kj_harilist, KJ_HARILIST_MEMNO, {list});
        T_kj_comspec spec{};
        spec.harai_def[0] = spec1072;
        spec.harai_def[1] = spec1074;
        fill(kj_comspec, KJ_COMSPEC_MEMNO, {spec});
        T_kj_inphari inp{};
        inp.hoko = static_cast<std::int16_t>(hoko);
        fill(kj_inphari, KJ_INPHARI_MEMNO, {inp});
        T_kj_harih h{};
        for (auto& j : h.jlist) j = -1;
        fill(kj_harih, KJ_HARIH_MEMNO, {h});
    }
};

TEST_F(HariEnd, FlushDirectionOfARigidEndFromTheSpecDefaults)
{
    struct Case {
        int hoko, s1072, s1074, harai;
    } cases[] = {
        {2, 0, 0, -1},  // even default 1, turned for hoko 2
        {-2, 0, 0, 1},  // even default 1
        {-2, 1, 0, -1},  // odd default
        {1, 0, 1, -1},   // X-like: the value at 1074
        {-1, 0, 1, 1},   // turned for hoko -1
    };
    for (const Case& c : cases) {
        load(11, c.hoko, static_cast<std::int16_t>(c.s1072), static_cast<std::int16_t>(c.s1074));
        int harai = 9;
        int inpharai = 9;
        dad_hariharai(0, 0, &harai, &inpharai);
        EXPECT_EQ(harai, c.harai) << c.hoko << " " << c.s1072 << " " << c.s1074;
        EXPECT_EQ(inpharai, 0);
    }
}

TEST_F(HariEnd, TheFlushPassStoresTheDirectionAtSupportedEndsOnly)
{
    for (int kind : {1, 2, 3, 4, 9, 0, 5}) {
        load(11, 2, 0, 0);  // a rigid end: flush direction -1
        kj_harih[0].storif[0] = kind;
        kj_harih[0].storif[1] = -1;
        kj_harih[0].harai[1] = kj_harih[0].inpharai[1] = 7;
        dad_HaraiHari();
        const bool supported = (kind >= 1 && kind <= 4) || kind == 9;
        EXPECT_EQ(kj_harih[0].harai[0], supported ? -1 : 0) << kind;
        EXPECT_EQ(kj_harih[0].inpharai[0], 0) << kind;
        EXPECT_EQ(kj_harih[0].harai[1], 0) << kind;  // the end rests on nothing: cleared
        EXPECT_EQ(kj_harih[0].inpharai[1], 0) << kind;
    }
}

TEST_F(HariEnd, FreeSlotOfANode)
{
    load(11, 1, 0, 0);
    T_kj_setten free{};
    free.buzsyug[0] = 11;
    T_kj_setten full{};
    for (auto& s : full.buzsyug) s = 12;
    fill(kj_setten, KJ_SETTEN_MEMNO, {free, full});
    int slot = 9;
    EXPECT_EQ(dad_HariCheck(0, 0, &slot), 0);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(dad_HariCheck(0, 1, &slot), -1);
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(dad_HariCheck(0, -1, &slot), -1);
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(dad_HariCheck(0, 2, &slot), -1);  // beyond the nodes: reported as missing
    EXPECT_EQ(slot, -1);
    const std::string list = error_list();
    EXPECT_EQ(count(list, 242), 1);
    EXPECT_EQ(count(list, 335), 2);
    EXPECT_NE(list.find("dad_HariCheck(47)"), std::string::npos);
}

// Stud 0 on column-list entry 0 with its web axis at `deg` degrees in plan.
class MabaOsame : public dadtest::MemberTest {
protected:
    void load(int kcode, double deg, int ic, int id, std::int16_t def_set = 0, std::int16_t def_other = 0)
    {
        T_kj_hashiralist list{};
        list.coltype = 2;
        list.kcode = static_cast<std::int16_t>(kcode);
        fill(kj_hashiralist, KJ_HASHIRALIST_MEMNO, {list});
        T_kj_comspec spec{};
        spec.mabaosame[0] = def_set;
        spec.mabaosame[1] = def_other;
        fill(kj_comspec, KJ_COMSPEC_MEMNO, {spec});
        T_kj_inphashira inp{};
        inp.ic = static_cast<std::int16_t>(ic);
        inp.id = static_cast<std::int16_t>(id);
        inp.sijiic[1] = static_cast<std::int16_t>(ic);
        inp.sijiid[1] = static_cast<std::int16_t>(id);
        fill(kj_inphashira, KJ_INPHASHIRA_MEMNO, {inp});
        T_kj_hashirah c{};
        c.hmflg = '2';
        const double r = deg * M_PI / 180.0;
        c.buzaiz[1][0] = std::cos(r);
        c.buzaiz[1][1] = std::sin(r);
        c.buzaiz[2][0] = -std::sin(r);
        c.buzaiz[2][1] = std::cos(r);
        fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {c});
    }
    std::pair<int, int> osame(int end = 0)
    {
        int ir = 9;
        const int w = dad_mabaOsame(0, end, &ir);
        return {w, ir};
    }
};

TEST_F(MabaOsame, DirectionsFromTheTablesAndTheDefaults)
{
    // Group 7 is a box (shape class 2): table A.
    load(701, 0, 2, 1);  // direction 1, (-1, 0): web axis against it
    EXPECT_EQ(osame(), std::make_pair(-1, 0));
    load(701, 45, 1, 2);  // direction 2 at 45 degrees: in the band, flange axis
    EXPECT_EQ(osame(), std::make_pair(1, 1));
    load(701, 45, 2, 2);  // direction 3
    EXPECT_EQ(osame(), std::make_pair(-1, 1));
    EXPECT_EQ(osame(21), std::make_pair(-1, 1));  // support 1 reads its own selectors
    load(701, 45, 1, 1);  // direction 0: web axis
    EXPECT_EQ(osame(), std::make_pair(1, 0));
    // ic or id 0: the default of the job settings (for table A the value at 1078).
    load(701, 0, 0, 2, 0, 1);
    EXPECT_EQ(osame(), std::make_pair(-1, 0));
    load(701, 0, 2, 0, 0, 1);
    EXPECT_EQ(osame(), std::make_pair(-1, 0));
    // H section (table B), web axis along Y: the direction index moves by 2.
    load(101, 90, 2, 1);
    EXPECT_EQ(osame(), std::make_pair(-1, 0));
}

TEST_F(MabaOsame, TheFlushPassDoublesTheDirectionOfAFlangeAxis)
{
    struct Case {
        double deg;
        int ic, id, harai;
    } cases[] = {{0, 2, 1, -1}, {45, 1, 2, 2}, {45, 2, 2, -2}, {45, 1, 1, 1}};
    for (const Case& c : cases) {
        load(701, c.deg, c.ic, c.id);
        dad_HaraiMaba(0);
        EXPECT_EQ(kj_hashirah[0].harai[0], c.harai) << c.deg << " " << c.ic << " " << c.id;
    }
    load(701, 45, 1, 2);
    kj_hashirah[0].harai[0] = 7;
    dad_HaraiMaba(1);  // the check mode leaves the codes alone
    EXPECT_EQ(kj_hashirah[0].harai[0], 7);
}

TEST_F(MabaOsame, SelectorsAndDefaultsOutOfRangeCountAsUnset)
{
    load(701, 0, 7, -3, 0, 1);
    EXPECT_EQ(osame(), std::make_pair(-1, 0));  // as ic 0: default direction 1
    load(701, 0, 2, 9, 0, 40);
    EXPECT_EQ(osame(), std::make_pair(1, 0));  // default 40 counts as direction 0
    load(101, 0, 0, 0, -5, 0);
    EXPECT_EQ(osame(), std::make_pair(1, 0));
}

}  // namespace

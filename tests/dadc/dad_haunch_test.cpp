// The haunch length check of beam ends and the rounding to a multiple.
#include "tests/dadc/dad_members_support.h"

namespace {

using dadmem::fill;

class Haunch : public dadmem::Members {
protected:
    void SetUp() override
    {
        Members::SetUp();
        T_kj_comspec spec{};
        spec.dydeha = 40;
        spec.dydeha_maba = 30;
        spec.dydeha_src = 70;
        spec.hunchmin = 100;
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    }
    static T_kj_harilist list_of(int htype, double min = 100)
    {
        T_kj_harilist g{};
        g.htype = static_cast<std::int16_t>(htype);
        g.desnpV[0] = g.desnpV[1] = min;
        g.type = 5;
        std::memcpy(g.kaifr, "2F", 2);
        std::memcpy(g.kaito, "RF", 2);
        std::memcpy(g.name, "G1", 2);
        return g;
    }
    static T_kj_harih beam(int glist, double hunch, double dia)
    {
        T_kj_harih h{};
        h.glist = static_cast<std::int16_t>(glist);
        h.inpP = 4;
        h.hunch[0] = h.hunch[1] = hunch;
        h.diade[0][0] = h.diade[0][1] = h.diade[1][0] = h.diade[1][1] = dia;
        h.storif[1] = h.etorif[1] = -1;
        return h;
    }
};

TEST_F(Haunch, RoundToMultiple)
{
    EXPECT_EQ(qor_roundmul(2.35, 10), 24);
    EXPECT_EQ(qor_roundmul(-0.05, 10), -1);
    EXPECT_EQ(qor_roundmul(0.0, 10), 0);
    EXPECT_EQ(qor_roundmul(1.24, 10), 12);
}

TEST_F(Haunch, HaunchedEnds)
{
    EXPECT_EQ(dad_HariSeiHosei_ends(0, 0), 0);
    EXPECT_EQ(dad_HariSeiHosei_ends(1, 2), 3);
    EXPECT_EQ(dad_HariSeiHosei_ends(11, 1), 1);
    EXPECT_EQ(dad_HariSeiHosei_ends(2, 0), 2);
    EXPECT_EQ(dad_HariSeiHosei_ends(0, 2), 2);
    EXPECT_EQ(dad_HariSeiHosei_ends(2, 3), 3);
}

TEST_F(Haunch, BoundIsProtrusionPlusMinimum)
{
    // Protrusion 25 and minimum 100: the bound is 124.9.
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {list_of(3), list_of(1)});
    T_kj_harih pass = beam(0, 124.95, 25), fail = beam(0, 124.85, 25);
    T_kj_harih start_only = beam(1, 0, 25);  // list type 1: only the start is checked
    start_only.hunch[0] = 200;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {pass, fail, start_only});
    for (int b = 0; b < 3; ++b) {
        dad_HariSeiHosei_end(b, 0, 0, 0);
        dad_HariSeiHosei_end(b, 1, 0, 0);
    }
    EXPECT_EQ(findings(), (std::vector<std::string>{"246 dad_HariSeiHosei(148)", "246 dad_HariSeiHosei(148)"}));
    EXPECT_EQ(dad_errwk[0].point, 4);
}

TEST_F(Haunch, DefaultsAndStoredLength)
{
    // Protrusions not given: a panel-zone end of kind 2 takes 30, other ends 40.
    // Minimum not given: the job settings' 100. With the store switch the length is L - Hn.
    kj_comspec[0].hunchset = 1;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {list_of(3, -1)});
    T_kj_harih b = beam(0, 0, -1);
    b.storif[0] = 2;
    b.storif[1] = 0;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {b, b});
    dad_HariSeiHosei_end(0, 0, 180, 50.05);  // 129.95 >= 129.9
    dad_HariSeiHosei_end(0, 1, 180, 40.05);  // 139.95 >= 139.9
    dad_HariSeiHosei_end(1, 0, 180, 50.15);  // 129.85 < 129.9
    dad_HariSeiHosei_end(1, 1, 180, 40.15);  // 139.85 < 139.9
    EXPECT_DOUBLE_EQ(kj_harih[0].hunch[0], 129.95);
    EXPECT_DOUBLE_EQ(kj_harih[1].hunch[1], 139.85);
    EXPECT_EQ(findings(), (std::vector<std::string>{"246 dad_HariSeiHosei(148)", "246 dad_HariSeiHosei(148)"}));
}

TEST_F(Haunch, ListHaunchTypePicksTheProtrusion)
{
    // Tens digit 1 with units 3: the first value at both ends; 2: second at
    // the start, first at the end; otherwise the second at both.
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {list_of(13), list_of(23), list_of(3)});
    std::vector<T_kj_harih> beams;
    for (int g = 0; g < 3; ++g) {
        T_kj_harih b = beam(g, 150, 0);
        b.diade[0][0] = b.diade[1][0] = 60;  // first values: bound 159.9
        beams.push_back(b);
    }
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, beams);
    std::vector<int> failed;
    for (int b = 0; b < 3; ++b) {
        for (int e = 0; e < 2; ++e) {
            const int before = dad_ec;
            dad_HariSeiHosei_end(b, e, 0, 0);
            if (dad_ec > before) failed.push_back(10 * b + e);
        }
    }
    EXPECT_EQ(failed, (std::vector<int>{0, 1, 11}));
}

TEST_F(Haunch, WholeBeamMeasuresBothEnds)
{
    // List type 1 with beam type 2 checks both ends; the stored length is the
    // bracket's haunch, from its start to its end. An unhaunched beam whose
    // ends stand at missing nodes reports the measurement's error for each end.
    kj_comspec[0].hunchset = 1;
    std::vector<T_kj_harilist> lists{list_of(1), list_of(0)};
    for (auto& g : lists) g.type = 1;  // brackets at both ends
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, lists);
    T_kj_harih both = beam(0, 124.85, 25);
    both.osametype = 2;
    T_kj_harih none = beam(1, 0, 25);
    none.storif[0] = none.etorif[0] = 9;
    none.sesk[0] = none.sesk[1] = -1;
    none.inpP = 7;
    T_kj_harih no_list = beam(0, 0, 25);
    no_list.glist = -1;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {both, none, no_list});
    for (int b = -1; b < 3; ++b) dad_HariSeiHosei(b);
    EXPECT_NEAR(kj_harih[0].hunch[0], 124.85, 1e-9);
    EXPECT_NEAR(kj_harih[0].hunch[1], 124.85, 1e-9);
    EXPECT_EQ(findings(), (std::vector<std::string>{"246 dad_HariSeiHosei(148)", "246 dad_HariSeiHosei(148)",
                                                    "384 dad_HariSeiHosei(84)", "384 dad_HariSeiHosei(84)"}));
    EXPECT_EQ(dad_errwk[2].point, 7);
}

}  // namespace

// The brace list: bolt-pattern counts, types reduced to what the member
// allows, and bolt standards of code 49 related to the member's standard.
#include "tests/dadc/dad_lists_support.h"

namespace {

using ntbtest::fill;
using ntbtest::put_field;

class BraceList : public dadtest::ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        std::vector<T_kzm_touroku> reg = ntbtest::group_registry(60);
        for (std::size_t i = 0; i < reg.size(); ++i) reg[i].gaibu = static_cast<std::int16_t>(i + 1);
        fill(kzm_touroku, mas_kanri, KZM_TOUROKU_MEMNO, reg);
    }
};

T_kj_bracelist brace(int kcode, int type)
{
    T_kj_bracelist b{};
    put_field(b.name, "V1");
    b.kcode = static_cast<std::int16_t>(kcode);
    b.type = static_cast<std::int16_t>(type);
    return b;
}

TEST_F(BraceList, BoltPatternCounts)
{
    struct Case {
        int pattern, kamet, bolts, kamebc;
    } cases[] = {{3, 2, 7, 6}, {3, 20, 7, 8}, {0, 0, 25, 11}, {5, 30, 3, 3 * 1 + 4}, {1, 1, -4, 1}};
    std::vector<T_kj_bracelist> v;
    for (const Case& c : cases) {
        T_kj_bracelist b = brace(1, 1);
        b.rows = static_cast<std::int16_t>(c.pattern);
        b.rows2 = static_cast<std::int16_t>(c.kamet);
        b.boltc = static_cast<std::int16_t>(c.bolts);
        v.push_back(b);
    }
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, v);
    for (std::size_t i = 0; i < v.size(); ++i) {
        dad_REComBraceList(static_cast<int>(i));
        EXPECT_EQ(kj_bracelist[i].kamebc, cases[i].kamebc) << i;
    }
}

TEST_F(BraceList, TypesReducedToTheMember)
{
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, {brace(3, 6), brace(3, 7), brace(1, 6)});
    dad_ComBraceList();
    EXPECT_EQ(kj_bracelist[0].dadtype, 2);
    EXPECT_EQ(kj_bracelist[1].dadtype, 1);
    EXPECT_EQ(kj_bracelist[2].dadtype, 6);
    EXPECT_EQ(found(453).size(), 2u);
}

TEST_F(BraceList, StandardFortyNineOfBoltsFollowsTheMember)
{
    // Relation master: members (group 1) grade 7 relates to 33; bolts and
    // plates know grade 49.
    fill(mas_relation, mas_kanri, MAS_RELATION_MEMNO,
         {ntbtest::relation(1, {{1, 7, 33, 0}}), ntbtest::relation(16, {{1, 49, 0, 0}}),
          ntbtest::relation(15, {{1, 49, 0, 0}})});
    T_kj_bracelist b = brace(1, 1);
    b.inpkikaku[0] = 7;
    b.inpkikaku[1] = 49;
    b.inpkikaku[2] = 49;
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, {b});
    dad_ComBraceList();
    EXPECT_EQ(kj_bracelist[0].kikaku[0], 7);
    EXPECT_EQ(kj_bracelist[0].kikaku[1], 49);
    EXPECT_EQ(kj_bracelist[0].kikaku[2], 33);
}

// Ready-made products of group 28 are compared with their catalogue record;
// a product the catalogue lacks is weighed as nothing, with no differences.
TEST_F(BraceList, CatalogueOfGroupTwentyEight)
{
    std::vector<T_kzm_touroku> reg = ntbtest::group_registry(60);
    for (std::size_t i = 0; i < reg.size(); ++i) reg[i].gaibu = static_cast<std::int16_t>(i + 1);
    reg[44] = ntbtest::kind(45, 0, 0, 0, 27);
    for (T_kzm_touroku* r : {&reg[27], &reg[44]}) {
        put_field(r->columnAttr[0], "NK");
        put_field(r->columnAttr[1], "NK");
        r->sizeFileNo = 49;
    }
    reg[27].extra1 = reg[27].extra2 = 0;
    reg[44].extra1 = reg[44].extra2 = 1;
    fill(kzm_touroku, mas_kanri, KZM_TOUROKU_MEMNO, reg);
    ASSERT_TRUE(kzm_base.assign_zero(2));
    kzm_base[0].s1 = 100;
    kzm_base[0].s2 = 50;
    kzm_base[0].f[4] = 12.5;
    kzm_base[0].syo[2] = 300;  // length
    kzm_base[1].s1 = 100;
    kzm_base[1].s2 = 60;
    T_kj_bracelist listed = brace(28, 1);
    listed.ssize[0] = 100;
    listed.ssize[1] = 50;
    listed.hagol = 250;
    T_kj_bracelist missing = brace(45, 1);
    missing.ssize[0] = 100;
    missing.ssize[1] = 60;
    missing.hagol = 250;
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, {listed, missing});
    dad_ComBraceList();
    EXPECT_TRUE(found(19).empty());
    EXPECT_EQ(kj_bracelist[0].rm28nomatch, 0);
    EXPECT_EQ(dadtest::value(kj_bracelist[0].tanjyu2), 12.5);
    EXPECT_EQ(std::string(kj_bracelist[0].diffmark, 8), "10000000");
    EXPECT_EQ(kj_bracelist[1].rm28nomatch, 1);
    EXPECT_EQ(dadtest::value(kj_bracelist[1].tanjyu2), 0.0);
    EXPECT_EQ(std::string(kj_bracelist[1].diffmark, 8), "00000000");
}

// Bolted braces take the standard pitch and edge distance of their bolt
// diameter over what was entered; ready-made braces of group 28 and braces
// without a bolt diameter keep theirs.
TEST_F(BraceList, StandardPitchAndEdgeOfTheBolt)
{
    T_kj_comspec spec{};
    for (int i = 0; i < 4; ++i) spec.bolt_p[i] = static_cast<std::int16_t>(60 + i);
    for (int i = 0; i < 4; ++i) spec.bolt_e[i] = static_cast<std::int16_t>(40 + i);
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    std::vector<T_kj_bracelist> v;
    for (int kcode : {1, 1, 28}) {
        T_kj_bracelist b = brace(kcode, 1);
        b.boltc = 2;
        b.gasep = 55;
        b.gasee = 35;
        v.push_back(b);
    }
    v[0].boltkei = 22;
    v[2].boltkei = 22;
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, v);
    for (int i = 0; i < 3; ++i) dad_REComBraceList(i);
    const int expect[3][3] = {{62, 42, 42}, {55, 35, 35}, {55, 35, 35}};  // gasep, gasee, gasee2
    for (int i = 0; i < 3; ++i) {
        const T_kj_bracelist& b = kj_bracelist[static_cast<std::size_t>(i)];
        EXPECT_EQ((std::vector<int>{b.gasep, b.gasee, b.gasee2}),
                  (std::vector<int>(expect[i], expect[i] + 3)))
            << i;
    }
}

}  // namespace

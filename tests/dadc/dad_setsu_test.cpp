// Tier numbers of columns, beams and braces between the column-joint levels.
#include "tests/dadc/dad_relations_support.h"

#include "platform/cp932.h"

namespace {

using reltest::column;

class SetsuGet : public reltest::RelationTest {
protected:
    // Storey joint levels 1000 to 4000, each a column-joint level through a
    // spliced main column that stands at no node (columns 0 to 3).
    std::vector<T_kj_hashirah> joint_levels()
    {
        std::vector<T_kj_subtouri> sub;
        std::vector<T_kj_hashirah> cols;
        for (double z : {1000.0, 2000.0, 3000.0, 4000.0}) {
            T_kj_subtouri s{};
            s.level = z;
            s.flag = 0x80;
            sub.push_back(s);
            T_kj_hashirah c = column(z - 500, z + 500);
            c.nj = 1;
            c.joint2[0] = z;
            c.setsuno[0] = c.setsuno[1] = -7;
            cols.push_back(c);
        }
        fill(kj_subtouriz, KJ_SUBTOURIZ_MEMNO, sub);
        return cols;
    }
};

TEST_F(SetsuGet, TwoSplicesSpanThreeTiersAndTheColumnAboveStartsInTheLast)
{
    std::vector<T_kj_hashirah> cols = joint_levels();
    T_kj_hashirah a = column(2500, 5000);  // 4: first level above 2500 is 3000, index 2
    a.nj = 2;
    a.etorif[2] = 1;
    a.etorif[3] = 5;
    T_kj_hashirah b = column(5000, 6000);  // 5: reached only by the walk
    cols.push_back(a);
    cols.push_back(b);
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, cols);
    fill(kj_setten, KJ_SETTEN_MEMNO, {reltest::node(-1, 4)});
    fill(kj_harih, KJ_HARIH_MEMNO, {reltest::beam(0, 1000, 1500)});

    dad_SetsuGet();

    EXPECT_EQ(kj_hashirah[4].setsuno[0], 3);
    EXPECT_EQ(kj_hashirah[4].midsetsuno, 4);
    EXPECT_EQ(kj_hashirah[4].setsuno[1], 5);
    EXPECT_EQ(kj_hashirah[5].setsuno[0], 5);
    EXPECT_EQ(kj_hashirah[5].setsuno[1], 5);
    EXPECT_EQ(kj_hashirah[5].midsetsuno, 5);
    // Columns at no node and on no walk keep their numbers; marks end as '0'.
    EXPECT_EQ(kj_hashirah[0].setsuno[0], -7);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(kj_hashirah[static_cast<std::size_t>(i)].workmark, '0') << i;
    EXPECT_EQ(kj_harih[0].setsuno, 2);
}

TEST_F(SetsuGet, StudsTakeTheLevelTheyStartAtMainColumnsTheNextOne)
{
    std::vector<T_kj_hashirah> cols = joint_levels();
    struct Case {
        double z;
        char hm;
        int start;
    };
    const Case cases[] = {{2000, '2', 2}, {2000, '1', 3}, {5000, '2', 5}, {5000, '1', 4}, {500, '1', 1}};
    std::vector<T_kj_setten> nodes;
    for (const Case& c : cases) {
        nodes.push_back(reltest::node(-1, static_cast<int>(cols.size())));
        cols.push_back(column(c.z, c.z + 100, c.hm));
    }
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, cols);
    fill(kj_setten, KJ_SETTEN_MEMNO, nodes);

    dad_SetsuGet();

    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const T_kj_hashirah& c = kj_hashirah[4 + k];
        EXPECT_EQ(c.setsuno[0], cases[k].start) << k;
        EXPECT_EQ(c.setsuno[1], cases[k].start) << k;
    }
}

TEST_F(SetsuGet, WithoutColumnJointLevelsEveryColumnStartsInTierOne)
{
    T_kj_hashirah c = column(0, 3000);
    c.nj = 1;
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {c, column(0, 3000, '2')});
    fill(kj_setten, KJ_SETTEN_MEMNO, {reltest::node(-1, 0)});
    dad_SetsuGet();
    EXPECT_EQ(kj_hashirah[0].setsuno[0], 1);
    EXPECT_EQ(kj_hashirah[0].setsuno[1], 2);
    EXPECT_EQ(kj_hashirah[0].midsetsuno, -1);  // one splice: no middle tier
    EXPECT_EQ(kj_hashirah[1].setsuno[0], 1);
}

TEST_F(SetsuGet, AChainOfMoreThanAHundredColumnsIsLoggedAndEndsTheNumbering)
{
    std::vector<T_kj_hashirah> cols;
    for (int i = 0; i < 101; ++i) {
        T_kj_hashirah c = column(i * 100.0, i * 100.0 + 100);
        c.etorif[2] = 1;
        c.etorif[3] = i + 1;
        c.setsuno[0] = c.setsuno[1] = -7;
        cols.push_back(c);
    }
    cols.back().etorif[3] = 0;  // and back to the first: a cycle
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, cols);
    fill(kj_setten, KJ_SETTEN_MEMNO, {reltest::node(-1, 0)});
    T_kj_harih h = reltest::beam(0, 1000);
    h.setsuno = 9;
    fill(kj_harih, KJ_HARIH_MEMNO, {h});

    qortest::CaptureStdout out;
    dad_SetsuGet();
    const std::string log = out.finish();

    EXPECT_NE(log.find("連続柱 cnt over 101"), std::string::npos) << qor::cp932::to_utf8(log);
    EXPECT_EQ(kj_harih[0].setsuno, 9);         // beams are not reached
    EXPECT_EQ(kj_hashirah[0].workmark, '1');   // marks stay as the walk left them
    EXPECT_EQ(kj_hashirah[99].setsuno[0], 1);   // the hundredth column is numbered
    EXPECT_EQ(kj_hashirah[100].setsuno[0], -7); // the 101st is not
}

TEST_F(SetsuGet, AJobWithoutLevelsColumnsAndBeamsChangesNothing)
{
    T_kj_braceh br{};
    br.setsuno = 7;
    fill(kj_braceYh, KJ_BRACEYH_MEMNO, {br});
    dad_SetsuGet();
    EXPECT_EQ(kj_braceYh[0].setsuno, 7);
}

}  // namespace

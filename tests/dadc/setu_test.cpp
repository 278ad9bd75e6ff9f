// Column tier sets built from the vertical runs of nodes.
#include "tests/dadc/checks_support.h"

namespace {

class Setu : public checktest::Checks {
protected:
    void SetUp() override
    {
        Checks::SetUp();
        T_kj_kihtouri x1{}, x2{}, y1{};
        ntbtest::put_field(x1.tname, "X1");
        ntbtest::put_field(x2.tname, "X2");
        ntbtest::put_field(y1.tname, "Y1");
        fill(kj_kihtourix, KJ_KIHTOURIX_MEMNO, {x1, x2});
        fill(kj_kihtouriy, KJ_KIHTOURIY_MEMNO, {y1});
        fill(kj_hashiralist, KJ_HASHIRALIST_MEMNO, std::vector<T_kj_hashiralist>(1));
        inp_kanri[KJ_SETU_MEMNO].limit = 100;
        inp_kanri[KJ_SETU_MEMNO].yuk = -5;  // the count before the call
    }
    // One level of a column line: the column starting there (-1 none) and the panel zone (-1 none).
    struct Level {
        int column, panel;
    };
    // Column lines along X on grid line Y1, each standing on grid line x (index).
    void lines(const std::vector<std::pair<int, std::vector<Level>>>& runs)
    {
        std::vector<T_kj_setten> nodes;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const int foot = static_cast<int>(nodes.size());
            const auto& levels = runs[r].second;
            for (std::size_t k = 0; k < levels.size(); ++k) {
                T_kj_setten n{};
                n.tno[0] = static_cast<std::int16_t>(runs[r].first);
                n.tno[1] = 0;
                n.nextx = n.nexty = -1;
                n.nextz = k + 1 < levels.size() ? static_cast<int>(nodes.size()) + 1 : -1;
                n.buzaic[0] = -1;
                n.buzaic[1] = levels[k].column;
                n.panelp = levels[k].panel;
                nodes.push_back(n);
            }
            if (r > 0) nodes[static_cast<std::size_t>(feet.back())].nextx = foot;
            feet.push_back(foot);
        }
        fill(kj_setten, KJ_SETTEN_MEMNO, nodes);
        fill(kj_panelz, KJ_PANELZH_MEMNO, std::vector<T_kj_panelz>(4));
    }
    static T_kj_hashirah column(int foot, int head, int inp = 0, int nj = 0, int mid = -1)
    {
        T_kj_hashirah c{};
        c.hmflg = '1';
        c.setsuno[0] = static_cast<std::int16_t>(foot);
        c.setsuno[1] = static_cast<std::int16_t>(head);
        c.nj = static_cast<std::int16_t>(nj);
        c.midsetsuno = static_cast<std::int16_t>(mid);
        c.inphaship = inp;
        return c;
    }
    // Each set as "name@foot: kind/index/attr ...".
    static std::vector<std::string> sets()
    {
        std::vector<std::string> out;
        for (const T_kj_setu& s : QorValid(kj_setu, inp_kanri[KJ_SETU_MEMNO])) {
            std::string t = qor::cp932::from_field(s.name, sizeof s.name) + "@" + std::to_string(s.basesetno) + ":";
            for (int k = 0; k < s.buzaic && k < 40; ++k)
                t += " " + std::string(s.buzaisyu[k] == 1 ? "P" : "C") + std::to_string(s.buzaip[k]) + "/" +
                     std::to_string(s.buzaizoku[k]);
            out.push_back(t);
        }
        return out;
    }
    std::vector<int> feet;
};

TEST_F(Setu, NoNodesLeavesTheSetsAlone)
{
    dad_SetuSet();
    EXPECT_EQ(inp_kanri[KJ_SETU_MEMNO].yuk, -5);
}

TEST_F(Setu, OneColumnThroughPanelZonesStandsAgainAfterEach)
{
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {column(1, 1)});
    lines({{0, {{0, -1}, {0, 0}, {0, 1}}}});
    dad_SetuSet();
    EXPECT_EQ(sets(), (std::vector<std::string>{"1CX1Y1@0: C0/0 P0/0 C0/0 P1/0 C0/0"}));
}

TEST_F(Setu, SplicesOpenSetsAboveAndSetsSortByTierThenFoot)
{
    // Line X1: a column with one splice (1 to 2), then a column of tier 2.
    // Line X2: a column with two splices (1, middle 2, 3).
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {column(1, 2), column(2, 2), column(1, 3, 0, 2, 2)});
    lines({{0, {{0, -1}, {1, 0}}}, {1, {{2, -1}}}});
    dad_SetuSet();
    EXPECT_EQ(sets(), (std::vector<std::string>{"1CX1Y1@0: C0/1", "1CX2Y1@2: C2/1", "2CX1Y1@0: C0/2 P0/0 C1/0",
                                                "2CX2Y1@2: C2/3", "3CX2Y1@2: C2/2"}));
    EXPECT_EQ(inp_kanri[KJ_SETU_MEMNO].yuk, 5);
}

TEST_F(Setu, NodeWithoutColumnEndsTheSetAndStudsNeverEnter)
{
    T_kj_hashirah stud = column(1, 1);
    stud.hmflg = '2';
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {column(1, 1), stud, column(2, 2)});
    lines({{0, {{0, -1}, {1, -1}, {2, -1}}}});
    dad_SetuSet();
    EXPECT_EQ(sets(), (std::vector<std::string>{"1CX1Y1@0: C0/0", "2CX1Y1@2: C2/0"}));
}

TEST_F(Setu, EqualNamesAreNumberedInOrder)
{
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {column(1, 1), column(1, 1), column(1, 1)});
    lines({{0, {{0, -1}}}, {0, {{1, -1}}}, {0, {{2, -1}}}});
    dad_SetuSet();
    EXPECT_EQ(sets(), (std::vector<std::string>{"1CX1Y1/1@0: C0/0", "1CX1Y1/2@1: C1/0", "1CX1Y1/3@2: C2/0"}));
}

TEST_F(Setu, LongNamesAreCutOnACharacterBoundary)
{
    ntbtest::put_field(kj_kihtourix[0].tname, "通り芯ＡＢ");
    ntbtest::put_field(kj_kihtouriy[0].tname, "通り芯ＣＤ");
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {column(1, 1)});
    lines({{0, {{0, -1}}}});
    dad_SetuSet();
    // 21 bytes hold "1C", the first name and 9 bytes of the second: the 9th
    // would split a character, so 8 are kept.
    EXPECT_EQ(sets(), (std::vector<std::string>{"1C通り芯ＡＢ通り芯Ｃ@0: C0/0"}));
}

TEST_F(Setu, FullSetReportsEveryColumnHeldAndDropsTheRest)
{
    // 21 levels of one column with a panel zone each: column, then
    // panel/column pairs: 41 entries, the 41st refused.
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {column(1, 1, 9)});
    std::vector<Level> levels{{0, -1}};
    for (int k = 0; k < 20; ++k) levels.push_back({0, k % 4});
    lines({{0, levels}});
    fill(kj_panelz, KJ_PANELZH_MEMNO, std::vector<T_kj_panelz>(40));
    dad_SetuSet();
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(kj_setu[0].buzaic, 40);
    const std::vector<std::string> f = findings();
    EXPECT_EQ(f.size(), 20u);  // columns 0, 2, ..., 38 held
    EXPECT_EQ(f.front(), "E30");
    ASSERT_GE(dad_ec, 1);
    EXPECT_EQ(dad_errwk[0].point, 9);
}

TEST_F(Setu, DamagedLinksAndLimits)
{
    // A cycle in the links ends at the node count; a set headed by a panel
    // zone takes its tier from its first column.
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {column(3, 3)});
    lines({{0, {{-1, 0}, {0, -1}}}});
    kj_setten[1].nextz = 1;
    kj_setten[0].buzaic[1] = 0;
    kj_setten[0].panelp = 0;
    dad_SetuSet();
    EXPECT_EQ(sets(), (std::vector<std::string>{"3CX1Y1@0: P0/0 C0/0"}));

    // The upper record of a splice is held to the limit too.
    inp_kanri[KJ_SETU_MEMNO].limit = 1;
    inp_kanri[KJ_SETU_MEMNO].yuk = -5;
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {column(1, 2)});
    lines({{0, {{0, -1}}}});
    dad_SetuSet();
    EXPECT_EQ(inp_kanri[KJ_SETU_MEMNO].yuk, -5);
    EXPECT_EQ(findings(), (std::vector<std::string>{"E2 節ﾃﾞｰﾀ 1"}));
}

}  // namespace

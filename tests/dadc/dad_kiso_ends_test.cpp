// Ends of foundation beams and strip footings against the foundations they
// meet, and the quarter points of their centre lines.
#include "tests/dadc/dad_kiso_support.h"

using namespace dadkiso;

namespace {

class KisoEnds : public Kiso {
protected:
    void SetUp() override
    {
        Kiso::SetUp();
        spec_.kiso_level1 = -2000;
        spec_.kiso_level2 = -1000;
    }
    // Foundation beams (list 0, 800 deep, 400 wide) between the given points,
    // plus the other records; input columns 0.. for the kinds 0 and 2.
    void beams(const std::vector<std::pair<ZxPoint3d, ZxPoint3d>>& lines, std::vector<T_kj_Kisoh> others = {},
               int kind = 1)
    {
        std::vector<T_kj_Kisoh> k;
        std::vector<T_kj_inphari> b;
        for (const auto& l : lines) {
            k.push_back(kiso(kind, kind == 3 ? static_cast<int>(k.size()) % 2 : 0, static_cast<int>(b.size()),
                             l.first, l.second));
            b.push_back(beam(l.first, l.second));
        }
        std::vector<T_kj_inphashira> cols;
        for (T_kj_Kisoh& o : others) {
            if (o.nType == 0 || o.nType == 2) {
                o.nInpp = static_cast<int>(cols.size());
                cols.push_back(column(KISO_AT(o.fZahyo[0])));
            } else {
                o.nInpp = static_cast<int>(b.size());
                b.push_back(beam(KISO_AT(o.fZahyo[0]), KISO_AT(o.fZahyo[1])));
            }
            k.push_back(o);
        }
        load(k, b, cols, {glist(800, 800, 800, 400)}, nlists_, {dlist(20000, 20000, 5000)}, {clist(6000, 6000)});
        dad_PreGenKisoZure(1);
    }
    double x(int r, int seg, int end) { return rec(r).fCntz[seg][end][0]; }
    double y(int r, int seg, int end) { return rec(r).fCntz[seg][end][1]; }

    std::vector<T_kj_KisoGlist> nlists_ = {nlist(600, 400, 12000, 2000, 0, 500, 300),
                                          nlist(600, 300, 9000, 2000, 0, 500, 300)};
};

TEST_F(KisoEnds, BeamEndAtAFoundationColumnTakesItsFace)
{
    // A footing at the same point is not considered once the column face is found.
    beams({{P(0, 0), P(6000, 0)}},
          {kiso(2, 0, 0, P(0, 0), P(0, 0, 3000)), kiso(0, 0, 0, P(0, 0), P(0, 0, 3000))});
    EXPECT_NEAR(x(0, 0, 0), 300, 1e-6);
    EXPECT_NEAR(std::fabs(rec(0).fEndVec[0][0]), 1, 1e-9);
    EXPECT_NEAR(x(0, 2, 1), 6000, 1e-6);
    // Quarter points between the column's centre plane and the free end.
    EXPECT_NEAR(x(0, 1, 0), 1500, 1e-6);
    EXPECT_NEAR(x(0, 0, 1), 1500, 1e-6);
    EXPECT_NEAR(x(0, 1, 1), 4500, 1e-6);
}

TEST_F(KisoEnds, CollinearBeamsKeepTheirCommonPoint)
{
    beams({{P(0, 0), P(3000, 0)}, {P(3000, 0), P(6000, 0)}});
    EXPECT_NEAR(x(0, 2, 1), 3000, 1e-6);
    EXPECT_NEAR(x(1, 0, 0), 3000, 1e-6);
    EXPECT_NEAR(x(0, 1, 0), 750, 1e-6);
    EXPECT_NEAR(x(0, 1, 1), 2250, 1e-6);
    EXPECT_NEAR(x(1, 1, 0), 3750, 1e-6);
}

TEST_F(KisoEnds, TeeStopsAtTheNearFaceCornerRunsToTheFarFaces)
{
    beams({{P(0, 0), P(6000, 0)}, {P(3000, 0), P(3000, 4000)}});
    EXPECT_NEAR(y(1, 0, 0), 200, 1e-6) << "the near face of the through beam";
    EXPECT_NEAR(x(0, 0, 0), 0, 1e-6);
    EXPECT_NEAR(x(0, 2, 1), 6000, 1e-6);

    beams({{P(0, 0), P(4000, 0)}, {P(0, 0), P(0, 4000)}});
    EXPECT_NEAR(x(0, 0, 0), -200, 1e-6);
    EXPECT_NEAR(y(1, 0, 0), -200, 1e-6);
}

TEST_F(KisoEnds, MostPerpendicularNeighbourDecidesAndBlocksTheFooting)
{
    // A diagonal neighbour before or after the square one: the square one decides.
    for (bool diagonal_first : {true, false}) {
        SCOPED_TRACE(diagonal_first);
        std::vector<std::pair<ZxPoint3d, ZxPoint3d>> l = {{P(0, 0), P(4000, 0)}};
        const std::pair<ZxPoint3d, ZxPoint3d> sq{P(0, 0), P(0, 4000)}, dg{P(0, 0), P(-3000, -3000)};
        l.push_back(diagonal_first ? dg : sq);
        l.push_back(diagonal_first ? sq : dg);
        beams(l, {kiso(2, 0, 0, P(0, 0), P(0, 0, 3000))});
        EXPECT_NEAR(x(0, 0, 0), -200, 1e-6);
        EXPECT_NEAR(y(0, 0, 0), 0, 1e-6);
    }
    // A collinear continuation blocks the footing as well.
    beams({{P(0, 0), P(3000, 0)}, {P(3000, 0), P(6000, 0)}}, {kiso(2, 0, 0, P(3000, 0), P(3000, 0, 3000))});
    EXPECT_NEAR(x(0, 2, 1), 3000, 1e-6);
    EXPECT_NEAR(x(1, 0, 0), 3000, 1e-6);
    // Alone at the footing the end runs to its far side.
    beams({{P(0, 0), P(4000, 0)}}, {kiso(2, 0, 0, P(0, 0), P(0, 0, 3000))});
    EXPECT_NEAR(x(0, 0, 0), -1000, 1e-6);
}

TEST_F(KisoEnds, ShortEndSegmentsTakeQuarterPointsFromTheCutEnds)
{
    beams({{P(0, 0), P(800, 0)}},
          {kiso(0, 0, 0, P(0, 0), P(0, 0, 3000)), kiso(0, 0, 0, P(800, 0), P(800, 0, 3000))});
    EXPECT_NEAR(x(0, 0, 0), 300, 1e-6);
    EXPECT_NEAR(x(0, 2, 1), 500, 1e-6);
    EXPECT_NEAR(x(0, 1, 0), 350, 1e-6);
    EXPECT_NEAR(x(0, 1, 1), 450, 1e-6);
}

TEST_F(KisoEnds, StripFootingBaseExtendsBeyondFreeEnds)
{
    beams({{P(0, 0), P(6000, 0)}}, {}, 3);
    EXPECT_NEAR(rec(0).fBaseCntz[0][0], -50, 1e-6);
    EXPECT_NEAR(rec(0).fBaseCntz[1][0], 6030, 1e-6);
    EXPECT_NEAR(x(0, 0, 0), 0, 1e-6);
    // At a foundation column: the base beyond the column's far side, the stem at its near side.
    beams({{P(0, 0), P(6000, 0)}}, {kiso(0, 0, 0, P(0, 0), P(0, 0, 3000))}, 3);
    EXPECT_NEAR(rec(0).fBaseCntz[0][0], -350, 1e-6);
    EXPECT_NEAR(x(0, 0, 0), 300, 1e-6);
}

TEST_F(KisoEnds, LargerStripSectionRunsThroughAtACorner)
{
    // Record 0 takes list 0 (larger), record 1 list 1.
    beams({{P(0, 0), P(4000, 0)}, {P(0, 0), P(0, 4000)}}, {}, 3);
    EXPECT_NEAR(x(0, 0, 0), -150, 1e-6) << "to the far face of the smaller one";
    EXPECT_NEAR(rec(0).fBaseCntz[0][0], -450, 1e-6);
    EXPECT_NEAR(y(1, 0, 0), 200, 1e-6) << "to the near face of the larger one";
    EXPECT_NEAR(rec(1).fBaseCntz[0][1], 600, 1e-6);
    // Equal sections: the lower record runs through.
    nlists_ = {nlist(600, 400, 12000, 2000), nlist(600, 400, 12000, 2000)};
    beams({{P(0, 0), P(4000, 0)}, {P(0, 0), P(0, 4000)}}, {}, 3);
    EXPECT_NEAR(x(0, 0, 0), -200, 1e-6);
    EXPECT_NEAR(y(1, 0, 0), 200, 1e-6);
    EXPECT_TRUE(reported().empty());
}

TEST_F(KisoEnds, StripEndTouchedOnlyByABeamIsReported)
{
    beams({{P(0, 0), P(6000, 0)}}, {kiso(1, 0, 0, P(6000, 0), P(6000, 5000))}, 3);
    EXPECT_EQ(reported(), (std::vector<std::string>{"629 dad_PreGenKisoZure_NunoTanbu(354)"}));
}

}  // namespace

// Foundation walls: bottom levels from the foundations or floors under them,
// and the cut planes at foundation columns and at other walls.
#include "tests/dadc/dad_kiso_support.h"

#include "dadc/dad_passes.h"

using namespace dadkiso;

namespace {

T_kj_inpwall wall(const char* name, ZxPoint3d a, ZxPoint3d b)
{
    T_kj_inpwall w{};
    std::strncpy(w.name, name, sizeof w.name - 1);
    const ZxPoint3d p[2] = {a, b};
    for (int e = 0; e < 2; ++e) {
        w.jzahyo[e][0] = w.xzahyo[e][0] = p[e].x;
        w.jzahyo[e][1] = w.xzahyo[e][1] = p[e].y;
        w.jzahyo[e][2] = w.xzahyo[e][2] = p[e].z;
    }
    w.nListp = -1;
    return w;
}

T_kj_slablist wlist(const char* name, int height, int thick)
{
    T_kj_slablist l{};
    std::strncpy(l.name, name, sizeof l.name - 1);
    l.wsize[0] = static_cast<std::int16_t>(height);
    l.wsize[1] = static_cast<std::int16_t>(thick);
    return l;
}

T_kj_inpyuka floor_under(double level1, double level2)
{
    T_kj_inpyuka y{};
    y.fdflg = 2;
    const double xy[5][2] = {{-1000, 5000}, {7000, 5000}, {7000, -1000}, {-1000, -1000}, {-1000, 5000}};
    y.nloop = 5;
    for (int i = 0; i < 5; ++i) {
        y.jloop[i][0] = xy[i][0];
        y.jloop[i][1] = xy[i][1];
    }
    y.level = level1;
    y.level2 = level2;
    return y;
}

class KisoWall : public Kiso {
protected:
    void SetUp() override
    {
        Kiso::SetUp();
        spec_.kiso_level1 = -2000;
        spec_.kiso_level2 = -1000;
    }
    // Places the foundations, then runs the wall pass over the walls.
    void run(const std::vector<T_kj_inpwall>& walls, const std::vector<T_kj_Kisoh>& k = {},
             const std::vector<T_kj_inphari>& b = {}, const std::vector<T_kj_inpyuka>& floors = {},
             const std::vector<T_kj_inphashira>& cols = {})
    {
        load(k, b, cols, {glist(800, 800, 800, 400)}, {}, {}, {clist(6000, 6000)});
        fill(kj_walllist, inp_kanri, KJ_WALLLIST_MEMNO, {wlist("W1", 10000, 2000), wlist("W2", 15000, 2000)});
        fill(kj_inpyuka, inp_kanri, KJ_INPYUKA_MEMNO, floors);
        fill(kj_inpwall, inp_kanri, KJ_INPWALL_MEMNO, walls);
        dad_PreGenKisoZure(0);
        QorPassArgs args;
        args.n = {1};
        dad_pass(DAD_PreGenKisoWall, args);
    }
    const T_kj_inpwall& w(int i) { return kj_inpwall[static_cast<std::size_t>(i)]; }
};

TEST_F(KisoWall, BottomOnTheFoundationBeamChosenByAngle)
{
    // Two beams along the wall: the first parallel one stops the search.
    T_kj_inphari low = beam(P(0, 0), P(6000, 0));
    low.lvlval1 = -500;
    run({wall("W1", P(0, 0), P(6000, 0))},
        {kiso(1, 0, 0, P(0, 0), P(6000, 0)), kiso(1, 0, 1, P(0, 0), P(6000, 0))}, {beam(P(0, 0), P(6000, 0)), low});
    EXPECT_NEAR(w(0).dBottom, 0, 1e-6);
    EXPECT_NEAR(w(0).dCntz[0][2], 500, 1e-6);
    EXPECT_EQ(w(0).nListp, 0);
    // Two crossing beams at the same angle: the later one, whichever is lower.
    for (int later_low : {1, 0}) {
        T_kj_inphari b0 = beam(P(1000, -1000), P(3000, 1000)), b1 = beam(P(3000, -1000), P(5000, 1000));
        (later_low ? b1 : b0).lvlval1 = -500;
        run({wall("W1", P(0, 0), P(6000, 0))},
            {kiso(1, 0, 0, P(1000, -1000), P(3000, 1000)), kiso(1, 0, 1, P(3000, -1000), P(5000, 1000))}, {b0, b1});
        EXPECT_NEAR(w(0).dBottom, later_low ? -500 : 0, 1e-6);
    }
    EXPECT_TRUE(reported().empty());
}

TEST_F(KisoWall, BottomOnAFloorOrReported)
{
    run({wall("W1", P(0, 0), P(6000, 0))}, {}, {}, {floor_under(1000, 1000.05)});
    EXPECT_NEAR(w(0).dBottom, 1000, 1e-9);
    run({wall("W1", P(0, 0), P(6000, 0))}, {}, {}, {floor_under(1000, 1000.2)});
    EXPECT_NEAR(w(0).dBottom, 1000.2, 1e-9);
    EXPECT_TRUE(reported().empty());
    run({wall("XX", P(0, 0), P(6000, 0))});
    EXPECT_EQ(w(0).nListp, -1);
    EXPECT_NEAR(w(0).dBottom, -1000, 1e-9);
    std::vector<std::string> f = reported();
    for (std::string& t : f) t = t.substr(0, t.find('('));  // the lines of these two are not fixed
    EXPECT_EQ(f, (std::vector<std::string>{"625 dad_PreGenKisoWall", "626 dad_PreGenKisoWallBottom"}));
}

TEST_F(KisoWall, CornersTeesAndWallsInLine)
{
    const T_kj_inpyuka f = floor_under(0, 0);
    // Equal tops at a corner: the lower index runs to the other's far face.
    run({wall("W1", P(0, 0), P(4000, 0)), wall("W1", P(0, 0), P(0, 4000))}, {}, {}, {f});
    EXPECT_NEAR(w(0).dCutp[0][0], -100, 1e-6);
    EXPECT_NEAR(w(1).dCutp[0][1], 100, 1e-6);
    EXPECT_NEAR(w(1).dCutv[0][1], 1, 1e-9);
    // A tee: cut at the near face.
    run({wall("W1", P(0, 0), P(6000, 0)), wall("W1", P(3000, 0), P(3000, 4000))}, {}, {}, {f});
    EXPECT_NEAR(w(1).dCutp[0][1], 100, 1e-6);
    EXPECT_NEAR(w(0).dCutp[0][0], 0, 1e-6);
    // In line at 161 degrees: the lower wall takes the higher one's end plane reversed.
    run({wall("W1", P(0, 0), P(3000, 0)), wall("W2", P(3000, 0), P(6000, 1000))}, {}, {}, {f});
    const double s = 1 / std::sqrt(10.0);
    EXPECT_NEAR(w(0).dCutv[1][0], -3 * s, 1e-9);
    EXPECT_NEAR(w(0).dCutv[1][1], -s, 1e-9);
    EXPECT_NEAR(w(0).dCutp[1][0], 3000, 1e-6);
    EXPECT_NEAR(w(1).dCutv[0][0], 3 * s, 1e-9) << "the winner keeps its end";
}

TEST_F(KisoWall, ColumnFaceStaysTheCutPlane)
{
    // The wall stands at the strip level (-1000), below the column's top (0).
    run({wall("W1", P(0, 0), P(4000, 0)), wall("W1", P(0, 0), P(0, 4000))},
        {kiso(0, 0, 0, P(0, 0), P(0, 0, 3000))}, {}, {}, {column(P(0, 0))});
    EXPECT_NEAR(w(0).dCutp[0][0], 300, 1e-6);
    EXPECT_NEAR(std::fabs(w(0).dCutv[0][0]), 1, 1e-9);
    EXPECT_NEAR(w(1).dCutp[0][1], 300, 1e-6);
    EXPECT_NEAR(w(0).dCntz[0][2], -500, 1e-6);
}

}  // namespace

// Foundation placement: lowest levels, footings, foundation columns and the
// offsets and centre lines of foundation beams and strip footings.
#include "tests/dadc/dad_kiso_support.h"

#include "dadc/dad_passes.h"

#include <set>

using namespace dadkiso;

namespace {

class KisoPlace : public Kiso {};

TEST_F(KisoPlace, LowestLevelFromFixedLevelOrFoundationBeams)
{
    struct Case {
        const char* what;
        int fixed;
        std::vector<double> depths;  // one foundation beam per depth
        int hariTop, clr;
        double want;
    };
    const std::vector<Case> cases = {
        {"fixed level wins over the beams", -1500, {800}, 0, 100, -1500},
        {"no beams, zero level", 0, {}, 0, 100, 0},
        {"beam bottoms above 0", 0, {500, 300}, 1000, 0, 0},
        {"lowest beam bottom less the depth", 0, {600, 800}, 0, 100, -900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spec_ = {};
        spec_.kiso_level1 = static_cast<std::int16_t>(c.fixed);
        spec_.kiso_dist1 = static_cast<std::int16_t>(c.clr);
        spec_.nKisoHariTop = static_cast<std::int16_t>(c.hariTop);
        std::vector<T_kj_Kisoh> k;
        std::vector<T_kj_inphari> b;
        std::vector<T_kj_KisoGlist> g;
        for (std::size_t i = 0; i < c.depths.size(); ++i) {
            k.push_back(kiso(1, static_cast<int>(i), static_cast<int>(i), P(0, 1000.0 * i), P(6000, 1000.0 * i)));
            b.push_back(beam(P(0, 1000.0 * i), P(6000, 1000.0 * i)));
            g.push_back(glist(c.depths[i], c.depths[i], c.depths[i], 400));
        }
        // A record without a list entry is skipped.
        k.push_back(kiso(1, -1, 0, P(0, 0), P(1, 0)));
        load(k, b, {}, g);
        EXPECT_DOUBLE_EQ(dad_PreGenKisoSitaba(0), c.want);
        EXPECT_DOUBLE_EQ(dad_PreGenKisoSitaba(1), c.depths.empty() || c.want == 0 ? 0.0 : -c.hariTop - 800.0);
    }
}

// Footing 0 at input column 0, foundation column 1 at input column 1, both at (1000, 2000).
struct Pair {
    T_kj_inphashira fc, cc;
    std::vector<T_kj_Kisoh> recs;
    Pair()
    {
        fc = column(P(1000, 2000));
        cc = column(P(1000, 2000));
        recs = {kiso(2, 0, 0, P(1000, 2000), P(1000, 2000, 3000)), kiso(0, 0, 1, P(1000, 2000), P(1000, 2000, 3000))};
    }
};

TEST_F(KisoPlace, FootingOffsetKeptAlignedOrEccentric)
{
    spec_.kiso_level1 = -2000;
    spec_.spec_len = 500;  // eccentric footings project 50 beyond the column face
    {
        SCOPED_TRACE("type 1 keeps its entered offset");
        Pair p;
        p.fc.kisozuretype = 1;
        p.fc.refpt[0] = 100;
        p.fc.refpt[1] = -50;
        load(p.recs, {}, {p.fc, p.cc}, {}, {}, {dlist(20000, 10000, 5000)}, {clist(6000, 6000)});
        dad_PreGenKisoZure(0);
        EXPECT_NEAR(rec(0).fCntz[0][0][0], 1100, 1e-9);
        EXPECT_NEAR(rec(0).fCntz[0][0][1], 1950, 1e-9);
        EXPECT_NEAR(rec(0).fCntz[0][0][2], -2000, 1e-9);
        EXPECT_NEAR(rec(0).fCntz[0][1][2], -1500, 1e-9);
        EXPECT_NEAR(rec(0).fEndVec[0][2], 1, 1e-9);
    }
    {
        SCOPED_TRACE("type 2: eccentric against a displaced foundation column");
        Pair p;
        p.fc.kisozuretype = 2;
        p.cc.kisozuretype = 1;
        p.cc.refpt[0] = 300;
        load(p.recs, {}, {p.fc, p.cc}, {}, {}, {dlist(20000, 10000, 5000)}, {clist(6000, 6000)});
        dad_PreGenKisoZure(0);
        EXPECT_NEAR(rec(1).fCntz[0][0][0], 1300, 1e-9);
        // (2000 - 600) / 2 - 50 further along X: the footing's left edge lies 50 beyond the column's.
        EXPECT_NEAR(rec(0).fCntz[0][0][0], 1000 + 300 + 650, 1e-9);
        EXPECT_NEAR(rec(0).fCntz[0][0][1], 2000, 1e-9);
        EXPECT_NEAR(rec(0).fCntz[0][0][0] - 1000, (rec(1).fCntz[0][0][0] - 300) - 50, 1e-9);
    }
    {
        SCOPED_TRACE("type 2 turned 45 degrees: aligned, not shifted");
        Pair p;
        p.fc.kisozuretype = 2;
        p.fc.fkaiten = 45;
        p.cc.kisozuretype = 1;
        p.cc.refpt[0] = 300;
        load(p.recs, {}, {p.fc, p.cc}, {}, {}, {dlist(20000, 10000, 5000)}, {clist(6000, 6000)});
        dad_PreGenKisoZure(0);
        EXPECT_NEAR(rec(0).fCntz[0][0][0], 1300, 1e-9);
        EXPECT_NEAR(rec(0).fCntz[0][1][0], 1300, 1e-9);
        EXPECT_NEAR(rec(0).fCntz[0][1][2], -1500, 1e-9);
    }
    {
        SCOPED_TRACE("square footing turned 90 degrees: axis 0 along X");
        Pair p;
        p.fc.kisozuretype = 2;
        p.fc.fkaiten = 90;
        p.cc.kisozuretype = 1;
        p.cc.refpt[0] = 300;
        p.cc.refpt[1] = 200;
        load(p.recs, {}, {p.fc, p.cc}, {}, {}, {dlist(10000, 10000, 5000)}, {clist(8000, 4000)});
        spec_.spec_len = 0;
        fill(kj_KisoSpec, inp_kanri, KJ_KISOSPEC_MEMNO, {spec_});
        dad_PreGenKisoZure(0);
        EXPECT_NEAR(rec(0).fCntz[0][0][0], 1000 + 300 + 100, 1e-9);
        EXPECT_NEAR(rec(0).fCntz[0][0][1], 2000 + 200 + 300, 1e-9);
    }
}

TEST_F(KisoPlace, FoundationColumnBottomTopAndMessages)
{
    spec_.kiso_level1 = -2000;
    spec_.nColmTopDown = 50;
    const T_kj_inphashira c = column(P(0, 0));
    const T_kj_Kisoh strip = kiso(3, 0, 0, P(-4000, 0), P(0, 0));
    const T_kj_Kisoh foot = kiso(2, 0, 0, P(0, 0), P(0, 0, 3000));
    const T_kj_Kisoh colm = kiso(0, 0, 0, P(0, 0), P(0, 0, 3000));
    const T_kj_inphari b = beam(P(-4000, 0), P(0, 0));
    const T_kj_KisoGlist n = nlist(500, 300, 8000, 2000);
    {
        SCOPED_TRACE("the strip footing comes first; no steel column on top");
        load({strip, foot, colm}, {b}, {c}, {}, {n}, {dlist(20000, 20000, 6000)}, {clist(6000, 6000)});
        dad_PreGenKisoZure(1);
        // Strip footing on the strip level 0 (its own fixed level is 0 and no beams):
        // base centre at 100 above its bottom, plus half the slab.
        EXPECT_NEAR(rec(2).fCntz[0][0][2], rec(0).fBaseCntz[1][2] + 100, 1e-9);
        EXPECT_NEAR(rec(2).fCntz[0][1][2], -50, 1e-9);
        // The slab's top (200) lies above the lowered input bottom (-50).
        EXPECT_EQ(reported(), (std::vector<std::string>{"620 dad_PreGenKisoZure_Hashira(124)",
                                                        "621 dad_PreGenKisoZure_Hashira(144)"}));
    }
    {
        SCOPED_TRACE("the footing comes first; a steel column with a base stands on it");
        T_kj_hashirah h{};
        h.zahyo[0][0] = 0;
        h.zahyo[0][2] = 0;
        h.cntz[0] = 40;
        h.cntz[1] = 0;
        h.storif[0] = 10;
        h.basegl = -300;
        fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {h});
        load({foot, strip, colm}, {b}, {c}, {}, {n}, {dlist(20000, 20000, 6000)}, {clist(6000, 6000)});
        dad_PreGenKisoZure(1);
        EXPECT_NEAR(rec(2).fCntz[0][0][2], -1400, 1e-9);
        EXPECT_NEAR(rec(2).fCntz[0][1][2], -350, 1e-9);
        EXPECT_NEAR(rec(2).fCntz[0][1][0], 40, 1e-9);
        EXPECT_EQ(reported(), std::vector<std::string>{});
    }
    {
        SCOPED_TRACE("bottom above top");
        spec_.nColmTopDown = 3000;
        load({foot, colm}, {}, {c}, {}, {}, {dlist(20000, 20000, 6000)}, {clist(6000, 6000)});
        fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {});
        dad_PreGenKisoZure(1);
        EXPECT_EQ(reported(), (std::vector<std::string>{"620 dad_PreGenKisoZure_Hashira(124)",
                                                        "621 dad_PreGenKisoZure_Hashira(144)"}));
        // With messages off nothing is reported, the geometry is the same.
        dad_PreGenKisoZure(0);
        EXPECT_TRUE(reported().empty());
        EXPECT_NEAR(rec(1).fCntz[0][1][2], -3000, 1e-9);
    }
}

TEST_F(KisoPlace, FootingBelowItsBottomIsReportedAndShiftedByItsColumn)
{
    spec_.kiso_level1 = -2000;
    T_kj_inphashira c = column(P(0, 0));
    c.levofs = 150;  // the footing's vertical shift
    load({kiso(2, 0, 0, P(0, 0), P(0, 0, 3000)), kiso(2, 1, 0, P(0, 0), P(0, 0, 3000))}, {}, {c}, {}, {},
         {dlist(10000, 10000, -1000), dlist(10000, 10000, 4000)});
    dad_PreGenKisoZure(1);
    EXPECT_NEAR(rec(0).fCntz[0][0][2], -1850, 1e-9);
    EXPECT_NEAR(rec(0).fCntz[0][1][2], -1950, 1e-9);
    EXPECT_NEAR(rec(1).fCntz[0][1][2], -1450, 1e-9);
    EXPECT_EQ(reported(), (std::vector<std::string>{"621 dad_PreGenKisoZure_Dokukiso(223)"}));
}

TEST_F(KisoPlace, EnteredOffsetsFollowTheDisplayLine)
{
    struct Case {
        bool reversed;
        int idohoko;
        double want;
        int dir;
    };
    for (const Case& c : std::vector<Case>{{false, 1, 120, 1}, {false, 2, -120, 1}, {true, 1, -120, -1}, {true, 2, 120, -1}}) {
        SCOPED_TRACE(std::to_string(c.reversed) + " " + std::to_string(c.idohoko));
        T_kj_inphari b = beam(P(0, 0), P(6000, 0));
        if (c.reversed) std::swap(b.cline[0], b.cline[1]);
        b.idohoko = static_cast<std::int16_t>(c.idohoko);
        b.ido[0] = 120;
        load({}, {b});
        double z[2] = {9, 9};
        EXPECT_EQ(dad_PreGenKisoZure_Hari_GetHorzMove(0, z), c.dir);
        EXPECT_DOUBLE_EQ(z[0], c.want);
        EXPECT_DOUBLE_EQ(z[1], c.want);
    }
    T_kj_inphari b = beam(P(0, 0), P(6000, 0));
    b.hidos[1] = 100;
    b.hidoe[1] = -100;
    load({}, {b});
    double z[2] = {0, 0};
    dad_PreGenKisoZure_Hari_GetHorzMove(0, z);
    EXPECT_NEAR(z[0], 100, 1e-9);
    EXPECT_NEAR(z[1], -100, 1e-9);
}

// A foundation beam 0 from (0, 0) to (6000, 0), 400 wide, with foundation columns
// 1 and 2 (600 square) centred at (0, 100) and (6000, 100) (entered there).
struct Aligned {
    std::vector<T_kj_Kisoh> recs;
    std::vector<T_kj_inphashira> cols;
    Aligned(int list0 = 0)
    {
        recs = {kiso(1, 0, 0, P(0, 0), P(6000, 0)), kiso(0, list0, 0, P(0, 0), P(0, 0, 3000)),
                kiso(0, 0, 1, P(6000, 0), P(6000, 0, 3000))};
        cols = {column(P(0, 0)), column(P(6000, 0))};
        for (auto& c : cols) {
            c.kisozuretype = 1;
            c.refpt[1] = 100;
        }
    }
};

TEST_F(KisoPlace, FaceAlignmentAtFoundationColumns)
{
    spec_.kiso_level1 = -2000;
    const auto run = [&](int t0, int t1, int list0 = 0, bool cols = true) {
        Aligned a(list0);
        if (!cols) a.recs.resize(1);
        T_kj_inphari b = beam(P(0, 0), P(6000, 0));
        b.set_tura(0, static_cast<std::int16_t>(t0));
        b.set_tura(1, static_cast<std::int16_t>(t1));
        load(a.recs, {b}, a.cols, {glist(800, 800, 800, 400)}, {}, {}, {clist(6000, 6000)});
        dad_PreGenKisoZure(1);
        const double s = rec(0).fCntz[0][0][1], e = rec(0).fCntz[2][1][1];  // by value: packed record
        return std::pair<double, double>{s, e};
    };
    EXPECT_EQ(run(3, 3), (std::pair<double, double>{100, 100})) << "centres on the side midpoints";
    EXPECT_EQ(run(0, 4), (std::pair<double, double>{0, 0})) << "4 and 0 is normalised to no alignment";
    EXPECT_EQ(run(4, 0), (std::pair<double, double>{0, 0}));
    EXPECT_EQ(run(3, 3, 0, false), (std::pair<double, double>{0, 0})) << "no foundation columns";
    const auto t1 = run(1, 1), t2 = run(2, 2);
    EXPECT_NEAR(t1.first, t1.second, 1e-9);
    EXPECT_NEAR(t2.first, t2.second, 1e-9);
    EXPECT_EQ((std::set<long>{std::lround(t1.first), std::lround(t2.first)}), (std::set<long>{0, 200}))
        << "flush with one or the other edge of the columns";
    // A start column without a list entry has no outline: only the end is aligned.
    const auto half = run(3, 3, -1);
    EXPECT_NEAR(half.first, 0, 1e-9);
    EXPECT_NEAR(half.second, 100, 1e-9);
    for (const std::string& f : reported()) EXPECT_EQ(f.rfind("316", 0), std::string::npos) << f;
}

TEST_F(KisoPlace, MixedAlignmentTypesTouchTheColumnCorners)
{
    spec_.kiso_level1 = -2000;
    // The beam's centre line (start and end offsets) for entered types.
    const auto line = [&](int t0, int t1, bool start_column = true) {
        Aligned a;
        if (!start_column) a.recs.erase(a.recs.begin() + 1);
        T_kj_inphari b = beam(P(0, 0), P(6000, 0));
        b.set_tura(0, static_cast<std::int16_t>(t0));
        b.set_tura(1, static_cast<std::int16_t>(t1));
        load(a.recs, {b}, a.cols, {glist(800, 800, 800, 400)}, {}, {}, {clist(6000, 6000)});
        dad_PreGenKisoZure(0);
        const double y0 = rec(0).fCntz[0][0][1], y1 = rec(0).fCntz[2][1][1];
        const double x0 = rec(0).fCntz[0][0][0], x1 = rec(0).fCntz[2][1][0];
        // Offsets at x = 0 and x = 6000 of the line through the two ends.
        return std::pair<double, double>{y0 - x0 * (y1 - y0) / (x1 - x0), y0 + (6000 - x0) * (y1 - y0) / (x1 - x0)};
    };
    // Distance of the point (px, py) from the line (0, z0)-(6000, z1), signed to the left.
    const auto dist = [](std::pair<double, double> z, double px, double py) {
        const double dx = 6000, dy = z.second - z.first, l = std::hypot(dx, dy);
        return (dx * (py - z.first) - dy * px) / l;
    };
    const auto touches = [&](std::pair<double, double> z, double cx) {
        double best = 1e9;
        for (double sx : {-300.0, 300.0})
            for (double sy : {-300.0, 300.0}) best = std::min(best, std::fabs(std::fabs(dist(z, cx + sx, 100 + sy)) - 200));
        return best;
    };
    {
        SCOPED_TRACE("1 and 0: the end stays, the face runs by a start corner");
        const auto z = line(1, 0);
        EXPECT_NEAR(z.second, 0, 1e-6);
        EXPECT_NEAR(touches(z, 0), 0, 1e-6);
    }
    {
        SCOPED_TRACE("3 and 1: through the start side's midpoint, the face by an end corner");
        const auto z = line(3, 1);
        EXPECT_NEAR(dist(z, 300, 100), 0, 1e-6);
        EXPECT_NEAR(touches(z, 6000), 0, 1e-6);
    }
    {
        SCOPED_TRACE("1 and 2: each face by a corner of its column");
        const auto z = line(1, 2);
        EXPECT_NEAR(touches(z, 0), 0, 1e-6);
        EXPECT_NEAR(touches(z, 6000), 0, 1e-6);
        EXPECT_GT(std::fabs(z.first - z.second), 1);
    }
    {
        SCOPED_TRACE("4 and 3: shifted in parallel onto the end column's midpoint");
        const auto z = line(4, 3, false);
        EXPECT_NEAR(z.first, 100, 1e-6);
        EXPECT_NEAR(z.second, 100, 1e-6);
    }
}

TEST_F(KisoPlace, ZeroLengthBeamAtAColumnIsReported)
{
    Aligned a;
    a.recs[0] = kiso(1, 0, 0, P(0, 0), P(0, 0));
    a.recs.resize(2);
    T_kj_inphari b = beam(P(0, 0), P(0, 0));
    b.set_tura(0, 3);
    load(a.recs, {b}, a.cols, {glist(800, 800, 800, 400)}, {}, {}, {clist(6000, 6000)});
    dad_PreGenKisoZure_Hashira(0, 0, 1);
    int types[2] = {3, 0}, sides[2] = {0, 0}, cols[2] = {1, -1};
    double z[2] = {0, 0};
    dad_PreGenKisoHari_ZureSet(0, types, sides, cols, z);
    EXPECT_EQ(types[0], 0);
    EXPECT_EQ(reported(), (std::vector<std::string>{"316 dad_PreGenKisoHari_ZureSet(172)"}));
}

TEST_F(KisoPlace, CentreLinesOfBeamsAndStripFootings)
{
    spec_.nKisoHariTop = -100;
    T_kj_inphari b = beam(P(0, 0), P(8000, 0));
    b.lvlval1 = 50;  // level kind 0: the level counts
    load({kiso(1, 0, 0, P(0, 0), P(8000, 0)), kiso(3, 0, 0, P(0, 0), P(8000, 0))}, {b},
         {}, {glist(1000, 800, 800, 400)}, {nlist(600, 300, 9000, 2000, 1500)});
    dad_PreGenKisoZure_Hari(0);
    const T_kj_Kisoh& h = rec(0);
    EXPECT_NEAR(h.fCntz[1][0][2], -100 + 50 - 400, 1e-9);
    EXPECT_NEAR(h.fCntz[0][0][2], h.fCntz[1][0][2] - 100, 1e-9) << "start 200 deeper: 100 lower, top flush";
    EXPECT_NEAR(h.fCntz[0][1][2], h.fCntz[1][0][2] - 100, 1e-9);
    EXPECT_NEAR(h.fCntz[2][1][2], h.fCntz[1][1][2], 1e-9);
    EXPECT_NEAR(h.fCntz[1][0][0], 2000, 1e-9);
    EXPECT_NEAR(h.fCntz[1][1][0], 6000, 1e-9);
    EXPECT_NEAR(h.fEndVec[1][0], -1, 1e-9);
    dad_PreGenKisoZure_Nuno(-1000, 1);
    const T_kj_Kisoh& n = rec(1);
    EXPECT_NEAR(n.fCntz[1][0][2], -1000 + 300 + 50, 1e-9) << "stands on the bottom level";
    EXPECT_NEAR(n.fBaseCntz[0][1], -150, 1e-9) << "base shifted to the right of the line";
    EXPECT_NEAR(n.fBaseCntz[0][2], -1000 + 50 + 100, 1e-9);
    EXPECT_NEAR(n.fBaseCntz[1][0], 8000, 1e-9);
    EXPECT_NEAR(n.fBaseVec[0][0], 1, 1e-9);
    // Without a list entry the centre line stays zero.
    rec(1).nListp = -1;
    dad_PreGenKisoZure_Nuno(-1000, 1);
    EXPECT_DOUBLE_EQ(rec(1).fCntz[1][1][0], 0);
    EXPECT_DOUBLE_EQ(rec(1).fEndVec[0][0], 0);
}

TEST_F(KisoPlace, PassEntryRunsThePlacement)
{
    spec_.kiso_level1 = -700;
    load({kiso(2, 0, 0, P(0, 0), P(0, 0, 3000))}, {}, {column(P(0, 0))}, {}, {}, {dlist(10000, 10000, 3000)});
    QorPassArgs args;
    args.n = {1};
    dad_pass(DAD_PreGenKisoZure, args);
    EXPECT_NEAR(rec(0).fCntz[0][1][2], -400, 1e-9);
}

}  // namespace

// Purlin and girt cleats: partners, tightening plates, cleat and lip plates,
// level-difference cleat lengths; purlin faces, the one-piece test, one-piece
// groups and face polygons between two segments.
#include "libc/ntb/qor_ntb_cleat.h"

#include "geometry/zx_polygon.h"
#include "libc/ntb/qor_ntb.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using ntbtest::fill;

// Points of the packed records are written and read element by element.
#define SET3(a, x, y, z) ((a)[0] = (x), (a)[1] = (y), (a)[2] = (z))
#define EXPECT_POINT(a, x, y, z)      \
    do {                              \
        EXPECT_NEAR((a)[0], x, 1e-9); \
        EXPECT_NEAR((a)[1], y, 1e-9); \
        EXPECT_NEAR((a)[2], z, 1e-9); \
    } while (0)

// ---- Cleat partners and tightening plates -----------------------------------------------

// A purlin along X from the origin, list entry `list`, with `nekoc` attached
// cleats from index 0.
T_kj_moyadouh purlin(int list, int nekoc = 0, int muki = 0)
{
    T_kj_moyadouh m{};
    m.listp = static_cast<std::int16_t>(list);
    m.nekoc = static_cast<std::int16_t>(nekoc);
    m.nekop = 0;
    m.mukiflg = static_cast<std::int16_t>(muki);
    SET3(m.buzaiz[0], 1, 0, 0);
    SET3(m.buzaiz[1], 0, 1, 0);
    SET3(m.buzaiz[2], 0, 0, 1);
    SET3(m.cntz[1], 6000, 0, 0);
    for (int& s : m.nekoslot) s = -1;
    m.mdkousap = -1;
    return m;
}

// A purlin list entry: section code and the four double sizes.
T_kj_moyadolist section(int kcode, double s24 = 0, double s32 = 0, double s40 = 0, double s48 = 0)
{
    T_kj_moyadolist l{};
    l.kcode = static_cast<std::int16_t>(kcode);
    l.size[0] = s24;
    l.size[1] = s32;
    l.size[2] = s40;
    l.size[3] = s48;
    return l;
}

// An individual plate cleat (type 111) of plate thickness t tenths at x along the purlin.
T_kj_nekoh cleat(double x, int npflg = 0, int nkfil = 0, int t = 90)
{
    T_kj_nekoh k{};
    k.type = 111;
    k.npflg = static_cast<std::int16_t>(npflg);
    k.nkfil = static_cast<std::int16_t>(nkfil);
    k.own_size[0] = static_cast<std::int16_t>(t);
    k.bolthen = 2;
    SET3(k.zahyo, x, 0, 0);
    SET3(k.czahyo, x, 0, 0);
    for (int& s : k.syuzaip) s = -1;
    k.partnerp = -1;
    return k;
}

T_kj_kousa crossing(int member, int end)
{
    T_kj_kousa x{};
    x.haichip = member;
    x.selfg = static_cast<std::int16_t>(end);
    return x;
}

class Cleats : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(50));
        ntbtest::empty_tables();
        spec = T_kj_comspec{};
        put_spec();
        fill(kj_moyadolist, inp_kanri, KJ_MOYADOLIST_MEMNO, {section(501)});
    }
    void put_spec() { fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec}); }
    void members(const std::vector<T_kj_moyadouh>& m) { fill(kj_moyah, inp_kanri, KJ_MOYAH_MEMNO, m); }
    void cleats(const std::vector<T_kj_nekoh>& k) { fill(kj_nekoh, inp_kanri, KJ_NEKOH_MEMNO, k); }
    T_kj_comspec spec;
    ntbtest::Masters job;
};

TEST_F(Cleats, AttachedCleatsArePartnersCloserThanOneMillimetre)
{
    struct Case {
        double gap;
        int nkfil;
        int partner;
    };
    const Case cases[] = {
        {0.999, 0, 1}, {1.0, 0, -1}, {0.0, 6, 1}, {0.0, 3, -1}, {0.0, 4, -1}, {0.0, 5, -1}, {0.0, 13, -1},
    };
    members({purlin(0, 2)});
    for (const Case& c : cases) {
        SCOPED_TRACE("gap " + std::to_string(c.gap) + " filler " + std::to_string(c.nkfil));
        cleats({cleat(1000.0, 0, c.nkfil), cleat(1000.0 + c.gap)});
        int nid = 0;
        EXPECT_EQ(qor_neko_double(1, 0, 0, 0, &nid), c.partner);
        EXPECT_EQ(nid, c.partner < 0 ? 1 : 2);
    }
}

TEST_F(Cleats, OnlyListedSectionGroupsAreSearched)
{
    cleats({cleat(1000.0), cleat(1000.0)});
    fill(kj_moyadolist, inp_kanri, KJ_MOYADOLIST_MEMNO, {section(701), section(1201)});
    int nid = 0;
    members({purlin(0, 2)});
    EXPECT_EQ(qor_neko_double(1, 0, 0, 0, &nid), -1);
    members({purlin(1, 2)});
    EXPECT_EQ(qor_neko_double(1, 0, 0, 0, &nid), 1);
    // No list entry: no group, no search; girts are read with any other kind.
    members({purlin(-1, 2)});
    EXPECT_EQ(qor_neko_double(1, 0, 0, 0, &nid), -1);
    fill(kj_doubh, inp_kanri, KJ_DOUBH_MEMNO, {purlin(1, 2)});
    EXPECT_EQ(qor_neko_double(2, 0, 0, 0, &nid), 1);
}

TEST_F(Cleats, LinkedPartnerNeedsBolts)
{
    members({purlin(0)});
    T_kj_nekoh a = cleat(0, 2);
    a.partnerp = 1;
    T_kj_nekoh b = cleat(0, 2);
    cleats({a, b});
    int nid = 0;
    EXPECT_EQ(qor_neko_double(1, 0, 0, 0, &nid), 1);
    EXPECT_EQ(nid, 2);
    b.bolthen = 0;
    cleats({a, b});
    EXPECT_EQ(qor_neko_double(1, 0, 0, 0, &nid), -1);
    EXPECT_EQ(nid, 1);
}

TEST_F(Cleats, IntermediatePieceTakesTheLastCleatFoundAtItsPlace)
{
    // Member 0 crosses members 1 (at its start) and 2 (at its end).
    T_kj_moyadouh m = purlin(0);
    m.kousac = 2;
    m.mdkousap = 0;
    T_kj_moyadouh m1 = purlin(0);
    m1.nekoslot[0] = 1;
    T_kj_moyadouh m2 = purlin(0);
    m2.nekoslot[2] = 3;  // carries no bolts: passed over
    m2.nekoslot[3] = 2;
    members({m, m1, m2});
    fill(kj_mdkousa, inp_kanri, KJ_MDKOUSA_MEMNO, {crossing(1, 0), crossing(2, 1)});
    T_kj_nekoh bare = cleat(500.0);
    bare.bolthen = 1;
    cleats({cleat(500.0, 11), cleat(500.5), cleat(500.2), bare});
    int nid = 0;
    EXPECT_EQ(qor_neko_double(1, 0, 0, 1, &nid), 2);
    EXPECT_EQ(nid, 2);
}

TEST_F(Cleats, TighteningPlateBySectionGroupAndFiller)
{
    spec.fil_moya = 32;  // lip thickness of fillers 1 and 2
    spec.fil37_d = 45;   // fillers 3 and 7
    spec.lip6 = 23;      // filler 6
    spec.set_word(3412 / 2, 4);
    spec.set_word(3414 / 2, 7);
    put_spec();
    struct Case {
        const char* what;
        int kcode, npflg, nkfil, muki, pldouble;
        double ita;
        int tbf;
    };
    // nekoT 9, sizes 24: 100, 32: 50, 40: 20, 48: 2.3; no partner.
    const Case cases[] = {
        {"group 1, no filler", 101, 0, 0, 0, 0, 9 + 20, 0},
        {"group 1, filler 3", 101, 0, 3, 0, 0, 9 + 4.5, 0},
        {"group 5, filler 2, on its side", 501, 0, 2, 1, 0, 9 + 100, 1},
        {"group 5, plate doubled", 501, 0, 0, 0, 1, 9 + 50 + 2 * 4, 1},
        {"group 7, filler 1, on its side", 701, 0, 1, 1, 0, 9 + 2.3 + 3.2, 0},
        {"group 9, filler 1", 901, 0, 1, 0, 0, 9 + 20 + 3.2, 0},
        {"group 9, no filler", 901, 0, 0, 0, 0, 2 * 20 + 9, 0},
        {"group 10, filler 6", 1001, 0, 6, 0, 0, 9 + 2.3, 0},
        {"group 12, piece, plate doubled", 1201, 2, 2, 0, 1, 2 * 50 + 9 + 2 * 7, 1},
        {"group 30", 3001, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(kj_moyadolist, inp_kanri, KJ_MOYADOLIST_MEMNO, {section(c.kcode, 100, 50, 20, 2.3)});
        members({purlin(0, 1, c.muki)});
        T_kj_nekoh k = cleat(0, c.npflg, c.nkfil);
        k.pldouble = static_cast<std::int16_t>(c.pldouble);
        cleats({k});
        double ita = -1;
        int tbf = -1;
        EXPECT_EQ(qor_moya_shimeita(1, 0, 0, 1, &ita, &tbf, 0), -1);
        EXPECT_NEAR(ita, c.ita, 1e-9);
        EXPECT_EQ(tbf, c.tbf);
    }
    double ita = -1;
    int tbf = -1;
    EXPECT_EQ(qor_moya_shimeita(1, 0, 5, 1, &ita, &tbf, 0), -1);  // no such cleat
    EXPECT_EQ(ita, 0);
    EXPECT_EQ(tbf, 0);
}

TEST_F(Cleats, CrossingCleatTakesBothPlatesWhateverTheSection)
{
    // Cleat 0 belongs to member 1; its partner 1 to member 0, crossing member 1.
    fill(kj_moyadolist, inp_kanri, KJ_MOYADOLIST_MEMNO, {section(1201, 100, 50, 20, 2.3)});
    T_kj_moyadouh m = purlin(0);
    m.nekoslot[1] = 1;
    members({m, purlin(0)});
    T_kj_nekoh a = cleat(0, 12, 2, 90);
    a.syuzaip[1] = 1;
    a.pairval = 7;
    a.pldouble = 1;
    T_kj_nekoh b = cleat(0, 12, 0, 60);
    b.syuzaip[1] = 0;
    b.syuzaip[2] = 1;
    b.pairval = 7;
    cleats({a, b});
    double ita = 0;
    int tbf = -1;
    EXPECT_EQ(qor_moya_shimeita(1, 0, 0, 0, &ita, &tbf, 0), 1);
    EXPECT_NEAR(ita, 9 + 6, 1e-9);
    EXPECT_EQ(tbf, 0);
    // Another pair value is no partner.
    b.pairval = 8;
    cleats({a, b});
    EXPECT_EQ(qor_moya_shimeita(1, 0, 0, 0, &ita, &tbf, 0), -1);
    EXPECT_NEAR(ita, 9, 1e-9);
}

TEST_F(Cleats, CleatAndLipPlates)
{
    spec.plsak = 1;
    spec.lipsak = 2;
    spec.fil_lip = 35;
    put_spec();
    struct Case {
        int lipps, kzcode, a, flag, plsak, lipsak;
    };
    const Case cases[] = {
        {0, 501, 0, 0, 1, 6},  // the job settings' lip 2 reads as 6 for groups 5 and 12
        {0, 701, 0, 0, 1, 0},  // and as none for others
        {1, 901, 0, 0, 1, 1},  // group 9 takes no filler: the plate stays
        {6, 501, 0, 0, 0, 6},  {2, 501, 0, 0, 0, 0}, {2, 1101, 0, 0, 1, 0}, {2, 1101, 0, 1, 0, 0},
        {6, 501, 1, 0, 0, 0},  // a of 1 suppresses both
        {0, 501, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lipps) + " " + std::to_string(c.kzcode) + " a " + std::to_string(c.a));
        int plsak = -1;
        int lipsak = -1;
        EXPECT_EQ(qor_LippsUmu(c.lipps, c.kzcode, c.a, &plsak, &lipsak, c.flag), 0);
        EXPECT_EQ(plsak, c.plsak);
        EXPECT_EQ(lipsak, c.lipsak);
    }
    int type = -1;
    double t = -1;
    EXPECT_EQ(qor_LippsFiller(6, 501, &type, &t, 0), 1);
    EXPECT_EQ(type, 17);
    EXPECT_NEAR(t, 3.5, 1e-9);
    EXPECT_EQ(qor_LippsFiller(1, 501, &type, &t, 0), 1);
    EXPECT_EQ(type, 13);
    type = -1;
    EXPECT_EQ(qor_LippsFiller(0, 501, &type, &t, 0), 0);
    EXPECT_EQ(qor_LippsFiller(1, 4201, &type, &t, 0), 0);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(qor_moya_FilTarget(4201, 1), 1);
}

// ---- Level-difference cleat length ----------------------------------------------------------

// The crossing member 1 runs along Y with a 100 wide box section whose top
// lies at z 0 and bottom at -depth. The owning member 0 runs along X at
// z 200 to 300; the cleat hangs at (60, 300, zc) along Z.
class LevelLen : public ::testing::Test {
protected:
    void SetUp() override
    {
        M = T_kj_moyadouh{};
        SET3(M.buzaiz[0], 1, 0, 0);
        SET3(M.buzaiz[1], 0, 1, 0);
        SET3(M.buzaiz[2], 0, 0, 1);
        SET3(M.cntz[0], 60, 300, 250);
        SET3(M.cntz[1], 2060, 300, 250);
        const double gm[4][2] = {{250, 200}, {350, 200}, {350, 300}, {250, 300}};
        for (int i = 0; i < 4; ++i) {
            SET3(M.gaiz[i][0], 60, gm[i][0], gm[i][1]);
            SET3(M.gaiz[i][1], 2060, gm[i][0], gm[i][1]);
        }
        M.level = 100;
        for (int& s : M.nekoslot) s = -1;
        M.nekoslot[0] = 0;
        K = T_kj_nekoh{};
        K.npflg = 2;
        K.type = 5;
        K.len = 350;
        SET3(K.zahyo, 60, 300, 200);
        SET3(K.czahyo, 70, 300, 150);
        SET3(K.buzaiz[0], 0, 0, 1);
        SET3(K.buzaiz[1], 0, 1, 0);
        SET3(K.buzaiz[2], 1, 0, 0);
        K.syuzaip[0] = -1;
        K.syuzaip[1] = 0;
        K.syuzaip[2] = 1;
        crossing(100);
    }
    void crossing(double depth)
    {
        C = T_kj_moyadouh{};
        SET3(C.buzaiz[0], 0, 1, 0);
        SET3(C.buzaiz[1], 1, 0, 0);
        SET3(C.buzaiz[2], 0, 0, 1);
        SET3(C.cntz[1], 0, 1000, 0);
        const double gc[4][2] = {{-50, 0}, {50, 0}, {50, -depth}, {-50, -depth}};
        for (int i = 0; i < 4; ++i) {
            SET3(C.gaiz[i][0], gc[i][0], 0, gc[i][1]);
            SET3(C.gaiz[i][1], gc[i][0], 1000, gc[i][1]);
        }
    }
    int run(int upd, int czflg)
    {
        members.assign({M, C});
        nekos.assign({K});
        const int r = qor_neko_SetLevelLen(members, nekos, 0, upd, czflg, pnt);
        K = nekos[0];
        return r;
    }
    template <class T>
    struct Recs {
        QorArray<T> a{"test_recs"};
        void assign(std::initializer_list<T> recs)
        {
            ASSERT_TRUE(a.assign_zero(recs.size()));
            std::size_t i = 0;
            for (const T& r : recs) a[i++] = r;
        }
        operator QorRecords<T>&() { return a; }
        T& operator[](std::size_t i) { return a[i]; }
    };
    Recs<T_kj_moyadouh> members;
    Recs<T_kj_nekoh> nekos;
    T_kj_moyadouh M, C;
    T_kj_nekoh K;
    double pnt[3] = {-1, -1, -1};
};

TEST_F(LevelLen, ExtendsTheCleatToTheFarSideOfItsMember)
{
    EXPECT_EQ(run(1, 1), 0);
    EXPECT_NEAR(K.len, 400, 1e-9);
    EXPECT_EQ(K.nobiflg, 1);
    EXPECT_EQ(K.type, 3);
    EXPECT_POINT(K.czahyo, 50, 300, 150);
    EXPECT_POINT(pnt, 50, 300, -100);

    SetUp();
    K.type = 6;
    EXPECT_EQ(run(1, 0), 0);
    EXPECT_EQ(K.type, 4);
    EXPECT_POINT(K.czahyo, 70, 300, 150);  // czflg 0 leaves it
}

TEST_F(LevelLen, StoresOnlyWhenAskedAndLonger)
{
    SET3(K.czahyo, 70, 300, 120);
    EXPECT_EQ(run(0, 1), 0);
    EXPECT_NEAR(K.len, 350, 1e-9);
    EXPECT_EQ(K.nobiflg, 0);
    EXPECT_EQ(K.type, 5);
    EXPECT_POINT(K.czahyo, 50, 300, 120);  // moved onto the outline line
    EXPECT_POINT(pnt, 50, 300, -100);

    SetUp();
    K.len = 399.9995;
    EXPECT_EQ(run(1, 0), 0);
    EXPECT_NEAR(K.len, 399.9995, 1e-9);
    EXPECT_EQ(K.nobiflg, 0);

    SetUp();
    K.len = 450;
    K.nobiflg = 1;
    SET3(K.czahyo, 55, 300, 150);  // an extended cleat keeps its offset from the edge
    EXPECT_EQ(run(1, 1), 0);
    EXPECT_NEAR(K.len, 400, 1e-9);
    EXPECT_POINT(pnt, 55, 300, -100);
    EXPECT_POINT(K.czahyo, 55, 300, 150);
}

TEST_F(LevelLen, CleatShorterThanAnEdgeAlongItKeepsEverything)
{
    crossing(1000);
    SET3(K.zahyo, 60, 300, -500);
    EXPECT_EQ(run(1, 1), 0);
    EXPECT_NEAR(K.len, 350, 1e-9);
    EXPECT_EQ(K.nobiflg, 0);
    EXPECT_POINT(K.czahyo, 70, 300, 150);
    EXPECT_POINT(pnt, 50, 300, -1000);
}

TEST_F(LevelLen, RefusedCleats)
{
    K.npflg = 3;  // not a level-difference cleat
    EXPECT_EQ(run(1, 1), 1);
    EXPECT_NEAR(K.len, 350, 1e-9);
    EXPECT_EQ(K.type, 5);
    EXPECT_POINT(pnt, -1, -1, -1);

    SetUp();
    M.level = 0;  // both members at level 0
    EXPECT_EQ(run(1, 1), -1);
    SetUp();
    K.npflg = 3;
    M.level = 0;
    EXPECT_EQ(run(1, 1), -1);
    SetUp();
    C.nDoubsyuflg = 2;  // an excluded member
    EXPECT_EQ(run(1, 1), -1);
    SetUp();
    K.syuzaip[2] = -1;
    EXPECT_EQ(run(1, 1), -1);
    SetUp();
    SET3(K.buzaiz[1], 1, 0, 0);  // the cleat's plane runs along the crossing member
    EXPECT_EQ(run(1, 1), -1);
    members.assign({M, C});
    nekos.assign({K});
    EXPECT_EQ(qor_neko_SetLevelLen(members, nekos, -1, 1, 1, pnt), -1);
    EXPECT_POINT(pnt, -1, -1, -1);
}

// ---- Faces, one-piece test and groups ---------------------------------------------------

// A box purlin along X from x0 to x0 + 3000, 100 wide about y0, 150 deep.
T_kj_moyadouh box(double x0, double y0)
{
    T_kj_moyadouh m{};
    SET3(m.buzaiz[0], 1, 0, 0);
    SET3(m.buzaiz[1], 0, 1, 0);
    SET3(m.buzaiz[2], 0, 0, 1);
    SET3(m.cntz[0], x0, y0, 0);
    SET3(m.cntz[1], x0 + 3000, y0, 0);
    const double g[4][2] = {{-50, -75}, {50, -75}, {50, 75}, {-50, 75}};
    for (int i = 0; i < 4; ++i) {
        SET3(m.gaiz[i][0], x0, y0 + g[i][0], g[i][1]);
        SET3(m.gaiz[i][1], x0 + 3000, y0 + g[i][0], g[i][1]);
    }
    return m;
}

template <class T>
struct Records {
    QorArray<T> a{"test_records"};
    explicit Records(std::initializer_list<T> recs)
    {
        EXPECT_TRUE(a.assign_zero(recs.size()));
        std::size_t i = 0;
        for (const T& r : recs) a[i++] = r;
    }
};

TEST(MoyaFaces, FaceIsTheFirstFaceNotSeenEdgeOn)
{
    const Records<T_kj_moyadouh> r{box(0, 0)};
    // Seen from above: the face between outline lines 0 and 1.
    const ZxMatrix3 top{{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    ZxPoint2d loop[5] = {};
    qor_MoyaDo_GetMen(top, r.a, 0, loop);
    double area = 0;
    int orient = -1;
    zx_polygon_area2d(5, loop, &area, &orient);
    EXPECT_EQ(orient, kZxClockwise);
    EXPECT_NEAR(std::fabs(area), 3000.0 * 100, 1e-6);
    EXPECT_EQ(loop[0].x, loop[4].x);
    EXPECT_EQ(loop[0].y, loop[4].y);
    // A member without an outline has every face edge-on: the loop keeps its
    // points, only put into clockwise order.
    const Records<T_kj_moyadouh> flat{T_kj_moyadouh{}};
    ZxPoint2d kept[5] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    qor_MoyaDo_GetMen(top, flat.a, 0, kept);
    zx_polygon_area2d(5, kept, &area, &orient);
    EXPECT_NEAR(std::fabs(area), 1.0, 1e-12);
    EXPECT_EQ(orient, kZxClockwise);
}

TEST(MoyaFaces, OnePieceTest)
{
    struct Case {
        const char* what;
        double x0, y0;
        int result;
    };
    const Case cases[] = {
        {"side by side, sharing one long edge", 0, 100, 1},
        {"overlapping", 0, 60, -1},
        {"apart", 0, 300, 0},
        {"end to end", 3000, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Records<T_kj_moyadouh> r{box(0, 0), box(c.x0, c.y0)};
        EXPECT_EQ(qor_MoyaDo_ChkIttai(r.a, 0, 1), c.result);
    }
}

T_kj_moyadouh joined(int state, int first, int next)
{
    T_kj_moyadouh m{};
    m.itai[0] = state;
    m.itai[1] = first;
    m.itai[2] = next;
    return m;
}

TEST(MoyaFaces, OnePieceGroups)
{
    // Parent 0 with the chain 1, 2, 3; member 4 is not joined.
    const Records<T_kj_moyadouh> r{joined(1, 1, -1), joined(2, 0, 2), joined(2, 0, 3), joined(2, 0, -1),
                                   joined(0, -1, -1)};
    struct Case {
        int moya, nmax, n;
        std::vector<int> list;
    };
    const Case cases[] = {
        {4, 4, 1, {4, -1, -1, -1}},
        {0, 6, 4, {0, 1, 2, 3, -1, -1}},
        {2, 6, 4, {0, 1, 2, 3, -1, -1}},  // a member lists its parent first
        {2, 4, 3, {0, 1, 2, 3}},          // the chain fills the list
        {2, 3, 2, {0, 1, 2}},             // the chain is cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("member " + std::to_string(c.moya) + " nmax " + std::to_string(c.nmax));
        std::vector<int> list(static_cast<std::size_t>(c.nmax), 99);
        int n = -1;
        qor_MoyaDo_GetIttaiOyako(nullptr, r.a, c.moya, c.nmax, &n, list.data());
        EXPECT_EQ(n, c.n);
        EXPECT_EQ(list, c.list);
    }
    // A chain that loops back ends at the list's end.
    const Records<T_kj_moyadouh> loop{joined(1, 1, -1), joined(2, 0, 1)};
    std::vector<int> list(5, 99);
    int n = -1;
    qor_MoyaDo_GetIttaiOyako(nullptr, loop.a, 1, 5, &n, list.data());
    EXPECT_EQ(n, 4);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 1, 1, 1}));
}

std::vector<std::array<double, 2>> points(const ZxPoint2d* loop)
{
    std::vector<std::array<double, 2>> v;
    for (int i = 0; i < 5; ++i) v.push_back({loop[i].x, loop[i].y});
    return v;
}

TEST(MoyaFaces, FaceLoopBetweenSegments)
{
    const double s1[4] = {0, 0, 1000, 0};
    const double s2[4] = {0, 200, 1000, 200};
    const double s2r[4] = {1000, 200, 0, 200};
    ZxPoint2d a[5] = {};
    ZxPoint2d b[5] = {};
    EXPECT_EQ(qor_MoyaDo_GetMenLoop(0, s1, s2, 0, 0.1, a), 0);
    EXPECT_EQ(qor_MoyaDo_GetMenLoop(0, s1, s2r, 0, 0.1, b), 0);
    EXPECT_EQ(points(a), points(b));  // antiparallel segments give the same loop
    double area = 0;
    int orient = -1;
    zx_polygon_area2d(5, a, &area, &orient);
    EXPECT_EQ(orient, kZxClockwise);
    EXPECT_NEAR(std::fabs(area), 200000, 1e-6);

    // Squared off to the larger extent.
    const double s3[4] = {200, 300, 1500, 300};
    EXPECT_EQ(qor_MoyaDo_GetMenLoop(1, s1, s3, 0, 0.1, a), 0);
    zx_polygon_area2d(5, a, &area, &orient);
    EXPECT_NEAR(std::fabs(area), 1500.0 * 300, 1e-6);
    // Moved in by 10 on every edge.
    EXPECT_EQ(qor_MoyaDo_GetMenLoop(0, s1, s2, 10, 0.1, a), 0);
    zx_polygon_area2d(5, a, &area, &orient);
    EXPECT_NEAR(std::fabs(area), 980.0 * 180, 1e-6);
}

TEST(MoyaFaces, FaceLoopChecks)
{
    struct Case {
        const char* what;
        std::array<double, 4> s1, s2;
        int code;
    };
    const Case cases[] = {
        {"overlap", {0, 0, 1000, 0}, {500, 0, 1500, 0}, 1},
        {"s1 start on s2", {500, 0, 500, -300}, {0, 0, 1000, 0}, 2},
        {"s1 end on s2", {500, -300, 500, 0}, {0, 0, 1000, 0}, 3},
        {"s2 start on s1", {0, 0, 1000, 0}, {500, 0, 500, 300}, 4},
        {"s2 end on s1", {0, 0, 1000, 0}, {500, 300, 500, 0}, 5},
        {"end to end", {0, 0, 1000, 0}, {1000, 0, 2000, 0}, 3},
        {"degenerate s2", {0, 0, 1000, 0}, {300, 300, 300, 300}, 2},
        {"crossing", {0, 0, 1000, 0}, {0, 100, 1000, -100}, 6},
        {"too small", {0, 0, 0.5, 0}, {0, 0.15, 0.5, 0.15}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZxPoint2d loop[5];
        for (ZxPoint2d& p : loop) p = {-7, -7};
        const int code = qor_MoyaDo_GetMenLoop(0, c.s1.data(), c.s2.data(), 0, 0.1, loop);
        EXPECT_EQ(code, c.code);
        if (code >= 1 && code <= 5) {
            EXPECT_EQ(loop[0].x, -7);  // no loop
        }
    }
}

}  // namespace

// Joint bolt counts and removed bolts, anchor bolt layouts and edge division,
// backing strips, arc weld lengths, gusset centres and F values.
#include "libc/ntb/qor_ntb_boltlay.h"

#include "libc/ntb/qor_ntb.h"

#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace {

using ntbtest::fill;

// ---- Joint bolts ------------------------------------------------------------------------

TEST(JointBolts, RemovedBoltNumbers)
{
    struct Case {
        const char* text;
        int sortflg, type;
        std::vector<int> list;
    };
    const Case cases[] = {
        {"1-3,5/7", 1, 2, {1, 2, 3, 5, 7}},
        {"8-", 1, 3, {8, 9, 10}},
        {"-2", 1, 4, {1, 2}},
        {"5-3", 1, 2, {}},
        {"0-2", 1, 2, {1, 2}},
        {"9-12", 1, 2, {9, 10}},
        {"3,3,2", 1, 2, {2, 3}},
        {"3,3,2", 0, 2, {3, 2}},
        {"x,4", 0, 2, {4}},             // a field that is no number reads 0
        {"99999999999-2", 0, 2, {}},    // an out-of-range number stays a large one
        {"1-3", 1, 1, {}},              // joint types other than 2 to 4 have no list
        {"1-3", 1, 5, {}},
        {"", 1, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " sort " + std::to_string(c.sortflg) + " type " + std::to_string(c.type));
        std::vector<int> list = {42};
        int n = -1;
        char copy[40];
        std::memset(copy, 'z', sizeof copy);
        qor_jnt_delbolt(c.text, c.sortflg, c.type, 10, &n, list, copy, sizeof copy);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(n, static_cast<int>(c.list.size()));
        const bool copied = c.text[0] != '\0' && c.type >= 2 && c.type <= 4;
        EXPECT_EQ(std::string(copy, 8).find('z'), std::string::npos);
        if (copied) {
            EXPECT_STREQ(copy, c.text);
        }
    }
}

TEST(JointBolts, TheCopyIsBoundedByItsField)
{
    // The text longer than the caller's field: cut so that the terminator fits,
    // the byte after the field untouched.
    char copy[6];
    std::vector<int> list;
    int n = 0;
    char field[7];
    std::memcpy(field, "zzzzzzg", 7);
    qor_jnt_delbolt("1-3,5/7,9", 1, 2, 10, &n, list, field, 6);
    EXPECT_STREQ(field, "1-3,5");
    EXPECT_EQ(field[6], 'g');
    EXPECT_EQ(n, 6);
    // A field of 3 bytes: only 3 bytes are cleared and written.
    std::memcpy(copy, "zzzzz", 6);
    qor_jnt_delbolt("1-3", 1, 2, 10, &n, list, copy, 3);
    EXPECT_EQ(std::string(copy, 6), std::string("1-\0zz\0", 6));
    // Joint type 1: the field is only cleared.
    std::memcpy(field, "zzzzzzz", 7);
    qor_jnt_delbolt("1-3", 1, 1, 10, &n, list, field, 7);
    EXPECT_EQ(std::string(field, 7), std::string(7, '\0'));
}

T_buh_jntmark mark(int type, int hon0, int hon1, int nuki, int hon2)
{
    T_buh_jntmark m{};
    m.type = static_cast<std::int16_t>(type);
    m.fw0_hon = static_cast<std::int16_t>(hon0);
    m.fw1_hon = static_cast<std::int16_t>(hon1);
    m.fw1_nuki = static_cast<std::int16_t>(nuki);
    m.fw2_hon = static_cast<std::int16_t>(hon2);
    return m;
}

TEST(JointBolts, BoltCountsOfJointParts)
{
    QorArray<T_buh_jntmark> marks("test_jntmark");
    ASSERT_TRUE(marks.assign_zero(4));
    marks[0] = mark(2, 8, 12, 4, 6);
    marks[1] = mark(5, 8, 12, 4, 6);
    marks[2] = mark(3, -2, 3, 5, 0);
    marks[3] = mark(9, 0, 0, 0, 0);
    struct Case {
        int jfp, fw, hon;
    };
    const Case cases[] = {
        {0, 0, 8}, {0, 1, 8}, {0, 2, 6},  // part 1 of type 2 leaves 4 out
        {1, 1, 12},                       // type 5 leaves none out
        {2, 1, 0},  {2, 0, 0},            // never below 0
        {-1, 0, 0}, {4, 0, 0}, {0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mark " + std::to_string(c.jfp) + " part " + std::to_string(c.fw));
        EXPECT_EQ(qor_jnt_gusbolthon(marks, c.jfp, c.fw), c.hon);
    }
    EXPECT_EQ(qor_jnt_IsHogoRib(marks[2]), 1);
    EXPECT_EQ(qor_jnt_IsHogoRib(marks[3]), 1);
    EXPECT_EQ(qor_jnt_IsHogoRib(marks[0]), 0);
}

// ---- Anchor bolt layout --------------------------------------------------------------------

void expect_points(const std::vector<ZxPoint2d>& got, const std::vector<ZxPoint2d>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9);
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9);
    }
}

TEST(AnchorBolts, RectangleGetsWholeRowsPerEdge)
{
    // A 400 x 300 base, clockwise from the lower left corner.
    const ZxPoint2d base[5] = {{-200, -150}, {-200, 150}, {200, 150}, {200, -150}, {-200, -150}};
    std::vector<ZxPoint2d> out;
    int n = 6;
    qor_ancwari(5, base, 1, 80, 60, &n, out);
    EXPECT_EQ(n, 8);
    expect_points(out, {{-200, -150}, {-200, 0}, {-200, 150}, {0, 150}, {200, 150}, {200, 0}, {200, -150}, {0, -150}});
    // Centred on each edge: even edges at py, odd edges at px.
    n = 5;
    qor_ancwari(5, base, 0, 80, 60, &n, out);
    EXPECT_EQ(n, 8);
    expect_points(out, {{-200, -30}, {-200, 30}, {-40, 150}, {40, 150}, {200, 30}, {200, -30}, {40, -150}, {-40, -150}});
    n = -3;
    qor_ancwari(5, base, 0, 80, 60, &n, out);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(out.empty());
}

TEST(AnchorBolts, BoltCircle)
{
    const ZxPoint2d circle[2] = {{0, 0}, {400, 0}};
    std::vector<ZxPoint2d> out;
    int n = 6;
    qor_ancwari(2, circle, 0, 0, 0, &n, out);
    ASSERT_EQ(n, 8);
    ASSERT_EQ(out.size(), 8u);
    const double h = 200 * std::sqrt(0.5);
    EXPECT_NEAR(out[0].x, 200, 1e-9);
    EXPECT_NEAR(out[0].y, 0, 1e-9);
    EXPECT_NEAR(out[1].x, h, 1e-9);  // clockwise
    EXPECT_NEAR(out[1].y, -h, 1e-9);
    n = 4;
    qor_ancwari(2, circle, 1, 0, 0, &n, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_NEAR(out[0].x, h, 1e-9);  // from 45 degrees below the x axis
    EXPECT_NEAR(out[0].y, -h, 1e-9);
    EXPECT_NEAR(out[1].x, -h, 1e-9);
    EXPECT_NEAR(out[1].y, -h, 1e-9);
    n = 0;
    out.assign(3, ZxPoint2d{});
    qor_ancwari(2, circle, 0, 0, 0, &n, out);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(out.empty());
}

TEST(AnchorBolts, TwoBoltBase)
{
    struct Case {
        double ex;
        ZxPoint2d a, b;
    };
    const Case cases[] = {
        {0.001, {0, 100}, {0, -100}},  // exactly 0.001: the y axis
        {0.0011, {299.9989, 0}, {-299.9989, 0}},
        {50, {250, 0}, {-250, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ex);
        ZxPoint2d out[2] = {};
        qor_ancwari2(600, 400, c.ex, 100, out);
        EXPECT_NEAR(out[0].x, c.a.x, 1e-9);
        EXPECT_NEAR(out[0].y, c.a.y, 1e-9);
        EXPECT_NEAR(out[1].x, c.b.x, 1e-9);
        EXPECT_NEAR(out[1].y, c.b.y, 1e-9);
    }
}

TEST(AnchorBolts, EdgeDivision)
{
    const ZxPoint2d s{0, 0};
    const ZxPoint2d e{1000, 0};
    std::vector<ZxPoint2d> out(6);
    qor_senwari(s, e, 2, 100, out.data());
    expect_points({out[0], out[1]}, {{0, 0}, {1000, 0}});
    qor_senwari(s, e, 3, 100, out.data());
    expect_points({out[0], out[1], out[2]}, {{0, 0}, {500, 0}, {1000, 0}});
    qor_senwari(s, e, 6, 100, out.data());
    expect_points(out, {{0, 0}, {100, 0}, {366.6666666666667, 0}, {633.3333333333333, 0}, {900, 0}, {1000, 0}});
    // A pitch over half the edge: the inner points cross over, unchecked.
    qor_senwari(s, e, 4, 600, out.data());
    expect_points({out[0], out[1], out[2], out[3]}, {{0, 0}, {600, 0}, {400, 0}, {1000, 0}});
    qor_senwari2(s, e, 3, 100, out.data());
    expect_points({out[0], out[1], out[2]}, {{400, 0}, {500, 0}, {600, 0}});
}

// ---- Backing strips, weld length, F values, gusset centres --------------------------------

class Lookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> r = ntbtest::group_registry(99);
        for (int g = 1; g <= 7; ++g) r[static_cast<std::size_t>(g - 1)].kindType2 = static_cast<std::int16_t>(g);
        r[4].groupFlag = 2;  // group 5: a paired section
        job.load(r);
        ntbtest::empty_tables();
    }
    ntbtest::Masters job;
};

TEST_F(Lookups, BackingStrips)
{
    T_kj_comspec s{};
    const std::int16_t ura[4][3] = {{90, 0, 1}, {60, 25, 0}, {120, 32, 1}, {45, 19, 0}};
    std::memcpy(s.ura, ura, sizeof ura);
    s.ura5_t = 95;
    s.ura5_w = 40;
    s.ura6_t = 0;
    s.ura6_w = 50;
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {s});
    struct Case {
        int type;
        double t, w;
        int notch;
        bool message;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false}, {7, 0, 0, 0, false}, {-1, 0, 0, 0, false},
        {1, 9, 0, 1, true},  // no width: the message
        {2, 6, 25, 0, false}, {3, 12, 32, 1, false}, {4, 4.5, 19, 0, false},
        {5, 9.5, 40, 0, false}, {6, 0, 50, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        double t = -1, w = -1;
        int notch = -1;
        qortest::CaptureStdout out;
        qor_urasizeGet(c.type, &t, &w, &notch);
        const std::string text = out.finish();
        EXPECT_DOUBLE_EQ(t, c.t);
        EXPECT_DOUBLE_EQ(w, c.w);
        EXPECT_EQ(notch, c.notch);
        EXPECT_EQ(ntbtest::has(text, "裏当金の厚さ又は幅が未入力です"), c.message) << text;
    }
}

TEST(WeldLength, ArcFromChordAndRadius)
{
    struct Case {
        double bb, rr, wl;
    };
    const Case cases[] = {
        {10, 0.00005, 0},
        {10, -0.00005, 0},
        {100, 100, 200 * std::asin(0.5)},
        {200, 100, 100 * std::numbers::pi},
        {200.5, 100, 100 * std::numbers::pi},  // longer than the diameter: half the circle, not NaN
        {-300, 100, -100 * std::numbers::pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bb) + " " + std::to_string(c.rr));
        double wl = -1;
        qor_weldlen_R(c.bb, c.rr, &wl);
        EXPECT_NEAR(wl, c.wl, 1e-9);
    }
}

TEST(FValue, ByGradeAndThickness)
{
    struct Case {
        const char* grade;
        double t;
        int ret;
        double F;
    };
    const Case cases[] = {
        {"SN400B", 12, 0, 235},    {"SN400B", 40.05, 0, 235}, {"SN400B", 40.2, 0, 215},
        {"SM490YB", 50, 0, 295},   // matches "SM490" first: the same values
        {"SM520C", 22, 0, 355},    {"SS540", 60, 0, 375},     {"BCP325", 45, 0, 325},
        {"STKR400", 39.85, 0, 235}, {"SNR490B", 41, 0, 295},
        {"SUS304", 10, 1, -1},     {"END", 10, 1, -1},        {"", 10, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " " + std::to_string(c.t));
        double F = -1;
        EXPECT_EQ(qor_Fvalue(c.grade, c.t, &F), c.ret);
        EXPECT_EQ(F, c.F);
    }
}

// Points of the packed records are written element by element.
#define SET3(a, x, y, z) ((a)[0] = (x), (a)[1] = (y), (a)[2] = (z))

T_kj_harilist beam_list(int kcode, std::initializer_list<double> size)
{
    T_kj_harilist g{};
    g.type = 1;
    for (int m = 0; m < 3; ++m) {
        g.su[m].kcode = static_cast<std::int16_t>(kcode);
        int i = 0;
        for (double v : size) g.size[m][i++] = v;
    }
    return g;
}

T_kj_harih beam(int glist)
{
    T_kj_harih h{};
    h.glist = static_cast<std::int16_t>(glist);
    SET3(h.cntz[0], 0, 0, 3000);
    SET3(h.cntz[3], 6000, 0, 3000);
    for (int e = 0; e < 2; ++e) {
        SET3(h.buzaiz[e][0], e == 0 ? 1 : -1, 0, 0);
        SET3(h.buzaiz[e][1], 0, e == 0 ? 1 : -1, 0);
        SET3(h.buzaiz[e][2], 0, 0, 1);
    }
    return h;
}

T_kj_hashiralist column_list(int kcode, std::initializer_list<double> size)
{
    T_kj_hashiralist l{};
    l.kcode = static_cast<std::int16_t>(kcode);
    l.coltype = 2;
    l.jlistp = -1;
    int i = 0;
    for (double v : size) l.size[0][i++] = v;
    return l;
}

T_kj_hashirah stud(int clistp, int harai0 = 0)
{
    T_kj_hashirah c{};
    c.hmflg = '2';
    c.clistp = static_cast<std::int16_t>(clistp);
    c.jlist[0] = c.jlist[1] = -1;
    c.storif[1] = c.etorif[1] = -1;
    c.harai[0] = static_cast<std::int16_t>(harai0);
    SET3(c.cntz, 1000, 2000, 0);
    SET3(c.buzaiz[0], 0, 0, 1);
    SET3(c.buzaiz[1], 1, 0, 0);
    SET3(c.buzaiz[2], 0, 1, 0);
    return c;
}

TEST_F(Lookups, GussetCentreOfAMemberEnd)
{
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {T_kj_tugitelist{}});
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO,
         {beam_list(404, {150, 75, 6.5, 10}),   // a channel: shifted by half its width
          beam_list(101, {400, 200, 9, 16}),    // an H section: not shifted
          beam_list(505, {200, 90, 8})});       // a paired section: not shifted
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {beam(0), beam(1), beam(2), beam(-1)});
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO,
         {column_list(303, {165.2, 5}), column_list(505, {200, 90, 8})});
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {stud(0), stud(0, 2), stud(1)});
    struct Case {
        const char* what;
        int kind, haip, seflg;
        double x, y, z;
    };
    const Case cases[] = {
        {"channel beam, start", 1, 0, 0, 0, -37.5, 3000},
        {"channel beam, end: its own end axes", 1, 0, 1, 6000, 37.5, 3000},
        {"H beam", 1, 1, 0, 0, 0, 3000},
        {"paired beam", 1, 2, 1, 6000, 0, 3000},
        {"beam without a list entry", 1, 3, 0, 0, 0, 3000},
        {"stud of a pipe: shifted whatever its shape", 0, 0, 0, 1000 - 82.6, 2000, 0},
        {"stud closing on a face: along its third axis", 0, 1, 0, 1000, 2000 - 82.6, 0},
        {"paired stud", 0, 2, 0, 1000, 2000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double p[3] = {-1, -1, -1};
        qor_buzai_guscntz(c.kind, c.haip, c.seflg, p);
        EXPECT_NEAR(p[0], c.x, 1e-9);
        EXPECT_NEAR(p[1], c.y, 1e-9);
        EXPECT_NEAR(p[2], c.z, 1e-9);
    }
    double p[3] = {-1, -1, -1};
    qor_buzai_guscntz(1, 9, 0, p);
    qor_buzai_guscntz(0, -1, 0, p);
    EXPECT_EQ(p[0], -1);
}

// Gusset bolt data: the joint's values, gaps filled from the bolt gauges and
// from each other, and the clearance of the member end where it has its own.
TEST_F(Lookups, GussetBoltData)
{
    T_kj_comspec s{};
    for (int i = 0; i < 4; ++i) s.bolt_p[i] = static_cast<std::int16_t>(60 + i);
    for (int i = 0; i < 4; ++i) s.bolt_e[i] = static_cast<std::int16_t>(40 + i);
    s.heritype_colm = 1;
    s.heritype_beam = 2;
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {s});
    std::vector<T_kj_tugitelist> j(3);
    const std::int16_t gase[3][5] = {{90, 20, 12, 0, 0}, {120, 0, 0, 0, 0}, {90, 22, 0, 800, 350}};
    for (std::size_t i = 0; i < 3; ++i) {
        std::memcpy(j[i].gase, gase[i], sizeof j[i].gase);
        j[i].gascls = 10;
    }
    j[1].gasbrow = 21;
    j[1].yoko = 1;
    j[1].gasbpitch = 700;
    j[1].heri = 450;
    j[2].heritype = 4;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, j);
    T_kj_hashirah c{};
    c.clr[0] = 20;  // direction flag 0: not its own
    c.clr[1] = 25;
    c.muki[1] = 1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});
    T_kj_harih h{};
    h.gsclr[0] = 15;
    h.gsclrflg[0] = 1;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {h});
    struct Case {
        const char* what;
        int hp, seflg, syu, jlist;
        int kei, kik, type, yoko, heri;
        std::vector<double> v;  // t, clear, pitch, p2, e1, e2, e3
    };
    const Case cases[] = {
        {"gaps from the gauges of M20", -1, 0, 0, 0, 20, 12, 1, 0, 2, {9, 10, 61, 61, 41, 41, 41}},
        {"pitch 0 without a bolt stays 0", -1, 0, 0, 1, 0, 0, 21, 1, 2, {12, 10, 0, 70, 0, 45, 0}},
        {"own values and edge type", -1, 0, 0, 2, 22, 0, 1, 0, 3, {9, 10, 80, 80, 35, 35, 35}},
        {"column end with its own clearance", 0, 1, 1, 0, 20, 12, 1, 0, 1, {9, 25, 61, 61, 41, 41, 41}},
        {"column end without", 0, 0, 1, 0, 20, 12, 1, 0, 1, {9, 10, 61, 61, 41, 41, 41}},
        {"beam end with its own clearance", 0, 0, 0, 0, 20, 12, 1, 0, 2, {9, 15, 61, 61, 41, 41, 41}},
        {"neither end", 0, 2, 0, 0, 20, 12, 1, 0, 0, {9, 10, 61, 61, 41, 41, 41}},
        {"missing joint entry", -1, 0, 0, 7, 0, 0, 1, 0, 0, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        int kei = -1, kik = -1, type = -1, yoko = -1, heri = -1;
        double t = -1, clear = -1, pitch = -1, p2 = -1, e1 = -1, e2 = -1, e3 = -1;
        qor_gusBolt(k.hp, k.seflg, k.syu, k.jlist, 200, &kei, &kik, &t, &clear, &pitch, &p2, &e1, &e2, &type, &yoko,
                    &heri, &e3);
        EXPECT_EQ((std::vector<int>{kei, kik, type, yoko, heri}),
                  (std::vector<int>{k.kei, k.kik, k.type, k.yoko, k.heri}));
        EXPECT_EQ((std::vector<double>{t, clear, pitch, p2, e1, e2, e3}), k.v);
    }
}

}  // namespace

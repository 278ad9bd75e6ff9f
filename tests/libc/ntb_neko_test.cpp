// Cleat classes, flat-plate catalogue records, bolt layouts, plate
// thicknesses and lengths, the cleat's purlin or girt, and sleeve kinds.
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_sleeve.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using ntbtest::fill;
using ntbtest::put_field;

T_kj_nekoh neko(int type, int npflg = 0, int mdflg = 0)
{
    T_kj_nekoh k{};
    k.type = static_cast<std::int16_t>(type);
    k.npflg = static_cast<std::int16_t>(npflg);
    k.mdflg = static_cast<std::int16_t>(mdflg);
    return k;
}

// The flat-plate master: group 40 keyed by t, A, W, H and the bolt number.
std::vector<T_kzm_touroku> registry()
{
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(40);
    T_kzm_touroku& fp = r[39];
    const char* cols[6] = {"NK", "NK", "N", "NK", "NK", "NK"};
    for (int i = 0; i < 6; ++i) put_field(fp.columnAttr[i], cols[i]);
    fp.sizeFileNo = 49;
    fp.extra1 = 0;
    fp.extra2 = 2;
    return r;
}

T_kzm_base fp_rec(int t, int a, int w, int h, int bolts, const char* name)
{
    T_kzm_base b{};
    b.s1 = static_cast<std::int16_t>(t);
    b.s2 = static_cast<std::int16_t>(a);
    b.s4 = static_cast<std::int16_t>(w);
    b.s5 = static_cast<std::int16_t>(h);
    b.s6 = static_cast<std::int16_t>(bolts);
    b.f[0] = 1.25;
    for (int i = 0; i < 8; ++i) b.syo[i] = static_cast<std::int16_t>(100 + i);
    put_field(b.basename, name);
    return b;
}

class Neko : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(registry());
        ntbtest::empty_tables();
        fill(kzm_base, mas_kanri, KZM_BASE_MEMNO,
             {fp_rec(90, 50, 60, 70, 1, "FP-1 x"), fp_rec(90, 50, 60, 70, 11, "FP-11"), fp_rec(91, 50, 60, 70, 2, "FP-2")});
        spec = T_kj_comspec{};
        const std::int16_t key[4] = {90, 50, 60, 70};
        std::memcpy(spec.fp_key3[0], key, sizeof key);
        std::memcpy(spec.fp_key_ps[0], key, sizeof key);
        const std::int16_t key2[4] = {91, 50, 60, 70};
        std::memcpy(spec.fp_key2[1], key2, sizeof key2);
        put_spec();
    }
    void put_spec() { fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec}); }
    T_kj_comspec spec;
    ntbtest::Masters job;
};

TEST_F(Neko, ClassesByTypeCode)
{
    fill(kj_nekoh, inp_kanri, KJ_NEKOH_MEMNO, {neko(12), neko(35), neko(110), neko(121), neko(20), neko(44)});
    const struct {
        bool L, PL, FP;
        int bolts, variant;
    } rows[] = {{true, false, false, 2, 1},  {false, false, true, 1, 3}, {true, false, false, 1, 0},
                {false, true, false, 2, 0},  {false, false, false, 0, 2}, {false, true, false, 2, 4}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(qor_neko_isL(i), rows[i].L) << i;
        EXPECT_EQ(qor_neko_isPL(i), rows[i].PL) << i;
        EXPECT_EQ(qor_neko_isFP(i), rows[i].FP) << i;
        EXPECT_EQ(qor_neko_boltcnt(i), rows[i].bolts) << i;
        EXPECT_EQ(qor_neko_variant(i), rows[i].variant) << i;
    }
    EXPECT_FALSE(qor_neko_isL(6));
    EXPECT_EQ(qor_neko_boltcnt(-1), 0);
}

struct Fp {
    int ret, type, bolt;
    std::array<int, 8> idim;
    double fdim5;
    std::string name;
};

Fp fp(int np)
{
    Fp r{};
    int s1 = 0, s2 = 0, cls = 0;
    double fdim[8], w = 0;
    char name[25];
    r.ret = qor_FP_size(np, &r.type, &s1, &s2, &r.bolt, &cls, r.idim.data(), fdim, &w, name);
    r.fdim5 = fdim[5];
    r.name = name;
    return r;
}

TEST_F(Neko, FlatPlateRecords)
{
    std::vector<T_kj_nekoh> n = {neko(5), neko(5, 2), neko(6, 2), neko(25), neko(5, 10), neko(12)};
    n[1].psL2flg = 1;
    fill(kj_nekoh, inp_kanri, KJ_NEKOH_MEMNO, n);
    // One bolt: P1 and P2 cleared; the product number cut at its first blank.
    Fp one = fp(0);
    ASSERT_EQ(one.ret, 0);
    EXPECT_EQ(one.bolt, 1);
    EXPECT_EQ(one.type, 100);
    EXPECT_EQ(one.idim, (std::array<int, 8>{90, 50, 60, 70, 103, 0, 0, 106}));
    EXPECT_EQ(one.fdim5, 0.0);
    EXPECT_EQ(one.name, "FP-1");
    // psL2flg 1 (a piece cleat: the first psL2flg set): bolt number 11, P1 and P2 kept.
    Fp ps = fp(1);
    ASSERT_EQ(ps.ret, 0);
    EXPECT_EQ(ps.bolt, 11);
    EXPECT_EQ(ps.idim[5], 104);
    EXPECT_EQ(ps.idim[6], 105);
    EXPECT_EQ(ps.fdim5, 10.4);
    // npflg ending in 2, two bolts: the second set of T2.
    Fp a = fp(2);
    ASSERT_EQ(a.ret, 0);
    EXPECT_EQ(a.name, "FP-2");
    EXPECT_EQ(a.idim[5], 104);
    EXPECT_EQ(a.idim[6], 0);
    // A variant past the tables, npflg 10 and other classes: not found.
    for (int i : {3, 4, 5, 9}) {
        Fp r = fp(i);
        EXPECT_EQ(r.ret, 1) << i;
        EXPECT_EQ(r.bolt, 0) << i;
        EXPECT_EQ(r.name, "") << i;
    }
    double t1 = 0, t2 = 0;
    qor_neko_thick(0, &t1, &t2);
    EXPECT_EQ(t1, 9.0);
    EXPECT_EQ(t2, 9.0);
}

TEST_F(Neko, PlateThicknessByTable)
{
    spec.nk_thick[0] = 90;
    spec.nk_thick[1] = 120;
    spec.nk_md_thick[1] = 160;
    spec.pc_thick[0] = 60;
    spec.pc_thick1[1] = 190;
    spec.nk_uti_thick[1] = 220;
    put_spec();
    std::vector<T_kj_nekoh> n = {neko(3), neko(13), neko(13, 0, 1), neko(3, 2), neko(13, 2, 1), neko(13), neko(111),
                                 neko(23)};
    n[5].nUti = 1;
    n[6].own_size[0] = 45;
    fill(kj_nekoh, inp_kanri, KJ_NEKOH_MEMNO, n);
    const int want[] = {90, 120, 160, 60, 190, 220, 45, 0};
    for (int i = 0; i < 8; ++i) {
        std::int16_t t = -1;
        double mm = -1;
        EXPECT_EQ(qor_neko_plthick(i, &t, &mm), 0);
        EXPECT_EQ(t, want[i]) << i;
        EXPECT_EQ(mm, static_cast<double>(want[i] * 0.1f)) << i;
    }
    int code = 0;
    std::int16_t ss[3];
    double fs[6];
    EXPECT_EQ(qor_neko_size(1, &code, ss, fs), 0);
    EXPECT_EQ(ss[0], 120);
    EXPECT_EQ(code, qor_kouzaiQ(15, _KCODE));
    // An angle cleat whose size is not registered.
    fill(kj_nekoh, inp_kanri, KJ_NEKOH_MEMNO, {neko(1)});
    EXPECT_EQ(qor_neko_size(0, &code, ss, fs), 1);
    EXPECT_EQ(code, qor_kouzaiQ(KZM_YAMA_CODE, _KCODE));
}

TEST_F(Neko, PlateLengthCappedByTheSpec)
{
    std::vector<T_kj_nekoh> n = {neko(3), neko(104), neko(104), neko(104), neko(14), neko(13)};
    n[1].own_pllen = 150;
    n[2].own_pllen = 0;
    n[3].own_pllen = -1;
    fill(kj_nekoh, inp_kanri, KJ_NEKOH_MEMNO, n);
    EXPECT_EQ(qor_neko_pllen(0, 0, 0, 0, 300), 300);  // spec maximum 0: the length asked for
    spec.nk_pllen1 = 200;
    spec.nk_pllen2 = 250;
    spec.pc_v1[1].pllen = 180;
    spec.nk7_uti2.pllen = 170;
    put_spec();
    const struct {
        int mode, neko, kind, row;
        double len, want;
    } rows[] = {
        {0, 0, 0, 0, 300, 200}, {0, 0, 0, 0, 200.1, 200.1}, {0, 0, 6, 0, 300, 170}, {0, 1, 0, 0, 300, 150},
        {0, 2, 0, 0, 300, 300}, {0, 3, 0, 0, 300, 200},     {0, 4, 0, 0, 300, 250}, {0, 4, 0, 1, 300, 180},
        {0, 5, 0, 0, 300, 180}, {1, 0, 0, 0, 300, 200},     {1, 5, 0, 0, 300, 180},
    };
    for (const auto& r : rows) EXPECT_EQ(qor_neko_pllen(r.mode, r.neko, r.kind, r.row, r.len), r.want) << r.neko;
}

TEST_F(Neko, BoltLayouts)
{
    spec.nk_kind = 16;
    spec.nk_pitch = 600;
    spec.nk_hasi = 350;
    spec.nk_heri = 400;
    spec.nk_md_heri = 450;
    spec.pc_kind = 20;
    spec.pc_pitch = 0;
    spec.pc_hasi = 300;
    spec.pc_heri = 310;
    spec.pc_pos = 500;
    spec.nk_kind_sw[0] = 1;
    spec.nk_kind_own[0] = 22;
    put_spec();
    std::vector<T_kj_nekoh> n = {neko(1), neko(1, 2), neko(110), neko(110, 0, 1)};
    n[2].own_pitch = 755;
    n[2].own_hasi = 305;
    n[2].own_heri = 0;
    n[2].own_pos = 123;
    n[3].own_boltkind = 24;
    n[3].own_heri = 333;
    fill(kj_nekoh, inp_kanri, KJ_NEKOH_MEMNO, n);
    int kei = 0;
    double pit = 0, hasi = 0, heri = 0, pos = 0;
    EXPECT_EQ(qor_neko_bolt(0, &kei, &pit, &hasi, &heri, &pos), 0);
    EXPECT_EQ(kei, 22);
    EXPECT_EQ(pit, 60.0);
    EXPECT_EQ(hasi, 35.0);
    EXPECT_EQ(heri, 40.0);
    EXPECT_EQ(pos, 0.0);
    // A piece cleat with a zero pitch takes the other cleats' pitch.
    qor_neko_bolt(1, &kei, &pit, &hasi, &heri, &pos);
    EXPECT_EQ(kei, 20);
    EXPECT_EQ(pit, 60.0);
    EXPECT_EQ(pos, 50.0);
    // An individual cleat: its own values; a zero bolt kind keeps the tables'.
    qor_neko_bolt(2, &kei, &pit, &hasi, &heri, &pos);
    EXPECT_EQ(kei, 22);
    EXPECT_EQ(pit, qor_flavour_div(755, 10.0f));
    EXPECT_EQ(hasi, qor_flavour_div(305, 10.0f));
    EXPECT_EQ(heri, 40.0);
    EXPECT_EQ(pos, 12.3);
    qor_neko_bolt(3, &kei, &pit, &hasi, &heri, &pos);
    EXPECT_EQ(kei, 24);
    EXPECT_EQ(heri, qor_flavour_div(333, 10.0f));
    int sw = -1;
    qor_neko_boltsw(0, &sw);
    EXPECT_EQ(sw, 1);
    qor_neko_boltsw(9, &sw);
    EXPECT_EQ(sw, 0);
}

TEST_F(Neko, ParentsOfCleatsAndSleeveKinds)
{
    T_kj_moyadouh m{};
    m.inpP = 7;
    fill(kj_moyah, inp_kanri, KJ_MOYAH_MEMNO, {m});
    T_kj_moyadouh d{};
    d.inpP = 8;
    fill(kj_doubh, inp_kanri, KJ_DOUBH_MEMNO, {d});
    std::vector<T_kj_nekoh> n = {neko(11, 2), neko(11, 2, 1), neko(11), neko(11, 0, 1), neko(11)};
    n[2].inpidx = 1;
    n[3].inpidx = 0;
    n[4].inpidx = 5;
    fill(kj_nekoh, inp_kanri, KJ_NEKOH_MEMNO, n);
    inp_kanri[KJ_INPMNEKO_MEMNO].yuk = 2;
    inp_kanri[KJ_INPDNEKO_MEMNO].yuk = 1;
    const struct {
        int ret;
        char kind;
    } rows[] = {{7, 'H'}, {8, 'G'}, {1, 'J'}, {0, 'I'}, {0, 'J'}};
    for (int i = 0; i < 5; ++i) {
        char kind = 0;
        EXPECT_EQ(qor_neko_parent(i, &kind), rows[i].ret) << i;
        EXPECT_EQ(kind, rows[i].kind) << i;
    }
    std::vector<T_kj_sleeve> s(10);
    for (int i = 0; i < 10; ++i) s[static_cast<std::size_t>(i)].enpl = static_cast<std::int16_t>(i);
    fill(kj_sleeve, inp_kanri, KJ_SLEEVE_MEMNO, s);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(qor_IsHiR(i), i == 2 || i == 6 || i == 7 || i == 8) << i;
    EXPECT_FALSE(qor_IsHiR(10));
}

}  // namespace

namespace {

TEST(MoyaMen, PurlinsSitOnTheLowestCorner)
{
    const double n[3] = {0, 0, 1};
    const double wdir[3] = {0, 1, 0};
    const double size[2] = {200, 100};
    const double fp[3] = {0, 0, 0};
    double p[2][3] = {{0, 0, 1000}, {1000, 0, 1200}};
    const double flat[3] = {0, 0, 1};
    qor_MoyaMen_VertMove(fp, flat, size, wdir, n, 5, p);
    EXPECT_EQ(p[0][2], -95.0);
    EXPECT_EQ(p[1][2], -95.0);  // the second point first brought to the first one's plane
    EXPECT_EQ(p[1][0], 1000.0);
    double q[2][3] = {{0, 0, 1000}, {1000, 0, 1000}};
    const double r = 1.0 / std::sqrt(2.0);
    const double slope[3] = {0, r, r};
    qor_MoyaMen_VertMove(fp, slope, size, wdir, n, 0, q);
    EXPECT_NEAR(q[0][2], -150.0, 1e-9);
    // A move along the face plane reaches no corner: only the depth and offset.
    double s[2][3] = {{0, 0, 1000}, {1000, 0, 1000}};
    const double wall[3] = {1, 0, 0};
    qor_MoyaMen_VertMove(fp, wall, size, wdir, n, 0, s);
    EXPECT_EQ(s[0][2], 900.0);
}

class YokoVec : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(10));
        ntbtest::empty_tables();
        T_kj_moyadolist a{}, b{};
        a.kcode = 707;
        b.kcode = 808;
        fill(kj_moyadolist, inp_kanri, KJ_MOYADOLIST_MEMNO, {a, b});
        T_kj_moyadouh m0{}, m1{};
        m0.listp = 0;
        m1.listp = 1;
        fill(kj_moyah, inp_kanri, KJ_MOYAH_MEMNO, {m0, m1});
        fill(kj_doubh, inp_kanri, KJ_DOUBH_MEMNO, {m0});
    }
    std::array<double, 6> turn(char md, int moya, int hmuki, int yoko, double uz = 0)
    {
        T_kj_inpmoyadoub hai{};
        hai.hmuki = static_cast<std::int16_t>(hmuki);
        double U[3] = {1, 0, uz}, V[3] = {0, 1, 0}, W[3] = {0, 0, 1};
        qor_moya_YokoVec(md, moya, hai, U, V, W, yoko);
        return {V[0], V[1], V[2], W[0], W[1], W[2]};
    }
    ntbtest::Masters job;
};

TEST_F(YokoVec, AxesSwapAndOneTurns)
{
    using A = std::array<double, 6>;
    ASSERT_EQ(qor_kouzaiQ(707, _KZM), 7);
    // Channel (group 7) with hmuki 1 and no posture: flag set.
    EXPECT_EQ(turn('M', 0, 1, 0), (A{0, 0, -1, 0, 1, 0}));
    EXPECT_EQ(turn('M', 0, 1, 1), (A{0, 0, 1, 0, -1, 0}));
    EXPECT_EQ(turn('M', 0, 0, 0), (A{0, 0, 1, 0, -1, 0}));
    // Group 8 never sets the flag.
    EXPECT_EQ(turn('M', 1, 1, 0), (A{0, 0, 1, 0, -1, 0}));
    EXPECT_EQ(turn('M', 1, 1, 1), (A{0, 0, -1, 0, 1, 0}));
    EXPECT_EQ(turn('D', 0, 1, 0), (A{0, 0, -1, 0, 1, 0}));
}

}  // namespace

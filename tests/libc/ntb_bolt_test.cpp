// Bolt lengths under head, bolt weights from the size master and the
// high-strength bolt weight master, nut counts, bolt kinds and the grade
// change of galvanised members.
#include "libc/ntb/qor_ntb.h"

#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ntbtest::fill;
using ntbtest::put_field;

// A bolt group keyed by its diameter (mm) with sizes first to last of kzm_size.
T_kzm_touroku bolt_group(int n, int first, int last)
{
    T_kzm_touroku r = ntbtest::kind(n, 0, 0, 0, n - 1);
    put_field(r.ryaku, "M");
    put_field(r.columnAttr[0], "MK");
    r.sizeFileNo = 10;
    r.extra1 = static_cast<std::int16_t>(first);
    r.extra2 = static_cast<std::int16_t>(last);
    return r;
}

// A bolt size: diameter, weight per mm (g), nut weight (f2), extra length (f4), shortest length (f5).
T_kzm_size bolt(int kei, double per_mm, double nut, double extra, double shortest)
{
    T_kzm_size s{};
    s.s[0] = static_cast<std::int16_t>(kei);
    s.f[0] = per_mm;
    s.f[1] = nut;
    s.f[3] = extra;
    s.f[4] = shortest;
    return s;
}

T_mas_HTBtan htb(int kik, int kei, int kubi, double w)
{
    T_mas_HTBtan r{};
    r.kik = static_cast<std::int16_t>(kik);
    r.kei = static_cast<std::int16_t>(kei);
    r.kubi = static_cast<std::int16_t>(kubi);
    r.tanw = w;
    return r;
}

class Bolts : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> reg = ntbtest::group_registry(40);
        reg[15] = bolt_group(16, 1, 2);
        reg[16] = bolt_group(17, 3, 3);
        reg[17] = bolt_group(18, 4, 4);
        // Grades 1 to 6; grade 6 fills its 16 bytes with a name that starts "F8T".
        job.load(reg,
                 {ntbtest::standard("F10T"), ntbtest::standard("SHTB"), ntbtest::standard("12GSHTB"),
                  ntbtest::standard("S10T"), ntbtest::standard("XF8T"), ntbtest::standard("F8TF8TF8TF8TF8TF"),
                  ntbtest::standard("F8T")},
                 {ntbtest::relation(16, {{1, 1, 0, 0}}), ntbtest::relation(17, {{1, 9, 0, 0}, {1, 4, 0, 0}})});
        job.mas(MAS_HTBTAN_MEMNO, 5, 5);
        const std::vector<T_kzm_size> sizes = {bolt(0, 0, 0, 0, 0), bolt(20, 2.0, 100, 25, 0),
                                               bolt(22, 3.0, 150, 30, 120), bolt(20, 2.5, 90, 20, 0),
                                               bolt(24, 3.5, 0, 80, 0)};
        ASSERT_TRUE(kzm_size.assign_zero(sizes.size()));
        for (std::size_t i = 0; i < sizes.size(); ++i) kzm_size[i] = sizes[i];
        const std::vector<T_mas_HTBtan> rows = {htb(1, 20, 70, 0.3), htb(1, 20, 0, 9), htb(1, 20, 80, 0.35),
                                                htb(1, 20, 90, 0.4), htb(1, 22, 80, 0.5), htb(2, 20, 75, 0.6)};
        fill(mas_HTBtan, mas_kanri, MAS_HTBTAN_MEMNO, rows);
        ntbtest::empty_tables();
        T_kj_comspec spec{};
        spec.bolt_other_spl = 1;
        spec.bolt_f10t = 10;
        spec.bolt_f10t_spl = 11;
        spec.bolt_shtb = 20;
        spec.bolt_shtb_spl = 21;
        spec.bolt_12g = 30;
        spec.bolt_12g_spl = 31;
        spec.cspec = 2;
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    }
    void set_cspec(int v) { kj_comspec[0].cspec = static_cast<std::int16_t>(v); }
    ntbtest::Masters job;
};

TEST_F(Bolts, LengthUnderHeadByGrade)
{
    struct Case {
        const char* what;
        int splflg, kzcode, kik, kei;
        double grip;
        int factor, kubi;
        double weight;
    };
    const Case cases[] = {
        {"F10T: 10 + 25 + 40", 0, 1616, 1, 20, 40, 1, 75, (75 * 2.0 + 100) / 1000},
        {"F10T at a splice: 11", 1, 1616, 1, 20, 40, 1, 80, 0.35},  // listed in the weight master
        {"SHTB: second addition 20", 0, 1616, 2, 20, 40, 1, 85, (85 * 2.0 + 100) / 1000},
        {"12GSHTB: never the SHTB values", 0, 1616, 3, 20, 40, 1, 95, (95 * 2.0 + 100) / 1000},
        {"12GSHTB at a splice", 1, 1616, 3, 20, 40, 1, 100, (100 * 2.0 + 100) / 1000},
        {"other grade at a splice: 1", 1, 1616, 4, 20, 40, 1, 70, (70 * 2.0 + 100) / 1000},
        {"other grade", 0, 1616, 4, 20, 41, 1, 70, (70 * 2.0 + 100) / 1000},
        {"factor 0: the grip rounded", 0, 1616, 1, 20, 40, 0, 40, (40 * 2.0 + 100) / 1000},
        {"shortest length of the size", 0, 1616, 1, 22, 40, 1, 120, (120 * 3.0 + 150) / 1000},
        {"second bolt kind: no grade addition", 0, 1717, 1, 20, 40, 1, 60, (60 * 2.5 + 90) / 1000},
        // f4 of an anchor bolt is both its extra length and its nut weight.
        {"anchor bolt: four nuts of f4", 0, 1818, 0, 24, 100, 1, 180, (180 * 3.5 + 4 * 80) / 1000},
        {"grip bolts: the grip, no weight", 0, 3737, 1, 20, 32.7, 1, 32, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int acita[4] = {7, 7, 7, 7};
        int kubi = -1;
        double w = -1;
        EXPECT_EQ(qor_boltw(c.splflg, 0, acita, c.kzcode, c.kik, c.kei, c.grip, c.factor, 3, &kubi, &w), 0);
        EXPECT_EQ(kubi, c.kubi);
        EXPECT_DOUBLE_EQ(w, c.weight);
        EXPECT_EQ(acita[0] + acita[1] + acita[2] + acita[3], 0);
    }
}

TEST_F(Bolts, UnregisteredSize)
{
    int acita[4] = {};
    int kubi = -1;
    double w = -1;
    qortest::CaptureStdout out;
    EXPECT_EQ(qor_boltw(0, 0, acita, 1616, 1, 27, 40, 1, 3, &kubi, &w), -1);
    EXPECT_TRUE(ntbtest::has(out.finish(), "qor_boltw   径27 が不適当です"));
    EXPECT_EQ(kubi, 0);
    EXPECT_EQ(w, 0);
}

TEST_F(Bolts, WeightMasterAndItsPolicy)
{
    struct Case {
        const char* what;
        int cspec, kzcode, kik, kei, kubi, ret;
        double tanw;
    };
    const Case cases[] = {
        {"listed", 2, 1616, 1, 20, 80, 0, 0.35},
        {"rounded up to 5 mm, then listed", 2, 1616, 1, 20, 66, 0, 0.3},
        {"between two lengths: the longer", 1, 1616, 1, 20, 82, 0, 0.4},
        {"beyond the longest: the longest", 1, 1616, 1, 20, 120, 0, 0.4},
        {"grade not listed", 1, 1616, 5, 20, 80, 0, 0},
        {"diameter not listed", 1, 1616, 1, 24, 80, 0, 0},
        {"policy 0: no weight", 0, 1616, 1, 20, 82, 0, 0},
        {"policy 2: computed by the caller", 2, 1616, 1, 20, 82, -1, 0},
        {"second grade after the first", 1, 1616, 2, 20, 75, 0, 0.6},
        {"not a high-strength bolt", 1, 1717, 1, 20, 80, -1, 0},
        {"no length", 1, 1616, 1, 20, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_cspec(c.cspec);
        double tanw = -1;
        EXPECT_EQ(qor_bolttanjyu(c.kzcode, c.kik, c.kei, c.kubi, &tanw), c.ret);
        EXPECT_DOUBLE_EQ(tanw, c.tanw);
    }
    // A length between two listed ones, weighed per mm when the policy says so.
    set_cspec(2);
    int acita[4] = {};
    int kubi = 0;
    double w = 0;
    qor_boltw(0, 0, acita, 1616, 1, 20, 47, 1, 3, &kubi, &w);
    EXPECT_EQ(kubi, 85);
    EXPECT_DOUBLE_EQ(w, (85 * 2.0 + 100) / 1000);
}

TEST_F(Bolts, NutsKindsAndGalvanisedGrades)
{
    const int nuts[][3] = {{1818, 0, 4}, {1818, 3, 4}, {1818, 1, 2}, {1818, 2, 2}, {1616, 1, 1}, {1717, 0, 1}, {18, 1, 2},
                           {101, 0, 0}};
    for (const auto& n : nuts) {
        int nut = -1;
        qor_ancnut(n[0], n[1], &nut);
        EXPECT_EQ(nut, n[2]) << n[0] << " hock " << n[1];
    }
    const int kinds[][4] = {{4, 2, 1717, 18}, {1, 1, 1616, 17}, {0, 1, 1616, 17}, {9, 2, 1717, 18}, {-4, 1, 1616, 17}};
    for (const auto& k : kinds) {
        int kubun = 0, code = 0, buhin = 0;
        qor_jntboltype(k[0], &kubun, &code, &buhin);
        EXPECT_EQ(kubun, k[1]) << k[0];
        EXPECT_EQ(code, k[2]) << k[0];
        EXPECT_EQ(buhin, k[3]) << k[0];
    }
    // Grade names are compared whole and bounded by their 16 bytes.
    const int grades[][4] = {{1616, 2, 4, 3}, {1616, 1, 4, 7}, {1616, 3, 4, 7}, {1616, 2, 3, 2},
                             {1717, 2, 4, 2}, {1616, 99, 4, 7}};
    for (const auto& g : grades) {
        int kik = -1;
        qor_boltkikhen(g[0], g[1], g[2], &kik);
        EXPECT_EQ(kik, g[3]) << g[0] << " " << g[1] << " " << g[2];
    }
}

TEST_F(Bolts, WeightOfOneBoltAndOfAPlatePart)
{
    const int plate[4] = {1, 220, 1000, 250};
    const int none[4] = {0, 0, 0, 0};
    double w = -1;
    qor_getBoltWeight(0, 0, 24, 500, 1, plate, &w);  // 2 nuts of 80 g, the plate, 500 mm of 3.5 g
    EXPECT_DOUBLE_EQ(w, (2 * 80 + 100 * 100 * 25 * 7.85 / 1000 + 500 * 3.5) / 1000);
    qor_getBoltWeight(0, 0, 24, 500, 0, none, &w);
    EXPECT_DOUBLE_EQ(w, (4 * 80 + 500 * 3.5) / 1000);
    qor_getBoltWeight(1, 1, 20, 80, 0, none, &w);  // listed
    EXPECT_DOUBLE_EQ(w, 0.35);
    qor_getBoltWeight(1, 4, 20, 60, 0, none, &w);  // second bolt kind: computed
    EXPECT_DOUBLE_EQ(w, (60 * 2.5 + 90) / 1000);
    qor_getBoltWeight(1, 1, 20, 0, 0, none, &w);
    EXPECT_EQ(w, 0);
    qor_getBoltWeight(1, 1, 27, 80, 0, none, &w);
    EXPECT_EQ(w, 0);

    T_buh_plmark anchor{}, htbp{};
    anchor.bolkub = 3;
    anchor.boltkei = 24;
    anchor.boltlen = 500;
    anchor.hock = 1;
    for (int i = 0; i < 4; ++i) anchor.acita[i] = static_cast<std::int16_t>(plate[i]);
    htbp.bolkub = 1;
    htbp.boltkik = 1;
    htbp.boltkei = 20;
    htbp.boltlen = 80;
    htbp.hock = 1;  // read only for anchor bolts
    fill(buh_plmark, buh_kanri, BUH_PLMARK_MEMNO, {anchor, htbp});
    const double aw = (2 * 80 + 100 * 100 * 25 * 7.85 / 1000 + 500 * 3.5) / 1000;
    EXPECT_DOUBLE_EQ(qor_getBoltWeight_plmark(0, 0), aw);
    EXPECT_DOUBLE_EQ(qor_getBoltWeight_plmark(0, 1), aw / 1000);
    EXPECT_DOUBLE_EQ(qor_getBoltWeight_plmark(1, 0), 0.35);
    EXPECT_EQ(qor_getBoltWeight_plmark(-1, 0), 0);
    EXPECT_EQ(qor_getBoltWeight_plmark(2, 0), 0);
}

}  // namespace

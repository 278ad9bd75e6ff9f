// Bolt rows and deleted bolts of joints and gussets; brace splice plates,
// cross details, end plates and length rounding.
#include "libc/ntb/qor_ntb.h"

#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using ntbtest::fill;
using Lists = std::vector<std::vector<int>>;

TEST(BoltRows, CountAnArrangementHolds)
{
    const int cases[][4] = {
        // mode, gaset, ibol, obol
        {0, 3, 8, 6},  {0, 1, 8, 8},  {0, 21, 7, 7}, {0, 22, 8, 8}, {0, 31, 7, 8}, {0, 31, 6, 6},
        {0, 41, 7, 6}, {0, 51, 7, 8}, {1, 21, 7, 7}, {1, 3, 8, 2},  {1, 31, 7, 5}, {0, 6, 8, 0},
        {0, 23, 8, 0}, {0, 0, 8, 0},  {1, 20, 8, 0},
    };
    for (const auto& c : cases) {
        int obol = -1;
        qor_BraceCrossBOLT(c[0], c[1], c[2], &obol);
        EXPECT_EQ(obol, c[3]) << "mode " << c[0] << " gaset " << c[1] << " ibol " << c[2];
    }
}

TEST(BoltRows, FlangeRowCodeAndMirroredNumbers)
{
    ntbtest::empty_tables();
    std::vector<T_kj_tugitelist> joints(4);
    joints[0].flnretu = 31;
    joints[1].flnretu = 5;
    joints[2].flnretu = 0;
    joints[3].flnretu = 42;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, joints);
    EXPECT_EQ(qor_GetFlnBoltRetu(0), 31);
    EXPECT_EQ(qor_GetFlnBoltRetu(1), 1);
    EXPECT_EQ(qor_GetFlnBoltRetu(2), 1);
    EXPECT_EQ(qor_GetFlnBoltRetu(3), 42);
    EXPECT_EQ(qor_GetFlnBoltRetu(-1), 1);
    EXPECT_EQ(qor_GetFlnBoltRetu(4), 1);

    std::vector<int> nos = {1, 2};
    QorBoltBits bits{};
    bits.fill(0xFF);
    qor_rev_bolno(5, 2, nos, bits);
    EXPECT_EQ(nos, (std::vector<int>{5, 4}));
    EXPECT_EQ(bits[0], 0x18);  // bits 3 and 4: bolts 4 and 5
    EXPECT_EQ(bits[1], 0);
    nos = {3};
    bits = QorBoltBits{};
    qor_rev_bolno(0, 1, nos, bits);  // nothing to mirror
    EXPECT_EQ(nos, (std::vector<int>{3}));
    qor_rev_bolno(70, 1, nos, bits);  // beyond a row's 64 bits: no bit
    EXPECT_EQ(nos, (std::vector<int>{68}));
    EXPECT_EQ(bits, QorBoltBits{});
}

struct Deleted {
    int rows;
    int counts[QOR_BOLT_ROWS];
    Lists lists;
    QorBoltBits bits[QOR_BOLT_ROWS];
};

Deleted run(const char* text, int kind, int rowcode, int total, int sort = 1, int reverse = 0)
{
    Deleted d{};
    std::memset(d.counts, 0x55, sizeof d.counts);
    d.rows = static_cast<int>(sizeof d.counts);
    d.lists = {{99}};
    for (auto& b : d.bits) b.fill(0xFF);
    qor_jnt_retudelbolt(text, sort, kind, rowcode, total, reverse, &d.rows, d.counts, d.lists, QOR_BOLT_ROWS, d.bits);
    return d;
}

TEST(DeletedBolts, ListsPerRow)
{
    struct Case {
        const char* what;
        const char* text;
        int kind, rowcode, total, sort, reverse;
        Lists lists;
    };
    const Case cases[] = {
        {"two rows of five", "3/7-8", 2, 2, 10, 1, 0, {{3}, {2, 3}}},
        {"open start and open end", "-2,9-", 2, 2, 10, 1, 0, {{1, 2}, {4, 5}}},
        {"row code 31: rows of 4, 3, 4", "1-11", 2, 31, 10, 1, 0, {{1, 2, 3, 4}, {1, 2, 3}, {1, 2, 3}}},
        {"row code 32: rows of 3, 4, 3", "4-10", 2, 32, 10, 1, 0, {{}, {1, 2, 3, 4}, {1, 2, 3}}},
        {"kind 1 halves the total", "6-20", 1, 2, 20, 1, 0, {{}, {1, 2, 3, 4, 5}}},
        {"unsorted keeps the text's order, duplicates once", "5,2,5,3", 2, 1, 6, 0, 0, {{5, 2, 3}}},
        {"sorted", "5,2,5,3", 2, 1, 6, 1, 0, {{2, 3, 5}}},
        {"reversed rows", "3/7-8", 2, 2, 10, 1, 1, {{2, 3}, {3}}},
        {"zero, text and numbers beyond the total", "0/x/12/9-40", 3, 0, 10, 1, 0, {{9, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Deleted d = run(c.text, c.kind, c.rowcode, c.total, c.sort, c.reverse);
        ASSERT_EQ(d.rows, static_cast<int>(c.lists.size()));
        EXPECT_EQ(d.lists, c.lists);
        for (int r = 0; r < d.rows; ++r) {
            const auto& l = c.lists[static_cast<std::size_t>(r)];
            EXPECT_EQ(d.counts[r], static_cast<int>(l.size()));
            QorBoltBits want{};
            for (int n : l) want[static_cast<std::size_t>((n - 1) / 8)] |= static_cast<std::uint8_t>(0x80 >> ((n - 1) % 8));
            EXPECT_EQ(d.bits[r], want) << r;
        }
        for (int r = d.rows; r < QOR_BOLT_ROWS; ++r) {
            EXPECT_EQ(d.counts[r], 0);
            EXPECT_EQ(d.bits[r], QorBoltBits{});
        }
    }
}

TEST(DeletedBolts, EmptyAndRefusedLayouts)
{
    struct Case {
        const char* what;
        const char* text;
        int kind, rowcode, total;
    };
    const Case cases[] = {
        {"empty text", "", 2, 2, 10},
        {"kind 0", "3", 0, 2, 10},
        {"kind 5", "3", 5, 2, 10},
        {"65 bolts in one row", "3", 2, 1, 65},
        {"ten rows", "3", 2, 100, 100},
        {"130 bolts in two rows", "3", 1, 2, 260},  // kind 1: 130 bolts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Deleted d = run(c.text, c.kind, c.rowcode, c.total);
        EXPECT_EQ(d.rows, 0);
        EXPECT_TRUE(d.lists.empty());
        for (int r = 0; r < QOR_BOLT_ROWS; ++r) {
            EXPECT_EQ(d.counts[r], 0);
            EXPECT_EQ(d.bits[r], QorBoltBits{});
        }
    }
    // 64 bolts in a row still fit: the last bolt takes the last bit.
    const Deleted d = run("64", 2, 1, 64);
    ASSERT_EQ(d.rows, 1);
    EXPECT_EQ(d.bits[0][7], 0x01);
    // The caller's arrays bound the rows too.
    int counts[2] = {7, 7};
    int rows = static_cast<int>(sizeof counts);
    Lists lists;
    QorBoltBits bits[3];
    qor_jnt_retudelbolt("1", 1, 2, 3, 9, 0, &rows, counts, lists, 3, bits);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(counts[0] + counts[1], 0);
}

class Brace : public ::testing::Test {
protected:
    static void set(std::int16_t (&v)[5], std::initializer_list<std::int16_t> values)
    {
        int i = 0;
        for (std::int16_t x : values) v[i++] = x;
    }
    void SetUp() override { ntbtest::empty_tables(); }
    static T_kj_bracelist splice(int gaset, int ibol)
    {
        T_kj_bracelist b{};
        b.dadtype = 5;
        b.rows = static_cast<std::int16_t>(gaset);
        b.boltc = static_cast<std::int16_t>(ibol);
        b.gasep = 60;
        b.gasee = 40;
        b.gasee2 = 35;
        b.heri2 = 0;
        b.gauge1 = 600;  // tenths
        b.set1[4] = 10;  // clearance of the first layout set
        return b;
    }
    static T_kj_bracelist cross(int gaset, int ibol)
    {
        T_kj_bracelist b{};
        b.dadtype = 7;
        b.rows = static_cast<std::int16_t>(gaset);
        b.rows2 = 2;
        b.boltc = static_cast<std::int16_t>(ibol);
        b.kamebc = 6;
        b.gasee2 = 33;
        b.len1 = 300;
        b.len2 = 250;
        set(b.set1, {60, 40, 45, 50, 10});  // p, e2, e3, g, c
        set(b.set2, {70, 0, 0, 0, 20});
        return b;
    }
};

TEST_F(Brace, SplicePlateSizes)
{
    T_kj_bracelist e3 = splice(2, 6);
    e3.heri2 = 50;
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO,
         {splice(2, 6), splice(21, 7), splice(22, 7), e3, cross(2, 6), splice(0, 3)});
    struct Case {
        const char* what;
        int listp, a;
        double width, length, c;
    };
    const Case cases[] = {
        {"two straight rows", 0, 0, 60 * 1 + 2 * 40, 2 * ((6 / 2 - 1) * 60 + 40 + 35) + 10, 10},
        {"staggered 21", 1, 0, 60 + 80, 2 * ((2 * 3 - 1 + 1) * 60 + 75) + 10, 10},
        {"code 22 has no bolt part", 2, 0, 60 + 80, 10, 10},
        {"e3 widens the plate", 3, 0, 60 + 100, 2 * (2 * 60 + 75) + 10, 10},
        {"cross detail, end side", 4, 0, 50 * 1 + 2 * 45, 300, 10},
        {"cross detail, wing side width", 4, 1, 50 + 90, 250, 10},
        {"code 0: one row, no bolt part", 5, 0, 80, 10, 10},
        {"no entry", 9, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double w = -1, l = -1, gap = -1;
        qor_BraceSPL(c.listp, c.a, &w, &l, &gap);
        EXPECT_DOUBLE_EQ(w, c.width);
        EXPECT_DOUBLE_EQ(l, c.length);
        EXPECT_DOUBLE_EQ(gap, c.c);
    }
}

TEST_F(Brace, CrossDetailEdges)
{
    T_kj_bracelist other = cross(2, 6);
    other.dadtype = 3;
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, {cross(2, 6), cross(0, 6), cross(31, 7), splice(2, 6), other});
    struct Case {
        const char* what;
        int listp, wf;
        double e, e2, e3, p, g;
    };
    const Case cases[] = {
        // d = (6 / 2 - 1) * 60 + 40 = 160; e2 = (300 - (320 + 10)) / 2.
        {"end side", 0, 0, 40, (300 - 330) / 2.0, 45, 60, 50},
        // Wing side: p 70, the rest from the end side; d = (6 / 2 - 1) * 70 + 40 = 180.
        {"wing side", 0, 1, 40, (250 - (360 + 20)) / 2.0, 45, 70, 50},
        {"code 0: no bolt row", 1, 0, 40, (300 - 10) / 2.0, 45, 60, 50},
        // q = 8, rows 3: (2 * 2 - 1 + 1) * 60 + 40 = 280.
        {"staggered 31", 2, 0, 40, (300 - 570) / 2.0, 45, 60, 50},
        {"splice kind: the list values", 3, 0, 40, 35, 0, 60, 60},
        {"other kinds: nothing", 4, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double e = -1, e2 = -1, e3 = -1, p = -1, g = -1;
        qor_BraceXSPL(c.listp, c.wf, &e, &e2, &e3, &p, &g);
        EXPECT_DOUBLE_EQ(e, c.e);
        EXPECT_DOUBLE_EQ(e2, c.e2);
        EXPECT_DOUBLE_EQ(e3, c.e3);
        EXPECT_DOUBLE_EQ(p, c.p);
        EXPECT_DOUBLE_EQ(g, c.g);
    }
}

TEST_F(Brace, SpliceTypeOfAJoint)
{
    std::vector<T_kj_tugitelist> j(4);
    j[0].jtype = 1;
    j[0].spfs[0] = 1;
    j[0].DADsplflnPL[0] = 3;
    j[0].DADsplflnPL[1] = 0;
    j[1].jtype = 1;
    j[1].DADsplflnPL[0] = 3;
    j[1].DADsplflnPL[1] = 2;
    j[2].jtype = 3;
    j[2].DADsplflnPL[0] = 1;
    j[3].jtype = 1;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, j);
    const int cases[][3] = {{0, 0, 3}, {0, 1, 0}, {1, 0, 1}, {1, 1, 2}, {2, 0, 2}, {-1, 0, 2}, {9, 0, 2}, {0, 2, 0}};
    for (const auto& c : cases) EXPECT_EQ(qor_spljnttype(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST_F(Brace, LengthRounding)
{
    T_kj_comspec spec{};
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    struct Case {
        int marume;
        double in, out;
    };
    const Case cases[] = {{10, 1234.4, 1230}, {10, 1235.0, 1240}, {10, 1234.6, 1240}, {5, 1232, 1230},
                          {5, 1233, 1235},    {5, 1237.4, 1235},  {0, 1234.6, 1235}, {0, 1234.4, 1234},
                          {10, 2, 10},        {100, 1249.6, 1300}, {100, 1249.4, 1200}};
    for (const Case& c : cases) {
        kj_comspec[0].marume = static_cast<std::int16_t>(c.marume);
        double len = c.in;
        EXPECT_EQ(qor_bracelen_round(&len), 0);
        EXPECT_EQ(len, c.out) << c.marume << " " << c.in;
    }
}

TEST_F(Brace, EndPlateSizes)
{
    T_kj_bracelist b{};
    b.form[0] = 200;   // hglen: o 20
    b.form[1] = 1500;  // hgwidth2
    b.form[2] = 100;   // hgweb: 10
    b.form[3] = 30;    // hgcut3: 3
    b.form[4] = 50;    // hgcut: v 5
    b.form[5] = 0;     // hgwidth: WA from 214: 150
    b.ptx = 120;       // hgthick: t 12
    b.pty = 0;         // hgwidthB: WB = WA
    b.ptz = 80;        // hgext: r 8
    b.hghalf[0] = 700; // a 1: WA = 2 * 70 + 10
    b.hghalf[1] = 0;   // a 1: WB = WA
    T_kj_bracelist c = b;
    c.form[5] = 1600;  // hgwidth
    c.pty = 1400;      // hgwidthB
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, {b, c});
    struct Case {
        int blist, a, hgtype, ret;
        double LA, LB, LS, WA, WB, LX, LC;
    };
    const double u = 12 + 20 + 8;
    const Case cases[] = {
        {0, 0, 1, 0, 20, 0, 0, 150, 150, 20, 0},
        {0, 0, 2, 0, u, 20, 8, 150, 150, u, 0},
        {0, 0, 3, 0, u - 5 - 3, u - 8 - 20, u - 8 - 20 - 12, 150, 150, u, 8},
        {0, 0, 4, 0, u - 5, u - 5 - 20, u - 5 - 20 - 12, 150, 150, u, 5},
        {0, 1, 1, 0, 20, 0, 0, 150, 150, 20, 0},
        {1, 0, 1, 1, 20, 0, 0, 160, 140, 20, 0},
        {1, 1, 1, 0, 20, 0, 0, 150, 150, 20, 0},
        {0, 0, 5, -1, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0},
        {-1, 0, 1, -1, 0, 0, 0, 0, 0, 0, 0},
        {2, 0, 1, -1, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.blist << " a " << k.a << " type " << k.hgtype);
        double LA = -1, LB = -1, LS = -1, WA = -1, WB = -1, LX = -1, LC = -1;
        EXPECT_EQ(qor_brace_hagosizeH(k.blist, k.a, k.hgtype, &LA, &LB, &LS, &WA, &WB, &LX, &LC), k.ret);
        EXPECT_DOUBLE_EQ(LA, k.LA);
        EXPECT_DOUBLE_EQ(LB, k.LB);
        EXPECT_DOUBLE_EQ(LS, k.LS);
        EXPECT_DOUBLE_EQ(WA, k.WA);
        EXPECT_DOUBLE_EQ(WB, k.WB);
        EXPECT_DOUBLE_EQ(LX, k.LX);
        EXPECT_DOUBLE_EQ(LC, k.LC);
    }
}

}  // namespace

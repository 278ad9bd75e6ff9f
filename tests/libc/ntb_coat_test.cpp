// Fireproofing shares below the ceilings, derived fireproofing and painting
// of columns, beams and braces, work zones, and the list entry of a placed
// member's mark.
#include "libc/kih/qor_kih.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_coat.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using ntbtest::fill;
using ntbtest::put_field;

T_kj_inpkai storey(double level, double ceiling, const char* name = "1F", int flag = 1)
{
    T_kj_inpkai k{};
    k.line[0][1] = k.line[1][1] = level;
    k.tenjoH = ceiling;
    k.tenjoFlg = static_cast<std::int16_t>(flag);
    put_field(k.name, name);
    return k;
}

T_kj_inphashira column(double z0, double z1, const char* mark = "C1")
{
    T_kj_inphashira c{};
    c.jzahyo[0][2] = z0;
    c.jzahyo[1][2] = z1;
    c.xzahyo[0][2] = z0;  // the list is looked up at the unmoved foot level
    put_field(c.name[2], mark);
    return c;
}

T_kj_inphari beam(double z)
{
    T_kj_inphari b{};
    b.jzahyo[0][2] = b.jzahyo[1][2] = z;
    return b;
}

T_kj_inpbrace brace(std::vector<std::array<double, 2>> parts, const char* mark = "V1")
{
    T_kj_inpbrace b{};
    b.linec = static_cast<std::int16_t>(parts.size());
    for (std::size_t i = 0; i < parts.size() && i < 2; ++i) {
        b.jbline[i][0][2] = parts[i][0];
        b.jbline[i][1][2] = parts[i][1];
    }
    put_field(b.name, mark);
    return b;
}

class Coat : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(30));
        ntbtest::empty_tables();
        spec(1, 1);
    }
    void spec(int t0, int t1, int def = 0, int bra26 = 0, int braY = 1, int braK = 1)
    {
        T_kj_inpttspec s{};
        s.taikaTenjo[0] = static_cast<std::int16_t>(t0);
        s.taikaTenjo[1] = static_cast<std::int16_t>(t1);
        s.tosou_def = static_cast<std::int16_t>(def);
        s.tosou_bra26 = static_cast<std::int16_t>(bra26);
        s.taika_braY = static_cast<std::int16_t>(braY);
        s.taika_braK = static_cast<std::int16_t>(braK);
        fill(kj_inpttspec, inp_kanri, KJ_INPTTSPEC_MEMNO, {s});
    }
    std::array<int, 2> shares(int ztype, int i, int sel = 0)
    {
        int rate[2] = {-7, -7};
        EXPECT_EQ(qor_taika_setOne(ztype, i, sel, rate), 0);
        return {rate[0], rate[1]};
    }
    ntbtest::Masters job;
};

using Rates = std::array<int, 2>;

TEST_F(Coat, SharesBelowTheCeilings)
{
    // The storeys are kept from the top down.
    fill(kj_inpkai, inp_kanri, KJ_INPKAI_MEMNO, {storey(4000, 2800, "2F"), storey(0, 2800)});
    fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO,
         {column(0, 3500), column(3000, 3500), column(0, 4000), column(4000, 0), column(-500, 7500),
          column(7000, 8000), column(4000, 6800)});
    const Rates want[] = {{80, 20}, {0, 100}, {70, 30}, {70, 30}, {70, 30}, {0, 100}, {100, 0}};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(shares(TT_COLM, i), want[i]) << i;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam(2500), beam(3000), beam(2800.1), beam(-1)});
    const Rates level[] = {{100, 0}, {0, 100}, {100, 0}, {0, 100}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shares(TT_HARI, i), level[i]) << i;
}

TEST_F(Coat, SharesAreTruncatedAndAveragedOverBraceParts)
{
    fill(kj_inpkai, inp_kanri, KJ_INPKAI_MEMNO, {storey(0, 2999)});
    fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, {column(0, 4000)});
    EXPECT_EQ(shares(TT_COLM, 0), (Rates{74, 26}));
    fill(kj_inpkai, inp_kanri, KJ_INPKAI_MEMNO, {storey(0, 2800)});
    T_kj_inpbrace three = brace({{0, 2800}, {0, 1400}});
    three.linec = 3;  // only two parts fit in the record
    fill(kj_inpbraceY, inp_kanri, KJ_INPBRACEY_MEMNO,
         {brace({{1400, 4200}, {2100, 4900}}), brace({{1400, 4200}}), three});
    EXPECT_EQ(shares(TT_BRACE, 0, 0), (Rates{37, 63}));
    EXPECT_EQ(shares(TT_BRACE, 1, 0), (Rates{50, 50}));
    EXPECT_EQ(shares(TT_BRACE, 2, 0), (Rates{100, 0}));
    EXPECT_EQ(shares(TT_BRACE, 0, 1), (Rates{0, 0}));  // no wall braces
}

TEST_F(Coat, SharesWithoutCeilingsAndUnderTheSpec)
{
    fill(kj_inpkai, inp_kanri, KJ_INPKAI_MEMNO, {storey(0, 2800, "1F", 0)});
    fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, {column(0, 4000), column(0, 2000)});
    EXPECT_EQ(shares(TT_COLM, 0), (Rates{0, 100}));
    fill(kj_inpkai, inp_kanri, KJ_INPKAI_MEMNO, {storey(0, 2800)});
    spec(0, 1);
    EXPECT_EQ(shares(TT_COLM, 0), (Rates{0, 30}));
    EXPECT_EQ(shares(TT_COLM, 1), (Rates{0, 0}));
    spec(2, 0);
    EXPECT_EQ(shares(TT_COLM, 0), (Rates{70, 0}));
}

T_kj_hashiralist column_entry(const char* name, char src = 0)
{
    T_kj_hashiralist e{};
    put_field(e.name, name);
    e.SRC = src;
    return e;
}

TEST_F(Coat, DerivedFireproofingOfColumnsAndBeams)
{
    spec(3, 4);
    fill(kj_inpkai, inp_kanri, KJ_INPKAI_MEMNO, {storey(0, 2800)});
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {column_entry("C1"), column_entry("SC", 'C')});
    std::vector<T_kj_inphashira> cols = {column(0, 4000), column(0, 4000), column(0, 4000), column(0, 4000, "SC")};
    cols[0].taika[1] = 2;
    cols[1].taika[0] = 1;
    cols[1].tenjo[0] = 9;  // the user's own split
    cols[1].tenjo[2] = 55;
    cols[2].tenjo[0] = 6;  // input split without fireproofing
    cols[2].taika_d[0] = 7;
    cols[3].taika[0] = 1;
    fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, cols);
    std::vector<T_kj_inphari> beams = {beam(3000)};
    beams[0].taika[0] = 1;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, beams);
    EXPECT_EQ(qor_taika_set(), 0);
    using W = std::array<std::int16_t, 4>;
    auto w = [](const std::int16_t (&a)[4]) { return W{a[0], a[1], a[2], a[3]}; };
    EXPECT_EQ(w(kj_inphashira[0].taika_d), (W{0, 2, 0, 0}));
    EXPECT_EQ(w(kj_inphashira[0].tenjo_d), (W{3, 4, 70, 30}));
    EXPECT_EQ(w(kj_inphashira[1].tenjo_d), (W{9, 0, 55, 0}));
    // Fireproofed by the ceilings but without an input field: no split.
    EXPECT_EQ(w(kj_inphashira[2].taika_d), (W{0, 0, 0, 0}));
    EXPECT_EQ(w(kj_inphashira[2].tenjo_d), (W{0, 0, 0, 0}));
    EXPECT_EQ(w(kj_inphashira[3].taika_d), (W{0, 0, 0, 0}));  // an encased column
    EXPECT_EQ(w(kj_inphashira[3].tenjo_d), (W{0, 0, 0, 0}));
    EXPECT_EQ(w(kj_inphari[0].tenjo_d), (W{3, 4, 0, 100}));
    // Without fireproofing kinds in the job settings the ceiling rule fireproofs nothing.
    spec(0, 0);
    EXPECT_EQ(qor_taika_set(), 0);
    EXPECT_EQ(w(kj_inphashira[0].taika_d), (W{0, 0, 0, 0}));
    EXPECT_EQ(w(kj_inphashira[1].tenjo_d), (W{9, 0, 55, 0}));
    EXPECT_EQ(w(kj_inphashira[2].tenjo_d), (W{6, 0, 0, 0}));
}

T_kj_bracelist brace_entry(const char* name, int kcode)
{
    T_kj_bracelist e{};
    put_field(e.name, name);
    e.kcode = static_cast<std::int16_t>(kcode);
    return e;
}

TEST_F(Coat, DerivedFireproofingOfBraces)
{
    ASSERT_EQ(qor_kouzaiQ(2626, _KZM), 26);
    spec(3, 4, 0, 0, 1, 0);
    fill(kj_inpkai, inp_kanri, KJ_INPKAI_MEMNO, {storey(0, 2800)});
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, {brace_entry("V1", 101), brace_entry("RB", 2626)});
    std::vector<T_kj_inpbrace> b = {brace({{0, 2800}}), brace({{0, 2800}}, "RB"), brace({{0, 2800}}, "X")};
    for (auto& r : b) {
        r.taika = 1;
        r.tenjo[0] = 0;
    }
    fill(kj_inpbraceY, inp_kanri, KJ_INPBRACEY_MEMNO, b);
    fill(kj_inpbraceK, inp_kanri, KJ_INPBRACEK_MEMNO, {b[0]});
    EXPECT_EQ(qor_taika_set(), 0);
    EXPECT_EQ(kj_inpbraceY[0].taika_d, 1);
    EXPECT_EQ(kj_inpbraceY[0].tenjo_d[2], 100);
    EXPECT_EQ(kj_inpbraceY[1].taika_d, 0);  // a ready-made brace group
    EXPECT_EQ(kj_inpbraceY[1].taika, 1);
    EXPECT_EQ(kj_inpbraceY[2].taika_d, 1);  // no list entry: no further test
    // Wall braces switched off: input and derived cleared.
    EXPECT_EQ(kj_inpbraceK[0].taika, 0);
    EXPECT_EQ(kj_inpbraceK[0].taika_d, 0);
    EXPECT_EQ(kj_inpbraceK[0].tenjo_d[0], 0);
}

TEST_F(Coat, PaintingKindsAndFaces)
{
    fill(kj_inpkai, inp_kanri, KJ_INPKAI_MEMNO, {storey(0, 0)});
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {column_entry("C1"), column_entry("SC", 'C')});
    std::vector<T_kj_inphashira> cols = {column(0, 1), column(0, 1, "C9"), column(0, 1), column(0, 1, "SC"),
                                         column(0, 1)};
    cols[0].tosou_men[0] = cols[0].tosou_men[2] = cols[0].tosou_men[3] = 1;
    for (auto& f : cols[2].tosou_men) f = 1;
    cols[4].tosou = 3;
    fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, cols);
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam(0)});
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, {brace_entry("V1", 101), brace_entry("RB", 2626)});
    std::vector<T_kj_inpbrace> b = {brace({{0, 1}}), brace({{0, 1}}, "RB"), brace({{0, 1}}, "X")};
    b[0].tosou_men = 1;
    fill(kj_inpbraceY, inp_kanri, KJ_INPBRACEY_MEMNO, b);
    EXPECT_EQ(qor_tosou_set(), 0);
    using W = std::array<std::int16_t, 4>;
    auto w = [](const std::int16_t (&a)[4]) { return W{a[0], a[1], a[2], a[3]}; };
    EXPECT_EQ(kj_inphashira[0].tosou_d, 1);
    EXPECT_EQ(w(kj_inphashira[0].tosou_men), (W{1, 0, 1, 1}));
    EXPECT_EQ(kj_inphashira[1].tosou_d, -1);  // no list entry
    EXPECT_EQ(w(kj_inphashira[1].tosou_men), (W{1, 1, 1, 1}));
    EXPECT_EQ(w(kj_inphashira[2].tosou_men), (W{0, 0, 0, 0}));
    EXPECT_EQ(kj_inphashira[3].tosou_d, -1);  // encased
    EXPECT_EQ(kj_inphashira[4].tosou_d, 3);
    EXPECT_EQ(kj_inphari[0].tosou_d, 1);
    EXPECT_EQ(kj_inpbraceY[0].tosou_d, 1);
    EXPECT_EQ(kj_inpbraceY[0].tosou_men, 0);
    EXPECT_EQ(kj_inpbraceY[1].tosou_d, -1);
    EXPECT_EQ(kj_inpbraceY[1].tosou_men, 1);
    EXPECT_EQ(kj_inpbraceY[2].tosou_d, -1);
    spec(1, 1, 1, 1);
    int kind = 0;
    EXPECT_EQ(qor_tosou_setOne(TT_HARI, 0, 0, &kind), 0);
    EXPECT_EQ(kind, -1);
    EXPECT_EQ(qor_tosou_setOne(TT_BRACE, 1, 0, &kind), 0);
    EXPECT_EQ(kind, -1);  // the default now leaves it unpainted
    kind = 42;
    EXPECT_EQ(qor_tosou_setOne(TT_BRACE, 0, 2, &kind), 0);
    EXPECT_EQ(kind, 42);
}

TEST_F(Coat, WorkZonesOfMembers)
{
    T_kj_hashirah c{};
    c.dadkokup[0] = 0;
    c.dadkokup[1] = 1;
    c.dadkokup[2] = -1;
    c.dadkokup[3] = 5;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c});
    T_kj_panelz z{};
    z.dadkokup = 1;
    fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, {z});
    T_kj_koku open{}, closed{};
    closed.flag_b = 1;
    fill(kj_dadkokulist, inp_kanri, KJ_DADKOKULIST_MEMNO, {open, closed});
    const struct {
        int mode, index, pos, want, zone;
    } rows[] = {{0, 0, 0, 1, 0},  {0, 0, 1, 0, 1},  {2, 0, 0, 0, 1},   {0, 0, 2, -1, -1}, {0, 0, 3, -1, 5},
                {0, 0, 4, -1, -1}, {0, 1, 0, -1, -1}, {8, 0, 0, -1, -1}, {0, -1, 0, -1, -1}, {3, 0, 0, -1, -1}};
    for (const auto& r : rows) {
        std::int16_t zone = 99;
        EXPECT_EQ(qor_koku_sel(r.mode, r.index, r.pos, &zone), r.want) << r.mode << r.index << r.pos;
        EXPECT_EQ(zone, r.zone) << r.mode << r.index << r.pos;
    }
}

TEST_F(Coat, ListEntryOfAPlacedMember)
{
    std::vector<T_kj_inpkai> s = {storey(0, 0, "1F"), storey(3000, 0, "2F"), storey(6000, 0, "3F"),
                                  storey(6000.05, 0, "")};
    fill(kj_inpkai, inp_kanri, KJ_INPKAI_MEMNO, s);
    std::vector<T_kj_hashiralist> list = {column_entry("C1"), column_entry("C1"), column_entry("C2")};
    put_field(list[0].kaifr, "2F");
    put_field(list[0].kaito, "3F");
    put_field(list[1].kaifr, "1F");
    put_field(list[2].kaito, "9F");  // a storey no one has: skipped
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, list);
    const struct {
        double z;
        const char* mark;
        int kai, listp;
    } rows[] = {{3000.05, "C1", 1, 0}, {0, "C1", 0, 1},    {6000, "C1", 2, 0},  {1500, "C1", 2, 0},
                {7000, "C1", -1, -1},  {0, "C2", 0, -1},   {0, "C3", 0, -1}};
    for (const auto& r : rows) {
        int listp = 99;
        EXPECT_EQ(kih_haichi_listp('C', r.z, r.mark, &listp), r.kai) << r.z << r.mark;
        EXPECT_EQ(listp, r.listp) << r.z << r.mark;
    }
    // Both storey names empty: every storey.
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {column_entry("C1")});
    int listp = -5;
    EXPECT_EQ(kih_haichi_listp('C', 6000, "C1", &listp), 2);
    EXPECT_EQ(listp, 0);
    fill(kj_bracelist, inp_kanri, KJ_BRACELIST_MEMNO, {brace_entry("V1", 101), brace_entry("V2", 101)});
    EXPECT_EQ(kih_haichi_listp('B', 0, "V2", &listp), 0);
    EXPECT_EQ(listp, 1);
    EXPECT_EQ(kih_haichi_listp('Q', 0, "V2", &listp), 0);
    EXPECT_EQ(listp, -1);
    EXPECT_EQ(qor_kainoGetInp(""), -1);
    EXPECT_EQ(qor_kainoGetInp("2F"), 1);
    EXPECT_EQ(qor_kainoGetInp("2F "), -2);
}

}  // namespace

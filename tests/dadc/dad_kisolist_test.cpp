// The foundation lists (sizes into mm, zero sizes, piles of footings) and
// the auxiliary member list's plates.
#include "tests/dadc/dad_lists_support.h"

namespace {

using ntbtest::fill;
using ntbtest::put_field;

class KisoList : public dadtest::ListTest {};

T_kj_KisoClist column(const char* name, int a, int b)
{
    T_kj_KisoClist c{};
    put_field(c.name, name);
    c.size[0] = a;
    c.size[1] = b;
    return c;
}

TEST_F(KisoList, ZeroSizesAreReportedAfterTheirConversion)
{
    fill(kj_KisoClist, inp_kanri, KJ_KISOCLIST_MEMNO,
         {column("C1", 0, 4000), column("C2", 1, 10), column("C3", 2, 10)});
    dad_ComKisoList(1);
    EXPECT_EQ(kj_KisoClist[0].dsize[0], 0.0);
    EXPECT_EQ(kj_KisoClist[0].dsize[1], 400.0);
    EXPECT_EQ(kj_KisoClist[1].dsize[0], static_cast<double>(0.1f));
    EXPECT_EQ(found(632), (std::vector<std::string>{"基礎柱|C1|0.0|400.0", "基礎柱|C2|0.1|1.0"}));
}

TEST_F(KisoList, PilesOfFootings)
{
    T_kj_KisoDlist d{};
    put_field(d.name, "F1");
    d.size[0] = d.size[1] = d.size[2] = 10000;
    d.nKisoPHon = 2;
    T_kj_KisoDlist none = d;
    none.nKisoPHon = 0;
    T_kj_KisoDlist named = d;
    put_field(named.sKisoPName, "P9");
    fill(kj_KisoDlist, inp_kanri, KJ_KISODLIST_MEMNO, {d, none, named});
    T_kj_KisoPlist p{};
    put_field(p.name, "P1");
    p.dKisoPKei = 3000;
    fill(kj_KisoPlist, inp_kanri, KJ_KISOPLIST_MEMNO, {p});
    dad_ComKisoList(1);
    EXPECT_EQ(found(631), (std::vector<std::string>{"", "P9"}));
    double third = 0;
    std::memcpy(&third, reinterpret_cast<const char*>(&kj_KisoDlist[0]) + offsetof(T_kj_KisoDlist, dsize) + 16, 8);
    EXPECT_EQ(third, 1000.0);
}

TEST_F(KisoList, OptionZeroConvertsInSilence)
{
    fill(kj_KisoClist, inp_kanri, KJ_KISOCLIST_MEMNO, {column("C1", 0, 4000)});
    T_kj_KisoDlist d{};
    d.nKisoPHon = 2;
    fill(kj_KisoDlist, inp_kanri, KJ_KISODLIST_MEMNO, {d});
    dad_ComKisoList(0);
    EXPECT_EQ(kj_KisoClist[0].dsize[1], 400.0);
    EXPECT_TRUE(found(632).empty());
    EXPECT_TRUE(found(631).empty());
}

TEST_F(KisoList, AuxiliaryPlateWeightAndSurface)
{
    T_kj_hlist h{};
    h.kcode = KZM_DIRECT_CODE;
    h.ssize[0] = 1000;
    h.ssize[1] = 500;
    h.kcode2 = 15;
    h.ssize2[0] = 90;
    h.ssize2[1] = 1000;
    fill(kj_hlist, inp_kanri, KJ_HLIST_MEMNO, {h});
    dad_ComHosokuList();
    EXPECT_EQ(dadtest::value(kj_hlist[0].size[0]), 100.0);
    EXPECT_EQ(dadtest::value(kj_hlist[0].size2[0]), 9.0);
    EXPECT_EQ(dadtest::value(kj_hlist[0].size2[1]), 100.0);
    EXPECT_DOUBLE_EQ(dadtest::value(kj_hlist[0].tanjyu2), 7065.0);
    EXPECT_DOUBLE_EQ(dadtest::value(kj_hlist[0].hyomen2), 0.218);
    EXPECT_TRUE(found(19).empty());
}

TEST_F(KisoList, PurlinShapeAndBase)
{
    T_kj_moyadolist m{};
    put_field(m.name, "M1");
    m.kcode = KZM_DIRECT_CODE;
    m.ssize[0] = 1000;
    m.val8 = 1;
    put_field(m.text2, "B1");
    T_kj_moyadolist free = m;
    free.val8 = 0;
    fill(kj_moyadolist, inp_kanri, KJ_MOYADOLIST_MEMNO, {m, free});
    T_kj_chukyaku brace{}, plain{};
    put_field(brace.basename, "B1");
    brace.type = 4;
    put_field(plain.basename, "B1");
    plain.type = 1;
    fill(kj_chukyaku, inp_kanri, KJ_CHUKYAKU_MEMNO, {brace, plain});
    dad_ComModoList();
    EXPECT_EQ(found(564), std::vector<std::string>{"軽量リップ溝型、溝形鋼、軽量溝形鋼、角型鋼管|M1"});
    EXPECT_EQ(kj_moyadolist[0].baseidx, 1);
    EXPECT_EQ(kj_moyadolist[0].size[0], 100.0);
}

}  // namespace

// Estimate part flags, part numbers, tally flags and groups of products, and
// the main-body / attached judgement of a part.
#include "inc/qor_kanri.h"
#include "inc/qor_sek.h"
#include "libc/ntb/qor_ntb.h"
#include "libc/ntb/qor_ntb_names.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ntbtest::fill;
using ntbtest::put_field;

class Estimate : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(ntbtest::group_registry(4));
        ntbtest::empty_tables();
        ASSERT_EQ(qor_filkanri(3, 3, 0), 0);
        std::vector<T_mas_bui> bui(200);
        bui[0].value4 = 1;   // part number 1: main body
        bui[51].value4 = 0;  // 52: attached
        fill(mas_bui, mas_kanri, MAS_BUI_MEMNO, bui);
        T_sek_sekspec s{};
        for (auto& g : s.bgrp) g = -1;
        s.bgrp[0] = 0;
        s.bgrp[5] = 5;
        s.bgrp[4] = 2;
        s.deck_hon = 1;
        s.deck_fut = 2;
        s.slvpl_hon = 1;
        s.uraate_hon = 3;
        fill(sek_sekspec, sek_kanri, SEK_SEKSPEC_MEMNO, {s});
    }
    ntbtest::Masters job;
};

T_buh_seihin product(int buicode, int kubun = 9, int seitype = 0, int level = 0, int youtop = -1)
{
    T_buh_seihin p{};
    p.buicode = static_cast<std::int16_t>(buicode);
    p.kubun = static_cast<std::int16_t>(kubun);
    p.seitype = static_cast<std::int16_t>(seitype);
    p.level = static_cast<std::int16_t>(level);
    p.youtop = static_cast<std::int16_t>(youtop);
    p.markp = -1;
    return p;
}

TEST_F(Estimate, PartFlagsByPartCodeAndKind)
{
    fill(buh_seihin, buh_kanri, BUH_SEIHIN_MEMNO,
         {product(21), product(31), product(11), product(22), product(13), product(23), product(0, 9, 10),
          product(0, 9, -10), product(0, 9, 0, 2, 4)});
    const struct {
        int p, flg, bui, moto, chg, youto;
    } rows[] = {
        {0, 0, 7, 1, 0, 7},   {1, 0, 0, 0, 0, 0},   {2, 0, 2, 0, 0, 2},   {3, 0, 1, 0, 2, 1},   {4, 0, 0, 0, 0, 0},
        {5, 0, 7, 2, 0, 7},   {6, 3, 4, 0, 0, 4},   {7, 3, 4, 0, 0, 4},   {8, 3, 3, 0, 0, 3},   {8, 4, 3, 0, 0, 3},
        {8, 6, 4, 0, 0, 4},   {8, 7, 5, 0, 0, 4},   {6, 7, 5, 0, 0, 5},   {8, 8, 6, 0, 0, 6},   {8, 16, 7, 3, 0, 7},
        {8, 98, 12, 0, 0, 12}, {8, 13, 14, 0, 0, 14}, {8, 1, 9, 0, 0, 9},  {-1, 1, 5, 0, 0, 5},
    };
    for (const auto& r : rows) {
        int bui = -1, moto = -1, chg = -1, youto = 0;
        qor_getSekBuiflg(r.p, r.flg, &bui, &moto, &chg, &youto);
        EXPECT_EQ(bui, r.bui) << r.p << " " << r.flg;
        EXPECT_EQ(moto, r.moto) << r.p << " " << r.flg;
        EXPECT_EQ(chg, r.chg) << r.p << " " << r.flg;
        EXPECT_EQ(youto, r.youto) << r.p << " " << r.flg;
    }
    int youto = 33, bui = 0, moto = 0, chg = 0;
    qor_getSekBuiflg(0, 0, &bui, &moto, &chg, &youto);
    EXPECT_EQ(youto, 33);
}

TEST_F(Estimate, PartNumberRules)
{
    std::vector<T_buh_seihin> p(6, product(0));
    p[0].tkubun = 3;
    p[0].buino = 7;
    p[1].seitype = 25;
    p[2].seitype = 1;
    p[2].markp = 0;
    p[3].level = 3;
    p[3].markp = 0;
    p[4].seitype = 3;
    p[4].markp = 0;
    p[5].seitype = 3;
    p[5].markp = 1;
    fill(buh_seihin, buh_kanri, BUH_SEIHIN_MEMNO, p);
    T_buh_plmark pl{};
    pl.buhin = 26;
    fill(buh_plmark, buh_kanri, BUH_PLMARK_MEMNO, {pl});
    T_buh_kzmark kz{};
    kz.buhin = 47;
    fill(buh_kzmark, buh_kanri, BUH_KZMARK_MEMNO, {kz});
    T_buh_kanamark k0{}, k1{};
    put_field(k0.kname, "ﾀﾗｯﾌﾟ");
    put_field(k0.hinban, "T1");
    put_field(k1.kname, "ﾀﾗｯﾌﾟ");
    put_field(k1.hinban, "T2");
    fill(buh_kanamark, buh_kanri, BUH_KANAMARK_MEMNO, {k0, k1});
    T_kj_kanalist e0{}, e1{};
    put_field(e0.group, "ﾀﾗｯﾌﾟ");
    put_field(e0.hinban, "T1");
    e0.buino = 77;
    e1 = e0;
    put_field(e1.hinban, "T2");
    e1.kanaout[2] = 1;
    fill(kj_kanalist, mas_kanri, KJ_KANALIST_MEMNO, {e0, e1});
    const struct {
        int type, sw, p, in, want;
    } rows[] = {
        {2, 0, 0, 5, 98},  {0, 1, 0, 5, 98},  {1, 1, 0, 5, 7},   {1, 0, 1, 5, 16},  {3, 0, 2, 5, 103}, {3, 0, 2, 1000, 1000},
        {4, 0, 3, 5, 52},  {3, 0, 3, 5, 5},   {5, 0, 4, 5, 77},  {5, 0, 5, 5, 5},   {0, 0, 9, 5, 5},
    };
    for (const auto& r : rows) {
        int n = r.in;
        qor_getSekBuiNo(r.type, r.sw, r.p, &n);
        EXPECT_EQ(n, r.want) << r.type << " " << r.p;
    }
}

TEST(SekBuino, PartCodeTable)
{
    const int rows[][3] = {{15, 5, 9},    {19, 5, 25}, {20, 5, 26}, {21, 5, 27}, {26, 5, 103}, {46, 5, 104},
                           {47, 5, 52},   {142, 5, 52}, {94, 5, 54}, {95, 5, 55}, {96, 5, 53},  {136, 5, 61},
                           {137, 5, 61},  {15, 1000, 1000}, {16, 5, 5}};
    for (const auto& r : rows) {
        int n = r[1];
        qor_sek_buinochg(r[0], &n);
        EXPECT_EQ(n, r[2]) << r[0];
    }
}

TEST_F(Estimate, TallyFlagFromTheOwningProduct)
{
    std::vector<T_buh_seihin> p(4, product(0));
    p[0].level = 3;  // the first product has nothing before it
    p[1].level = 1;
    p[1].panelflg = 4;
    p[2].level = 3;
    p[3].level = 3;
    p[3].panelflg = 2;
    fill(buh_seihin, buh_kanri, BUH_SEIHIN_MEMNO, p);
    const int rows[][2] = {{0, 0}, {1, 4}, {2, 4}, {3, 2}, {4, 0}};
    for (const auto& r : rows) {
        int flag = -1;
        qor_getSekBuiPanelflg(r[0], &flag);
        EXPECT_EQ(flag, r[1]) << r[0];
    }
}

TEST_F(Estimate, GroupsOfTheSpecification)
{
    const struct {
        int bui, flg, panel, gflg, want;
    } rows[] = {
        {3, 9, 0, 0, 6},  {3, 9, 0, 1, 985}, {3, 0, 0, 0, 1},  {3, 1, 0, 0, 3},  {1, 0, 0, 0, 1},  {2, 2, 0, 0, -1},
        {2, 3, 0, 0, -1}, {9, 0, 1, 0, 3},   {9, 0, 4, 1, 980}, {9, 0, 0, 0, -1}, {4, 0, 0, 0, -1},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(qor_getBuiSiwake(r.bui, r.flg, r.panel, r.gflg), r.want) << r.bui << " " << r.flg << " " << r.panel;
    }
}

TEST_F(Estimate, MainBodyOrAttached)
{
    const struct {
        int hantei, type, b, buhin;
        int hontai, futai;
    } rows[] = {
        {0, 0, 0, 0, 1, 0},   {1, 0, 0, 0, 1, 0},    {0, 0, 1, 0, 1, 0},    {0, 0, 52, 0, 0, 1},
        {1, 0, 52, 0, 1, 0},  {1, 0, 103, 0, 1, 0},  {0, 1, 52, 13, 0, 1},  {1, 1, 52, 13, 1, 0},
        {1, 1, 1, 24, 0, 0},  {1, 1, 52, 47, 1, 1},  {1, 1, 52, 46, 1, 0},  {1, 1, 52, 0, 1, 0},
        {1, 1, 52, 99, 0, 1}, {1, 1, 300, 99, 1, 0},
    };
    for (const auto& r : rows) {
        int h = -1, f = -1;
        qor_buisyuukei(r.hantei, r.type, r.b, r.buhin, 0, &h, &f);
        EXPECT_EQ(h, r.hontai) << r.hantei << r.type << " " << r.b << " " << r.buhin;
        EXPECT_EQ(f, r.futai) << r.hantei << r.type << " " << r.b << " " << r.buhin;
    }
    const int kinds[][2] = {{10, 3}, {11, 2}, {98, 4}, {1, 1}, {52, 52}, {0, 1}, {500, 1}};
    for (const auto& k : kinds) EXPECT_EQ(qor_sekbui_kind(k[0]), k[1]) << k[0];
}

}  // namespace

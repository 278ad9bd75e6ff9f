// Panel-zone helpers: columns at the zone, zone type, diaphragm filter and
// the plate list with its part matching; the single-precision division of
// the two program flavours.
#include "libc/db/qor_db.h"
#include "libc/ntb/qor_ntb.h"
#include "platform/cp932.h"
#include "platform/numeric.h"

#include "tests/libc/ntb_support.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using ntbtest::fill;
using ntbtest::has;
using qortest::CaptureStdout;

TEST(Flavour, SingleDivisionInKestrinDoubleInConsolePrograms)
{
    EXPECT_EQ(qor_get_flavour(), QOR_FLAVOUR_BATCH);
    EXPECT_EQ(qor_flavour_tenths(32), 3.2);
    EXPECT_EQ(qor_flavour_div(1.0, 3.0), 1.0 / 3.0);
    qor_set_flavour(QOR_FLAVOUR_KESTRIN);
    EXPECT_EQ(qor_flavour_tenths(32), 3.2000000476837158);
    EXPECT_EQ(qor_flavour_div(1.0, 3.0), static_cast<double>(1.0f / 3.0f));
    EXPECT_EQ(qor_flavour_tenths(-45), static_cast<double>(-4.5f));
    qor_set_flavour(QOR_FLAVOUR_BATCH);
    EXPECT_EQ(qor::kTolBatch, 0.10000000149011612);
    EXPECT_EQ(qor::kSingle0_01, static_cast<double>(0.01f));
    EXPECT_EQ(qor::kSingle0_001, static_cast<double>(0.001f));
    EXPECT_EQ(qor::kSinglePi, 3.1415998935699463);
}

T_kj_diadetail dia(int type, double t, int plmark0 = -1)
{
    T_kj_diadetail d{};
    d.type = static_cast<std::int16_t>(type);
    d.t = t;
    for (auto& p : d.plmarkp) p = -1;
    d.plmarkp[0] = plmark0;
    return d;
}

T_kj_panelz zone(int node, int colmtype, int diafp, int diamai, int bbflg = 0)
{
    T_kj_panelz z{};
    z.settenp = node;
    z.colmtype = static_cast<std::int16_t>(colmtype);
    z.diafp = diafp;
    z.diamai = static_cast<std::int16_t>(diamai);
    z.bbflg = static_cast<std::int16_t>(bbflg);
    return z;
}

T_kj_setten node(int below, int above)
{
    T_kj_setten s{};
    s.buzaic[0] = below;
    s.buzaic[1] = above;
    return s;
}

class Panel : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<T_kzm_touroku> reg = ntbtest::group_registry(40);
        reg[0].kindType2 = KZM_KJO_H;
        job.load(reg, {ntbtest::standard("SS400"), ntbtest::standard("SN490B")});
        ntbtest::empty_tables();
        T_kj_hashiralist h{}, box{};
        h.kcode = 101;
        box.kcode = 3030;  // group 30
        fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {h, box});
        T_kj_hashirah c0{}, c1{};
        c0.clistp = 0;
        c1.clistp = 1;
        fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {c0, c0, c0, c0, c0, c1});
        // Node 0: only an upper column (4); node 1: column 2 below, 3 above;
        // node 2: the group-30 column 5 below.
        fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {node(-1, 4), node(2, 3), node(5, -1)});
    }
    ntbtest::Masters job;
};

TEST_F(Panel, ColumnsOfAZone)
{
    fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, {zone(0, 0, -1, 0), zone(1, 0, -1, 0), zone(9, 0, -1, 0)});
    struct Case {
        int pzno, node, ucolm, dcolm, colm;
    };
    const Case cases[] = {
        {0, 0, 4, -1, 4},     // only an upper column: it governs
        {1, 1, 3, 2, 2},      // the lower column governs
        {-1, -1, -1, -1, -1},
        {2, 9, -1, -1, -1},   // a node outside the nodes
        {3, -1, -1, -1, -1},  // a zone outside the zones
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pzno);
        int u = 0, d = 0, g = 0;
        EXPECT_EQ(qor_PZcolm(c.pzno, &u, &d, &g), c.node);
        EXPECT_EQ(u, c.ucolm);
        EXPECT_EQ(d, c.dcolm);
        EXPECT_EQ(g, c.colm);
    }
}

TEST_F(Panel, ZoneTypeByCountedDiaphragms)
{
    fill(kj_diadetail, inp_kanri, KJ_DIADETAIL_MEMNO,
         {dia(2, 0.0), dia(4, 0.1),             // 0, 1: within the single-precision 0.1
          dia(12, 9),                           // 2: type 12 counts as 2
          dia(2, 9), dia(4, 9),                 // 3, 4
          dia(2, 0.10000001), dia(1, 9), dia(3, 9)});  // 5: just above; 6, 7 not counted
    fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO,
         {zone(1, 0, 0, 2), zone(1, 0, 2, 1), zone(1, 0, 3, 2), zone(1, 3, -1, 0), zone(1, 1, 2, 1, 1),
          zone(2, 0, 2, 1), zone(1, 0, 5, 3), zone(1, 5, 2, 1)});
    struct Case {
        int pzno, nmai, type;
    };
    const Case cases[] = {
        {0, 0, 1}, {1, 1, 0}, {2, 2, 2},
        {3, 0, 2},   // column type 3 always 2
        {4, 1, 2},   // column type 1 with bbflg 1
        {5, 1, 2},   // the governing column's group is 30
        {6, 1, 0},   // 0.10000001 counts; types 1 and 3 do not
        {7, 1, 2},   // column type 5
        {9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pzno);
        int type = -1;
        EXPECT_EQ(qor_PzType(c.pzno, &type), c.nmai);
        EXPECT_EQ(type, c.type);
    }
}

TEST_F(Panel, DiaphragmFilter)
{
    // Zone 0 is of type 2 (column type 3) with one counted diaphragm: the
    // diaphragms of no thickness count too. Zone 1 is of type 0.
    fill(kj_diadetail, inp_kanri, KJ_DIADETAIL_MEMNO,
         {dia(1, 0), dia(2, 0), dia(3, 9), dia(4, 9), dia(1, 9), dia(2, 0), dia(3, 9), dia(4, 9), dia(11, 9)});
    fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, {zone(1, 3, 0, 4), zone(1, 0, 4, 5)});
    struct Case {
        int rib, uti, pzno, up, down;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 3}, {1, 0, 0, 1, 3}, {0, 1, 0, 0, 3}, {1, 1, 0, 0, 3},
        {0, 0, 1, 7, 7},   // the zero-thickness type 2 is skipped
        {1, 0, 1, 6, 7}, {0, 1, 1, 4, 7}, {1, 1, 1, 4, 7},
        {0, 0, 5, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rib << c.uti << " zone " << c.pzno);
        int up = 0, down = 0;
        EXPECT_EQ(qor_PZcolmDia(c.rib, c.uti, c.pzno, &up, &down), 0);
        EXPECT_EQ(up, c.up);
        EXPECT_EQ(down, c.down);
    }
}

// The outputs of qor_getPzPlateInfo for a capacity of `cap` plates.
struct Plates {
    explicit Plates(int cap)
        : lastvtx(cap), shape(cap), platr(cap), pltanc(cap), edgeflag(cap * 32), plkaisak(cap), pltekino(cap * 32),
          flags(40), name(cap), mark(cap), leng(cap), platu(cap), kikaku(cap), weight(cap), kakuc(cap), kakuxy(cap),
          plzahyo(cap * 32)
    {
    }
    QorPzPlateOut out()
    {
        return {lastvtx.data(), shape.data(), platr.data(), pltanc.data(), edgeflag.data(), plkaisak.data(),
                pltekino.data(), flags.data(), name.data(), mark.data(), leng.data(), platu.data(), kikaku.data(),
                weight.data(), kakuc.data(), kakuxy.data(), plzahyo.data()};
    }
    std::string name_of(int p) const { return qor::cp932::from_field(name[static_cast<std::size_t>(p)].data(), 40); }
    std::vector<int> lastvtx, shape, platr, pltanc, edgeflag;
    std::vector<std::array<int, 3>> plkaisak;
    std::vector<int> pltekino, flags;
    std::vector<std::array<char, 40>> name;
    std::vector<std::array<char, 16>> mark;
    std::vector<std::array<char, 10>> leng;
    std::vector<double> platu;
    std::vector<std::int16_t> kikaku;
    std::vector<float> weight;
    std::vector<int> kakuc;
    std::vector<std::array<std::array<double, 2>, 4>> kakuxy;
    std::vector<std::array<double, 3>> plzahyo;
};

// A plate of n vertices at position ichi with dtl, appended to the records.
void plate(std::vector<T_buh_tkplzah>& recs, int ichi, int n, int dtl, int kaisaki = 0, int side = 0)
{
    for (int i = 0; i < n; ++i) {
        T_buh_tkplzah r{};
        r.lflg = static_cast<std::int16_t>(i == 0 ? 0 : i == n - 1 ? 2 : 1);
        r.ichi = static_cast<std::int16_t>(ichi);
        r.kaisaki = static_cast<std::int16_t>(kaisaki);
        r.xyz[0] = i;
        r.xyz[1] = 10 * i;
        r.tekino = static_cast<std::int16_t>(100 + i);
        r.side = static_cast<std::int16_t>(side);
        r.dtl = dtl;
        recs.push_back(r);
    }
}

T_buh_plmark part(int buhin, int thick, int width, int length, const char* mark, int kikaku = 1)
{
    T_buh_plmark p{};
    p.buhin = static_cast<std::int16_t>(buhin);
    p.plsize[0] = static_cast<std::int16_t>(thick);
    p.plsize[1] = static_cast<std::int16_t>(width);
    p.plsize[2] = static_cast<std::int16_t>(length);
    p.kikaku = static_cast<std::int16_t>(kikaku);
    p.maisu = 4;
    p.weight = 10;
    p.plsleevep = -1;
    ntbtest::put_field(p.mark, mark);
    return p;
}

T_buh_buicomp comp(int buhp, int side = 0)
{
    T_buh_buicomp c{};
    c.kubun = 2;
    c.buhinsp = buhp;
    c.side = static_cast<std::int16_t>(side);
    return c;
}

T_buh_sleevezah hole(int kind, int diameter, double x = 0, double y = 0)
{
    T_buh_sleevezah h{};
    h.kind = static_cast<std::int16_t>(kind);
    h.diameter = static_cast<std::int16_t>(diameter);
    h.x = x;
    h.y = y;
    return h;
}

TEST_F(Panel, PlateOutlineKeepsThirtyTwoVerticesAndThicknessByFlavour)
{
    std::vector<T_buh_tkplzah> recs;
    plate(recs, 4, 33, 32, 5);
    fill(buh_tkplzah, buh_kanri, BUH_TKPLZAH_MEMNO, recs);
    T_kj_panelz z = zone(1, 2, -1, 0);
    z.tkplzah = 0;
    z.tkc = 33;
    fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, {z});
    for (const QorFlavour flavour : {QOR_FLAVOUR_BATCH, QOR_FLAVOUR_KESTRIN}) {
        SCOPED_TRACE(flavour);
        qor_set_flavour(flavour);
        Plates p(40);
        int plc = 40, pztype = -1;
        CaptureStdout out;
        EXPECT_TRUE(qor_getPzPlateInfo(0, -1, 0, 0, 0, &plc, &pztype, p.out()));
        const std::string text = out.finish();
        EXPECT_EQ(plc, 1);
        EXPECT_EQ(pztype, 3);  // type 2 with a plate at a position ending in 4
        EXPECT_EQ(p.pltanc[0], 32);
        EXPECT_EQ(p.lastvtx[0], 32);
        EXPECT_EQ(p.platr[0], 2);
        EXPECT_EQ(p.platu[0], flavour == QOR_FLAVOUR_KESTRIN ? 3.2000000476837158 : 3.2);
        EXPECT_EQ(p.plzahyo[31][1], 310);
        EXPECT_EQ(p.pltekino[31], 131);
        EXPECT_EQ(p.plzahyo[32][1], 0);  // nothing written past the plate's 32
        EXPECT_EQ(p.plkaisak[0], (std::array<int, 3>{5, 5, 5}));
        std::size_t n = 0;
        for (std::size_t at = text.find("MAX OVER"); at != std::string::npos; at = text.find("MAX OVER", at + 1)) ++n;
        EXPECT_EQ(n, 1u) << text;
        EXPECT_TRUE(has(text, "lc(32) MAX OVER")) << text;
        EXPECT_FALSE(has(text, "refused")) << text;  // a thickness is not taken for a diaphragm index
    }
    qor_set_flavour(QOR_FLAVOUR_BATCH);
}

TEST_F(Panel, PlatesMatchedToTheirPartsAndNamed)
{
    std::vector<T_buh_tkplzah> recs;
    plate(recs, 1, 4, 0);    // plate 0: the upper diaphragm 0
    plate(recs, 6, 4, 90);   // plate 1: the first kind-29 part
    plate(recs, 3, 4, -1);   // dropped: no diaphragm
    plate(recs, 2, 4, 1);    // plate 2: diaphragm 1, a round part
    plate(recs, 14, 4, 1234);  // plate 3: the second kind-29 part, a long name
    plate(recs, 5, 4, 0);    // not a plate position
    fill(buh_tkplzah, buh_kanri, BUH_TKPLZAH_MEMNO, recs);
    fill(kj_diadetail, inp_kanri, KJ_DIADETAIL_MEMNO, {dia(2, 22, 0), dia(2, 19, 3)});
    T_kj_panelz z = zone(1, 0, 0, 2);
    z.tkplzah = 0;
    z.tkc = static_cast<std::int16_t>(recs.size());
    fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, {z});

    T_buh_plmark p0 = part(20, 220, 300, 400, "PD1"), p1 = part(29, 90, 150, 0, "PR1", 2),
                 p2 = part(29, 1234, 0, 0, "PR2"), p3 = part(20, 190, 250, 0, "PD2");
    p0.bolkub = 4;
    p0.plsleevep = 0;
    p0.kakuc = 2;
    p0.kakup[0] = 1;
    p0.kakup[1] = 2;
    p1.keijyo = 3;
    p2.kataflg = 1;
    p2.bolkub = 4;
    p2.plsleevep = 0;
    p2.kakuc = 1;
    p2.kakup[0] = 1;
    p3.keijyo = 1;
    p3.bkzcode = static_cast<std::int16_t>(KZM_MARU_CODE * 101);
    fill(buh_plmark, buh_kanri, BUH_PLMARK_MEMNO, {p0, p1, p2, p3});
    fill(buh_sleevezah, buh_kanri, BUH_SLEEVEZAH_MEMNO, {hole(3, 24), hole(4, 10, 5, 6), hole(4, 10, 7, 8)});
    T_buh_buicomp skipped = comp(0);
    skipped.skipflg = 1;
    fill(buh_buicomp, buh_kanri, BUH_BUICOMP_MEMNO, {skipped, comp(1), comp(3), comp(0), comp(2)});

    Plates p(40);
    int plc = 40, pztype = -1;
    ASSERT_TRUE(qor_getPzPlateInfo(0, -1, 0, 0, 5, &plc, &pztype, p.out()));
    ASSERT_EQ(plc, 4);
    EXPECT_EQ(pztype, 0);
    EXPECT_EQ(p.lastvtx[1], 7);
    EXPECT_EQ(p.lastvtx[2], 15);
    EXPECT_EQ(p.platr[0], 10);
    EXPECT_EQ(p.platr[2], 20);
    EXPECT_EQ(p.platr[3], 3);  // (14 / 100) * 10 + 3
    EXPECT_DOUBLE_EQ(p.platu[0], 22);  // the diaphragm's thickness
    EXPECT_DOUBLE_EQ(p.platu[1], 9);   // the tenths of the record

    EXPECT_EQ(p.name_of(0), std::string("PL-22x300x400孔24φ隅10φ@SS400"));
    EXPECT_EQ(p.shape[0], 0);
    EXPECT_STREQ(p.mark[0].data(), "PD1");
    EXPECT_EQ(p.kikaku[0], 1);
    EXPECT_EQ(p.weight[0], 2.5f);
    EXPECT_EQ(p.kakuc[0], 2);
    EXPECT_EQ(p.kakuxy[0][0], (std::array<double, 2>{5, 6}));
    EXPECT_EQ(p.kakuxy[0][1], (std::array<double, 2>{7, 8}));

    EXPECT_EQ(p.name_of(1), std::string("PL-9x150φ@SN490B"));
    EXPECT_EQ(p.shape[1], 1);

    EXPECT_EQ(p.name_of(2), std::string("PL-19x250x0@SS400"));
    EXPECT_EQ(p.shape[2], 4);  // shape 1 of the round group

    // "PL-123.4x型切孔24φ隅10φ@SS400" is 33 bytes; with a longer standard
    // name it would pass 39 and is cut on a character boundary.
    EXPECT_EQ(p.name_of(3), std::string("PL-123.4x型切孔24φ隅10φ@SS400"));
    EXPECT_EQ(p.shape[3], 2);
    EXPECT_EQ(p.leng[3][0], 0);
}

TEST_F(Panel, LongPlateNamesAreCutOnACharacterBoundary)
{
    job.load(ntbtest::group_registry(10), {ntbtest::standard("SS400"), ntbtest::standard("ＳＭ４９０Ａ材質")});
    std::vector<T_buh_tkplzah> recs;
    plate(recs, 6, 4, 1234);
    fill(buh_tkplzah, buh_kanri, BUH_TKPLZAH_MEMNO, recs);
    T_kj_panelz z = zone(1, 0, -1, 0);
    z.tkc = 4;
    fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, {z});
    T_buh_plmark p0 = part(29, 32767, 0, 0, "PR", 2);
    p0.kataflg = 1;
    p0.bolkub = 4;
    p0.plsleevep = 0;
    p0.kakuc = 1;
    p0.kakup[0] = 1;
    fill(buh_plmark, buh_kanri, BUH_PLMARK_MEMNO, {p0});
    fill(buh_sleevezah, buh_kanri, BUH_SLEEVEZAH_MEMNO, {hole(3, 100), hole(4, 10)});
    fill(buh_buicomp, buh_kanri, BUH_BUICOMP_MEMNO, {comp(0)});
    Plates p(1);
    int plc = 1, pztype = -1;
    ASSERT_TRUE(qor_getPzPlateInfo(0, -1, 0, 0, 1, &plc, &pztype, p.out()));
    // 44 bytes; at 39 the sixth double-byte character of the standard would be split.
    const std::string full = "PL-3276.7x型切孔100φ隅10φ@ＳＭ４９０Ａ材質";
    ASSERT_EQ(full.size(), 44u);
    EXPECT_EQ(p.name_of(0), qor::cp932::cut(full, 39));
    EXPECT_EQ(p.name[0][39], 0);
    EXPECT_EQ(p.name_of(0).size(), 38u);  // a double-byte character is never split
}

TEST_F(Panel, SectionPiecesNameTheirPlates)
{
    std::vector<T_kzm_touroku> reg = ntbtest::group_registry(40);
    reg[0].kindType2 = KZM_KJO_H;
    ntbtest::put_field(reg[0].ryaku, "H");
    for (int i = 0; i < 4; ++i) ntbtest::put_field(reg[0].columnAttr[i], "N");
    job.load(reg);
    std::vector<T_buh_tkplzah> recs;
    plate(recs, 12, 4, 90);
    plate(recs, 13, 4, 90);  // no piece left for it
    fill(buh_tkplzah, buh_kanri, BUH_TKPLZAH_MEMNO, recs);
    T_kj_panelz z = zone(1, 2, -1, 0);
    z.tkc = 8;
    fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, {z});
    T_buh_kzmark k{};
    k.kzcode = 101;
    k.kzsize[0] = 3000;
    k.kzsize[1] = 1500;
    k.kzsize[2] = 65;
    k.kzsize[3] = 90;
    k.length = 1234;
    k.daisuu = 2;
    k.weight = 50;
    k.kikaku = 1;
    ntbtest::put_field(k.mark, "PZ1");
    fill(buh_kzmark, buh_kanri, BUH_KZMARK_MEMNO, {k});
    T_buh_buicomp piece{};
    piece.kubun = 1;
    piece.buhin = 80;
    piece.buhinsp = 0;
    fill(buh_buicomp, buh_kanri, BUH_BUICOMP_MEMNO, {piece});
    Plates p(4);
    int plc = 4, pztype = -1;
    ASSERT_TRUE(qor_getPzPlateInfo(0, -1, 0, 0, 1, &plc, &pztype, p.out()));
    ASSERT_EQ(plc, 2);
    EXPECT_EQ(pztype, 2);
    EXPECT_EQ(p.shape[0], 3);
    EXPECT_EQ(p.name_of(0), "H-300x150x6.5x9");
    EXPECT_STREQ(p.mark[0].data(), "PZ1");
    EXPECT_STREQ(p.leng[0].data(), "L=1234");
    EXPECT_EQ(p.weight[0], 25.0f);
    EXPECT_EQ(p.kikaku[0], 1);
    EXPECT_EQ(p.shape[1], 0);
    EXPECT_EQ(p.name_of(1), "");
}

TEST_F(Panel, CapacityAndColumnEnds)
{
    std::vector<T_buh_tkplzah> recs;
    plate(recs, 1, 4, 0);
    plate(recs, 2, 4, 0);
    fill(buh_tkplzah, buh_kanri, BUH_TKPLZAH_MEMNO, recs);
    fill(kj_diadetail, inp_kanri, KJ_DIADETAIL_MEMNO, {dia(1, 16)});
    // Column 1: its head's plates are the records 4 to 7.
    kj_hashirah[1].tkp[1] = 4;
    kj_hashirah[1].tkc[1] = 4;
    kj_hashirah[1].diafp[1] = 0;
    T_kj_panelz z = zone(1, 0, 0, 1);
    z.tkc = 8;
    fill(kj_panelz, inp_kanri, KJ_PANELZH_MEMNO, {z});
    {
        Plates p(1);
        int plc = 1, pztype = -1;
        CaptureStdout out;
        EXPECT_TRUE(qor_getPzPlateInfo(0, -1, 0, 0, 0, &plc, &pztype, p.out()));
        EXPECT_EQ(plc, 1);
        EXPECT_TRUE(has(out.finish(), "plc(1) MAX OVER"));
    }
    {
        Plates p(4);
        int plc = 4, pztype = -1;
        EXPECT_TRUE(qor_getPzPlateInfo(-1, 1, 1, 0, 0, &plc, &pztype, p.out()));
        EXPECT_EQ(pztype, 2);  // an H column
        EXPECT_EQ(plc, 1);
        EXPECT_EQ(p.platr[0], 20);
        EXPECT_DOUBLE_EQ(p.platu[0], 16);
    }
    Plates p(4);
    int plc = 4, pztype = -1;
    EXPECT_FALSE(qor_getPzPlateInfo(-1, -1, 0, 0, 0, &plc, &pztype, p.out()));
    EXPECT_FALSE(qor_getPzPlateInfo(7, -1, 0, 0, 0, &plc, &pztype, p.out()));
}

}  // namespace

// The beam pre-generation: headers and foundation records, the settings taken
// from the placed beam, the ends on nodes and lines, the beam-list lookup and
// the designated connections.
#include "dadc/dad_adjust.h"
#include "dadc/dad_passes.h"
#include "dadc/dad_pregen_hari.h"
#include "dadc/dad_work.h"
#include "libc/ntb/qor_ntb_joints.h"
#include "tests/dadc/dad_members_support.h"

#include <cstring>

namespace {

using dadmem::fill;

template <std::size_t N>
void set_text(char (&dst)[N], const char* s)
{
    std::memset(dst, 0, N);
    std::strncpy(dst, s, N - 1);
}

T_kj_harilist entry(const char* name, int type, int from = -1, int to = 9)
{
    T_kj_harilist g{};
    set_text(g.name, name);
    g.type = static_cast<std::int16_t>(type);
    g.type2 = static_cast<std::int16_t>(11 * type);
    g.kaipfr = static_cast<std::int16_t>(from);
    g.kaipto = static_cast<std::int16_t>(to);
    for (auto& s : g.su) s.kcode = 101;
    g.jointp[0] = g.jointp[1] = g.jointp[2] = -1;
    return g;
}

T_kj_inphari beam(const char* name, double x0, double y0, double x1, double y1, double z = 0, int type = 1)
{
    T_kj_inphari in{};
    set_text(in.name[2], name);
    in.listkind = static_cast<char>(type);
    const double p[3][3] = {{x0, y0, z}, {x1, y1, z}, {(x0 + x1) / 2, (y0 + y1) / 2, z}};
    std::memcpy(in.jzahyo, p, sizeof p);
    std::memcpy(in.xzahyo, p, sizeof p);
    in.harip = 77;
    in.tosou_d = -1;  // no face skips
    return in;
}

T_kj_setten node(double x, double y, double z, int xline, int yline, int storey = 0)
{
    T_kj_setten s{};
    s.xyz[0] = x;
    s.xyz[1] = y;
    s.xyz[2] = z;
    s.tno[0] = static_cast<std::int16_t>(xline);
    s.tno[1] = static_cast<std::int16_t>(yline);
    s.shno[0] = s.shno[1] = -1;
    s.ntp[0] = s.ntp[1] = -1;
    s.kai = static_cast<std::int16_t>(storey);
    s.daihyo = -1;
    s.nextz = -1;
    return s;
}

class PreGenHari : public dadmem::Members {
protected:
    void SetUp() override
    {
        dadmem::Members::SetUp();
        std::string ini = "[Common]\r\nSecCnt=63\r\nKeyCnt=10\r\n";
        int section = -1;
        for (int n : {8, 260, 262, 263, 264, 265, 266, 268, 301, 302, 312, 336, 344, 355, 356, 361, 366, 393, 396, 471,
                      623, 628}) {
            char line[96];
            if (n / 10 != section) {
                section = n / 10;
                std::snprintf(line, sizeof line, "[Msg_%04d]\r\n", section);
                ini += line;
            }
            std::snprintf(line, sizeof line, "Key_%02d_%03d_Msg=E%d\r\nKey_%02d_%03d_Level=ERROR_E0\r\n", n % 10, n, n,
                          n % 10, n);
            ini += line;
        }
        qortest::write_bytes(job.home() + "Ini/qorAdjustErrMessage.ini", ini);
        qor_error("INIT_ERROR_FILE", "ERROR_LOG.dadc", 0);
        inp_kanri[static_cast<std::size_t>(KJ_HARIH_MEMNO)].limit = 100;
        T_kj_kihtouri storey{};
        set_text(storey.tname, "1F");
        fill(kj_kihtouriz, inp_kanri, KJ_KIHTOURIZ_MEMNO, {storey});
        fill(kj_kihtourix, inp_kanri, KJ_KIHTOURIX_MEMNO, {T_kj_kihtouri{}, T_kj_kihtouri{}});
        fill(kj_kihtouriy, inp_kanri, KJ_KIHTOURIY_MEMNO, {T_kj_kihtouri{}});
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {entry("G1", 1)});
    }

    int yuk(int memno) { return inp_kanri[static_cast<std::size_t>(memno)].yuk; }
    const T_kj_harih& hd(int h) { return kj_harih[static_cast<std::size_t>(h)]; }
    int bit(int h, int byte, int n) { return qor_bit_get(hd(h).buzaiflg[byte], static_cast<unsigned>(n)); }
    // Numbers of the findings, without their places.
    std::vector<int> numbers()
    {
        std::vector<int> out;
        for (const std::string& f : findings()) out.push_back(std::atoi(f.c_str()));
        return out;
    }
};

// ---- The frame -------------------------------------------------------------------------

TEST_F(PreGenHari, NoBeamsGivesNoHeaders)
{
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {});
    inp_kanri[static_cast<std::size_t>(KJ_HARIH_MEMNO)].yuk = 5;
    QorPassArgs args;
    args.n = {1};
    EXPECT_EQ(dad_pass(DAD_PreGenHari, args), 0);
    EXPECT_EQ(yuk(KJ_HARIH_MEMNO), 0);
    EXPECT_TRUE(numbers().empty());
}

TEST_F(PreGenHari, TooFewHeaderPlacesStopsWithNoHeaders)
{
    // Headers of an earlier run stay in the array; the count must not name them.
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {T_kj_harih{}, T_kj_harih{}});
    inp_kanri[static_cast<std::size_t>(KJ_HARIH_MEMNO)].limit = 1;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam("G1", 0, 0, 6000, 0), beam("G1", 0, 0, 0, 6000)});
    EXPECT_EQ(dad_PreGenHari(1), 1);
    EXPECT_EQ(yuk(KJ_HARIH_MEMNO), 0);
    EXPECT_EQ(numbers(), std::vector<int>{8});
    EXPECT_EQ(kj_inphari[0].harip, 77);
}

TEST_F(PreGenHari, FoundationBeamsGetFoundationRecordsOnly)
{
    T_kj_KisoGlist g{};
    set_text(g.name, "FG1");
    fill(kj_KisoGlist, inp_kanri, KJ_KISOGLIST_MEMNO, {g});
    T_kj_KisoGlist n{};
    set_text(n.name, "FN1");
    fill(kj_KisoNlist, inp_kanri, KJ_KISONLIST_MEMNO, {T_kj_KisoGlist{}, n});
    T_kj_inphari fg = beam("FG1", 0, 0, 6000, 0);
    fg.nkiso = 1;
    fg.kisomasi[0] = 3;
    T_kj_inphari fn = beam("FN1", 0, 0, 0, 6000);
    fn.nkiso = 2;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {fg, fn});
    // A stale record in the first slot is not carried into the new one.
    T_kj_Kisoh stale{};
    stale.dTopHosei = 5;
    fill(kj_Kisoh, inp_kanri, KJ_KISOH_MEMNO, {stale});
    inp_kanri[static_cast<std::size_t>(KJ_KISOH_MEMNO)].yuk = 0;

    EXPECT_EQ(dad_PreGenHari(1), 0);
    EXPECT_EQ(yuk(KJ_HARIH_MEMNO), 0);
    ASSERT_EQ(yuk(KJ_KISOH_MEMNO), 2);
    const T_kj_Kisoh& a = kj_Kisoh[0];
    const T_kj_Kisoh& b = kj_Kisoh[1];
    EXPECT_EQ(a.nType, 1);
    EXPECT_EQ(a.nListp, 0);
    EXPECT_EQ(a.nInpp, 0);
    EXPECT_EQ(double{a.dTopHosei}, 0.0);
    EXPECT_EQ(a.nToriKind[0], 3);
    EXPECT_EQ(a.nYukap, -1);
    EXPECT_EQ(double{a.fZahyo[1][0]}, 6000.0);
    EXPECT_EQ(b.nType, 3);
    EXPECT_EQ(b.nListp, 1);
    EXPECT_EQ(kj_inphari[0].harip, -1);
    EXPECT_EQ(kj_inphari[1].harip, -1);
    EXPECT_TRUE(numbers().empty());
}

TEST_F(PreGenHari, MissingFoundationEntryDropsTheRecord)
{
    T_kj_KisoGlist g{};
    set_text(g.name, "FG1");
    fill(kj_KisoGlist, inp_kanri, KJ_KISOGLIST_MEMNO, {g});
    fill(kj_KisoNlist, inp_kanri, KJ_KISONLIST_MEMNO, {});
    T_kj_inphari missing = beam("FGX", 0, 0, 6000, 0);
    missing.nkiso = 1;
    T_kj_inphari found = beam("FG1", 0, 0, 0, 6000);
    found.nkiso = 1;
    T_kj_inphari other = beam("FN9", 0, 0, 0, 6000);
    other.nkiso = 3;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {missing, found, other});
    EXPECT_EQ(dad_PreGenHari(1), 0);
    ASSERT_EQ(yuk(KJ_KISOH_MEMNO), 1);
    EXPECT_EQ(kj_Kisoh[0].nInpp, 1);  // the next foundation beam took index 0
    EXPECT_EQ(numbers(), (std::vector<int>{623, 260}));
    // Without the option a record without entry is counted.
    EXPECT_EQ(dad_PreGenKisoHari(0, 0), 0);
    EXPECT_EQ(yuk(KJ_KISOH_MEMNO), 2);
    EXPECT_EQ(kj_Kisoh[1].nListp, -1);
}

TEST_F(PreGenHari, FoundationBeamBetweenBeamsLeavesConsecutiveHeaders)
{
    T_kj_inphari fg = beam("FG1", 0, 0, 6000, 0);
    fg.nkiso = 1;
    fill(kj_KisoGlist, inp_kanri, KJ_KISOGLIST_MEMNO, {});
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam("G1", 0, 0, 6000, 0), fg, beam("G1", 0, 0, 0, 6000)});
    // Stale values in the slots are not carried into the new headers.
    T_kj_harih stale{};
    stale.hunch[0] = 250;
    stale.glist = 4;
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {stale, stale, stale});
    EXPECT_EQ(dad_PreGenHari(0), 0);
    ASSERT_EQ(yuk(KJ_HARIH_MEMNO), 2);
    EXPECT_EQ(hd(0).inpP, 0);
    EXPECT_EQ(hd(1).inpP, 2);
    EXPECT_EQ(double{hd(1).hunch[0]}, 0.0);
    EXPECT_EQ(hd(1).glist, 0);
    EXPECT_EQ(kj_inphari[0].harip, 0);
    EXPECT_EQ(kj_inphari[2].harip, 1);
    EXPECT_EQ(yuk(KJ_KISOH_MEMNO), 1);
}

TEST_F(PreGenHari, BeamWithoutEntryStopsTheWalk)
{
    std::vector<T_kj_inphari> in = {beam("G1", 0, 0, 6000, 0), beam("G1", 0, 3000, 6000, 3000),
                                    beam("XX", 0, 0, 0, 3000), beam("G1", 0, 0, 0, 6000), beam("G1", 10, 0, 10, 6000)};
    // Beam 0's end is designated to meet beam 1 at its midpoint.
    in[0].txsyu[1] = 2;
    in[0].txzahyo[1][0] = 3000;
    in[0].txzahyo[1][1] = 3000;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, in);
    dad_hari_check_flags[0] = 1;  // stop-on-error mode: the error flag is raised
    EXPECT_EQ(dad_PreGenHari(1), 1);
    EXPECT_EQ(dad_hari_check_flags[1], 1);
    EXPECT_EQ(yuk(KJ_HARIH_MEMNO), 2);
    EXPECT_EQ(numbers(), std::vector<int>{260});
    EXPECT_EQ(kj_inphari[2].harip, 2);
    EXPECT_EQ(kj_inphari[3].harip, 77);
    EXPECT_EQ(kj_inphari[4].harip, 77);
    EXPECT_EQ(hd(0).inptorif[1][0], 2);
    EXPECT_EQ(hd(0).inptorif[1][1], 1);
    EXPECT_EQ(hd(0).inptorif[1][2], 1);
}

TEST_F(PreGenHari, DesignatedPartnersFoundOrReported)
{
    std::vector<T_kj_inphari> in = {beam("G1", 0, 0, 6000, 0), beam("G1", 0, 3000, 6000, 3000)};
    // Start: a beam whose midpoint is 0.15 off in y: not found. End: a column
    // id that matches no column: nothing set, nothing reported.
    in[0].txsyu[0] = 2;
    in[0].txzahyo[0][0] = 3000;
    in[0].txzahyo[0][1] = 3000.15;
    in[0].txsyu[1] = 1;
    in[0].txToriId[1] = 42;
    in[0].txzahyo[1][2] = 1500;
    // Beam 1's end is designated to meet a beam where there is none.
    in[1].txsyu[1] = 2;
    in[1].txzahyo[1][0] = 9000;
    // Beam 1's start meets the column by its id.
    in[1].txsyu[0] = 1;
    in[1].txToriId[0] = 7;
    in[1].txzahyo[0][2] = 1500;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, in);
    T_kj_hashirah col{};
    col.inphaship = 0;
    col.endp[1][2] = 3000;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {col});
    T_kj_inphashira ic{};
    ic.toriaiid = 7;
    fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, {ic});
    EXPECT_EQ(dad_PreGenHari(1), 0);
    EXPECT_EQ(numbers(), (std::vector<int>{301, 302}));
    EXPECT_EQ(hd(0).inptorif[0][0], 0);
    EXPECT_EQ(hd(0).inptorif[1][0], 0);
    EXPECT_EQ(hd(1).inptorif[0][0], 1);
    EXPECT_EQ(hd(1).inptorif[0][1], 0);
    EXPECT_EQ(hd(1).inptorif[0][2], -1);
}

// ---- Settings taken from the placed beam ----------------------------------------------

TEST_F(PreGenHari, EndSettingsFromTheInput)
{
    T_kj_comspec spec{};
    spec.kejo_def = 4;
    spec.kejo_nose_def = 3;
    spec.nosekiri_def = 55;
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    T_kj_koku zone{};
    set_text(zone.koku, "Z1");
    fill(kj_dadkokulist, inp_kanri, KJ_DADKOKULIST_MEMNO, {T_kj_koku{}, zone});

    T_kj_inphari a = beam("G1", 0, 0, 6000, 0);
    std::memcpy(a.gusclr[0], "  12", 4);
    a.nosetori[0] = 2;  // seated, shape 1 (odd): kind 2, no cut
    a.kejo[0] = 1;
    a.nosetori[1] = 3;
    a.kejo[1] = 0;  // seated: the job settings' seated default
    a.nosekiri[1] = 0;
    set_text(a.kokulname, "Z1");
    T_kj_inphari arc1 = beam("G1", 0, 0, 6000, 0);
    arc1.arckind = 1;
    arc1.kejo[0] = arc1.kejo[1] = 3;
    T_kj_inphari arc2 = arc1;
    arc2.arckind = 2;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {entry("G1", 1), entry("G1", 3)});
    arc1.listkind = arc2.listkind = 3;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {a, arc1, arc2});
    EXPECT_EQ(dad_PreGenHari(1), 0);
    ASSERT_EQ(yuk(KJ_HARIH_MEMNO), 3);

    EXPECT_EQ(hd(0).gsclrflg[0], 1);
    EXPECT_EQ(hd(0).gsclr[0], 12);
    EXPECT_EQ(hd(0).gsclrflg[1], 0);
    EXPECT_EQ(hd(0).gsclr[1], 0);
    EXPECT_EQ(hd(0).nosetori[0], 2);
    EXPECT_EQ(hd(0).nosekiri[0], 0);
    EXPECT_EQ(hd(0).kejo(0), 1);
    EXPECT_EQ(hd(0).nosetori[1], 2);
    EXPECT_EQ(hd(0).kejo(1), 3);  // odd again: kind 2, no cut
    EXPECT_EQ(hd(0).nosekiri[1], 0);
    // List type 11: both ends count as 1 for the zone rule: positions 1 to 4.
    const std::int16_t koku[6] = {-1, 1, 1, 1, 1, -1};
    for (int n = 0; n < 6; ++n) EXPECT_EQ(hd(0).dadkokup[n], koku[n]) << n;

    EXPECT_EQ(hd(1).kejo(0), 0);
    EXPECT_EQ(hd(1).kejo(1), 0);
    EXPECT_EQ(bit(1, 2, 6), 1);
    EXPECT_EQ(hd(2).kejo(0), 2);
    EXPECT_EQ(hd(2).kejo(1), 2);
    EXPECT_EQ(bit(2, 2, 7), 1);
    EXPECT_EQ(bit(2, 0, 4), 1);
}

TEST_F(PreGenHari, SeatedCutOnAFlatBeamIsDropped)
{
    T_kj_inphari a = beam("G1", 0, 0, 6000, 0, 0, 3);
    a.hira = 1;
    a.nosetori[0] = 1;
    a.nosekiri[0] = 40;
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {entry("G1", 3)});
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {a});
    EXPECT_EQ(dad_PreGenHari(1), 0);
    EXPECT_EQ(hd(0).nosetori[0], 1);
    EXPECT_EQ(hd(0).nosekiri[0], 0);
    EXPECT_EQ(numbers(), std::vector<int>{471});
}

TEST_F(PreGenHari, SkippedFaces)
{
    struct Row {
        std::int16_t dmymen;
        std::int16_t faces[4];
        std::int16_t want[4];
    };
    // An upright beam running the way of its display line: input faces 0 to 3
    // are the header's 3, 2, 1 and 0.
    const Row rows[] = {
        {-1, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {0, {0, 0, 0, 0}, {1, 1, 1, 1}},
        {0, {1, 1, 1, 1}, {0, 0, 0, 0}},
        {0, {0, 1, 1, 1}, {0, 0, 0, 1}},
        {0, {1, 0, 1, 0}, {1, 0, 1, 0}},
    };
    for (const Row& r : rows) {
        T_kj_inphari in = beam("G1", 0, 0, 6000, 0);
        in.tosou_d = r.dmymen;
        std::memcpy(in.tosou_men, r.faces, sizeof r.faces);
        fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {in});
        EXPECT_EQ(dad_PreGenHari(1), 0);
        for (int f = 0; f < 4; ++f) EXPECT_EQ(hd(0).dmyface[f], r.want[f]) << r.dmymen << " face " << f;
    }
    // A column turned by 90 degrees numbers its faces from 2.
    T_kj_hashirah col{};
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {col});
    T_kj_inphashira ic{};
    ic.kaiten = 90;
    fill(kj_inphashira, inp_kanri, KJ_INPHASHIRA_MEMNO, {ic});
    int o[4] = {};
    EXPECT_EQ(qor_buzaizmen(0, 0, -1, &o[0], &o[1], &o[2], &o[3]), 0);
    EXPECT_EQ(o[0], 2);
    EXPECT_EQ(o[1], 3);
    EXPECT_EQ(o[2], 0);
    EXPECT_EQ(o[3], 1);
    EXPECT_EQ(qor_buzaizmen(0, 1, -1, &o[0], &o[1], &o[2], &o[3]), -1);
    EXPECT_EQ(qor_buzaizmen(2, 0, -1, &o[0], &o[1], &o[2], &o[3]), -1);
}

// ---- Ends on nodes and lines ----------------------------------------------------------

TEST_F(PreGenHari, BeamAlongXOnNodes)
{
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {node(0, 0, 0, 0, 0), node(6000, 0, 0, 1, 0)});
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam("G1", 0, 0, 6000, 0), beam("G1", 6000, 0, 0, 0)});
    EXPECT_EQ(dad_PreGenHari(1), 0);
    for (int h = 0; h < 2; ++h) {
        const std::int16_t torip[4] = {1, 0, 3, 0};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(hd(h).torip[k], torip[k]) << h << " " << k;
        EXPECT_EQ(bit(h, 0, 0), 1);
        EXPECT_EQ(bit(h, 0, 1), 1);
        EXPECT_EQ(bit(h, 0, 6), 0);
        EXPECT_EQ(bit(h, 2, 2), 1);
        EXPECT_EQ(hd(h).dumsesk[0], 1);
        EXPECT_EQ(hd(h).tno[0][1], h == 0 ? 0 : 1);
    }
    EXPECT_EQ(hd(0).sesk[0], 0);
    EXPECT_EQ(hd(0).sesk[1], 1);
    EXPECT_EQ(bit(0, 0, 3), 0);
    EXPECT_EQ(bit(1, 0, 3), 1);  // drawn backwards
}

TEST_F(PreGenHari, NodeSnapDistances)
{
    struct Row {
        std::vector<double> xs;  // nodes along x near the start, then one at the end
        int sesk0;
    };
    const Row rows[] = {
        {{0.5}, 0},             // within t
        {{1.5}, -1},            // beyond t: not a node end
        {{0.4, 0.2}, 1},        // the nearer
        {{0.4, 0.2, 0.0005}, 2},  // a hit closer than 0.001
    };
    for (const Row& r : rows) {
        std::vector<T_kj_setten> nodes;
        for (double x : r.xs) nodes.push_back(node(x, 0, 0, 0, 0));
        nodes.push_back(node(6000, 0, 0, 1, 0));
        fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, nodes);
        fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam("G1", 0, 0, 6000, 0)});
        EXPECT_EQ(dad_PreGenHari(1), 0);
        EXPECT_EQ(hd(0).sesk[0], r.sesk0) << r.xs.size();
        EXPECT_EQ(bit(0, 0, 0), r.sesk0 >= 0 ? 1 : 0);
        EXPECT_EQ(hd(0).torip[2], 3);
    }
}

TEST_F(PreGenHari, DummyGridLineDropsTheNodeUnlessALineIsFound)
{
    T_kj_kihtouri dummy{};
    dummy.dmy = 1;
    fill(kj_kihtouriy, inp_kanri, KJ_KIHTOURIY_MEMNO, {dummy});
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {node(0, 0, 0, 0, 0), node(6000, 0, 0, 1, 0)});
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam("G1", 0, 0, 6000, 0)});
    fill(kj_nantouri, inp_kanri, KJ_NANTOURI_MEMNO, {});
    EXPECT_EQ(dad_PreGenHari(1), 0);
    EXPECT_EQ(hd(0).torip[0], 0);
    EXPECT_EQ(hd(0).torip[1], -1);
    EXPECT_EQ(hd(0).torip[2], 3);
    EXPECT_EQ(hd(0).sesk[0], -1);
    EXPECT_EQ(bit(0, 0, 0), 0);

    // An auxiliary line the beam lies on restores the node links.
    T_kj_nantouri crossing{}, along{};
    crossing.exy[1] = 6000;
    crossing.hoko = 1;
    along.sxy[0] = -1000;
    along.exy[0] = 9000;
    along.dmy = 1;
    fill(kj_nantouri, inp_kanri, KJ_NANTOURI_MEMNO, {crossing, along});
    EXPECT_EQ(dad_PreGenHari(1), 0);
    EXPECT_EQ(hd(0).torip[0], 11);
    EXPECT_EQ(hd(0).torip[1], 1);
    EXPECT_EQ(hd(0).sesk[0], 0);
    EXPECT_EQ(hd(0).sesk[1], 1);
    EXPECT_EQ(bit(0, 0, 0), 1);
    EXPECT_EQ(bit(0, 0, 3), 0);
}

TEST_F(PreGenHari, DummyGridLineGivesWayToAGridLineThroughTheEnd)
{
    // The node's Y line is a dummy; another basic line, or a sub line, lies
    // at the beam's y and takes the beam with its node links.
    T_kj_kihtouri dummy{}, real{};
    dummy.dmy = 1;
    T_kj_subtouri sub_dummy{}, sub{};
    sub_dummy.dmy = 1;
    struct Row {
        std::vector<T_kj_kihtouri> basic;
        std::vector<T_kj_subtouri> subs;
        int torip0, torip1, sesk0;
    };
    const Row rows[] = {
        {{dummy, real}, {}, 1, 1, 0},
        {{dummy}, {sub_dummy, sub}, 4, 1, 0},
        {{dummy}, {sub_dummy}, 0, -1, -1},
    };
    fill(kj_nantouri, inp_kanri, KJ_NANTOURI_MEMNO, {});
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {node(0, 0, 0, 0, 0), node(6000, 0, 0, 1, 0)});
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam("G1", 0, 0, 6000, 0)});
    for (const Row& r : rows) {
        fill(kj_kihtouriy, inp_kanri, KJ_KIHTOURIY_MEMNO, r.basic);
        fill(kj_subtouriy, inp_kanri, KJ_SUBTOURIY_MEMNO, r.subs);
        EXPECT_EQ(dad_PreGenHari(1), 0);
        EXPECT_EQ(hd(0).torip[0], r.torip0) << r.torip0;
        EXPECT_EQ(hd(0).torip[1], r.torip1) << r.torip0;
        EXPECT_EQ(hd(0).sesk[0], r.sesk0) << r.torip0;
        EXPECT_EQ(bit(0, 0, 0), r.sesk0 >= 0 ? 1 : 0) << r.torip0;
    }
}

TEST_F(PreGenHari, GridLineThroughTheEndOfABeamOffTheGrid)
{
    // No nodes or crossings at the beam's ends: the basic X line through the
    // end point (a dummy passed over) carries a beam along Y; a sloping beam
    // takes no sub line.
    T_kj_kihtouri dummy{}, line{};
    dummy.dmy = 1;
    dummy.glz = 500;
    line.glz = 500;
    fill(kj_kihtourix, inp_kanri, KJ_KIHTOURIX_MEMNO, {dummy, line});
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {node(0, 0, 0, 0, 0)});
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam("G1", 500.05, 0, 500.05, 4000)});
    EXPECT_EQ(dad_PreGenHari(1), 0);
    EXPECT_EQ(hd(0).torip[0], 2);
    EXPECT_EQ(hd(0).torip[1], 1);
    EXPECT_EQ(hd(0).sesk[0], -1);
    EXPECT_EQ(bit(0, 0, 6), 1);

    T_kj_subtouri sub{};
    sub.level = 500;
    fill(kj_kihtourix, inp_kanri, KJ_KIHTOURIX_MEMNO, {dummy});
    fill(kj_subtourix, inp_kanri, KJ_SUBTOURIX_MEMNO, {sub});
    EXPECT_EQ(dad_PreGenHari(1), 0);
    EXPECT_EQ(hd(0).torip[0], 5);
    EXPECT_EQ(hd(0).torip[1], 0);
}

TEST_F(PreGenHari, StoreyOfAnEndOffEveryLevelFromTheNodesBelow)
{
    // Nodes below the beam's level only: the start takes the storey of the
    // highest of them and the end copies it.
    T_kj_setten low = node(0, 0, 0, 0, 0, 1);
    low.nextz = 1;  // the first node of the next level
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {low, node(0, 0, 2000, 0, 0, 2)});
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam("G1", 100, 100, 6100, 100, 5000)});
    ASSERT_TRUE(kj_harih.assign_zero(1));
    T_kj_harih& h = kj_harih[0];
    const double pts[2][3] = {{100, 100, 5000}, {6100, 100, 5000}};
    for (int p = 0; p < 2; ++p)
        for (int k = 0; k < 3; ++k) h.nzahyo(p)[k] = pts[p][k];
    int storeys[2] = {7, 7};
    dad_PreGenHari_ends(0, 0, 5000, storeys);
    EXPECT_EQ(storeys[0], 2);
    EXPECT_EQ(storeys[1], 2);
    EXPECT_EQ(h.kai, 2);
    EXPECT_EQ(h.torip[2], 3);
    EXPECT_EQ(h.torip[3], 2);

    // Without nodes the storeys stay unknown.
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {});
    dad_PreGenHari_ends(0, 0, 5000, storeys);
    EXPECT_EQ(storeys[0], -1);
    EXPECT_EQ(storeys[1], -1);
}

TEST_F(PreGenHari, DirectionBitsOfSlantedBeams)
{
    // Bit 6: along Y when steeper than 45 degrees; bit 3: runs back along
    // the chosen axis.
    struct Row {
        double x1, y1;
        int bit3, bit6;
    };
    const Row rows[] = {
        {6000, 3000, 0, 0},    // shallow, forward: along X although y differs
        {-6000, 3000, 1, 0},   // shallow, backward in x
        {3000, 6000, 0, 1},    // steep, forward in y
        {3000, -6000, 1, 1},   // steep, backward in y
        {6000, 6000, 0, 0},    // exactly 45 degrees counts as along X
    };
    for (const Row& r : rows) {
        fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {node(0, 0, 0, 0, 0), node(r.x1, r.y1, 0, 1, 0)});
        fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam("G1", 0, 0, r.x1, r.y1)});
        EXPECT_EQ(dad_PreGenHari(1), 0);
        EXPECT_EQ(hd(0).torip[0], 7) << r.x1 << " " << r.y1;
        EXPECT_EQ(bit(0, 0, 3), r.bit3) << r.x1 << " " << r.y1;
        EXPECT_EQ(bit(0, 0, 6), r.bit6) << r.x1 << " " << r.y1;
    }
}

TEST_F(PreGenHari, SlantedAndCrossedLines)
{
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO,
         {node(0, 0, 0, 0, 0), node(6000, 0, 0, 1, 0), node(6000, 3000, 0, 1, 0, 0)});
    // An auxiliary line of kind 0 lies along part of the second beam.
    T_kj_nantouri part{};
    part.sxy[0] = 1000;
    part.exy[0] = 2000;
    fill(kj_nantouri, inp_kanri, KJ_NANTOURI_MEMNO, {part});
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam("G1", 0, 0, 6000, 3000), beam("G1", 0, 0, 6000, 0)});
    EXPECT_EQ(dad_PreGenHari(1), 0);
    EXPECT_EQ(hd(0).torip[0], 7);
    EXPECT_EQ(hd(0).torip[1], 1);  // the end node's X line
    EXPECT_EQ(hd(0).torip[2], 3);
    EXPECT_EQ(hd(0).nantorip, -1);
    EXPECT_EQ(hd(1).nantorip, 0);
    EXPECT_EQ(hd(1).nanset, 1);
    EXPECT_EQ(hd(1).torip[0], 1);
}

TEST_F(PreGenHari, LevelLinkThatDoesNotMoveOnEndsTheWalk)
{
    // A node below the level whose link points back at itself.
    T_kj_setten below = node(0, 0, -3000, 0, 0);
    below.nextz = 0;
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {below, node(0, 0, 0, 0, 0), node(6000, 0, 0, 1, 0)});
    kj_xwk_cnt = 2;
    ASSERT_TRUE(kj_xwk.assign_zero(3));
    ASSERT_TRUE(next_xwk.assign_zero(3));
    kj_xwk[0].xyz[2] = -3000;
    next_xwk[0] = 0;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam("G1", 0, 0, 6000, 0)});
    EXPECT_EQ(dad_PreGenHari(1), 0);
    EXPECT_EQ(hd(0).sesk[0], -1);
    EXPECT_EQ(hd(0).sesk[1], -1);
}

TEST_F(PreGenHari, EndsOnCrossings)
{
    // Two basic crossings at the level of the beam, no nodes.
    fill(kj_setten, inp_kanri, KJ_SETTEN_MEMNO, {});
    kj_xwk_cnt = 2;
    ASSERT_TRUE(kj_xwk.assign_zero(3));
    ASSERT_TRUE(next_xwk.assign_zero(3));
    for (int x = 0; x < 2; ++x) {
        T_kj_xwk& c = kj_xwk[static_cast<std::size_t>(x)];
        c.xyz[0] = 6000.0 * x;
        c.xyno = 0;
        c.yzno = static_cast<std::int16_t>(x);
        c.zxno = 0;
        c.yznanno = c.zxnanno = -1;
        next_xwk[static_cast<std::size_t>(x)] = -1;
    }
    kj_xwk[1].yzkind = 1;  // its X line is a sub line
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam("G1", 0, 0, 6000, 0)});
    EXPECT_EQ(dad_PreGenHari(1), 0);
    EXPECT_EQ(hd(0).sesk[0], 0);
    EXPECT_EQ(hd(0).sesk[1], 1);
    EXPECT_EQ(bit(0, 0, 0), 0);
    EXPECT_EQ(bit(0, 2, 2), 1);
    EXPECT_EQ(hd(0).torip[0], 1);
    EXPECT_EQ(hd(0).torip[1], 0);
    EXPECT_EQ(hd(0).tkind[1][1], 1);
    EXPECT_EQ(hd(0).tno[1][1], 1);
}

// ---- Beam list ------------------------------------------------------------------------

TEST_F(PreGenHari, ListLookup)
{
    T_kj_harilist first = entry("G1", 1, -1, 3);
    first.tsuka = 0;
    T_kj_harilist second = entry("G1", 1, -1, 5);
    T_kj_harilist two = entry("G2", 2);
    two.su[1].kcode = 0;  // not in the steel master
    two.su[2].kcode = 0;  // not looked at
    fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {first, second, two});
    T_kj_inphari untyped = beam("G1", 0, 0, 6000, 0, 0, 0);
    untyped.tsuka = 3;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {beam("G1", 0, 0, 6000, 0), untyped, beam("G2", 0, 0, 0, 6000, 0, 2)});
    EXPECT_EQ(dad_PreGenHari(1), 2);
    EXPECT_EQ(hd(0).glist, 0);
    EXPECT_EQ(hd(0).buzaiflg[1], '3');
    EXPECT_EQ(hd(0).haritype, -1);
    EXPECT_EQ(hd(1).glist, 0);
    EXPECT_EQ(kj_inphari[1].listkind, 1);
    EXPECT_EQ(kj_inphari[1].tsuka, 0);
    EXPECT_EQ(hd(2).glist, 2);
    EXPECT_EQ(numbers(), std::vector<int>{336});
}

TEST_F(PreGenHari, ListChecks)
{
    T_kj_tugitelist j5{};
    set_text(j5.name, "J5");
    j5.jtype = 5;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {j5});
    struct Row {
        const char* what;
        int type, type2, kcode, gasyo, arc, hira, genba, dia5, jkind;
        std::vector<int> want;
        int result;
    };
    const Row rows[] = {
        {"gable of kind 4", 4, 44, 101, 1, 0, 0, 0, 0, 0, {262}, 0},
        {"gable of a channel", 1, 11, 505, 1, 0, 0, 0, 0, 0, {263}, 0},
        {"arc of kind 1", 1, 11, 101, 0, 1, 0, 0, 0, 0, {344}, 0},
        {"gable, site-weld option", 1, 11, 101, 1, 0, 0, 1, 0, 0, {312}, 0},
        {"gable, code 78, end joint not allowed", 7, 78, 101, 1, 0, 0, 0, 0, 0, {396, 393}, 0},
        {"straight, code 58", 5, 58, 101, 0, 0, 0, 0, 0, 0, {264}, 0},
        {"flat of kind 1", 1, 11, 101, 0, 0, 1, 0, 0, 0, {265}, 0},
        {"flat of kind 3, joint of kind 5", 3, 33, 101, 0, 0, 1, 0, 0, 0, {266}, 1},
        {"kind 7 with a haunch", 7, 77, 101, 0, 0, 0, 0, 1, 0, {268}, 0},
        {"small beam, unknown end joint", 3, 33, 101, 0, 0, 0, 0, 0, 1, {361}, 0},
    };
    for (const Row& r : rows) {
        T_kj_harilist g = entry("G1", r.type);
        g.type2 = static_cast<std::int16_t>(r.type2);
        g.su[0].kcode = static_cast<std::int16_t>(r.kcode);
        g.genba = static_cast<std::int16_t>(r.genba);
        set_text(g.jointname[0], "J5");
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {g});
        T_kj_inphari in = beam("G1", 0, 0, 6000, 0, 0, r.type);
        in.gasyo = static_cast<std::int16_t>(r.gasyo);
        in.arckind = static_cast<std::int16_t>(r.arc);
        in.hira = static_cast<std::int16_t>(r.hira);
        if (r.dia5) in.dia[1][0][0] = 5;
        in.tanbu_jkind[0] = static_cast<std::int16_t>(r.jkind);
        set_text(in.tanbu_jname[0], "JX");
        fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {in});
        const std::size_t before = numbers().size();
        EXPECT_EQ(dad_PreGenHari(1), r.result) << r.what;
        const std::vector<int> all = numbers();
        EXPECT_EQ(std::vector<int>(all.begin() + static_cast<long>(before), all.end()), r.want) << r.what;
    }
}

TEST_F(PreGenHari, BoltGaugesFromTheJointList)
{
    T_kj_tugitelist j7{}, j1{};
    set_text(j7.name, "J7");
    j7.jtype = 7;
    j7.gauge = 450;
    set_text(j1.name, "J1");
    j1.jtype = 1;
    j1.gauge = 600;
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO, {j7, j1});
    struct Row {
        const char* what;
        int type, type2, boltido, j0, j1;
        double start, end;
        int tugi0, tugi1;
    };
    const Row rows[] = {
        {"kind 4: the end from position 0", 4, 44, 0, 0, -1, 0, 45, 0, 0},
        {"kind 4: a gauge given stays", 4, 44, 30, 0, -1, 3, 3, 0, 0},
        {"kind 5: the end from position 1", 5, 55, 0, -1, 1, 0, 60, 0, 0},
        {"kind 7, code 78, end joint of kind 7: replaced", 7, 78, 30, -1, 0, 3, 45, 0, 0},
        {"kind 7, code 77: a gauge given stays", 7, 77, 30, -1, 0, 3, 3, 0, 0},
        {"kind 7, code 77, end joint of kind 1: none", 7, 77, 0, -1, 1, 0, 0, 0, 0},
        {"kind 3: both ends, kinds at least 1", 3, 33, 0, 1, 0, 60, 45, 1, 1},
    };
    for (const Row& r : rows) {
        T_kj_harilist g = entry("G1", r.type);
        g.type2 = static_cast<std::int16_t>(r.type2);
        g.jointp[0] = static_cast<std::int16_t>(r.j0);
        g.jointp[1] = static_cast<std::int16_t>(r.j1);
        fill(kj_harilist, inp_kanri, KJ_HARILIST_MEMNO, {g});
        T_kj_inphari in = beam("G1", 0, 0, 6000, 0, 0, r.type);
        in.boltido[0] = in.boltido[1] = static_cast<std::int16_t>(r.boltido);
        fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {in});
        dad_PreGenHari(1);
        EXPECT_DOUBLE_EQ(double{hd(0).boltido[0]}, r.start) << r.what;
        EXPECT_DOUBLE_EQ(double{hd(0).boltido[1]}, r.end) << r.what;
        EXPECT_EQ(hd(0).tugitype[0], r.tugi0) << r.what;
        EXPECT_EQ(hd(0).tugitype[1], r.tugi1) << r.what;
        EXPECT_EQ(hd(0).buzaiflg[1], r.type == 3 ? '4' : '3') << r.what;
    }
}

TEST_F(PreGenHari, PlateThicknessOutsideTheKnownSettings)
{
    T_kj_comspec spec{};
    spec.gplatu_mode = 7;
    spec.gplatu_def = 90;
    fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    T_kj_inphari gable = beam("G1", 0, 0, 6000, 0);
    gable.gasyo = 1;
    gable.setgo = 1;
    gable.splatu = -1;
    fill(kj_inphari, inp_kanri, KJ_INPHARI_MEMNO, {gable});
    EXPECT_EQ(dad_PreGenHari(1), 0);
    EXPECT_EQ(hd(0).gplatu[0], 90);
    EXPECT_EQ(hd(0).splatu[0], 0);
    EXPECT_EQ(hd(0).setgo, 1);
    EXPECT_EQ(bit(0, 0, 4), 1);
}

TEST_F(PreGenHari, ReversalAgainstTheReferenceDirection)
{
    T_kj_inphari in = beam("G1", 6000, 0, 0, 3000);
    in.cline[1][1] = -1;
    EXPECT_TRUE(dad_inphari_IsReverse(in, 1));
    EXPECT_FALSE(dad_inphari_IsReverse(in, 2));
    EXPECT_TRUE(dad_inphari_IsReverse(in, 0));  // against its display line, which runs down in y
    in.cline[1][1] = 1;
    EXPECT_FALSE(dad_inphari_IsReverse(in, -1));
}

}  // namespace

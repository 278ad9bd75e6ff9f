// Member directions against the grid and the grid-line names they are measured from.
#include "tests/dadc/checks_support.h"

#include <cstring>

namespace {

class Wakaban : public checktest::Checks {
protected:
    static T_kj_kihtouri line(const char* name, double glz)
    {
        T_kj_kihtouri l{};
        ntbtest::put_field(l.tname, name);
        l.glz = glz;
        return l;
    }
    static T_kj_harih beam(double x0, double y0, double x1, double y1)
    {
        T_kj_harih h{};
        h.nantorip = -1;
        h.cntz[0][0] = x0;
        h.cntz[0][1] = y0;
        h.cntz[3][0] = x1;
        h.cntz[3][1] = y1;
        return h;
    }
    struct Result {
        int hoko, ohoko;
        std::string waka, oi;
    };
    static Result of(int hari)
    {
        Result r{};
        char waka[9] = {}, oi[9] = {};
        dad_hariwakaban(hari, &r.hoko, waka, &r.ohoko, oi);
        r.waka = waka;
        r.oi = oi;
        return r;
    }
};

TEST_F(Wakaban, BeamAgainstTheFirstAndLastLine)
{
    fill(kj_kihtourix, KJ_KIHTOURIX_MEMNO, {line("*A", -5000), line("X1", 0), line("X2", 6000), line("X3", 12000),
                                           line("*B", 20000)});
    // Along X from 6000 back to 0; one across X (same x); one from 0 to 6000.
    fill(kj_harih, KJ_HARIH_MEMNO, {beam(6000, 0, 0, 0), beam(3000, 0, 3000.05, 5000), beam(0, 0, 6000, 0)});
    const Result a = of(0);
    EXPECT_EQ(a.hoko, 1);
    EXPECT_EQ(a.waka, "X1");
    EXPECT_EQ(a.ohoko, 0);
    EXPECT_EQ(a.oi, "X3");
    const Result b = of(1);
    EXPECT_EQ(b.hoko, 0);
    EXPECT_EQ(b.ohoko, 0);
    const Result c = of(2);
    EXPECT_EQ(c.hoko, 0);
    EXPECT_EQ(c.ohoko, 1);
    dad_wakaban();
    EXPECT_EQ(kj_harih[0].hoko, 1);
    EXPECT_STREQ(kj_harih[0].waka, "X1");
    EXPECT_EQ(kj_harih[2].ohoko, 1);
    EXPECT_STREQ(kj_harih[2].oi, "X3");
}

TEST_F(Wakaban, AllLinesSkippedMeasuresFromTheOriginAndLongNamesAreCut)
{
    fill(kj_kihtourix, KJ_KIHTOURIX_MEMNO, {line("*X1", 0)});
    // A beam along Y (bit 6 of the first flag byte) reads the Y lines.
    fill(kj_kihtouriy, KJ_KIHTOURIY_MEMNO, {line("通り芯ＡＢ", 0), line("Y9", 9000)});
    T_kj_harih along_y = beam(0, 9000, 0, 1000);
    qor_bit('1', &along_y.buzaiflg[0], 6);
    fill(kj_harih, KJ_HARIH_MEMNO, {beam(6000, 0, 1000, 0), along_y});
    const Result a = of(0);
    EXPECT_EQ(a.waka, "");
    EXPECT_EQ(a.oi, "");
    // Distances from the line x = 0: the end lies nearer.
    EXPECT_EQ(a.hoko, 1);
    EXPECT_EQ(a.ohoko, 1);
    const Result b = of(1);
    EXPECT_EQ(b.hoko, 1);
    EXPECT_EQ(b.waka, "通り芯Ａ");  // 8 bytes and the zero: cut on a character boundary
    EXPECT_EQ(b.oi, "Y9");
}

TEST_F(Wakaban, StudFlangeAndWebAgainstTheFirstLinesAcross)
{
    fill(kj_kihtourix, KJ_KIHTOURIX_MEMNO, {line("X1", 0), line("X2", 6000)});
    fill(kj_kihtouriy, KJ_KIHTOURIY_MEMNO, {line("Y1", 0), line("Y2", 6000)});
    fill(kj_hashiralist, KJ_HASHIRALIST_MEMNO, std::vector<T_kj_hashiralist>(1));
    T_kj_inphashira square{}, turned{};
    turned.kaiten = 90;
    fill(kj_inphashira, KJ_INPHASHIRA_MEMNO, {square, turned});
    const auto stud = [](int inp, double wx, double wy, double fx, double fy) {
        T_kj_hashirah c{};
        c.hmflg = '2';
        c.inphaship = inp;
        c.cntz[0] = 3000;
        c.cntz[1] = 3000;
        c.buzaiz[1][0] = wx;
        c.buzaiz[1][1] = wy;
        c.buzaiz[2][0] = fx;
        c.buzaiz[2][1] = fy;
        return c;
    };
    T_kj_hashirah column = stud(0, 1, 0, 0, 1);
    column.hmflg = '1';
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO,
         {// square: flange (0,-1) faces Y1 below, web (-1,0) faces X1
          stud(0, -1, 0, 0, -1),
          // turned 90: flange (-1,0) named by X1, web (0,1) away from Y1
          stud(1, 0, 1, -1, 0),
          // square, flange axis along the Y lines: parallel, both flags stay 0
          stud(0, -1, 0, 1, 0), column});
    dad_wakaban();
    const auto& s = kj_hashirah;
    EXPECT_EQ(std::make_tuple(s[0].hoko, s[0].hoko2, std::string(s[0].waka), std::string(s[0].waka2)),
              std::make_tuple(1, 1, std::string("Y1"), std::string("X1")));
    EXPECT_EQ(std::make_tuple(s[1].hoko, s[1].hoko2, std::string(s[1].waka), std::string(s[1].waka2)),
              std::make_tuple(1, 0, std::string("X1"), std::string("Y1")));
    EXPECT_EQ(s[2].hoko, 0);
    EXPECT_EQ(s[2].hoko2, 0);
    EXPECT_STREQ(s[3].waka, "");  // not a stud: untouched
}

}  // namespace

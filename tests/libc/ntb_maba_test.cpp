// Stud joint rules: joint types by direction, double cuts, end codes,
// closing faces, cut types and the side of a crossed beam.
#include "libc/etc/qor_etc.h"
#include "libc/ntb/qor_ntb.h"

#include "tests/libc/ntb_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using ntbtest::fill;

std::vector<T_kzm_touroku> registry()
{
    std::vector<T_kzm_touroku> r = ntbtest::group_registry(40);
    r[0].kindType2 = KZM_KJO_H;
    r[2].kindType2 = KZM_KJO_PIPE;
    r[31].kindType2 = KZM_KJO_CT;
    return r;
}

T_kj_tugitelist joint(int jtype, int flag, int value, const char* text)
{
    T_kj_tugitelist j{};
    j.jtype = static_cast<std::int16_t>(jtype);
    j.dcutflg = static_cast<std::int16_t>(flag);
    j.dcutval = static_cast<std::int16_t>(value);
    ntbtest::put_field(j.dcuttext, text);
    return j;
}

class Maba : public ::testing::Test {
protected:
    void SetUp() override
    {
        job.load(registry());
        ntbtest::empty_tables();
        T_kj_comspec spec{};
        spec.dcutdef = 30;
        fill(kj_comspec, inp_kanri, KJ_COMSPEC_MEMNO, {spec});
    }
    T_kj_hashirah stud(int clistp = 0)
    {
        T_kj_hashirah c{};
        c.clistp = static_cast<std::int16_t>(clistp);
        return c;
    }
    ntbtest::Masters job;
};

TEST_F(Maba, JointTypeMirroredAtAReversedEnd)
{
    T_kj_hashirah rev = stud();
    rev.revflg[0] = 1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {rev});
    const int pairs[][2] = {{3, 4}, {4, 3}, {7, 8}, {8, 7}, {9, 10}, {10, 9}, {5, 5}, {0, 0}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p[0]);
        EXPECT_EQ(qor_mabajnttype_dir(0, 0, p[0]), p[1]);
        EXPECT_EQ(qor_mabajnttype_dir(0, 1, p[0]), p[0]);   // that end is not reversed
        EXPECT_EQ(qor_mabajnttype_dir(0, 25, p[0]), p[0]);  // an intermediate support
        EXPECT_EQ(qor_mabajnttype_dir(0, 2, p[0]), p[0]);
        EXPECT_EQ(qor_mabajnttype_dir(-1, 0, p[0]), p[0]);
    }
}

TEST_F(Maba, DoubleCutOfATypeFourJoint)
{
    T_kj_hashirah rev = stud();
    rev.revflg[0] = 1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {stud(), rev});
    fill(kj_tugitelist, inp_kanri, KJ_TUGITELIST_MEMNO,
         {joint(4, 1, 0, "0"), joint(4, 0, 0, "15"), joint(4, 1, 7, ""), joint(3, 1, 5, "12"), joint(4, 0, 9, "")});
    struct Case {
        const char* what;
        int colm, seflg, jlist, type, cut, value;
    };
    const Case cases[] = {
        {"flag without a value: the default of the specification", 0, 0, 0, 4, 1, 30},
        {"a text that reads as a number wins", 0, 0, 1, 4, 1, 15},
        {"flag and value", 0, 0, 2, 4, 1, 7},
        {"not a type-4 joint: no double cut", 0, 0, 3, 3, 0, 0},
        {"type 3 mirrored into 4 at a reversed end", 1, 0, 3, 4, 1, 12},
        {"value without the flag", 0, 0, 4, 4, 0, 9},
        {"no joint", 0, 0, -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int cut = -1, value = -1;
        EXPECT_EQ(qor_mabajnttype(c.colm, c.seflg, c.jlist, &cut, &value), c.type);
        EXPECT_EQ(cut, c.cut);
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(Maba, EndCodesAndClosingFaces)
{
    const int codes[][3] = {{13, 13, 0}, {25, 2, 5}, {20, 2, 0}, {1, 1, 0}};
    for (const auto& c : codes) {
        int seflg = c[0], sijino = -1;
        qor_getmabasijino(&seflg, &sijino);
        EXPECT_EQ(seflg, c[1]);
        EXPECT_EQ(sijino, c[2]);
    }

    T_kj_hashirah s = stud();
    s.harai[0] = 0;
    s.harai[1] = -3;
    s.siji[1].harai = 2;
    s.siji[3].harai = 4;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {s});
    struct Case {
        int seflg, side, wmen;
    };
    const Case cases[] = {{0, -1, -1}, {1, -1, 2}, {21, 1, 1}, {23, 1, 3}, {27, -1, -1}, {2, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seflg);
        int wmen = 99;
        EXPECT_EQ(qor_mabaOsame(0, c.seflg, &wmen), c.side);
        EXPECT_EQ(wmen, c.wmen);
    }
}

TEST_F(Maba, CutTypeOfAStudEnd)
{
    T_kj_hashiralist h{}, pipe{}, type4{}, col{};
    h.coltype = 2;
    h.kcode = 101;
    pipe.coltype = 2;
    pipe.kcode = 303;
    type4.coltype = 4;
    type4.kcode = 101;
    col.coltype = 0;
    col.kcode = 101;
    fill(kj_hashiralist, inp_kanri, KJ_HASHIRALIST_MEMNO, {h, pipe, type4, col});
    T_kj_hashirah a = stud(0), b = stud(0), cut = stud(0);
    a.mabacut[0] = 4;
    a.mabacut[1] = 5;
    b.mabacut[0] = 2;
    cut.mabacut[0] = 5;
    cut.endcut[0] = 1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {a, b, cut, stud(1), stud(2), stud(3)});
    struct Case {
        int colm, seflg, type, kind;
    };
    const Case cases[] = {
        {0, 0, 0, 1}, {0, 1, 3, 1},   // cut kinds 4 and 5 of an H stud
        {1, 0, 2, 0},                 // another cut kind is the type
        {2, 0, 1, 0},                 // the end cut flag wins
        {3, 0, 1, 0},                 // not H or cut T
        {0, 2, 1, 0}, {3, 2, 1, 0},   // the centre of a stud
        {4, 0, 1, 0}, {4, 2, 1, 0}, {4, 25, 1, 0},  // list type 4 always
        {5, 0, 0, 0}, {5, 2, 0, 0},   // not a stud list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.colm << " " << c.seflg);
        int type = -1, kind = -1;
        qor_mabacuttype(c.colm, c.seflg, &type, &kind);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(kind, c.kind);
    }
}

TEST_F(Maba, StudEndAboveOrBelowTheCrossedBeam)
{
    T_kj_harih upright{}, sideways{};
    upright.buzaiz[0][1][1] = 1;  // v = y
    upright.buzaiz[0][2][2] = 1;  // w = z
    sideways = upright;
    qor_bit('1', &sideways.buzaiflg[0], 5);
    fill(kj_harih, inp_kanri, KJ_HARIH_MEMNO, {upright, sideways});
    T_kj_hashirah up = stud(), down = stud(), across = stud(), along_y = stud();
    up.buzaiz[0][2] = 1;
    down.buzaiz[0][2] = -1;
    across.buzaiz[0][0] = 1;
    along_y.buzaiz[0][1] = 1;
    fill(kj_hashirah, inp_kanri, KJ_HASHIRAH_MEMNO, {up, down, across, along_y});
    struct Case {
        int hari, colm, seflg, above;
    };
    const Case cases[] = {
        {0, 0, 0, 1}, {0, 0, 1, 0}, {0, 0, 2, 0},
        {0, 1, 0, 0}, {0, 1, 1, 1}, {0, 1, 2, 1},
        {0, 2, 0, 0}, {0, 2, 1, 0}, {0, 2, 2, 0},   // perpendicular: 0 at every end
        {1, 3, 0, 1}, {1, 0, 0, 0},                 // a sideways beam uses v
        {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hari << " " << c.colm << " " << c.seflg);
        EXPECT_EQ(qor_mabacross(c.hari, c.colm, c.seflg), c.above);
    }
}

TEST(FlagByte, BitsFromTheMostSignificant)
{
    std::uint8_t b = 0;
    EXPECT_EQ(qor_bit('1', &b, 0), 0);
    EXPECT_EQ(b, 0x80);
    qor_bit('1', &b, 7);
    EXPECT_EQ(b, 0x81);
    qor_bit('0', &b, 0);
    EXPECT_EQ(b, 0x01);
    qor_bit('1', &b, 8);  // outside the byte: nothing
    EXPECT_EQ(b, 0x01);
    EXPECT_EQ(qor_bit('?', &b, 7), 1);
    EXPECT_EQ(qor_bit('?', &b, 6), 0);
    EXPECT_EQ(qor_bit('?', &b, 9), 0);
    EXPECT_EQ(qor_bit_get(0x04, 5), 1);
    qortest::CaptureStdout out;
    EXPECT_EQ(qor_bit('x', &b, 1), 0);
    EXPECT_EQ(out.finish(), "qor_bit MODE ERR(x)\n");
    EXPECT_EQ(b, 0x01);
}

}  // namespace

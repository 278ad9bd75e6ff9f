// Match-number checks of studs, small beams, purlins, girts and braces.
#include "tests/dadc/checks_support.h"

namespace {

class Aiban : public checktest::Checks {
protected:
    void SetUp() override
    {
        Checks::SetUp();
        T_kj_kihtouri f1{}, f2{};
        ntbtest::put_field(f1.tname, "1F");
        ntbtest::put_field(f2.tname, "2F");
        fill(kj_kihtouriz, KJ_KIHTOURIZ_MEMNO, {f1, f2});
        T_kj_hashiralist p1{}, p2{};
        ntbtest::put_field(p1.name, "P1");
        ntbtest::put_field(p2.name, "P2");
        fill(kj_hashiralist, KJ_HASHIRALIST_MEMNO, {p1, p2});
        T_kj_moyadolist m1{};
        ntbtest::put_field(m1.name, "M1");
        fill(kj_moyadolist, KJ_MOYADOLIST_MEMNO, {m1});
        T_kj_bracelist b1{};
        ntbtest::put_field(b1.name, "V1");
        fill(kj_bracelist, KJ_BRACELIST_MEMNO, {b1});
    }
    void numbering(std::int16_t T_kj_comspec::*field, int type, bool lower = false)
    {
        spec.*field = static_cast<std::int16_t>(type);
        spec.namechk = lower ? 1 : 0;
        fill(kj_comspec, KJ_COMSPEC_MEMNO, {spec});
    }
    static T_kj_hashirah stud(const char* number, int storey = 0, int list = 0, int inp = 0)
    {
        T_kj_hashirah c{};
        c.hmflg = '2';
        ntbtest::put_field(c.aiban, number);
        c.wkkai = static_cast<std::int16_t>(storey);
        c.clistp = static_cast<std::int16_t>(list);
        c.inphaship = inp;
        return c;
    }
    static std::vector<std::string> numbers()
    {
        std::vector<std::string> out;
        for (const T_kj_hashirah& c : QorValid(kj_hashirah, inp_kanri[KJ_HASHIRAH_MEMNO]))
            out.push_back(qor::cp932::from_field(c.aiban, sizeof c.aiban));
        return out;
    }
    // Input purlins/girts with the given numbers, and pieces (input index, line flag, next piece).
    struct Piece {
        int inp;
        int linflg = 0;
        int linsamep = -1;
    };
    static std::vector<T_kj_inpmoyadoub> inputs(std::initializer_list<const char*> numbers)
    {
        std::vector<T_kj_inpmoyadoub> v;
        for (const char* n : numbers) {
            T_kj_inpmoyadoub r{};
            ntbtest::put_field(r.aiban, n);
            v.push_back(r);
        }
        return v;
    }
    static std::vector<T_kj_moyadouh> pieces(std::initializer_list<Piece> ps)
    {
        std::vector<T_kj_moyadouh> v;
        for (const Piece& p : ps) {
            T_kj_moyadouh m{};
            m.inpP = p.inp;
            m.linflg = static_cast<std::int16_t>(p.linflg);
            m.linsamep = p.linsamep;
            ntbtest::put_field(m.aiban, "copy");
            v.push_back(m);
        }
        return v;
    }
    T_kj_comspec spec{};
};

TEST_F(Aiban, ThreeStudsWithOneNumberAreAllReportedAndEmptied)
{
    numbering(&T_kj_comspec::buhtype_maba, 1);
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {stud("A1", 0, 0, 5), stud("A1", 0, 0, 6), stud("A1", 0, 0, 7), stud("A1", 1, 0, 8)});
    dad_aibancheck();
    EXPECT_EQ(findings(), (std::vector<std::string>{"E100 1F P1 6 A1", "E100 1F P1 7 A1", "E100 1F P1 5 A1"}));
    EXPECT_EQ(numbers(), (std::vector<std::string>{"", "", "", "A1"}));
}

TEST_F(Aiban, NumberingTypeZeroIgnoresStoreyAndSection)
{
    numbering(&T_kj_comspec::buhtype_maba, 0);
    T_kj_hashirah column = stud("A1");
    column.hmflg = '1';
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {stud("A1", 0, 0), stud("A1", 1, 1), column, stud("単"), stud("単"),
                                          stud("単1"), stud("単1")});
    dad_aibancheckP();
    EXPECT_EQ(numbers(), (std::vector<std::string>{"", "", "A1", "単", "単", "", ""}));
}

TEST_F(Aiban, LowerCaseLettersEndTheKindsCheck)
{
    // "Ｂ" has the trail byte 0x61: not a lower-case letter.
    numbering(&T_kj_comspec::buhtype_maba, 0, true);
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {stud("Ｂ1"), stud("Ｂ1")});
    dad_aibancheckP();
    fill(kj_hashirah, KJ_HASHIRAH_MEMNO, {stud("b1"), stud("b1")});
    dad_aibancheckP();
    EXPECT_EQ(findings(), (std::vector<std::string>{"E100 1F P1 0 Ｂ1", "E100 1F P1 0 Ｂ1", "E148"}));
    EXPECT_EQ(numbers(), (std::vector<std::string>{"b1", "b1"}));
}

TEST_F(Aiban, PurlinLinePiecesShareTheirNumber)
{
    numbering(&T_kj_comspec::buhtype_moya, 0);
    fill(kj_inpmoya, KJ_INPMOYA_MEMNO, inputs({"M", "M", "N", "N"}));
    // Pieces 0 and 1 are one line; 2 and 3 are separate purlins with one
    // number; piece 4 names an input record that is not held.
    fill(kj_moyah, KJ_MOYAH_MEMNO, pieces({{0, 1, 1}, {1, 1, -1}, {2}, {3}, {9}}));
    dad_aibancheckM();
    EXPECT_EQ(findings(), (std::vector<std::string>{"E501 1F M1 3 N", "E501 1F M1 2 N"}));
    std::vector<std::string> copies;
    for (const T_kj_moyadouh& m : QorValid(kj_moyah, inp_kanri[KJ_MOYAH_MEMNO]))
        copies.push_back(qor::cp932::from_field(m.aiban, sizeof m.aiban));
    EXPECT_EQ(copies, (std::vector<std::string>{"copy", "copy", "", "", "copy"}));
    EXPECT_EQ(qor::cp932::from_field(kj_inpmoya[2].aiban, 8), "N");  // input numbers stay
}

TEST_F(Aiban, LowerCaseOnTheLastGirtIsFound)
{
    numbering(&T_kj_comspec::buhtype_doub, 0, true);
    fill(kj_inpdoub, KJ_INPDOUB_MEMNO, inputs({"D1", "d2"}));
    fill(kj_doubh, KJ_DOUBH_MEMNO, pieces({{0}, {1}}));
    dad_aibancheckD();
    EXPECT_EQ(findings(), (std::vector<std::string>{"E522"}));
}

TEST_F(Aiban, KneeBracesAreComparedOnlyWithKneeBraces)
{
    numbering(&T_kj_comspec::buhtype_braceH, 0);
    const auto brace = [](char kind, const char* number, int inp) {
        T_kj_braceh b{};
        b.kind = kind;
        ntbtest::put_field(b.aiban, number);
        b.inpidx = inp;
        return b;
    };
    fill(kj_braceKh, KJ_BRACEKH_MEMNO, {brace('H', "K1", 0), brace('K', "K1", 1), brace('H', "K2", 2), brace('H', "K2", 3)});
    dad_aibancheckV('H', 4);
    EXPECT_EQ(findings(), (std::vector<std::string>{"E430 K2", "E430 K2"}));
    ASSERT_EQ(dad_ec, 2);
    EXPECT_EQ(dad_errwk[0].syu, 4);
    EXPECT_EQ(dad_errwk[0].point, 3);
    EXPECT_EQ(qor::cp932::from_field(kj_braceKh[1].aiban, 8), "K1");
}

}  // namespace

namespace {

TEST_F(Aiban, SmallBeamsShareTheirKeyWithTheListType)
{
    numbering(&T_kj_comspec::buhtype_hari, 1);
    T_kj_harilist b1{}, b1t2{};
    ntbtest::put_field(b1.name, "B1");
    ntbtest::put_field(b1t2.name, "B1");
    b1.type = 1;
    b1t2.type = 2;
    fill(kj_harilist, KJ_HARILIST_MEMNO, {b1, b1t2});
    const auto beam = [](const char* number, int list, int inp) {
        T_kj_harih h{};
        h.buzaiflg[1] = '4';
        ntbtest::put_field(h.aiban, number);
        h.glist = static_cast<std::int16_t>(list);
        h.inpP = inp;
        return h;
    };
    T_kj_harih girder = beam("G1", 0, 4);
    girder.buzaiflg[1] = '3';
    // Beams 0 and 1 share name and type; beam 2 differs in the list type;
    // a girder is not a small beam.
    fill(kj_harih, KJ_HARIH_MEMNO, {beam("G1", 0, 1), beam("G1", 0, 2), beam("G1", 1, 3), girder});
    dad_aibancheckB();
    EXPECT_EQ(findings(), (std::vector<std::string>{"E200 1F B1:ﾀｲﾌﾟ1 2 G1", "E200 1F B1:ﾀｲﾌﾟ1 1 G1"}));
    EXPECT_STREQ(kj_harih[2].aiban, "G1");
    EXPECT_STREQ(kj_harih[3].aiban, "G1");
}

}  // namespace
